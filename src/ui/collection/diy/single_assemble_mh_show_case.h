#pragma once

#include <array>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "state/records/possessions.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// A card with one of the player's own toys on a stand, and its name. It follows the size its node is given.
class SingleAssembleMH_ShowCase : public Component {
 public:
  static constexpr Vec2 kSize{260, 340};

  AssembledMH assembledMH;
  Text* nameTxt = nullptr;
  std::array<Image*, 4> bodyImgs{};  // head, torso, arms, legs
  Action clickImgAct;
  Node* centerPats = nullptr;

  void OnAttach() override;
  void ShowMH(const AssembledMH& am, Action clickAct);
  void OnClickImg();

 private:
  Image* backImg_ = nullptr;
  DiyFigure* figure_ = nullptr;
};

}  // namespace orv
