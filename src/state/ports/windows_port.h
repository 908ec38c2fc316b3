#pragma once

#include "core/enums/window_type.h"

namespace orv {

// What the rules may know of the full windows now open. Pop-outs do not count.
class WindowsPort {
 public:
  virtual ~WindowsPort() = default;

  virtual bool IsWindowOpen(WindowType) const { return false; }
  virtual bool IsAnyWindowOpen() const { return false; }
};

}  // namespace orv
