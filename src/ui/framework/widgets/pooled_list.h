#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace orv {

// The rows or slots of a list: made when first needed, then reused. T is a component that builds its nodes in
// OnAttach. Item i's node is named `name` followed by i.
template <class T>
class PooledList {
 public:
  using OnCreate = std::function<void(T& item, int index)>;

  void Init(Node& parent, std::string name, OnCreate onCreate = nullptr) {
    parent_ = &parent;
    name_ = std::move(name);
    onCreate_ = std::move(onCreate);
  }

  // The item at that position, shown.
  T& Get(int index) {
    while (Size() <= index) {
      const int next = Size();
      items_.push_back(&parent_->AddChild(name_ + std::to_string(next)).template Add<T>());
      if (onCreate_) onCreate_(*items_.back(), next);
    }
    items_[index]->GetNode().SetActive(true);
    return *items_[index];
  }

  void HideFrom(int index) {
    for (int i = index; i < Size(); ++i) items_[i]->GetNode().SetActive(false);
  }

  // One item for each value, through `fill(item, value)`. The rest are hidden. Returns how many are shown.
  template <class Values, class Fill>
  int Show(const Values& values, Fill fill) {
    int count = 0;
    for (const auto& value : values) fill(Get(count++), value);
    HideFrom(count);
    return count;
  }

  // For slots: after `filled` items, empty frames up to `minimum`. The rest are hidden.
  void PadWithEmpty(int filled, int minimum) {
    for (; filled < minimum; ++filled) Get(filled).SetToNull();
    HideFrom(filled);
  }

  // All items made so far, the hidden ones too.
  int Size() const { return static_cast<int>(items_.size()); }
  T& operator[](int index) const { return *items_.at(index); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  Node* parent_ = nullptr;
  std::string name_;
  OnCreate onCreate_;
  std::vector<T*> items_;
};

}  // namespace orv
