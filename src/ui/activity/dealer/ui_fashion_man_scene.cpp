// The dealer's corner of the night street, and how its box and its slots move.

#include "core/config/dbase.h"
#include "core/effects/animator_call_back.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "ui/activity/dealer/ui_fashion_man.h"
#include "ui/activity/shop/shop_scene.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

// Show and FadeInCover share this value, so a cover that fades in ends as dark as one shown at
// once.
constexpr float kCoverAlpha = 0.5f;
constexpr float kCoverSeconds = 0.5f;
// Rattle stretches with this length, but the hop and squash keys of "Shake" are fixed seconds, the
// last at 1, so a shorter shake would put its closing key before them.
constexpr float kShakeSeconds = 1.1f;
constexpr float kIdleSeconds = 2.6f;

// Swings from side to side and dies away.
Curve Rattle(float reach) {
  // Eight keys on alternating sides lie between two zeros and shrink by 1 - part². With reach 17
  // the first is -16.8 at 0.12 seconds and the last 3.6 at 0.98; a negative reach starts on the
  // other side.
  constexpr int kSwings = 9;
  Curve curve{{0, 0}};
  for (int i = 1; i < kSwings; ++i) {
    const float part = static_cast<float>(i) / kSwings;
    curve.push_back({part * kShakeSeconds, (i % 2 == 0 ? reach : -reach) * (1 - part * part)});
  }
  curve.push_back({kShakeSeconds, 0});
  return curve;
}

// Both states key the same properties, so neither leaves a turn, an offset or visible lines behind
// for the other. The event holds a reference to relay, so relay has to live as long as the
// animator beside it.
Animator& Animate(Node& box, Node& rattleLines) {
  const Curve still{{0, 0}};
  auto& relay = box.Add<AnimatorCallBack>();
  auto& animator = box.Add<Animator>();
  // Now and then whatever is inside gives a kick.
  animator.AddState("Idle", kIdleSeconds)
      .Rotation(box, {{1.8f, 0}, {1.95f, 3}, {2.1f, -3}, {2.25f, 2}, {2.4f, 0}})
      .X(box, still)
      .Y(box, still)
      .ScaleY(box, {{0, 1}, {0.9f, 1.025f}, {1.8f, 1}})
      .Shown(rattleLines, 0, 0)
      .Loop();
  // The box starts squashed, is 60 up after 0.15 seconds, lands at 0.95 and is squashed again at
  // 1. The callback comes at the very end, when the curves are back at rest.
  animator.AddState("Shake", kShakeSeconds)
      .OnTrigger("Shaking")
      .Rotation(box, Rattle(17))
      .X(box, Rattle(-26))
      .Y(box, {{0, 0}, {0.15f, 60}, {0.8f, 50}, {0.95f, 0, Ease::InQuad}})
      .ScaleY(box, {{0, 0.9f}, {0.15f, 1.06f}, {0.93f, 1}, {1, 0.9f}, {kShakeSeconds, 1}})
      .Shown(rattleLines, 0.1f, 0.9f)
      .Event(kShakeSeconds, [&relay] { relay.CallBack(); })
      .Then("Idle");
  return animator;
}

}  // namespace

void UIFashionMan::Build(Node& root) {
  Node& stage = shop::Stage(
      root,
      {.title = "潮玩达人", .tone = Tone::Stone, .ribbon = Tone::Pink, .close = &closeBtn, .help = &helpBtn},
      "Dealer/street", 880);
  theme::Prop(stage, "Corner", "Dealer/corner");
  theme::Pulse(theme::Prop(stage, "Speaker", "Dealer/speaker", {452, -70}).GetNode(), 0.035f, 0.5f);
  dealer_ = &shop::Keeper(stage, "Dealer/dealer", {-310, -110}, {-220, 600}, {520, 210});
  BuildBox(stage);
  shop::Purse(stage).At(380, 806);
  BuildCounter(stage);
}

