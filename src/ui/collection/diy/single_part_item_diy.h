#pragma once

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

struct AssembleInfo;

// One body part in the workbench's drawer.
class SinglePartItem_DIY : public Component {
 public:
  static constexpr Vec2 kSize{196, 196};

  Image* itemImg = nullptr;
  Image* labelImg = nullptr;
  Text* numTxt = nullptr;
  const AssembleInfo* info = nullptr;

  void OnAttach() override;
  void SetItem(const AssembleInfo& part, int number);
};

}  // namespace orv
