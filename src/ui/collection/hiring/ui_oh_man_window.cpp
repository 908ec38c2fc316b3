/*
 * Lays out the hiring board and lists a sheet for each class that Hiring offers. Build makes the
 * fixed scenery and the pooled list once, and OpenWindow refills the rows at each opening. A hire
 * in any row closes the window and moves the camera to the visitors' house.
 */
#include "ui/collection/hiring/ui_oh_man_window.h"

#include "state/features/hiring.h"
#include "state/game_manager.h"
#include "ui/activity/shop/shop_scene.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "world/buildings/timed_building.h"
#include "world/world_manager.h"

namespace orv {
namespace {

constexpr int kTutorialSection = 2;
constexpr int kVisitorHouse = 1;
constexpr float kRoofHeight = 330;

void BuildRoof(Node& board) {
  Node& roof = board.AddChild("Roof").AnchorTo(anchor::Top);
  theme::Bob(theme::Prop(roof, "Clouds", "Hiring/clouds").GetNode(), 8, 5);
  Node& crier = theme::Prop(roof, "Crier", "Hiring/crier", {-330, 104}).GetNode();
  theme::Sway(crier, 4, 1.4f);
  theme::Prop(roof, "Tiles", "Hiring/roof");
  Node& call = theme::Surface(roof, "Speech", "UI/speech", {310, 150}).At(10, 244);
  theme::Label(call, "Text", "乐园招人啦！").GetNode().At(0, 20);
  theme::Bob(call, 5, 1.4f);
  shop::Purse(roof).At(376, 190);
}

}  // namespace

void UIOhManWindow::Build(Node& root) {
  Node& body = theme::Page(root, {.title = "欧仔招募", .tone = Tone::Sky, .close = &closeBtn});
  theme::Prop(body, "Lawn", "Hiring/lawn").GetNode().AnchorTo(anchor::Bottom);
  // The top inset equals the roof's height, which keeps the board below the roof that BuildRoof
  // hangs on its upper edge.
  Node& board = theme::Surface(body, "Board", "Hiring/board").Stretch({34, kRoofHeight, 34, 24});
  scrollRect = &theme::ScrollList(board.AddChild("Inside").Stretch({40, 30, 40, 84}), "List", 2);
  // The reaction belongs to the row, not to the class shown in it, so it still holds when the row
  // is filled with another class.
  ohManList.Init(scrollRect->Content(), SingleItem_OhMan::kName, [this](SingleItem_OhMan& row, int) {
    row.onClickBuyBtnAct = [this] { WelcomeNewcomer(); };
  });
  BuildRoof(board);
  theme::Prop(body, "Flowers", "Hiring/flowers").GetNode().AnchorTo(anchor::Bottom);
}

int UIOhManWindow::openS() const {
  return UISound::kOpen;
}

void UIOhManWindow::OpenWindow() {
  WindowBase::OpenWindow();
  // The base class may decline to open; the list and the tutorial must then be left alone.
  if (!IsOpen()) return;
  ohManList.Show(Hiring::Offered(), [](SingleItem_OhMan& row, OHManClass cls) { row.ShowOhManItem(cls); });
  scrollRect->SetOffset(0);
  // Follows the filling of the list, so the rows are there when the tutorial step starts.
  GameManager::Instance().tutorialManager->ExcuteTutorialStepSection(kTutorialSection);
}

void UIOhManWindow::WelcomeNewcomer() {
  CloseWindow();
  GameManager::Instance().CamFocusOn(Park().timedBuildings.at(kVisitorHouse)->Position(), /*isLimited=*/true);
}

}  // namespace orv
