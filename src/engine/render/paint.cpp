#include "engine/render/paint.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/render/coverage.h"
#include "engine/render/sprite.h"
#include "engine/render/stamp.h"
#include "engine/render/texture.h"

namespace orv {
namespace {

constexpr Rect kWholePage{{0, 1}, {1, 0}};
constexpr int kMostTilesASide = 256;

// A rectangle of a picture, and where it lies on its page.
struct Patch {
  Rect area;
  Rect uv;

  Vec2 UvAt(Vec2 point) const { return uv.min + (point - area.min) / area.Size() * uv.Size(); }
};

void AddWithin(const Stamp& stamp, const Patch& patch, const Rect& window) {
  const Rect shown = patch.area.Intersection(window);
  if (!shown.Empty()) stamp.Add(shown, {patch.UvAt(shown.min), patch.UvAt(shown.max)});
}

// The ink of a sprite whose frame is stretched over `area`.
Patch Stretched(const Sprite& sprite, const Rect& area) {
  const Vec2 scale = area.Size() / sprite.Size();
  return {{area.min + (sprite.ink.min - sprite.box.min) * scale,
           area.min + (sprite.ink.max - sprite.box.min) * scale},
          sprite.uv};
}

Rect FilledPart(Rect area, Fill fill, float amount) {
  const Vec2 shown = area.Size() * amount;
  if (fill == Fill::FromLeft) area.max.x = area.min.x + shown.x;
  if (fill == Fill::FromRight) area.min.x = area.max.x - shown.x;
  if (fill == Fill::FromBottom) area.max.y = area.min.y + shown.y;
  if (fill == Fill::FromTop) area.min.y = area.max.y - shown.y;
  return area;
}

// The four lines that cut a rectangle into nine, as points of its diagonal.
std::array<Vec2, 4> SliceLines(const Rect& rect, const Insets& borders, float scale) {
  return {rect.min, rect.min + Vec2(borders.left, borders.bottom) * scale,
          rect.max - Vec2(borders.right, borders.top) * scale, rect.max};
}

void PaintSliced(const Stamp& stamp, const Sprite& sprite, const Rect& area, const Rect& window,
                 float scale) {
  const Vec2 borders = sprite.slice.Total();
  if (borders.x > 0) scale = std::min(scale, area.Width() / borders.x);
  if (borders.y > 0) scale = std::min(scale, area.Height() / borders.y);
  const auto at = SliceLines(area, sprite.slice, scale);
  auto uv = SliceLines(sprite.box, sprite.slice, 1);
  for (Vec2& line : uv) line = Patch{sprite.ink, sprite.uv}.UvAt(line);
  for (size_t y = 0; y < 3; ++y) {
    for (size_t x = 0; x < 3; ++x) {
      const auto cell = [x, y](const auto& lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      AddWithin(stamp, {cell(at), cell(uv)}, window);
    }
  }
}

void PaintTiled(const Stamp& stamp, const Sprite& sprite, const Rect& area, const Rect& window, float scale) {
  const Vec2 tile = sprite.Size() * scale;
  const int columns = std::min(CeilToInt(area.Width() / tile.x), kMostTilesASide);
  const int rows = std::min(CeilToInt(area.Height() / tile.y), kMostTilesASide);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 corner = area.min + tile * Vec2(column, row);
      AddWithin(stamp, Stretched(sprite, {corner, corner + tile}), window);
    }
  }
}

// A fan of triangles, an eighth of a turn each, so that every one ends on a single edge of the picture.
void PaintRadial(const Stamp& stamp, const Patch& patch, Vec2 center, float amount) {
  constexpr float kEighth = 45;
  const Rect& area = patch.area;
  if (area.Empty() || !stamp.list.Visible(stamp.toScreen.Bounds(area))) return;
  if (!area.Contains(center)) center = area.Center();
  const auto rim = [&](float clockwise) {
    Vec2 way = Direction(90 - clockwise);
    way /= std::max(std::abs(way.x), std::abs(way.y));
    return center + way * Vec2(way.x > 0 ? area.max.x - center.x : center.x - area.min.x,
                               way.y > 0 ? area.max.y - center.y : center.y - area.min.y);
  };
  const float sweep = amount * 360;
  for (int eighth = 0; eighth * kEighth < sweep; ++eighth) {
    const float from = static_cast<float>(eighth) * kEighth;
    const Vec2 end = rim(std::min(from + kEighth, sweep));
    Quad quad{.corners = {center, rim(from), end, end}, .ink = stamp.ink};
    for (size_t i = 0; i < quad.corners.size(); ++i) {
      quad.uv[i] = patch.UvAt(quad.corners[i]);
      quad.corners[i] = stamp.toScreen * quad.corners[i];
    }
    stamp.list.Add(stamp.brush, quad);
  }
}

// A convex polygon, as its points in order: a quad cut by a rectangle has at most eight.
struct Polygon {
  std::array<Vec2, 8> points;
  size_t count = 0;

