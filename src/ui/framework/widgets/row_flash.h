#pragma once

#include <array>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// The flash and the strip of light that cross a row of a list when it is claimed or picked. Add it to the row
// after its content.
class RowFlash : public Component {
 public:
  Image* shiningBG = nullptr;
  Node* shiningStrip = nullptr;
  std::array<float, 2> shiningStripPosx{-700, 700};  // at rest, and at the end of the sweep

  void OnAttach() override;
  void Play(float flashSeconds = 0.5f, float sweepSeconds = 0.4f);
  // Ends it at once.
  void Reset();
};

}  // namespace orv
