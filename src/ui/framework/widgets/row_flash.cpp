/*
 * Lights up a row and sends a strip of light across it. Both pictures are made on attach; Play
 * starts a fade on one and a move on the other, and Reset finishes both early.
 */
#include "ui/framework/widgets/row_flash.h"

#include "engine/motion/tween.h"
#include "engine/widgets/group.h"
#include "ui/framework/theme/surfaces.h"

namespace orv {

void RowFlash::OnAttach() {
  shiningBG = &theme::Cover(GetNode(), "ShiningBG", "UI/rounded", {3, 3, 3, 9});
  shiningBG->color = kClear;
  Node& face = shiningBG->GetNode();
  // Cuts the strip off at the edges of the row.
  face.Add<Clip>();
  Image& strip = theme::Picture(face, "ShiningStrip", "UI/shine");
  strip.fit = Image::Fit::Stretch;
  shiningStrip = &strip.GetNode().At(shiningStripPosx[0], 0).StretchY();
}

void RowFlash::Play(float flashSeconds, float sweepSeconds) {
  // A fade still running from an earlier Play would fight the new one.
  tween::Kill(*shiningBG);
  shiningBG->color = kWhite;
  tween::Fade(*shiningBG, 0, flashSeconds);
  tween::Kill(*shiningStrip);
  tween::MoveX(*shiningStrip, shiningStripPosx[1], sweepSeconds).OnComplete([this] {
    shiningStrip->position.x = shiningStripPosx[0];
  });
}

void RowFlash::Reset() {
  // Finishes the tweens instead of dropping them, so the flash ends faded out and OnComplete
  // returns the strip to rest.
  tween::Kill(*shiningBG, true);
  tween::Kill(*shiningStrip, true);
}

}  // namespace orv
