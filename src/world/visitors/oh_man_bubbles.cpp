// A visitor's bubble: what it shows, and what a tap on it brings.

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/random_picks.h"
#include "core/helpers/text_helpers.h"
#include "core/services/user_analytics_system.h"
#include "engine/input/collider.h"
#include "engine/scene/camera.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "state/rules/items.h"
#include "state/rules/pickers.h"
#include "world/camera_move.h"
#include "world/park_sounds.h"
#include "world/scene/effects.h"
#include "world/visitors/oh_man_base.h"
#include "world/visitors/oh_man_manager.h"
#include "world/visitors/speech_bubble.h"
#include "world/world_manager.h"

namespace orv {

namespace {

// Every other type of bubble is the ItemType that it gives.
constexpr int kEventBubble = 17;
// A chat bubble shows a line of text and gives no item when tapped.
constexpr int kChatBubble = 19;

// Changes the total and the count of one type together. Showing adds 1 and hiding takes 1 away, so
// each shown bubble must be hidden exactly once.
void CountBubble(int type, int change) {
  OhManManager& crowd = *Park().ohManManager;
  crowd.bubbleOhManNumber += change;
  crowd.bubbleOhManTypes[type] += change;
}

std::vector<int> UnlockedEvents() {
  std::vector<int> ids;
  for (const auto& [id, event] : DBase::allRandomEvents()) {
    if (FunctionScript::ISConditionUnlock(event.unlock)) ids.push_back(id);
  }
  return ids;
}

// Adds the multiplier, times the stars, to a base that is either drawn from a range of two numbers
// or the first number given. Base 10, multiplier 2 and 3 stars give 16; if isStar is not 1, stars
// count as 1 and the result is 12. A star level below 1 also counts as 1.
int DrawAmount(const BubbleInfo& info) {
  const std::vector<int>& amount = info.amount;
  const int base = amount.size() == 2 ? Random().Range(amount[0], amount[1]) : amount.at(0);
  const int stars = info.isStar == 1 ? std::max(Game().CurrentStarLvl(), 1) : 1;
  return RoundToInt(info.multiplier * static_cast<float>(stars) + static_cast<float>(base));
}

// Copies of the returned action share one pending action. It is taken out before it runs, so a
// second call does nothing, even one made from inside the first.
Action Once(Action action) {
  return [pending = std::make_shared<Action>(std::move(action))] {
    if (const Action taken = std::exchange(*pending, nullptr)) taken();
  };
}

}  // namespace

void OhManBase::SetClickingStat(OhManClickingStat stat) {
  const bool show = stat == OhManClickingStat::Bubble;
  // A visitor at play is refused before anything changes.
  if (show && isPlaying) return;
  HideBubble();
  if (show) ShowBubble();
  collider->SetEnabled(show);
  // The new value is stored last, because HideBubble reads the old one to tell whether a bubble
  // was counted.
  mClickingStat = stat;
}

void OhManBase::ShowBubble() {
  info = &FunctionScript::PickAvailableOhManBubble(Park().ohManManager->bubbleOhManTypes);
  CountBubble(info->type, 1);
  if (info->type == kChatBubble) {
    // The line is drawn afresh from all chat entries, so it need not be the text of the entry in
    // info.
    bubblePt->ShowChat(
        AllExtension::ToLocal(AllExtension::GetRandom(DBase::allOhManBubblesByTypes()[kChatBubble])->des));
  } else {
    bubblePt->ShowIcon(ResourceManager::LoadSprite(LoadedResourceType::Icon, info->resourceName));
  }
}

void OhManBase::HideBubble() {
  bubblePt->Hide();
  // The type must be that of the bubble being hidden, so info may change only after this, as
  // ShowBubble does.
  if (mClickingStat != OhManClickingStat::Null) CountBubble(info->type, -1);
}

void OhManBase::OnTap() {
  if (mClickingStat == OhManClickingStat::Null) return;
  const bool isEvent = info->type == kEventBubble;
  // Outside the normal game state the tap is ignored and the bubble stays for later.
  if (isEvent && GameManager::Instance().gameStat != GameStat::Normal) return;
  FunctionScript::PlaySAM(ParkSound::BubbleTap);
  if (isEvent) {
    StartEvent();
  } else {
    if (info->type != kChatBubble) GrantBubble();
    ShowVfx(VFXName::ClickStar, bubblePt->IconPosition());
    // The end of a jump sends the visitor on along its route, which would be too early for one
    // that is held or at a ride.
    if (IsOnItsWay()) SwitchStat(OhManAnimationStat::Jump);
  }
  using namespace UserAnalyticsSystem;
  Event(Event_BubbleClick, {{Property_id, info->id}});
  SetClickingStat(OhManClickingStat::Null);
}

void OhManBase::StartEvent() {
  const std::vector<int> events = UnlockedEvents();
  if (events.empty()) return;
  Game().AddOrDeleteAnEvent(AllExtension::GetRandom(events));
  ParkCamera().ZoomInOn(Position());
  // Only a visitor held here is released at the end. One in a queue or on a ride goes on
  // undisturbed, and its bubble still opens the event.
  const bool waits = IsOnItsWay();
  if (waits) Hold();
  // Both the window and the check below may run this, so Once lets only the first call through.
  const Action closeAct = Once(WhileAlive(*this, [this, waits] {
    ParkCamera().EndZoom();
    if (waits) Release(OhManAnimationStat::Jump);
  }));
  GameManager::Instance().StartRandomEvent(closeAct);
  // An open window runs it when the event is over. Without one the camera must come back all the same.
  if (!GameManager::Instance().windows->IsWindowOpen(WindowType::RandomEvent)) closeAct();
}

void OhManBase::GrantBubble() {
  const auto item = static_cast<ItemType>(info->type);
  const Vec2 icon = bubblePt->IconPosition();
  int amount = DrawAmount(*info);
  ShowNumber(icon, amount);
  if (item == ItemType::OhPoint) {
    // The counter goes up before the check, so the achievement takes this bubble into account. The
    // coin branch keeps the same order.
    ++Game().recNums.ohManBubbleTimes_OhGas;
    AchievementSystem::CheckAchieves(AchieveType::LuckBubbles);
  } else if (item == ItemType::Coin) {
    amount = FunctionScript::ApplyRatio(static_cast<float>(amount), Game().modifier.coinBubbleRatio);
    ++Game().recNums.ohManBubbleTimes_Coin;
    AchievementSystem::CheckAchieves(AchieveType::CoinBubbles);
  }
  FunctionScript::ChangeItem(item, amount, Camera::Main()->WorldToCanvas(icon), "欧仔气泡",
                             /*isOnlyOne=*/true);
}

}  // namespace orv
