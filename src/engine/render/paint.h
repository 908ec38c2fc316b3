#pragma once

// What the scene draws with. Every `toScreen` leads to screen pixels, origin at the bottom left.

#include <span>

#include "engine/base/affine.h"
#include "engine/base/color.h"

namespace orv {

class DrawList;
struct Sprite;

// The part of a picture that shows. `Radial` sweeps clockwise from the top.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Radial };

struct Paint {
  Color color;
  bool additive = false;
  bool grey = false;
  bool tiled = false;    // repeats the picture at its own size instead of stretching it
  float sliceScale = 1;  // scales nine-slice borders and tiles
  Fill fill = Fill::None;
  float fillAmount = 1;
};

// Draws the sprite with its frame stretched over `area`, nine-sliced if it has borders (which shrink together
// when the area is too small for them). Nothing is queued, or loaded, for what lies outside the clip.
void PaintSprite(DrawList& list, const Sprite& sprite, const Affine& toScreen, const Rect& area,
                 const Paint& paint);
void PaintRect(DrawList& list, const Affine& toScreen, const Rect& area, Color color);

// Limits what follows to a rectangle of the screen.
void SetClip(DrawList& list, const Rect& screenRect);

struct Glow {
  Vec2 center;  // screen pixels
  Vec2 radius;
  Color color;  // alpha is the strength
};

// Multiplies all that is drawn so far by the ambient light plus the soft glows.
void PaintLight(DrawList& list, Color ambient, std::span<const Glow> glows);

}  // namespace orv
