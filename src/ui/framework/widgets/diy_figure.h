#pragma once

#include <array>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

struct AssembledMH;

// A toy put together from four body parts, fitted into its node. The parts' pictures share one frame.
class DiyFigure : public Component {
 public:
  enum Part { kHead, kBody, kArm, kLeg };

  std::array<Image*, 4> bodyImgs{};  // by Part

  void OnAttach() override;
  void Show(const AssembledMH& toy);
  // An id of 0 or less leaves the place empty.
  void ShowPart(Part part, int id);
};

}  // namespace orv
