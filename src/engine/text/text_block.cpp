#include "engine/text/text_block.h"

#include "engine/render/paint.h"
#include "engine/render/screen.h"
#include "engine/render/stamp.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace orv {
namespace {

using Piece = TextLayout::Piece;

constexpr float kSteadyScaleChange = 0.001f;
constexpr float kMostMagnification = 1.5f;

// Chooses the pixels per unit to rasterise for. While a text grows or shrinks it keeps the glyphs it has, so
// that a tween does not rasterise every size on its way; once it rests it gets the right ones.
class Density {
 public:
  float For(float scale) {
    if (density_ == 0) density_ = TheScreen().PixelsPerUnit();
    const bool steady = std::abs(scale - lastScale_) <= scale * kSteadyScaleChange;
    if (steady || scale > density_ * kMostMagnification) density_ = scale;
    lastScale_ = scale;
    return density_;
  }

 private:
  float density_ = 0;
  float lastScale_ = 0;
};

float Share(Align align) {
  return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

// Calls `visit` with each piece and its pen position, from the top left corner of the text.
template <class Visit>
void ForEachPiece(const TextLayout& layout, Align align, Visit visit) {
  float top = 0;
  for (const TextLayout::Line& line : layout.lines) {
    Vec2 pen((layout.size.x - line.width) * Share(align),
             top - line.size * (layout.lineHeight / 2 + Font::kMiddle));
    for (size_t i = line.first; i < line.end; ++i) {
      visit(layout.pieces[i], pen);
      pen.x += layout.pieces[i].advance;
    }
    top -= line.size * layout.lineHeight;
  }
}

// Draws the pieces of one text.
struct Typesetter {
  DrawList& list;
  Affine toScreen;
  float density;
  GlyphAtlas& atlas = Service<GlyphAtlas>();

  void Character(const Piece& piece, Vec2 pen, float outline, Color color) const {
    if (piece.picture) return;
    const Glyph& glyph = atlas.Get(piece.character, piece.size * density, outline / piece.size);
    if (!glyph.page) return;
    Stamp{list, toScreen, {glyph.page}, Ink::Of(color)}.Add(
        {pen + glyph.area.min * piece.size, pen + glyph.area.max * piece.size}, glyph.uv);
  }

  void Picture(const Piece& piece, Vec2 pen, float alpha) const {
    if (!piece.picture) return;
    const Vec2 middle = pen + Vec2(piece.advance / 2, piece.size * Font::kMiddle);
    const Rect area = Rect::Around(middle, {piece.advance, piece.size * TextLayout::kPictureHeight});
    PaintSprite(list, *piece.picture, toScreen, area, {.color = kWhite.WithAlpha(alpha)});
  }
};

}  // namespace

struct TextBlock::Lines {
  TextLayout layout;
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  Density density;
};

TextBlock::TextBlock() : lines_(std::make_unique<Lines>()) {}

TextBlock::~TextBlock() = default;

void TextBlock::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
  lines_->layout.Build(text, style, box);
  lines_->align = style.align;
  lines_->verticalAlign = style.verticalAlign;
}

Vec2 TextBlock::Size() const {
  return lines_->layout.size * lines_->layout.shrink;
}

Rect TextBlock::Extent(const Rect& area) const {
  const Vec2 corner =
      area.min + (area.Size() - Size()) * Vec2(Share(lines_->align), 1 - Share(lines_->verticalAlign));
  return {corner, corner + Size()};
}

void TextBlock::Draw(DrawList& list, const Affine& toScreen, const Rect& area, const TextStyle& style,
                     Color tint) const {
  const TextLayout& layout = lines_->layout;
  const float alpha = style.color.a * tint.a;
  const float scale = std::max(Length(toScreen.x), Length(toScreen.y));
  if (layout.pieces.empty() || alpha <= 0 || scale <= 0) return;
  const Rect extent = Extent(area);
  if (!list.Visible(toScreen.Bounds(extent.Shrunk(Insets::All(-style.outline - std::abs(style.drop))))))
    return;

  const Typesetter set{list, toScreen * Affine::Of({extent.min.x, extent.max.y}, 0, Vec2(layout.shrink)),
                       lines_->density.For(scale) * layout.shrink};
  // Every outline goes under every fill, or one character would bite into its neighbour. Where they overlap
  // they pile up, so they fade faster than the fill.
  const Color edge = (style.outlineColor * tint).WithAlpha(style.outlineColor.a * alpha * alpha);
  const auto drawEdge = [&](float lowered) {
    ForEachPiece(layout, lines_->align, [&](const Piece& piece, Vec2 pen) {
      set.Character(piece, pen - Vec2(0, lowered), style.outline, edge);
    });
  };
  if (style.drop != 0) drawEdge(style.drop);
  if (style.outline > 0) drawEdge(0);
  ForEachPiece(layout, lines_->align, [&](const Piece& piece, Vec2 pen) {
    set.Character(piece, pen, 0,
                  (piece.color ? *piece.color * kWhite.WithAlpha(style.color.a) : style.color) * tint);
  });
  ForEachPiece(layout, lines_->align, [&](const Piece& piece, Vec2 pen) { set.Picture(piece, pen, alpha); });
}

}  // namespace orv
