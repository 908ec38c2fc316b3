/*
 * Runs three capsule machines side by side, drawing their state again on each tick while the
 * window is open. A tap goes to OnClickClaim, which asks for payment and then claims at once or,
 * at the ad machine, after the video. ClaimReward sends the rolled prize to the reward pop-out,
 * counts it and redraws the rows. Opening registers the tick and closing removes it under the same
 * key.
 */
#include "ui/activity/capsules/ui_gacha.h"

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "core/services/analytics_names.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/features/capsules.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "ui/activity/shop/shop_scene.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

constexpr int kTutorialSection = 6;
constexpr float kMachineSpacing = 352;
constexpr Vec2 kClaimButton{300, 124};

struct MachineLook {
  const char* name;
  Tone tone;
};
// Read by GachaStruct::index, so the order here must follow the machine numbers: entry 0 dresses
// machine 1.
constexpr MachineLook kLooks[] = {
    {"免费扭蛋", Tone::Mint}, {"金币扭蛋", Tone::Butter}, {"广告扭蛋", Tone::Sky}};

// With 2 of 5 turns left the text ends in 2/5. While a cooldown runs, its remaining time follows
// in grey brackets.
std::string RemainingText(int machine) {
  const int left = Capsules::LeftToday(machine);
  const int perDay = DBase::allGachas()[machine].amount;
  const auto coolDown = Deadline::TimeLeft(Deadline::GachaKey(machine));
  if (!coolDown) return Format(ToLocal("剩余次数:{0}/{1}"), left, perDay);
  return Format(ToLocal("剩余次数:{0}/{1} <color=gray>({2})</color>"), left, perDay,
                FunctionScript::PrintTime(*coolDown, true, false));
}

}  // namespace

void UIGacha::Build(Node& root) {
  // The first three are read by row index and the last through back() as the resting picture, so a
  // new machine's sprite belongs before the last one.
  gachaSprites = {RequireSprite("Capsules/free"), RequireSprite("Capsules/coin"),
                  RequireSprite("Capsules/video"), RequireSprite("Capsules/resting")};
  Node& stage =
      shop::Stage(root, {.tone = Tone::Pink, .close = &closeBtn, .help = &helpBtn}, "Capsules/floor", -60);
  theme::Prop(stage, "Booth", "Capsules/booth");
  Node& sign = theme::Prop(stage, "Sign", "Capsules/sign", {0, 750}).GetNode();
  Node& title = theme::Label(sign, "Title", "扭蛋小站", Style::Display).GetNode();
  title.SetLocalPosition({0, 4});
  theme::Pulse(title, 0.04f, 2);
  shop::Purse(stage).At(14, 584);
  theme::Bob(theme::Prop(stage, "Collector", "Capsules/collector", {-370, -850}).GetNode(), 4, 1.4f);
  theme::Sway(theme::Prop(stage, "Hatchling", "Capsules/hatchling", {370, -840}).GetNode(), 5, 2.2f);
  theme::Prop(stage, "Spill", "Capsules/spill", {0, -810});
  for (int i = 0; i < kMachines; ++i) {
    // The index must be set before BuildMachine, which takes the look, the position and the
    // machine number from it.
    gachaStructs[i].index = i;
    BuildMachine(stage, gachaStructs[i]);
  }
  redDotshandler = &root.Add<RedDotsHandler>();
  redDotshandler->AddRedDot(WindowType::UIGacha, RedDotCtrl::AddTo(gachaStructs.front().claimBtn->GetNode()));
}

void UIGacha::BuildMachine(Node& stage, GachaStruct& row) {
  const MachineLook& look = kLooks[row.index];
  // Indexes 0, 1 and 2 give x positions of -352, 0 and 352, which centres the middle machine.
  Node& frame =
      stage.AddChild(Format("Frame{0}", row.Machine())).At(kMachineSpacing * (row.index - 1.0f), -290);
  row.gachaImg = &theme::Localized(theme::Prop(frame, "Machine", "Capsules/resting"));
  row.works = &row.gachaImg->GetNode().AddChild("Works");
  row.works->SetLocalPosition({0, 0});
  // The last value is 1.7, 2.0 or 2.3 by machine, so the three cranks do not swing in step.
  theme::Sway(theme::Prop(*row.works, "Crank", "Capsules/crank", {0, 222}).GetNode(), 28,
              1.7f + 0.3f * row.index);
  theme::Sparkles(*row.works, "Sparkles", {300, 340}).GetNode().At(0, 520);
  theme::Card(frame, "Card", look.tone, {340, 290}).At(0, -196);
  theme::Holder(theme::Tag(frame, "Name", look.name, look.tone)).At(0, -58).Scaled(1.3f);
  row.remianedTimes = &theme::Line(frame, "Remaining", "", Style::Body, 308);
  row.remianedTimes->GetNode().At(0, -138);
  row.claimBtn = &BuildButton(frame, row);
  row.claimBtn->GetNode().At(0, -246);
}

