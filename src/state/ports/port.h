#pragma once

#include "engine/base/ref.h"

namespace orv {

// How the rules reach a layer above them. Calls go to whatever is attached for as long as that object lives,
// and otherwise to the interface's own defaults, which do nothing: so the rules run without a screen.
template <class Interface>
class Port {
 public:
  // The implementation is also an Object (a component, say), so that it needs no detaching.
  template <class Implementation>
  void Attach(Implementation& implementation) {
    attached_ = &implementation;
    lifeline_ = implementation.GetLifeline();
  }

  Interface* operator->() { return lifeline_ && *lifeline_ ? attached_ : &fallback_; }

 private:
  Interface* attached_ = nullptr;
  Lifeline lifeline_;
  Interface fallback_;
};

}  // namespace orv
