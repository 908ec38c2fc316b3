/*
 * Looks up pictures by name and paints them tinted by their node's context; without a picture
 * nothing is drawn.
 */
#include "engine/scene/sprite_renderer.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/render/paint.h"

namespace orv {

const Sprite* RequireSprite(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  if (!sprite) LogError(Format("there is no picture named \"{}\"", name));
  return sprite;
}

void SpriteRenderer::Draw(const DrawContext& context) {
  if (!sprite) return;
  Affine toScreen = context.toScreen;
  // Turning the x axis round mirrors the picture about the node's origin, where its pivot lies.
  if (flipX) toScreen.x = -toScreen.x;
  PaintSprite(*context.list, *sprite, toScreen, sprite->box,
              {.color = color * context.tint, .additive = additive, .grey = context.grey});
}

}  // namespace orv
