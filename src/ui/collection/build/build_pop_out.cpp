/*
 * Holds the common part of the building offers: opening keeps the caller's action and lets the
 * subclass fill in the content, and closing ends the camera's zoom. A subclass calls BuildFrame
 * and BuildPurchaseBtn while building, since ShowContent and ShowPrice write to what they create.
 * The price last shown is kept in expend, so that it can be set against the player's money again
 * when that changes.
 */
#include "ui/collection/build/build_pop_out.h"

#include "state/game_data.h"
#include "ui/framework/theme/theme.h"
#include "world/camera_move.h"
#include "world/world_manager.h"

namespace orv {

void BuildPopOut::Init() {
  // The park goes on earning while the player thinks it over.
  Listen(EventCode::UpdateMoney_UI, [this] { ShowPrice(expend); });
}

void BuildPopOut::OpenWindow(const IDAndActArgs& args) {
  PopOutWindow::OpenWindow();
  HideAct = args.finalAct;
  ShowContent(args.type);
}

void BuildPopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  ParkCamera().EndZoom();
}

Node& BuildPopOut::BuildFrame(Node& root, Tone tone) {
  Image& shade = theme::Picture(root, "Shade", "Build/shade", {0, 1000});
  shade.fit = Image::Fit::Stretch;
  shade.GetNode().Pin(anchor::Bottom, {0, -20}).StretchX(-40, -40);
  bg = &theme::Frame(root, "BG",
                     {.tone = tone, .close = &closeBtn, .titleText = &nameTxt, .shade = theme::Shade::Clear});
  return bg->Pin(anchor::Bottom, {0, theme::BottomInset() + theme::kGap});
}

Image& BuildPopOut::BuildPreview(Node& parent, float side) {
  Node& lawn = theme::Icon(parent, "Preview", "Build/lawn", side).GetNode();
  theme::Rays(lawn, "Rays", side * 0.95f, kWhite);
  Image& building = theme::Cover(lawn, "Building", "", Insets::All(side * 0.08f));
  theme::Pulse(building.GetNode(), 0.025f, 2.4f);
  theme::Sparkles(lawn, "Sparkles", Vec2(side * 0.8f));
  return building;
}

Node& BuildPopOut::BuildPurchaseBtn(Node& parent, Vec2 size) {
  purchaseBtn = &theme::PriceButton(parent, "PurchaseBtn", "建造", ItemType::Coin,
                                    [this] { OnClickBuyBtn(); }, {.size = size});
  return purchaseBtn->GetNode();
}

void BuildPopOut::ShowPrice(int price) {
  expend = price;
  purchaseBtn->ShowPrice(expend, Game().Money());
}

void BuildPopOut::RunHideAct() const {
  // Runs a copy, so the action stays alive even if it leads to HideAct being replaced, and does
  // nothing when none was given.
  if (const Action action = HideAct) action();
}

}  // namespace orv
