/*
 * Builds a column of feature buttons from a table and folds or unfolds it when the arrow is
 * tapped. The order of btns is the order on screen, and the loops that hide or show buttons start
 * at index 1, so the first stays visible when folded. Folding and unfolding are routines that
 * resize the frame while the buttons disappear or fade in one by one; isAnim blocks the arrow
 * meanwhile. An unlock cuts through a running routine and puts the column straight into its
 * unfolded state.
 */
#include "ui/framework/hud/ui_right_panel.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "state/game_data.h"
#include "state/rules/unlocks.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr float kColumnWidth = 152;
// How far the column's picture reaches below the frame, to make room for the arrow.
constexpr float kArrowRoom = 76;

struct Feature {
  void (UIRightPanel::*onClick)();
  const char* node;
  const char* icon;
  const char* caption;
  WindowType type;
  Tone tone;
};

// The rows run from top to bottom of the column; whichever comes first is the button that folding
// leaves in place.
constexpr Feature kFeatures[] = {
    {&UIRightPanel::OnClickGalleryBtn, "GalleryBtn", "UI/icon_gallery", "图鉴", WindowType::Gallery,
     Tone::Butter},
    {&UIRightPanel::OnClickTravelBtn, "TravelBtn", "UI/icon_travel", "旅行", WindowType::Travel, Tone::Sky},
    {&UIRightPanel::OnClickSellBtn, "SellBtn", "UI/icon_sell", "寄售", WindowType::UISell, Tone::Pink},
    {&UIRightPanel::OnClickGachaBtn, "GachaBtn", "UI/icon_gacha", "扭蛋", WindowType::UIGacha, Tone::Mint},
    {&UIRightPanel::OnClickCollectionBtn, "CollectionBtn", "UI/icon_collections", "收藏品",
     WindowType::Collections, Tone::Leaf},
    {&UIRightPanel::OnClickDIYBtn, "DIYBtn", "UI/icon_diy", "工坊", WindowType::DIY, Tone::Lilac},
    {&UIRightPanel::OnClickOhManBtn, "OhManBtn", "UI/icon_staff", "招募", WindowType::OhManWindow,
     Tone::Orange},
};

// The features whose news shows on the arrow while they are folded away.
constexpr WindowType kFoldedNews[] = {WindowType::Travel, WindowType::Collections, WindowType::UIGacha,
                                      WindowType::UISell, WindowType::DIY};

// The button takes taps from the start of the fade, not from its end. Killing the old fade keeps
// two from working on the same group.
void FadeIn(Group& group, float seconds) {
  tween::Kill(group);
  tween::Fade(group, 1, seconds);
  group.interactable = group.takesHits = true;
}

}  // namespace

void UIRightPanel::Build(Node& root) {
  Dock(AnimationBase::SlideType::Right, kColumnWidth + 16);
  frame = &root.AddChild("BG").Sized(kColumnWidth, lowHeight).Pin(anchor::Top, {0, -theme::TopInset() - 232});
  Image& column = theme::Cover(*frame, "Column", "UI/column", {.bottom = -kArrowRoom});
  column.sliceScale = kColumnWidth / column.sprite->Size().x;
  column.takesHits = true;

  Node& pocket = theme::Column(*frame, "Pocket", {.padding = {.top = 14}}).Pin(anchor::Top, {-1, 0});
  for (const Feature& feature : kFeatures) {
    const auto open = [this, onClick = feature.onClick] { (this->*onClick)(); };
    Node& button =
        theme::RoundButton(pocket, feature.node, feature.icon, feature.caption, feature.tone, open).GetNode();
    // Wrenches fly to their button even while it is hidden and so not laid out.
    button.AnchorTo(anchor::Top, {0, -stepHeight * (static_cast<float>(btns.size()) + 0.5f)});
    // Makes the distance from one button to the next exactly stepHeight: a button 150 high would
    // get a gap of 30.
    pocket.Get<ColumnLayout>()->options.gap = stepHeight - button.size.y;
    AddRedDot(feature.type, button);
    // Added last, because the size of btns served above as this button's index: 0 gives y -90, 1
    // gives -270.
    btns.push_back({feature.type, &button, &button.Add<Group>()});
  }

  Node& arrow = frame->AddChild("ExpandBtn").Sized(kColumnWidth, 84).AnchorTo(anchor::Bottom, {0, -16});
  theme::Tappable(arrow, [this] { OnClickExpand(); });
  arrowTrans = &theme::Icon(arrow, "Arrow", "UI/chevron", 84).GetNode();
  foldRedDot = &RedDotCtrl::AddTo(arrow, {-26, -24});
}

void UIRightPanel::Init() {
  WindowBase::Init();
  SlideIn();
  // It starts out true, so the arrow does nothing before this point.
  isAnim = false;
  frame->size.y = UnfoldedHeight();
  SetExpanded(true);
  Listen(EventCode::UnlockWindowType, [this](WindowType type) { OnUnlock(type); });
  Listen(EventCode::UpdateRedDot, [this] { UpdateFoldRedDot(); });
  for (const Launcher& launcher : btns) launcher.button->SetActive(!gd->progress.IsLocked(launcher.type));
}

