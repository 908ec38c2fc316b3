#pragma once

#include <memory>
#include <type_traits>

namespace orv {

using Lifeline = std::shared_ptr<bool>;

// Something that can be referred to weakly: nodes, components, and whatever else owns delayed work.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

  bool Alive() const { return *lifeline_; }
  const Lifeline& GetLifeline() const { return lifeline_; }

 protected:
  void Expire() { *lifeline_ = false; }

 private:
  Lifeline lifeline_ = std::make_shared<bool>(true);
};

// A pointer to an Object that turns null when the object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), lifeline_(object ? object->GetLifeline() : nullptr) {}
  Ref(T& object) : Ref(&object) {}

  T* Get() const { return lifeline_ && *lifeline_ ? object_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // True when it once pointed at something that is now gone.
  bool Expired() const { return lifeline_ && !*lifeline_; }

 private:
  T* object_ = nullptr;
  Lifeline lifeline_;
};

// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const Object& owner, Callback callback) {
  return [lifeline = owner.GetLifeline(), callback = std::move(callback)](auto&&... args) {
    if (*lifeline) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace orv