  void Add(Vec2 point) { points[count++] = point; }
};

// The part of a convex polygon within a rectangle, its points inside kept as they were and in order.
Polygon ClipTo(Polygon polygon, const Rect& rect) {
  for (int side = 0; side < 4; ++side) {
    const int axis = side % 2;
    const float line = side < 2 ? rect.min[axis] : rect.max[axis];
    const auto inside = [&](Vec2 point) { return side < 2 ? point[axis] >= line : point[axis] <= line; };
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
      const Vec2 from = polygon.points[(i + polygon.count - 1) % polygon.count], to = polygon.points[i];
      if (inside(to) != inside(from))
        kept.Add(from + (to - from) * ((line - from[axis]) / (to[axis] - from[axis])));
      if (inside(to)) kept.Add(to);
    }
    polygon = kept;
  }
  return polygon;
}

// How many pixels one unit of `area` spans on the screen, where it is the same in every direction, or zero.
float EvenPixelsPerUnit(const Affine& toScreen, Vec2 scale) {
  const Vec2 x = toScreen.x * scale.x, y = toScreen.y * scale.y;
  const float across = Length(x), up = Length(y);
  constexpr float kSlack = 1e-3f;
  if (std::abs(across - up) > kSlack * across || std::abs(x.x * y.x + x.y * y.y) > kSlack * across * up)
    return 0;
  return across;
}

