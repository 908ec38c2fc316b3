#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

struct FrameTime {
  float delta = 0;  // game time: follows `scale`
  float unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  int64_t frame = 0;
  float scale = 1;
  int targetFrameRate = 60;
};

// The one root that all global state hangs from. It needs no screen; a test builds one on the stack, and may
// drop it and build another any number of times.
class Engine {
 public:
  Engine();
  // Destroys the scene first and then the services, newest first.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  // Runs one frame but for the drawing: input, update, tweens, routines, late update, layout, destruction.
  void Step(float realSeconds);

  // The service of that type, default-constructed on first use.
  template <class T>
  T& Get() {
    if (T* found = Find<T>()) return *found;
    return Provide<T>(std::make_shared<T>());
  }

  template <class T>
  T* Find() const {
    const size_t slot = SlotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }

  // Installs a service that needs arguments, or an implementation of an interface.
  template <class T>
  T& Provide(std::shared_ptr<T> service) {
    T& provided = *service;
    Install(SlotOf<T>(), std::move(service));
    return provided;
  }

  FrameTime time;

 private:
  struct Owned {
    size_t slot;
    std::shared_ptr<void> service;
  };

  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NextSlot();
    return slot;
  }
  static size_t NextSlot();
  void Install(size_t slot, std::shared_ptr<void> service);

  std::vector<void*> slots_;
  std::vector<Owned> owned_;
};

template <class T>
T& Service() {
  return Engine::Current().Get<T>();
}

inline FrameTime& Time() {
  return Engine::Current().time;
}

}  // namespace orv