TextButton& UIGacha::BuildButton(Node& frame, const GachaStruct& row) {
  // The row is captured by reference. That holds because rows live in the window's own fixed array
  // and are never moved; a copy would miss the widgets that BuildMachine sets later.
  const Action claim = [this, &row] { OnClickClaim(row); };
  if (row.Machine() == Capsules::kAdMachine)
    return theme::AdButton(frame, "ClaimBtn", "扭一次", claim, kClaimButton);
  if (row.Machine() == Capsules::kFreeMachine) {
    return theme::Button(frame, "ClaimBtn", "免费", claim, {.size = kClaimButton});
  }
  TextButton& button = theme::PriceButton(frame, "ClaimBtn", "", ItemType::Coin, claim,
                                          {.tone = Tone::Butter, .size = kClaimButton});
  // The free and ad machines have returned by now, so this label belongs to the coin machine.
  // ShowRows uses it without a null check and needs this branch to have run.
  gachaPrice = button.price;
  return button;
}

void UIGacha::Init() {
  WindowBase::Init();
  Listen(EventCode::UpdateGachaItem, [this] {
    // A hidden window skips the event, as opening it registers the tick that draws the rows.
    if (GetNode().ActiveInHierarchy()) ShowRows();
  });
}

int UIGacha::openS() const {
  return UISound::kOpen;
}

void UIGacha::OpenWindow() {
  WindowBase::OpenWindow();
  // The base call may leave the window closed, and then neither the tick nor the tutorial step
  // should start.
  if (!IsOpen()) return;
  ShowPanel();
  redDotshandler->UpdateRedDot();
  GameManager::Instance().tutorialManager->ExcuteTutorialStepSection(kTutorialSection);
}

// Whole rows are shown each second, so that the machines also wake when midnight refills them.
void UIGacha::ShowPanel() {
  GameManager::Instance().countSystem->RegisterUpdateAction([this](DateTime) { ShowRows(); },
                                                            Const::TUpdate_GachaUICounter, this);
}

void UIGacha::ShowRows() {
  for (const GachaStruct& row : gachaStructs) {
    const bool ready = Capsules::IsReady(row.Machine());
    row.remianedTimes->text = RemainingText(row.Machine());
    row.claimBtn->interactable = ready;
    row.works->SetActive(ready);
    const Sprite* look = ready ? gachaSprites[row.index] : gachaSprites.back();
    // The exchange stores the new picture and yields the old one, so a machine hops when it wakes
    // or goes to rest and not on every tick.
    if (std::exchange(row.gachaImg->sprite, look) != look) shop::Hop(row.gachaImg->GetNode());
  }
  const int price = Capsules::Price(Capsules::kCoinMachine);
  gachaPrice->text->text = Format("× {0}", price);
  gachaPrice->SetAffordable(gd->Money() >= price);
}

void UIGacha::OnClickClaim(const GachaStruct& row) {
  // Payment is asked of Capsules for every machine, and a refusal ends the tap before any video or
  // prize.
  if (!Capsules::Pay(row.Machine()))
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughMoney));
  if (row.Machine() != Capsules::kAdMachine) return ClaimReward(row);
  // The video ends long after the tap, and the callback uses both the window and its row, so it is
  // bound to the window's life.
  GameManager::Instance().WatchAD(WhileAlive(*this, [this, &row] { ClaimReward(row); }),
                                  {{UserAnalyticsSystem::Property_reason, "扭蛋"}});
}

void UIGacha::ClaimReward(const GachaStruct& row) {
  // Readiness is asked again because time passes between the tap and the end of a video.
  if (!Capsules::IsReady(row.Machine())) return;
  SendEvent(EventCode::ShowCollectReward2PopOut, Capsules::Roll(row.Machine()));
  // The take is counted before the redraw, so the row shows the lowered count and any cooldown
  // straight away.
  Capsules::CountTaken(row.Machine());
  ShowRows();
  shop::Hop(row.gachaImg->GetNode());
}

void UIGacha::CloseWindow() {
  WindowBase::CloseWindow();
  GameManager::Instance().countSystem->UnRegisterUpdateAct(Const::TUpdate_GachaUICounter);
}

}  // namespace orv
