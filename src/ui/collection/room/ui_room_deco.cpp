/*
 * Runs the room window from opening to closing and keeps its figures and buttons in step with the
 * saved house. SetPara only notes the request; OpenWindow checks it, makes it the current house
 * and resets what an earlier visit left behind. Buying a level closes the window and asks for it
 * again with the celebration switched on. The offer buttons depend on the house's level and on the
 * operation mode, so UpdateLevelUpBtn has to run after either changes.
 */
#include "ui/collection/room/ui_room_deco.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "core/services/user_analytics_system.h"
#include "engine/base/dice.h"
#include "state/features/construction.h"
#include "state/features/toy_display.h"
#include "state/game_manager.h"
#include "ui/collection/build/build_complete_hint_pop_out.h"
#include "ui/collection/room/room_toy_list.h"
#include "ui/collection/room/single_room.h"
#include "ui/framework/theme/theme.h"
#include "world/light_ctrl.h"
#include "world/park_sounds.h"
#include "world/world_manager.h"

namespace orv {
namespace {

constexpr int kRoomTune = 57;
// This series gets its roof as a gift; the others get theirs by watching an ad.
constexpr int kFreeRoofSeries = 1;
constexpr float kFadeIn = 0.5f;
constexpr float kCountUp = 1;
constexpr float kAfterglow = 2;

// The player's own choice of tune, and the night's, play on indoors.
bool MusicFollowsTheDoor() {
  return Game().pickedMusicIndex == 0 && !Park().light->isNight;
}

int IndoorTune() {
  return Random().Value() < 0.5f ? kRoomTune : ParkSound::NightTune;
}

AnalyticsProps RoofOffer() {
  return {{UserAnalyticsSystem::Property_reason, "收藏屋顶饰"}};
}

// The alpha is passed separately because images and texts keep it in their colour, and a Group in
// a field of its own.
template <class Part>
void FadeIn(Part& part, float& alpha) {
  tween::Kill(part);
  alpha = 0;
  tween::Fade(part, 1, kFadeIn);
}

}  // namespace

void UIRoomDeco::Init() {
  WindowBase::Init();
  Listen(EventCode::EnableOtherBtns, [this](WindowType type) { LockOtherBtns(type, false); });
  Listen(EventCode::DisableOtherBtns, [this](WindowType type) { LockOtherBtns(type, true); });
  Listen(EventCode::UpdateMoney_UI, [this] { ShowWallet(); });
}

// The series must have been built. The reference points into the saved data, so fetch it anew
// rather than keep it.
const HouseInfo& UIRoomDeco::House(int series) const {
  return gd->baseInfo.builtHouse.at(series);
}

void UIRoomDeco::SetPara(const OpenWindowArgs& data) {
  requestedHouse = data.para1;
  needTransition = data.para2 == 1;
}

// Leaves the current house and room untouched if the house is not built or the window cannot be
// shown.
void UIRoomDeco::OpenWindow() {
  if (!gd->baseInfo.builtHouse.contains(requestedHouse))
    return LogCheck("收藏屋{0}还没有建造", requestedHouse);
  if (!ShowAndStack()) return;
  currentHouse = requestedHouse;
  // Rebuilt at each opening, since houses may have been added. With a single house there is
  // nowhere to go and both arrows are hidden.
  scrollSequence.clear();
  for (const auto& [series, house] : gd->baseInfo.builtHouse) scrollSequence.push_back(series);
  leftSwithRoomBtn->GetNode().SetActive(scrollSequence.size() > 1);
  rightSwithRoomBtn->GetNode().SetActive(scrollSequence.size() > 1);

  // A celebration from the last visit may have left its glow or particles on.
  tween::Kill(*levelUpEffect);
  levelUpEffect->color.a = 0;
  risingStarEffect->SetActive(false);
  boomEffect->SetActive(false);

  // StopSliding shows currentRoom and hides the other, so the room has to be chosen first. It also
  // returns the mode to Normal, without which ShowHouseInfos would offer no button.
  currentRoom = room1;
  StopSliding();
  room1->ShowHouse(House(currentHouse), needTransition);
  PaintRoof(currentHouse, 0);
  toyListPack->ShowToys(currentHouse, true);
  ShowHouseInfos(true);
  SetHoverNull();
  if (MusicFollowsTheDoor()) FunctionScript::PlaySAM(IndoorTune());
  // Comes last because it hides the level-up button that ShowHouseInfos may just have shown.
  if (needTransition) Celebrate();
}

void UIRoomDeco::CloseWindow() {
  WindowBase::CloseWindow();
  // Also ends a carry without dropping the toy: LateUpdate acts only in Drag mode, and the next
  // opening clears the picture under the finger.
  StopSliding();
  tween::Kill(*levelUpEffect);
  if (MusicFollowsTheDoor()) FunctionScript::PlaySAM(PickDayTune());
}

void UIRoomDeco::Celebrate() {
  risingStarEffect->SetActive(true);
  boomEffect->SetActive(true);
  levelUpBtn->GetNode().SetActive(false);
  SendEvent(EventCode::ShowBuildCompleteHintPopOut, BuildCompleteHint_PopOut::kUpgraded);
  FunctionScript::PlaySAM(ParkSound::Build);
  // The button returns once the glow has gone, after 0.5 + 2 seconds. Closing the window kills the
  // glow.
  tween::Fade(*levelUpEffect, 1, kFadeIn).OnComplete([this] {
    tween::Fade(*levelUpEffect, 0, kAfterglow).OnComplete([this] { UpdateLevelUpBtn(); });
  });
}

// With isUpdateRate the income counts up from the figures last shown; without it, as after a
// slide, the new house's figures appear at once.
void UIRoomDeco::ShowHouseInfos(bool isUpdateRate) {
  const HouseInfo& house = House(currentHouse);
  titleImg->sprite =
      ResourceManager::LoadSprite(LoadedResourceType::TitleImg, DBase::allMHStories()[currentHouse].name);
  collectProgressTxt->text =
      Format(AllExtension::ToLocal("玩偶收集数： <color=white>{0}/{1}</color>"),
             ToyDisplay::Owned(currentHouse).size(), DBase::AllMHs_Series()[currentHouse].size());
  FadeIn(*titleImg, titleImg->color.a);
  FadeIn(*collectProgressTxt, collectProgressTxt->color.a);
  FadeIn(*roomRewardPackcg, roomRewardPackcg->alpha);
  levelTxt->text = Format("Lv. {0}", house.houseRoomLvl);
  UpdateLevelUpBtn();
  if (isUpdateRate) return UpdateRoomRate();

  // A count still running would overwrite the figures set below.
  updateCoinTween.Kill();
  updateTicketTween.Kill();
  coinCache = house.GetCoinProduct();
  mhCache = house.GetMHTicketProduct();
  ShowRate();
}

// Each count starts from the figure now on screen, so a change in the middle of one carries on
// smoothly: at 110 on the way from 100 to 130, a new target of 90 counts down from 110.
void UIRoomDeco::UpdateRoomRate() {
  const auto countUp = [this](Tween& running, int& shown, int target) {
    running.Kill();
    // The reference shown stands for the member coinCache or mhCache, so the tween may use it
    // after this function has returned.
    running = tween::Number(
        *this, [&shown] { return shown; }, [&shown](int value) { shown = value; }, target, kCountUp);
    running.OnUpdate([this] { ShowRate(); });
  };
  countUp(updateCoinTween, coinCache, House(currentHouse).GetCoinProduct());
  countUp(updateTicketTween, mhCache, House(currentHouse).GetMHTicketProduct());
  ShowRate();
}

void UIRoomDeco::ShowRate() {
  moneyProductTxt->text = std::to_string(coinCache);
  ticketProductTxt->text = std::to_string(mhCache);
}

void UIRoomDeco::UpdateLevelUpBtn() {
  // During a slide it is not clear which house a button would be for.
  const bool offered = currentOperMode != OperMode::Anim;
  const int level = House(currentHouse).houseRoomLvl;
  // At most one of the four offers shows: the paid button below the last paid level, the ad or the
  // free roof exactly at it, and the mark for the full level above it.
  const bool roofIsNext = offered && level == Construction::kLastPaidHouseLevel;
  levelUpBtn->GetNode().SetActive(offered && level < Construction::kLastPaidHouseLevel);
  watchADBtn->SetActive(roofIsNext && currentHouse != kFreeRoofSeries);
  freeTopDecoBtn->SetActive(roofIsNext && currentHouse == kFreeRoofSeries);
  maxLevelMark->SetActive(offered && level > Construction::kLastPaidHouseLevel);
  if (watchADBtn->ActiveSelf())
    UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_show_button, RoofOffer());
  // Without a next level the old price stays, but then the paid button is not the one on offer.
  if (const MHRoomInfo* next = Construction::NextHouseLevel(currentHouse))
    roomExpend = Construction::Price(*next);
  ShowWallet();
}