// Only the wedges of a fan of spokes, each widened by as far as filtering reads at the level that its size
// asks for (its batch may read a finer one, which reads less far), so that what is left out reads clear
// texels only. Each wedge keeps to a sector of its own, so that no pixel is drawn twice: near the centre,
// where the widened wedges meet, the sectors are filled whole, out to a ring of points that two sectors
// share. False where that would leave nothing out.
bool PaintSpokes(const Stamp& stamp, const Sprite& sprite, const Rect& area) {
  const Spokes& spokes = sprite.spokes;
  const Patch ink = Stretched(sprite, area);
  const Vec2 scale = area.Size() / sprite.Size();
  // Squeezed one way, its parts would not measure the level as the whole picture does.
  const float pixels = EvenPixelsPerUnit(stamp.toScreen, scale);
  const float texels =
      std::abs(sprite.uv.Width()) * static_cast<float>(sprite.page->width) / sprite.ink.Width();
  if (!(pixels > 0) || !(texels > 0)) return false;
  const float margin = Coverage::ReachAt(Texture::LevelFor(texels / pixels)) / texels;
  const float half = kPi / static_cast<float>(spokes.count);  // of a sector
  const float wedge = std::atan2(spokes.halfWidth, spokes.length);
  if (wedge >= half) return false;
  const float ring = margin / std::sin(half - wedge);
  const float end = spokes.length + margin;
  const Vec2 centre(0, 0);  // the pivot
  const Rect inkInFrame{sprite.ink.min, sprite.ink.max};
  if (ring * std::cos(half) >= end || !inkInFrame.Contains(centre - Vec2(ring)) ||
      !inkInFrame.Contains(centre + Vec2(ring)))
    return false;
  if (!stamp.list.Visible(stamp.toScreen.Bounds(ink.area))) return true;

  // Points of the frame, drawn through `area`: the same point always gives the same corner. A polygon goes
  // as a fan of triangles from its first point, two a quad.
  bool first = true;
  const auto add = [&](const Polygon& polygon) {
    const auto& points = polygon.points;
    for (size_t next = 1; next + 1 < polygon.count; next += 2) {
      Quad quad{.ink = stamp.ink};
      const std::array<Vec2, 4> fan{points[0], points[next], points[next + 1],
                                    points[std::min(next + 2, polygon.count - 1)]};
      for (size_t i = 0; i < fan.size(); ++i) {
        const Vec2 inArea = area.min + (fan[i] - sprite.box.min) * scale;
        quad.uv[i] = ink.UvAt(inArea);
        quad.corners[i] = stamp.toScreen * inArea;
      }
      stamp.list.Add(stamp.brush, quad, !std::exchange(first, false));
    }
  };
  const auto along = [](float radians) { return Vec2(std::cos(radians), std::sin(radians)); };
  // The point of the ring after spoke `j`, the same for both of its sectors.
  const auto ringPoint = [&](int j) {
    return centre + along(kPi / 2 + static_cast<float>(2 * j + 1) * half) * ring;
  };
  const float reach = end * std::tan(wedge) + margin / std::cos(wedge);
  for (int k = 0; k < spokes.count; ++k) {
    const Vec2 before = ringPoint(k == 0 ? spokes.count - 1 : k - 1), after = ringPoint(k);
    const Vec2 axis = along(kPi / 2 + static_cast<float>(2 * k) * half);
    const Vec2 side(-axis.y, axis.x);
    add({{centre, before, after}, 3});
    // What lies past the ink was never drawn.
    add(ClipTo({{before, centre + axis * end - side * reach, centre + axis * end + side * reach, after}, 4},
               inkInFrame));
  }
  return true;
}

}  // namespace

void PaintSprite(DrawList& list, const Sprite& sprite, const Affine& toScreen, const Rect& area,
                 const Paint& paint) {
  if (paint.color.a <= 0 || area.Empty() || sprite.ink.Empty()) return;
  const Stamp stamp{list, toScreen, {sprite.page, paint.grey}, Ink::Of(paint.color, paint.additive)};
  if (paint.fill == Fill::None && !paint.tiled && !sprite.Sliced()) {
    if (sprite.spokes.count > 0 && sprite.page && PaintSpokes(stamp, sprite, area)) return;
    return stamp.Add(Stretched(sprite, area).area, sprite.uv);
  }
  const float amount = Clamp01(paint.fillAmount);
  if (paint.fill == Fill::Radial) return PaintRadial(stamp, Stretched(sprite, area), area.Center(), amount);
  const Rect window = FilledPart(area, paint.fill, amount);
  if (paint.tiled) return PaintTiled(stamp, sprite, area, window, paint.sliceScale);
  if (sprite.Sliced()) return PaintSliced(stamp, sprite, area, window, paint.sliceScale);
  AddWithin(stamp, Stretched(sprite, area), window);
}

void PaintRect(DrawList& list, const Affine& toScreen, const Rect& area, Color color) {
  if (color.a > 0 && !area.Empty()) Stamp{list, toScreen, {}, Ink::Of(color)}.Add(area, kWholePage);
}

void SetClip(DrawList& list, const Rect& screenRect) {
  list.SetClip(screenRect);
}

void PaintLight(DrawList& list, Color ambient, std::span<const Glow> glows) {
  // Light is capped at white, so in broad daylight the pass would change nothing.
  if (std::min({ambient.r, ambient.g, ambient.b}) >= 1) return;
  list.BeginLight(ambient);
  for (const Glow& glow : glows) {
    list.AddGlow({CornersOf(Rect::Around(glow.center, glow.radius * 2.0f)), CornersOf(kWholePage),
                  Ink::Of(glow.color, true)});
  }
}

}  // namespace orv
