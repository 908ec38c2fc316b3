#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

struct DecorationInfo;

// One level of a facility, offered as a skin once it has been built.
class SingleItemSlot_Deco : public Component {
 public:
  enum class DecoStat { Locked, Unlocked, Used };

  static constexpr float kSide = 126;

  Action _onClickBtnAct;  // runs after the skin has changed

  void OnAttach() override;
  // Locked, unlocked or in use, as the saved state has it.
  void ShowDeco(const DecorationInfo& info);
  void OnClickBtn();

 private:
  Image* frameImg = nullptr;
  Image* iconImg = nullptr;
  Node* checkedHint = nullptr;
  Node* lockedHint = nullptr;
  DecoStat _decoStat = DecoStat::Locked;
  const DecorationInfo* _info = nullptr;
};

}  // namespace orv
