/*
 * Docks a HUD panel at a screen edge, slides it in, and gives its buttons red dots, window events
 * and unlock hints. Dock has to come first: it sets the edge that SlideIn reads and the handler
 * that AddRedDot uses.
 */
#include "ui/framework/hud/hud_panel.h"

#include "core/effects/vfx_manager.h"
#include "state/game_manager.h"
#include "ui/framework/red_dots.h"

namespace orv {

void HudPanel::Dock(AnimationBase::SlideType edge, float thickness) {
  using enum AnimationBase::SlideType;
  edge_ = edge;
  Node& root = GetNode();
  // Half the thickness moves the centre inside the edge, downwards at the top and leftwards on the
  // right: 200 gives -100 at the top and 100 on the left.
  const float inwards = (edge == Up || edge == Right ? -thickness : thickness) / 2;
  if (edge == Up || edge == Down) {
    root.AnchorTo(edge == Up ? anchor::Top : anchor::Bottom, {0, inwards}).Sized(0, thickness).StretchX();
  } else {
    root.AnchorTo(edge == Right ? anchor::Right : anchor::Left, {inwards, 0}).Sized(thickness, 0).StretchY();
  }
  redDotshandler = &root.Add<RedDotsHandler>();
}

// The first move is over in one frame, so the flying icons' targets are measured before it, at rest.
void HudPanel::SlideIn() {
  AnimationBase::Instance().SlideInOrOut(edge_, true, GetNode(), 0.01f, nullptr, true);
  // SlideTarget replaces the coordinate that the first move changes, so this target is the same
  // wherever that move has got to.
  AnimationBase::Instance().SlideInOrOut(edge_, false, GetNode(), 0.7f, nullptr, true);
}

void HudPanel::AddRedDot(WindowType type, Node& button, Vec2 offset) {
  redDotshandler->AddRedDot(type, RedDotCtrl::AddTo(button, offset));
}

void HudPanel::Open(WindowType type) {
  SendEvent(EventCode::OpenBaseWindow, {type});
}

void HudPanel::PlayUnlockHint(Node& button) {
  // Without a VFX manager the hint is left out.
  if (const auto& effects = GameManager::Instance().vfxManager)
    effects->CreateVFX(button, VFXName::UnlockHint_UI);
}

}  // namespace orv
