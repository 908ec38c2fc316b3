/*
 * Shows one trip as a postcard and carries out its two actions, starting the trip and claiming
 * what it brought. ShowItem is the central path: it remembers the slot, fills in texts and
 * pictures from the travel table, and then sets rewards, visible parts and timer from the slot's
 * progress. Both actions change the progress through Trips and call ShowItem again, so the card is
 * redrawn from the data instead of being patched. The owner calls ShowTimer to keep the remaining
 * time current.
 */
#include "ui/activity/travel/single_travel_item.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/interface.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "core/time/game_time.h"
#include "engine/base/dice.h"
#include "engine/motion/puppet.h"
#include "engine/motion/tween.h"
#include "state/features/trips.h"
#include "state/game_data.h"
#include "state/rules/deadlines.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/row_flash.h"

namespace orv {
namespace {

using AllExtension::ToLocal;
using enum TravelProgress::TravelStat;

constexpr Color greenCol = Color::Hex(0x009800);
constexpr Vec2 kPicture{440, 380};
constexpr float kRewardSide = 130;
constexpr float kAmountZoom = 1.15f;  // the slots are small, and their amounts must not be
constexpr Vec2 kFoot{0, -146};        // where the button, or else the travellers, stand

}  // namespace

void SingleTravelItem::OnAttach() {
  Node& card = GetNode();
  card.Add<Image>("Travel/postcard");
  BuildPicture(card.AddChild("View").At(-230, 4));
  Node& side = card.AddChild("Message").At(246, 0);
  BuildRewards(side);
  storyTxt = &theme::TextBox(side, "Story", "", Style::Body, {416, 280}, Align::Start);
  storyTxt->GetNode().At(0, 66);
  funcBtn = &theme::Button(side, "FuncBtn", "", [this] { OnClickFuncBtn(); }, {.size = {340, 112}});
  // The pulse is kept as a component so that ShowState can let the button beat only while a reward
  // waits to be claimed.
  beckoning_ = &theme::Pulse(funcBtn->GetNode().At(kFoot));
  BuildTravellers(side);
  shine_ = &card.Add<RowFlash>();
}

void SingleTravelItem::BuildPicture(Node& side) {
  // The picture sits inside a clipped opening, so while ShowItem starts it at 1.5 times its size
  // it does not spill over the card. The frame is a sibling and stays uncut; it is 60 units larger
  // each way, 500 by 440, which leaves a rim of 30 on each side.
  Node& opening = side.AddChild("Opening").Sized(kPicture);
  opening.Add<Clip>();
  desImg = &theme::Picture(opening, "DesImg", "", kPicture);
  frameBG = &theme::Picture(side, "Frame", "", kPicture + Vec2(60));
  finishTravelHintOnImg = &theme::Localized(theme::Picture(side, "Postmark", "Travel/postmark"));
  finishTravelHintOnImg->GetNode().At(-150, 136).Rotated(12);

  // One pill serves both the address and the timer. ShowState shows the address before the trip
  // and the timer during it, and hides the whole pill afterwards.
  desNamePack = &theme::Surface(side, "Name", "UI/pill", {290, 72}).At(0, -192);
  desNameTxt = &theme::Line(*desNamePack, "Address", "", Style::Number, 250);
  desNameTxt->GetNode().At(0, 3);
  timerPack = &theme::Row(*desNamePack, "Timer", {.gap = 8}).At(0, 3);
  theme::Sway(theme::Icon(*timerPack, "Clock", "UI/clock", 50).GetNode(), 8, 1);
  timerTxt = &theme::Label(*timerPack, "Time", "", Style::Number);
}

void SingleTravelItem::BuildRewards(Node& side) {
  durationTxt = &theme::Line(side, "Duration", "", Style::Number, 410);
  durationTxt->GetNode().At(0, 176);
  durationTxt->color = Const::brownTxtCol;

  rewardPack = &side.AddChild("RewardPack").At(-74, 6);
  theme::Label(*rewardPack, "Caption", "旅行收获", Style::Small).GetNode().At(0, 92);
  Node& row = theme::Row(*rewardPack, "Rewards", {.gap = 14});
  // Scales the whole row so that a slot of side kSide comes out 130 units wide; a side of 260
  // would give a factor of 0.5. The amounts shrink with it, which the enlargement in the callback
  // partly makes up for.
  rewardItems.Init(row.Scaled(kRewardSide / SingleRewardItem_Travel::kSide), "Reward",
                   [](SingleRewardItem_Travel& item, int) { item.EnlargeAmount(kAmountZoom); });
  possibleRewardPack = &side.AddChild("PossibleRewardPack").At(142, 6);
  theme::Label(*possibleRewardPack, "Caption", "可能遇见", Style::Small).GetNode().At(0, 92);
  possibleReward_ =
      &possibleRewardPack->AddChild("Reward").Sized(Vec2(kRewardSide)).Add<SingleRewardItem_Travel>();
}

void SingleTravelItem::BuildTravellers(Node& side) {
  travellingHint = &theme::Picture(side, "Travelling", "Travel/trail").GetNode().At(kFoot);
  float x = -70;
  for (const char* skin : {"travel", "folk2", "folk3"}) {
    auto& walker = travellingHint->AddChild("Walker").At(x, -36).Scaled(0.8f).Add<Puppet>("visitor");
    walker.SetSkin(skin);
    walker.Play("walk", true);
    // Slightly different speeds keep the three walkers from stepping in unison.
    walker.speed = CosmeticRandom().Range(0.85f, 1.15f);
    x += 100;
  }
}

void SingleTravelItem::Init() {
  Listen(EventCode::UpdateSingleTravelItem, [this] {
    // A card that is not on screen ignores the event, and ShowItem brings it up to date when it is
    // next shown. The refresh skips the zoom, which belongs to the opening of the page.
    if (GetNode().ActiveInHierarchy()) ShowItem(slot_, false);
  });
}

// Looks the entry up by slot on each call instead of keeping a reference, so the card follows the
// data when the offers in the list are replaced.
TravelProgress& SingleTravelItem::progress() const {
  return Game().progress.travelProgress.at(slot_);
}

void SingleTravelItem::ShowItem(int slot, bool isAnim) {
  // Must come first, since progress() reads slot_ and everything below depends on it.
  slot_ = slot;
  info = &DBase::allTravels()[progress().id];
  storyTxt->text = ToLocal(info->content);
  desNameTxt->text = ToLocal(info->address);
  durationTxt->text = ToLocal("时长:  ") +
                      FunctionScript::PrintTime(TimeSpan::FromSeconds(RoundToInt(info->time)), true, true);
  desImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::TravelDes, info->picture);
  frameBG->sprite = ResourceManager::LoadSprite(LoadedResourceType::Icon, info->framePic);
  if (isAnim) {
    // Ends a zoom left from an earlier call before a new one starts from 1.5. The random length
    // between 0.5 and 0.9 seconds lets the cards settle one after another.
    tween::Kill(desImg->GetNode());
    tween::Scale(desImg->GetNode().Scaled(1.5f), 1, CosmeticRandom().Range(0.5f, 0.9f));
  }
  ShowtheReward();
  ShowState();
  // Fills in the remaining time right away, so the card does not show an old text until the
  // owner's next update.
  ShowTimer(FunctionScript::GetCurrentTime());
  shine_->Reset();
}

