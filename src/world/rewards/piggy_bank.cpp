/*
 * Shows the saved piggy bank and empties it on a tap. The saved storeMoney is the true amount,
 * while numCache holds the number on display, which ShowCount lets catch up. The update event and
 * Empty both go through ShowCount, and Settle sets the final number and the mark of a full bank.
 */
#include "world/rewards/piggy_bank.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/scene_helpers.h"
#include "engine/base/format.h"
#include "engine/input/pointer_handler.h"
#include "engine/motion/tween.h"
#include "engine/scene/camera.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "world/park_sounds.h"
#include "world/scene/effects.h"
#include "world/scene/name_label.h"
#include "world/scene/pieces.h"

namespace orv {

namespace {

constexpr float kCountSeconds = 1, kGrowSeconds = 0.5f;

// Throws when the progress holds no piggy bank, so one must exist before Init.
PiggyBankStrut& Saved() {
  return Game().progress.piggyBank.value();
}

}  // namespace

void PiggyBank::Build(const LayoutEntry& layout) {
  Node& node = GetNode().Hidden();
  AddPicture(node, "Picture", layout["sprite"].Picture());
  maxMark = &AddPicture(node, "MaxMark", layout["maxMark"], 1).GetNode();
  coinNumTxt = &NameLabel::AddName(node, layout["coinNumAt"]);
  AddCollider(node, layout["collider"]);
  node.Add<EventTrigger>().onClick.Add([this](const PointerEvent&) {
    if (!FunctionScript::IsCursorOnUI()) Empty();
  });
}

void PiggyBank::Init() {
  Listen(EventCode::UpdatePiggyBank, [this] { ShowCount(true); });
  GetNode().SetActive(Saved().isUnlock);
  ShowCount(false);
}

void PiggyBank::Appear() {
  Node& node = GetNode();
  node.SetActive(true);
  GameManager::Instance().CamFocusOn(node.WorldPosition(), true);
  ShowVfx(VFXName::BuildingSmoke, node.WorldPosition());
  PopIn(node, kGrowSeconds);
  FunctionScript::PlaySAM(ParkSound::Build);
}

void PiggyBank::Empty() {
  if (Saved().storeMoney <= 0) return;
  FunctionScript::PlaySAM(ParkSound::PiggyBank);
  // The exchange zeroes the saved amount before ChangeMoney runs, so anything that call sets off
  // already finds the bank empty.
  Game().ChangeMoney(std::exchange(Saved().storeMoney, 0),
                     Camera::Main()->WorldToCanvas(GetNode().WorldPosition()), "小猪存钱罐");
  ShowCount(true);
  ++Game().recNums.piggyBankClickTimes;
  AchievementSystem::CheckAchieves(AchieveType::PiggyBankTaps);
  // The count down to zero takes a second and only then settles the mark, so the mark is hidden at
  // once here.
  maxMark->SetActive(false);
}

// Ends a running count first, so that two never write the number together. The new one starts from
// what is on display: if 40 is counting to 100 and has reached 70 when the amount becomes 130, it
// goes on from 70 to 130.
void PiggyBank::ShowCount(bool isAnim) {
  tween::Kill(*this);
  if (!isAnim || Saved().storeMoney == numCache) return Settle();
  tween::Number(
      *this, [this] { return numCache; }, [this](int coins) { ShowNumber(coins); }, Saved().storeMoney,
      kCountSeconds)
      .OnComplete([this] { Settle(); });
}

void PiggyBank::ShowNumber(int coins) {
  numCache = coins;
  coinNumTxt->SetText(Format("× {0}", coins));
}

void PiggyBank::Settle() {
  ShowNumber(Saved().storeMoney);
  maxMark->SetActive(numCache >= DBase::SValue().piggyBankMaxLimit);
}

}  // namespace orv
