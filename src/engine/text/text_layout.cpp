/*
 * Measures a text and breaks it into lines, shrinking it if the style allows. Build turns the runs
 * into pieces once; BreakLines then groups them by index and can be repeated at any `shrink`,
 * which is how ShrinkToFit searches for a size. Pieces copy their characters, so the source text
 * is not needed afterwards.
 */
#include "engine/text/text_layout.h"

#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"

namespace orv {
namespace {

using Piece = TextLayout::Piece;
using Line = TextLayout::Line;

// Lies above kFirstIdeograph, so a line may break on either side of a picture, spaces and bound
// punctuation aside.
constexpr char32_t kPictureCharacter = 0xFFFC;
// A box measured from this very text must still hold it after rounding.
constexpr float kTolerance = 0.05f;
constexpr int kShrinkSearchSteps = 8;

void AddPieces(std::vector<Piece>& pieces, const TextRun& run, float styleSize) {
  const float size = run.size > 0 ? run.size : styleSize;
  if (const Sprite* picture = run.picture.empty() ? nullptr : FindSprite(run.picture)) {
    const float width = size * TextLayout::kPictureHeight * picture->Size().x / picture->Size().y;
    pieces.push_back({kPictureCharacter, picture, std::nullopt, size, width});
    return;
  }
  Font& font = Service<Font>();
  for (size_t at = 0; at < run.text.size();) {
    char32_t character = NextCharacter(run.text, at);
    // Must come before the next check, which would drop the tab with the other control characters.
    if (character == U'\t') character = U' ';
    if (character < U' ' && character != U'\n') continue;
    pieces.push_back({character, nullptr, run.color, size, font.Advance(character) * size});
  }
}

// Where the line that starts at `first` ends: at a new-line character, the last break that fits, or the end.
size_t LineEnd(const std::vector<Piece>& pieces, size_t first, float room) {
  size_t lastBreak = first;
  float width = 0;
  for (size_t i = first; i < pieces.size(); ++i) {
    const char32_t character = pieces[i].character;
    if (character == U'\n') return i;
    width += pieces[i].advance;
    if (i == first) continue;
    if (CanBreakBetween(pieces[i - 1].character, character)) lastBreak = i;
    // Spaces may hang over the edge, since BreakLines trims them. A word with no break in it is
    // cut at `i`, which is past `first`, so each line moves on by at least one piece. With
    // advances of 10 and room for 45, "ab cde" overflows at d and breaks before c.
    if (width > room && !IsSpace(character)) return lastBreak > first ? lastBreak : i;
  }
  return pieces.size();
}

void BreakLines(TextLayout& layout, const TextStyle& style, float boxWidth) {
  const auto& pieces = layout.pieces;
  // Advances are at full size, so the box is scaled up instead: at a shrink of 0.5, a width of 200
  // has room for 400.
  const float room = style.wrap && boxWidth > 0 ? boxWidth / layout.shrink + kTolerance
                                                : std::numeric_limits<float>::infinity();
  layout.lines.clear();
  layout.size = {0, 0};
  // Running up to and including the size gives an empty text one line, which Fits needs for
  // front() and back(), and gives a final new-line an empty line after it.
  for (size_t first = 0; first <= pieces.size();) {
    const size_t end = LineEnd(pieces, first, room);
    const bool wrapped = end < pieces.size() && pieces[end].character != U'\n';
    // An empty line has no piece to give it a height, so the style's size stands in.
    Line line{first, end, 0, first == end ? style.size : 0};
    while (wrapped && line.end > first && IsSpace(pieces[line.end - 1].character)) --line.end;
    for (size_t i = first; i < line.end; ++i) {
      line.width += pieces[i].advance;
      line.size = std::max(line.size, pieces[i].size);
    }
    layout.lines.push_back(line);
    layout.size = {std::max(layout.size.x, line.width), layout.size.y + line.size * layout.lineHeight};
    first = wrapped ? end : end + 1;
  }
}

bool Fits(const TextLayout& layout, Vec2 box) {
  // The air above the first line and below the last may stick out.
  const float air = (layout.lineHeight - 1) * (layout.lines.front().size + layout.lines.back().size) / 2;
  // One line of size 32 at a line height of 1.3 is 41.6 tall; less 9.6 of air, it needs 32.
  const Vec2 needed = (layout.size - Vec2(0, air)) * layout.shrink - kTolerance;
  return (box.x <= 0 || needed.x <= box.x) && (box.y <= 0 || needed.y <= box.y);
}

void ShrinkToFit(TextLayout& layout, const TextStyle& style, Vec2 box) {
  // `large` is known not to fit; `small` is the largest that did, or the untried minimum. Between
  // 0.5 and 1, eight halvings leave a gap of 0.002.
  float small = style.minSize / style.size;
  float large = 1;
  for (int step = 0; step < kShrinkSearchSteps; ++step) {
    layout.shrink = (small + large) / 2;
    BreakLines(layout, style, box.x);
    (Fits(layout, box) ? small : large) = layout.shrink;
  }
  // The last try may have been too large, so the lines are broken again. At the minimum the text
  // may still overflow.
  layout.shrink = small;
  BreakLines(layout, style, box.x);
}

}  // namespace

void TextLayout::Build(std::string_view text, const TextStyle& style, Vec2 box) {
  pieces.clear();
  if (style.rich) {
    for (const TextRun& run : ParseMarkup(text)) AddPieces(pieces, run, style.size);
  } else {
    AddPieces(pieces, {.text = text}, style.size);
  }
  lineHeight = style.lineHeight;
  shrink = 1;
  BreakLines(*this, style, box.x);
  if (style.minSize > 0 && style.minSize < style.size && !Fits(*this, box)) ShrinkToFit(*this, style, box);
}

}  // namespace orv