// Runs on money events as well, so the price is checked against the current balance without
// working it out again.
void UIRoomDeco::ShowWallet() {
  wallet->Set(gd->Money());
  levelUpBtn->ShowPrice(roomExpend, gd->Money());
}

void UIRoomDeco::LockOtherBtns(WindowType type, bool locked) {
  // The events name the window they are meant for; those for others are ignored.
  if (type != windowType) return;
  if (locked) {
    leftSwithRoomBtn->GetNode().SetActive(false);
    rightSwithRoomBtn->GetNode().SetActive(false);
  }
  levelUpBtn->interactable = !locked;
  for (Button* button : {checkRoomAccListBtn, leftSwithRoomBtn, rightSwithRoomBtn, closeBtn})
    button->interactable = !locked;
}

void UIRoomDeco::OnClickBuy() {
  if (!Construction::BuyHouseLevel(currentHouse)) {
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughMoney));
  }
  CloseWindow();
  // The 1 becomes para2, so the window opens on the same house and celebrates.
  SendEvent(EventCode::OpenBaseWindow, {windowType, currentHouse, 1});
}

void UIRoomDeco::OnClickWatchADBtn() {
  // The series is copied at the press, because the player may have moved to another house by the
  // time the ad ends.
  GameManager::Instance().WatchAD(WhileAlive(*this, [this, series = currentHouse] { BuildRoof(series); }),
                                  RoofOffer());
}

void UIRoomDeco::BuildRoof(int series) {
  // An ad can finish after the window was closed, so it is closed only if still open. The house in
  // the park is rebuilt only when the roof was really added.
  if (IsOpen()) CloseWindow();
  if (Construction::AddRoof(series)) Park().BuildHouse(series);
}

void UIRoomDeco::OpenRoomAccList() {
  SendEvent(EventCode::ShowRoomAccListPopOut, House(currentHouse));
}

}  // namespace orv
