/*
 * Builds the cabinet with its two drawers for tabs, and keeps at most one page open. SetPara notes
 * a page to go to, OpenWindow starts from no page and lets the tabs choose one, and tab clicks
 * arrive at ClickOnTab, which closes the old page before it opens the new one. Closing the window
 * also reports to the tutorial and shuts the drawer in the park.
 */
#include "ui/collection/cabinet/ui_toy_window.h"

#include "state/game_manager.h"
#include "ui/collection/cabinet/cabinet_pages.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/tab_window.h"
#include "world/fixtures/toy_drawer.h"
#include "world/world_manager.h"

namespace orv {
namespace {

constexpr int kCabinetStep = 3;  // the first tutorial's wait for the cabinet to be closed

constexpr float kWidth = 1040;
constexpr float kCrownHeight = 330;
constexpr float kFloorHeight = 150;
constexpr Insets kWalls{62, 30, 62, 250};  // round the opening; the drawers are in the foot
constexpr Vec2 kDrawer{420, 124};
constexpr float kDrawersAboveFoot = 96;

template <class Page>
UIToyWindow_SubWindow* AddPage(Node& inside, std::string name) {
  // A page starts hidden, and its own OpenWindow makes it active.
  return &inside.AddChild(std::move(name)).Stretch().Hidden().Add<Page>();
}

// Returns the space behind the cabinet's opening.
Node& BuildCabinet(Node& root) {
  Node& backdrop = theme::Backdrop(root, Tone::Mint);
  Image& floor = theme::Prop(backdrop, "Floor", "Cabinet/floor");
  floor.GetNode().AnchorTo(anchor::Bottom, {0, theme::BottomInset() + kFloorHeight});

  Node& cabinet = root.AddChild("Cabinet").Sized(kWidth, 0).StretchY(theme::TopInset() + kCrownHeight,
                                                                     theme::BottomInset() + 16);
  Node& inside = cabinet.AddChild("Inside").Stretch(kWalls);
  // The lining reaches 8 past the opening on each side, and the case is added after it to cover
  // that edge.
  theme::Cover(inside, "Lining", "Cabinet/lining", Insets::All(-8)).fit = Image::Fit::Tile;
  theme::Cover(cabinet, "Case", "Cabinet/case");
  Node& crown = theme::Picture(cabinet, "Crown", "Cabinet/crown").GetNode();
  // The cabinet starts 330 below the top inset and the crown is raised by 320, which leaves 10
  // above it.
  crown.Pin(anchor::Top, {0, kCrownHeight - 10});
  theme::Label(crown, "Title", "我的收藏柜", Style::Title).GetNode().AnchorTo(anchor::Bottom, {0, 128});
  theme::Sparkles(crown, "Sparkles", {760, 260});
  return inside;
}

}  // namespace

void UIToyWindow::Build(Node& root) {
  Node& inside = BuildCabinet(root);
  // The order must match the tabs below, because the index of a tab is used directly as an index
  // here.
  subWindows = {AddPage<UIToyWindow_ToyWindow>(inside, "ToyPage"),
                AddPage<UIToyWindow_BadgeWindow>(inside, "BadgePage")};

  tabPack = &theme::Tabs(
      root, "Tabs",
      {{"TabImg_Toy_Menu", "玩偶", "UI/portrait_default"}, {"TabImg_Badge_Menu", "徽章", "Icons/徽章币"}},
      kDrawer);
  tabPack->tabFrameSprites = {RequireSprite("Cabinet/drawer_shut"), RequireSprite("Cabinet/drawer_open")};
  // Held to the left, so that the first drawer stays put while the tutorial borrows the second.
  Node& drawers = theme::Fixed(tabPack->GetNode(), {2 * kDrawer.x + theme::kGap, kDrawer.y});
  drawers.Get<RowLayout>()->options = {.gap = theme::kGap, .align = anchor::Left};
  drawers.Pin(anchor::Bottom, {0, theme::BottomInset() + kDrawersAboveFoot});
  closeBtn = &theme::BackButton(root);
}

void UIToyWindow::Init() {
  WindowBase::Init();
  tabPack->Init();
  tabPack->onClickTab = [this](int index) { ClickOnTab(index); };
}

int UIToyWindow::openS() const {
  return UISound::kOpen;
}

void UIToyWindow::SetPara(const OpenWindowArgs& args) {
  // Turns a count from 1 into an index: 2 becomes 1, the badges, and 0 becomes -1, which names no
  // page.
  navigatePara = args.para1 - 1;
}

void UIToyWindow::OpenWindow() {
  // Clears currentWindow first. Otherwise ClickOnTab would return early for the page already
  // current, and that page would not be filled again.
  ClosePage();
  WindowBase::OpenWindow();
  tabPack->OpenWindow();
  // Comes after the tabs have opened, so that a page asked for by name has the last word.
  if (navigatePara >= 0 && navigatePara < std::ssize(subWindows)) tabPack->OnClickTab_Open(navigatePara);
}

void UIToyWindow::ClickOnTab(int index) {
  // A click on the tab already open does nothing, so the page keeps its state.
  if (subWindows.at(index) == currentWindow) return;
  ClosePage();
  currentWindow = subWindows[index];
  currentWindow->OpenWindow();
}

void UIToyWindow::ClosePage() {
  // Forgets the page before closing it, and does nothing when none is open, so repeated calls do
  // no harm.
  if (currentWindow) std::exchange(currentWindow, nullptr)->CloseWindow();
}

void UIToyWindow::CloseWindow() {
  WindowBase::CloseWindow();
  GameManager::Instance().tutorialManager->TryExcuteTutorialStep(kCabinetStep, 0);
  ClosePage();
  Park().toyDrawer->CloseDrawer();
}

}  // namespace orv