void UIFashionMan::BuildBox(Node& stage) {
  Node& plinth = stage.AddChild("Plinth").At(180, 30);
  halo_ = &plinth.AddChild("Halo").At(0, 220);
  theme::Rays(*halo_, "Rays", 780).color.a = 0.5f;
  theme::Sparkles(*halo_, "Sparkles", {560, 560});
  theme::Prop(plinth, "Stand", "Dealer/plinth");
  Node& box = theme::Localized(theme::Prop(plinth, "BlindBox", "Dealer/box")).GetNode();
  // The rattle lines hang from the plinth, not the box, so they stay put while the box turns and
  // hops.
  blindBox = &Animate(box, theme::Prop(plinth, "Rattle", "Dealer/rattle", {0, 270}).GetNode());
  blindBoxBtn = &theme::Tappable(box, [this] { OnClickBox(); });
  soldSign_ = &theme::Localized(theme::Prop(plinth, "SoldSign", "Dealer/sold", {0, 200})).GetNode();
  shakeTimesTxt = &theme::Tag(plinth, "ShakeTimes", "", Tone::Orange);
  theme::Holder(*shakeTimesTxt).At(0, -104).Scaled(1.35f);
}

void UIFashionMan::BuildCounter(Node& stage) {
  Node& board = theme::Board(stage, "Candidates", {1000, 0}).At(0, -376);
  candidates_ = &board;
  theme::AsColumn(board, {.gap = 14, .padding = {36, 26, 36, 40}});
  theme::Section(board, "Heading", "盒子来自其中一个系列");
  Node& row = theme::Row(board, "Slots", {.gap = 16});
  // The array is part of the window and never reallocates, so slot_Dic can hold pointers to its
  // slots.
  for (int i = 0; i < std::ssize(slots); ++i) slots[i].Build(row, i);

  Node& buttons = theme::Row(stage, "Buttons", {.gap = 44}).At(0, -684);
  buyBtn = &theme::PriceButton(buttons, "BuyBtn", "购买", ItemType::Coin, [this] { OnClickBuy(); });
  priceTxt = buyBtn->price;
  adBtn = &theme::AdButton(
      buttons, "AdBtn", "免费拿", [this] { OnClickAD(); }, theme::kBigButton);
  timerHint = theme::Countdown(stage, "TimerHint").text;
  theme::Holder(*timerHint).At(0, -816).Scaled(1.1f);
}

void UIFashionMan::SlotInFashionMan::Build(Node& row, int index) {
  Node& card = theme::Card(row, Format("Slot{0}", index), theme::CycleTone(index), {218, 256});
  iconImg = &theme::Icon(card, "Icon", "", 160);
  iconImg->GetNode().At(0, 30);
  nameTxt = &theme::Line(card, "Name", "", Style::Body, 186);
  nameTxt->GetNode().At(0, -78);
  coverImg = &theme::Cover(card, "Cover", "UI/rounded", {2, 2, 2, 8});
  coverImg->color = theme::kInk;
  // A child of the cover, so switching the cover on or off takes the cross along.
  cross = &theme::Picture(coverImg->GetNode(), "Cross", "Dealer/cross").GetNode().At(0, 26);
}

// The alpha is written even for a hidden cover, because FadeInCover starts it from 0. The series
// must exist in the story table.
void UIFashionMan::SlotInFashionMan::Show(int series, bool isRuledOut) {
  const MHStoryInfo& story = DBase::allMHStories()[series];
  iconImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHSeriesIcon, story.pictitlename);
  nameTxt->text = AllExtension::ToLocal(story.name);
  coverImg->GetNode().SetActive(isRuledOut);
  coverImg->color.a = kCoverAlpha;
}

// Show leaves the cover of a series still in play inactive, so it is switched on first, at alpha 0
// to avoid a flash. The cross lands from 2.2 times its size to 1 in the same half second.
void UIFashionMan::SlotInFashionMan::FadeInCover() {
  coverImg->GetNode().SetActive(true);
  coverImg->color.a = 0;
  tween::Fade(*coverImg, kCoverAlpha, kCoverSeconds);
  tween::Scale(cross->Scaled(2.2f), 1, kCoverSeconds).SetEase(Ease::OutBounce);
}

}  // namespace orv