// Maps the four states to visible parts. Not started: rewards, address and an orange button; in
// progress: rewards, timer and walkers, with no button; finished: rewards, postmark and a beating
// green button; claimed: postmark, story in place of the rewards, and a disabled button.
void SingleTravelItem::ShowState() {
  const auto state = progress().travelStat;
  const bool over = state == Finished || state == Claimed;
  for (Node* block : {rewardPack, possibleRewardPack, &durationTxt->GetNode()})
    block->SetActive(state != Claimed);
  storyTxt->GetNode().SetActive(state == Claimed);
  desNamePack->SetActive(!over);
  desNameTxt->GetNode().SetActive(state == NotStarted);
  timerPack->SetActive(state == InProgress);
  travellingHint->SetActive(state == InProgress);
  finishTravelHintOnImg->GetNode().SetActive(over);

  funcBtn->GetNode().SetActive(state != InProgress);
  funcBtn->interactable = state != Claimed;
  // Claimed has to be tested before `over`, which is true for claimed trips as well.
  funcBtn->label->text = ToLocal(state == Claimed ? "已领取" : over ? "领取" : "出发");
  funcBtn->SetTone(over ? Tone::Leaf : Tone::Orange);
  beckoning_->SetEnabled(state == Finished);
}

void SingleTravelItem::ShowTimer(DateTime now) {
  // The deadline is keyed by the trip's id, not by the card's slot. Without a deadline the old
  // text stays, which does no harm because the timer is visible only during a trip.
  const std::optional<DateTime> targetTime = Deadline::DueAt(Deadline::TravelKey(progress().id));
  if (targetTime) timerTxt->text = FunctionScript::PrintTime(*targetTime - now, true, false);
}

void SingleTravelItem::ShowtheReward() {
  rewardItems.Show(progress().rewardItems, [this](SingleRewardItem_Travel& item, const auto& reward) {
    const auto [type, amount] = reward;
    // Only coins are affected, and only while the gold modifier is not zero: they then show the
    // amount worked out by Trips::CoinReward, in green. Other rewards show their stored amount in
    // white.
    const bool boosted = type == ItemType::Coin && Game().modifier.travelGoldRewardRatio != 0;
    item.SetItem(type, boosted ? Trips::CoinReward(progress()) : amount, boosted ? greenCol : kWhite);
  });
  possibleReward_->SetItem(ItemType::CollectionShards, 0, kWhite, progress().collectionID);
}

void SingleTravelItem::OnClickFuncBtn() {
  // Returning here keeps the second test from looking at the state that StartTravel has just
  // changed. In the other two states a click does nothing.
  if (progress().travelStat == NotStarted) return StartTravel();
  if (progress().travelStat == Finished) ClaimReward();
}

void SingleTravelItem::StartTravel() {
  // Checked before anything changes, so a refused start leaves trip and card as they were.
  if (!Trips::HasTripsLeftToday()) {
    SendEvent(EventCode::ShowWarningContent, ToLocal("今日欧仔们过于疲惫, 已经不能再旅行了"));
    FunctionScript::PlaySAM(UISound::kRefusal);
    return;
  }
  FunctionScript::PlaySAM(UISound::kPick);
  Trips::Start(progress());
  ShowItem(slot_, false);
  // Has to follow ShowItem, which resets the flash.
  shine_->Play();
  // Optional hook, skipped when empty. The page uses it to redraw today's trip count at once.
  if (startTravelAct) startTravelAct();
}

void SingleTravelItem::ClaimReward() {
  FunctionScript::PlaySAM(UISound::kPick);
  // The claim is made while the event's argument is evaluated, so the reward is settled before the
  // popup is asked for and before the card is redrawn.
  SendEvent(EventCode::ShowCollectReward2PopOut, Trips::Claim(progress()));
  ShowItem(slot_, false);
  shine_->Play();
}

}  // namespace orv
