/*
 * Draws a sprite or a plain colour over the node's rectangle, with an optional second picture on
 * top, and can size the node to its picture.
 */
#include "engine/widgets/image.h"

#include "engine/scene/node.h"

namespace orv {

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite->Size());
}

void Image::SetNativeFrame() {
  if (!sprite) return;
  SetNativeSize();
  // A box starting at (-20, -10) with a size of 80 by 40 gives a pivot of (0.25, 0.25).
  GetNode().pivot = -sprite->box.min / sprite->Size();
}

void Image::OnAttach() {
  const Node& node = GetNode();
  // With its anchors apart, a node may have a size of 0 on purpose, so it is left alone.
  if (node.size == Vec2(0, 0) && node.anchorMin == node.anchorMax) SetNativeSize();
}

void Image::Draw(const DrawContext& context) {
  if (color.a <= 0) return;
  if (sprite) {
    DrawPicture(context, *sprite, 1);
  } else if (solid) {
    PaintRect(*context.list, context.toScreen, context.rect, color * context.tint);
  }
  if (blendSprite && blendRatio > 0) DrawPicture(context, *blendSprite, Clamp01(blendRatio));
}

void Image::DrawPicture(const DrawContext& context, const Sprite& picture, float alpha) const {
  Rect area = context.rect;
  if (!picture.Sliced() && (fit == Fit::Inside || fit == Fit::Cover)) {
    const Vec2 ratio = area.Size() / picture.Size();
    // In an area of 200 by 100, a 50 by 50 picture is drawn at 100 by 100 for Inside and 200 by
    // 200 for Cover, which spills over.
    const float zoom = fit == Fit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    area = Rect::Around(area.Center(), picture.Size() * zoom);
  }
  PaintSprite(*context.list, picture, context.toScreen, area,
              {.color = color.WithAlpha(color.a * alpha) * context.tint,
               .additive = additive,
               .grey = grey || context.grey,
               .tiled = fit == Fit::Tile,
               .sliceScale = sliceScale,
               .fill = fill,
               .fillAmount = Clamp01(fillAmount)});
}

bool Image::TakesHit(Vec2 local) const {
  return takesHits && GetNode().LocalRect().Contains(local);
}

}  // namespace orv