float UIRightPanel::UnfoldedHeight() const {
  const auto shown = std::ranges::count_if(
      btns, [this](const Launcher& launcher) { return !gd->progress.IsLocked(launcher.type); });
  // lowHeight already covers the first button, so only the others add a step: one shown gives 180,
  // all seven give 6 * 180 + 180 = 1260.
  return stepHeight * static_cast<float>(shown - 1) + lowHeight;
}

// Sets only the flag, the arrow and its red dot; the frame's size and the buttons' fading are left
// to the caller.
void UIRightPanel::SetExpanded(bool expanded) {
  isExpandFrame = expanded;
  arrowTrans->scale = {1, expanded ? 1 : -1};
  UpdateFoldRedDot();
}

void UIRightPanel::UpdateFoldRedDot() {
  const auto hasNews = [this](WindowType type) { return gd->progress.redDotsProgress.contains(type); };
  // While the column is open the buttons show their own dots, so the arrow's stays off.
  foldRedDot->SetActive(!isExpandFrame && std::ranges::any_of(kFoldedNews, hasNews));
}

void UIRightPanel::OnUnlock(WindowType type) {
  const auto unlocked = std::ranges::find(btns, type, &Launcher::type);
  if (unlocked == btns.end()) return;
  // A fold left running would hide some buttons again under a frame of the wrong height.
  StopAllRoutines();
  // The frame's tween is separate from the routine and has to be stopped as well, or it would go
  // on changing the height set below.
  tween::Kill(*frame);
  isAnim = false;
  unlocked->button->SetActive(true);
  frame->size.y = UnfoldedHeight();
  // Brings back whatever a fold had hidden, including buttons that no longer took taps.
  for (size_t i = 1; i < btns.size(); ++i) FadeIn(*btns[i].group, 0.2f);
  SetExpanded(true);
  PlayUnlockHint(*unlocked->button);
}

// A locked feature answers with the message that says so.
void UIRightPanel::OpenUnlocked(WindowType type) {
  if (!FunctionScript::CheckWindowLock(type)) Open(type);
}

void UIRightPanel::OnClickGalleryBtn() {
  OpenUnlocked(WindowType::Gallery);
}

void UIRightPanel::OnClickTravelBtn() {
  OpenUnlocked(WindowType::Travel);
}

void UIRightPanel::OnClickSellBtn() {
  OpenUnlocked(WindowType::UISell);
}

void UIRightPanel::OnClickGachaBtn() {
  OpenUnlocked(WindowType::UIGacha);
}

void UIRightPanel::OnClickCollectionBtn() {
  OpenUnlocked(WindowType::Collections);
}

void UIRightPanel::OnClickDIYBtn() {
  OpenUnlocked(WindowType::DIY);
}

void UIRightPanel::OnClickOhManBtn() {
  OpenUnlocked(WindowType::OhManWindow);
}

void UIRightPanel::OnClickExpand() {
  if (isAnim) return;
  isAnim = true;
  StartRoutine(isExpandFrame ? FoldCo() : UnfoldCo());
}

float UIRightPanel::Stagger() const {
  // Spreads 0.3 seconds over the buttons after the first: seven buttons give 0.05 each. Locked
  // ones count too, and there must be at least two buttons.
  return 0.3f / static_cast<float>(btns.size() - 1);
}

Routine UIRightPanel::FoldCo() {
  tween::Size(*frame, {kColumnWidth, lowHeight}, 0.6f).SetEase(Ease::InBack);
  co_await Seconds(0.3f);
  // Runs from the bottom up. Stopping at 1 spares the first button and keeps the unsigned index
  // from wrapping below 0. With seven buttons the waits add up to 0.3 + 6 * 0.05 = 0.6, the length
  // of the frame's tween.
  for (size_t i = btns.size() - 1; i >= 1; --i) {
    Group& group = *btns[i].group;
    // A fade from the last unfolding may still be running and would raise the alpha again.
    tween::Kill(group);
    group.alpha = 0;
    group.interactable = group.takesHits = false;
    co_await Seconds(Stagger());
  }
  SetExpanded(false);
  isAnim = false;
}

Routine UIRightPanel::UnfoldCo() {
  tween::Size(*frame, {kColumnWidth, UnfoldedHeight()}, 0.4f).SetEase(Ease::Linear);
  co_await Seconds(0.1f);
  for (size_t i = 1; i < btns.size(); ++i) {
    co_await Seconds(Stagger());
    // The last fade begins as the frame reaches full height, at 0.1 + 6 * 0.05 = 0.4 seconds, and
    // goes on after isAnim is cleared.
    FadeIn(*btns[i].group, 0.5f);
  }
  SetExpanded(true);
  isAnim = false;
}

}  // namespace orv
