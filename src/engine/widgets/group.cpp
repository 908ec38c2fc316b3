/*
 * Passes group and clip settings down through the DrawContext, combining them with what came from
 * above, so an inner clip cannot widen an outer one.
 */
#include "engine/widgets/group.h"

#include "engine/scene/node.h"

namespace orv {

void Group::Inherit(DrawContext& context) const {
  context.tint = context.tint * tint;
  context.tint.a *= Clamp01(alpha);
  context.grey |= grey;
}

void Clip::Inherit(DrawContext& context) const {
  context.clip = context.clip.Intersection(context.toScreen.Bounds(context.rect));
}

bool Clip::LetsHitIn(Vec2 local) const {
  return GetNode().LocalRect().Contains(local);
}

}  // namespace orv
