/*
 * Starts the tweens behind the interface's fades, flashes, pops and counters. Effects that change
 * a colour, alpha or scale mostly jump to a striking value at once and then tween to the final
 * one, with the completion action attached to a tween. Image effects and text flashes keep their
 * handles in a component on the graphic's node: images use them to turn away a second start, texts
 * to remember which colour to return to.
 */
#include "core/helpers/tween_effects.h"

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace orv::AllExtension {
namespace {

constexpr float kHintStartAlpha = 0.2f;
constexpr float kImageHintScale = 1.5f;
constexpr float kTextHintScale = 1.8f;
constexpr float kClosingHintScale = 3;
constexpr Vec2 kPunch{0.25f, 0.25f};
constexpr float kPunchSeconds = 0.5f;
constexpr Color kRising{0, 1, 0, 1};
constexpr Color kFalling{1, 0, 0, 1};

// The effects last started on a node's graphic. Kept on the node, so that they go with it.
struct RunningEffects : Component {
  Tween imgFadeTween;
  // Shared by the image versions of BuffHint and BuffPunchHint, so either one blocks the other
  // while it runs.
  Tween imgScaleTween;
  Tween colorTune;
  Color restingColor;
};

RunningEffects& EffectsOf(const Graphic& graphic) {
  return graphic.GetNode().GetOrAdd<RunningEffects>();
}

Tween StartFade(Graphic& graphic, float startAlpha, float endAlpha, float duration, Action completeAct) {
  graphic.color.a = startAlpha;
  return tween::Fade(graphic, endAlpha, duration).OnComplete(std::move(completeAct));
}

Tween SettleScale(Node& node, Vec2 scale, Action completeAct) {
  return tween::Scale(node, scale, buffHintDuration)
      .SetEase(Ease::OutCubic)
      .OnComplete(std::move(completeAct));
}

}  // namespace

void Fade(Graphic& graphic, float startAlpha, float endAlpha, float duration, Action completeAct) {
  StartFade(graphic, startAlpha, endAlpha, duration, std::move(completeAct));
}

void Fade(Image& image, float startAlpha, float endAlpha, float duration, Action completeAct) {
  Tween& running = EffectsOf(image).imgFadeTween;
  // The start alpha is set inside StartFade, so an ignored call leaves the image untouched.
  if (!running.Active()) running = StartFade(image, startAlpha, endAlpha, duration, std::move(completeAct));
}

void Fade(Group& group, float startAlpha, float endAlpha, float duration, Action completeAct) {
  group.alpha = startAlpha;
  tween::Fade(group, endAlpha, duration).OnComplete(std::move(completeAct));
}

void ColorTune(Text& text, Color tunedCol, float duration, Action completeAct) {
  RunningEffects& effects = EffectsOf(text);
  // In the middle of a flash the present colour is not the one to return to.
  if (!effects.colorTune.Active()) effects.restingColor = text.color;
  text.color = tunedCol;
  // The getter always gives the flash colour, which makes it the start of the tween. The cubic
  // ease stays near that colour at first and hurries to the resting one at the end.
  effects.colorTune = tween::To(
      text, [tunedCol] { return tunedCol; }, [&text](Color color) { text.color = color; },
      effects.restingColor, duration, TweenProperty::Color);
  effects.colorTune.SetEase(Ease::InCubic).OnComplete(std::move(completeAct));
}

void BuffHint(Image& image, Vec2 originalScale, Action completeAct) {
  Tween& running = EffectsOf(image).imgScaleTween;
  if (running.Active()) return;
  // Only reached when no scale effect is running; otherwise repeated hints would multiply an
  // already enlarged scale.
  image.GetNode().scale *= kImageHintScale;
  Fade(image, kHintStartAlpha, 1, buffHintDuration);
  // The action hangs on the scale tween, because the fade above is skipped when another fade is
  // running on the image.
  running = SettleScale(image.GetNode(), originalScale, std::move(completeAct));
}

void BuffPunchHint(Image& image, Vec2 originalScale, const Action& completeAct) {
  Tween& running = EffectsOf(image).imgScaleTween;
  if (running.Active()) return;
  Node& node = image.GetNode();
  // The callback outlives this call, so it holds its own copy of the action. It sets the final
  // scale itself, whatever scale the punch began from.
  running = tween::PunchScale(node, kPunch, kPunchSeconds).OnComplete([&node, originalScale, completeAct] {
    node.scale = originalScale;
    if (completeAct) completeAct();
  });
}

void BuffHint(Text& text, Action completeAct, bool isOriginalSizeOne) {
  Node& node = text.GetNode();
  // Read before the scale is enlarged: a node at 2 that keeps its own size jumps to 3.6 and
  // settles back at 2.
  const Vec2 target = isOriginalSizeOne ? Vec2(1, 1) : node.scale;
  node.scale *= kTextHintScale;
  Fade(text, kHintStartAlpha, 1, buffHintDuration);
  SettleScale(node, target, std::move(completeAct));
}

void ClosingBuffHint(SpriteRenderer& sprite, float originScale, Action completeAct) {
  Node& node = sprite.GetNode();
  // Has to come before the new scale and fade, so that earlier tweens on the node do not compete
  // with them.
  tween::Kill(node);
  node.Scaled(originScale);
  Fade(sprite, 1, 0, buffHintDuration);
  SettleScale(node, Vec2(kClosingHintScale * originScale), std::move(completeAct));
}

void ChangingdividedText(Text& text, int currentVal, int targetVal, int maxVal, float duration,
                         bool isNeedColChange, Action completeAct) {
  // An unchanged value takes the falling colour.
  if (isNeedColChange) ColorTune(text, currentVal < targetVal ? kRising : kFalling, duration);
  // The counter is cut to a whole number, so on the way from 12 to 15 a value of 14.9 still shows
  // as 14.
  const auto show = [&text, maxVal](float counter) {
    text.text = Format("{}/{}", TruncToInt(counter), maxVal);
  };
  tween::Value(text, static_cast<float>(currentVal), static_cast<float>(targetVal), duration, show)
      .OnComplete(std::move(completeAct));
}

}  // namespace orv::AllExtension
