#pragma once

#include <array>

#include "ui/framework/parts_fwd.h"

namespace orv {

struct AssembleInfo;

// The place of one kind of part on the workbench's figure. A part is out of the inventory while it lies here.
struct OnScreenBodyPartImg {
  Image* partImg_Shadow = nullptr;
  Image* partImg_Real = nullptr;
  std::array<const Sprite*, 2> sprites{};  // the outline: idle, lit
  const AssembleInfo* info = nullptr;

  void SetBodyPart(const AssembleInfo& part);
  void ResetAll(bool isReturnParts);
  void SetHover(bool isHover) const;
};

}  // namespace orv
