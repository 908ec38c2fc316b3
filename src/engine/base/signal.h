#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace orv {

using Action = std::function<void()>;

// A list of listeners. They are called over a copy, so one may add or remove listeners while it runs; a
// listener removed meanwhile is skipped. Wrap a listener in WhileAlive if the signal may outlive its owner.
template <class... Args>
class Signal {
 public:
  using Id = int;

  Id Add(std::function<void(Args...)> listener) {
    slots_.push_back(std::make_shared<Slot>(Slot{++lastId_, std::move(listener)}));
    return lastId_;
  }

  void Remove(Id id) {
    for (auto slot = slots_.begin(); slot != slots_.end(); ++slot) {
      if ((*slot)->id != id) continue;
      (*slot)->id = kRemoved;
      slots_.erase(slot);
      return;
    }
  }

  void Clear() {
    for (const auto& slot : slots_) slot->id = kRemoved;
    slots_.clear();
  }

  bool Empty() const { return slots_.empty(); }

  void operator()(Args... args) const {
    const auto copy = slots_;
    for (const auto& slot : copy) {
      if (slot->id != kRemoved && slot->listener) slot->listener(args...);
    }
  }

 private:
  static constexpr Id kRemoved = 0;
  struct Slot {
    Id id;
    std::function<void(Args...)> listener;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
  Id lastId_ = 0;
};

}  // namespace orv
