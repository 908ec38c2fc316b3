#pragma once

#include "engine/motion/tween.h"

namespace orv {

class SpriteRenderer;
class Text;

// The standard flourishes of the interface. Each runs `completeAct`, if there is one, when it is over.
namespace AllExtension {

inline constexpr float buffHintDuration = 0.8f;

void Fade(Graphic& graphic, float startAlpha, float endAlpha, float duration, Action completeAct = {});
// Ignored, with its action, while an earlier one is still fading the image.
void Fade(Image& image, float startAlpha, float endAlpha, float duration, Action completeAct = {});
void Fade(Group& group, float startAlpha, float endAlpha, float duration, Action completeAct = {});

// Flashes the colour, and returns to the one before.
void ColorTune(Text& text, Color tunedCol, float duration, Action completeAct = {});

// Draw the eye to something that has just changed. An image's are ignored while one of them is running.
void BuffHint(Image& image, Vec2 originalScale, Action completeAct = {});
void BuffPunchHint(Image& image, Vec2 originalScale, const Action& completeAct = {});
void BuffHint(Text& text, Action completeAct = {}, bool isOriginalSizeOne = true);
// Swells and fades away.
void ClosingBuffHint(SpriteRenderer& sprite, float originScale, Action completeAct = {});

// Counts a text such as "12/30" to a new value, flashing green or red if asked.
void ChangingdividedText(Text& text, int currentVal, int targetVal, int maxVal, float duration,
                         bool isNeedColChange, Action completeAct = {});

inline void KillTween(Tween tween, bool isComplete) {
  tween.Kill(isComplete);
}

}  // namespace AllExtension
}  // namespace orv
