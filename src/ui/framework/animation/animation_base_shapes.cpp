// The animations that fan shapes out round a core, or along a line.

#include <array>

#include "engine/base/log.h"
#include "engine/motion/tween.h"
#include "engine/widgets/image.h"
#include "ui/framework/animation/animation_base.h"

namespace orv {
namespace {

using Nodes = AnimationBase::Nodes;

constexpr size_t kRingPlaces = 6;
constexpr float kRootThree = 1.73205f;
using Ring = std::array<Vec2, kRingPlaces>;

Ring RingAround(const Node& core, bool sharpEdgeUp, float spacing, float scale) {
  // Half the corner-to-corner size times the root of three is the distance between the centres of
  // two touching hexagons. A core 100 high with a corner up and a spacing of 10 gives d = 86.6 +
  // 10 = 96.6.
  const float d = (sharpEdgeUp ? core.Size().y : core.Size().x) * 0.5f * kRootThree + spacing;
  const float a = d / 2, b = a * kRootThree;
  // Both lists run clockwise, from the upper right with a corner up and from straight above
  // otherwise. Shapes take the places in this order, so fewer than six leave the last ones empty.
  Ring ring = sharpEdgeUp ? Ring{{{a, b}, {d, 0}, {a, -b}, {-a, -b}, {-d, 0}, {-a, b}}}
                          : Ring{{{0, d}, {b, a}, {b, -a}, {0, -d}, {-b, -a}, {-b, a}}};
  for (Vec2& place : ring) place = core.WorldPosition() + place * scale;
  return ring;
}

Routine ExpandCo(Nodes shapes, Ring ring, float perExpand, float between, bool shining, Action action) {
  // The caller has checked that there are no more shapes than places. A shape destroyed meanwhile
  // ends the fan early.
  for (size_t i = 0; i < shapes.size() && shapes[i]; ++i) {
    Node& shape = *shapes[i];
    const Ref<Image> shine = shining ? shape.Child(0).Get<Image>() : nullptr;
    Tween move = tween::MoveWorld(shape, ring[i], perExpand).SetEase(Ease::OutCubic);
    // The action hangs on the last move, because the wait below may be shorter or longer than that
    // move.
    if (i + 1 == shapes.size()) move.OnComplete(action);
    // std::exchange hands the tween the present scale as its goal and leaves the shape at zero to
    // grow from.
    tween::Scale(shape, std::exchange(shape.scale, {0, 0}), perExpand).SetEase(Ease::OutBack);
    if (shine) {
      // The shine takes a third of the wait to light up and two thirds to fade, so it is over as
      // the next shape starts: 0.1 and 0.2 seconds of 0.3.
      shine->color = kClear;
      Sequence(*shine)
          .Append(tween::Tint(*shine, kWhite, between / 3))
          .Append(tween::Tint(*shine, kClear, between * 2 / 3));
    }
    co_await Seconds(between);
  }
}

Routine FoldCo(Nodes shapes, Vec2 core, float perExpand, float between, Action action) {
  for (size_t i = 0; i < shapes.size() && shapes[i]; ++i) {
    Tween move = tween::MoveWorld(*shapes[i], core, perExpand).SetEase(Ease::OutCubic);
    if (i + 1 == shapes.size()) move.OnComplete(action);
    co_await Seconds(between);
  }
}

Routine ListCo(Nodes items, std::vector<Vec2> steps, float duration, Action action) {
  // ListExpand turns an empty list away, so this divides by at least one.
  const float each = duration / static_cast<float>(items.size());
  for (size_t i = 0; i < items.size() && items[i]; ++i) {
    Node& item = *items[i];
    item.SetActive(true);
    // The item before has had its whole move of `each` seconds, so this one comes out from its new
    // place.
    if (i > 0 && items[i - 1]) item.SetWorldPosition(items[i - 1]->WorldPosition());
    Tween move = tween::MoveWorld(item, item.WorldPosition() + steps[i], each);
    if (i + 1 == items.size()) move.OnComplete(action);
    co_await Seconds(each);
  }
}

void GatherOn(const Node& core, const Nodes& shapes) {
  for (const auto& shape : shapes) shape->SetWorldPosition(core.WorldPosition());
}

}  // namespace

void AnimationBase::HoneyCombShapeExpandAnim(Node& core, const Nodes& outsideShapes, float durationPerExpand,
                                             float durationBetween, float scaleTune, bool isSharpEdgeUp,
                                             float spacing, Action action, bool isChildShining,
                                             bool isNeedAnim) {
  GatherOn(core, outsideShapes);
  // ExpandCo grows a shape to the scale it finds, so one left small by an earlier run is reset
  // first.
  for (const auto& shape : outsideShapes) shape->Scaled(1);
  if (outsideShapes.empty() || outsideShapes.size() > kRingPlaces) {
    return Log("HoneyCombShapeExpandAnim function has not built for so many honeycombs");
  }
  const Ring ring = RingAround(core, isSharpEdgeUp, spacing, scaleTune);
  if (isNeedAnim) {
    StartRoutine(
        ExpandCo(outsideShapes, ring, durationPerExpand, durationBetween, isChildShining, std::move(action)));
    return;
  }
  for (size_t i = 0; i < outsideShapes.size(); ++i) outsideShapes[i]->SetWorldPosition(ring[i]);
  if (action) action();
}

void AnimationBase::HoneyCombShapeFoldAnim(Node& core, const Nodes& outsideShapes, float durationPerExpand,
                                           float durationBetween, bool isNeedAnim, Action action) {
  if (!isNeedAnim) return GatherOn(core, outsideShapes);
  // The core's position is copied, so the shapes fold to where it stands now, even if it moves
  // later.
  StartRoutine(
      FoldCo(outsideShapes, core.WorldPosition(), durationPerExpand, durationBetween, std::move(action)));
}

void AnimationBase::ListExpand(Node& core, const Nodes& expandLists, float duration, bool isNeedCore,
                               Action action, float spacing, bool isVertical) {
  if (expandLists.empty()) return;
  const int axis = isVertical ? 1 : 0;
  const Vec2 direction = isVertical ? Vec2(0, -1) : Vec2(1, 0);
  std::vector<Vec2> steps;
  const Node* before = isNeedCore ? &core : nullptr;
  for (const auto& item : expandLists) {
    item->SetActive(false);
    // From centre to centre: half of each item plus the spacing. Sizes 100 and 60 with a spacing
    // of 10 make a step of 90. Without the core in the row, the first item has no step and opens
    // on the core's place.
    steps.push_back(before ? direction * (spacing + (before->Size()[axis] + item->Size()[axis]) / 2)
                           : Vec2(0, 0));
    before = item.Get();
  }
  GatherOn(core, expandLists);
  StartRoutine(ListCo(expandLists, std::move(steps), duration, std::move(action)));
}

}  // namespace orv
