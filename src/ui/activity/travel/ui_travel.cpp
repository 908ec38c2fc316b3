/*
 * Hosts the page of travel offers in a full window with a decorated sky. The window forwards Init
 * and opening to the page, which does the real work, and on closing settles the red dot and stops
 * the countdown the page registered.
 */
#include "ui/activity/travel/ui_travel.h"

#include "core/const/deadlines.h"
#include "state/game_manager.h"
#include "ui/activity/travel/ui_travel_des_pack.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {

void UITravel::Build(Node& root) {
  Node& body =
      theme::Page(root, {.title = "欧仔旅行", .tone = Tone::Sky, .close = &closeBtn, .help = &helpBtn});
  // Relies on theme::Page having made a child of this name; the result is used without a check.
  Node& sky = *root.FindChild("Backdrop");
  theme::Picture(sky, "Country", "Travel/country").GetNode().Pin(anchor::Bottom);
  for (const Vec2 place : {Vec2(-610, 420), Vec2(-440, 860), Vec2(470, 810), Vec2(620, -80)}) {
    // The last argument depends on the cloud's x, about 3 at -610 and 5 at 620, so the clouds do
    // not bob in step.
    theme::Bob(theme::Picture(sky, "Cloud", "Travel/cloud").GetNode().At(place), 10, 4 + place.x / 600);
  }
  desPack = &theme::Column(body, "DesPack", {.gap = 20}).At(0, 16).Add<UITravel_DesPack>();
}

void UITravel::Init() {
  WindowBase::Init();
  desPack->Init();
}

int UITravel::openS() const {
  return UISound::kOpen;
}

void UITravel::OpenWindow() {
  WindowBase::OpenWindow();
  // The base class may leave the window closed. The page must not be shown then, since showing it
  // registers an update action.
  if (!IsOpen()) return;
  currentPack = desPack;
  desPack->ShowPanel();
}

void UITravel::CloseWindow() {
  WindowBase::CloseWindow();
  desPack->CheckTravelItems();
  GameManager::Instance().countSystem->UnRegisterUpdateAct(Const::TUpdate_TravelUICounter);
}

}  // namespace orv
