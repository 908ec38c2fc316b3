/*
 * Measures and rasterises characters with FreeType. Advance returns widths that do not depend on
 * the pixel size and remembers them, while Rasterise loads an outline, thickens it if asked,
 * renders it to coverage and fills small gaps after thickening. Both work on one shared face, and
 * Rasterise changes its pixel size, so calls must not overlap.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <unordered_map>
#include <utility>

#include "engine/base/math.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace orv {
namespace {

constexpr const char* kPackagedFont = "fonts/NotoSansCJK-Bold.ttc";
constexpr const char* kInstalledFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr int kSimplifiedChineseFace = 2;
constexpr float kUnitsPerPixel = 64;

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  GlyphBitmap copy{glyph.left, glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
  for (int y = 0; y < copy.height; ++y) {
    // The pitch is the step in bytes from row to row and may differ from the width, so rows are
    // copied one by one.
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    copy.coverage.insert(copy.coverage.end(), row, row + copy.width);
  }
  return copy;
}

// Where an outline nearly closes a counter, or overshoots it and turns inside out, a speck of background
// shows through. This paints over every enclosed gap of at most `largest` pixels.
void FillPinholes(GlyphBitmap& bitmap, size_t largest) {
  constexpr uint8_t kSolid = 255;
  // Solid pixels count as seen from the start; fainter ones are marked solid here when reached, so
  // each joins one gap.
  std::vector<uint8_t> seen = bitmap.coverage;
  std::vector<int> gap;
  const auto reach = [&](int pixel) {
    if (std::exchange(seen[pixel], kSolid) != kSolid) gap.push_back(pixel);
  };
  for (int start = 0; start < std::ssize(seen); ++start) {
    gap.clear();
    reach(start);
    bool enclosed = true;
    // NOLINTNEXTLINE(modernize-loop-convert): the gap grows as it is walked
    for (size_t i = 0; i < gap.size(); ++i) {
      const int x = gap[i] % bitmap.width;
      const int y = gap[i] / bitmap.width;
      for (const auto& [nextX, nextY] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        const bool inside = nextX >= 0 && nextY >= 0 && nextX < bitmap.width && nextY < bitmap.height;
        if (inside) reach(nextY * bitmap.width + nextX);
        // A gap that touches the border is open, but it is walked to its end so that its pixels
        // are not taken up again as a new gap.
        enclosed &= inside;
      }
    }
    if (!enclosed || gap.size() > largest) continue;
    for (const int pixel : gap) bitmap.coverage[pixel] = kSolid;
  }
}

}  // namespace

struct Font::Face {
  ~Face() {
    // The stroker goes before the library whose memory it uses.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  FT_Library library = nullptr;  // owns the face
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
  std::unordered_map<char32_t, float> advances;
};

Font::Font() : face_(std::make_unique<Face>()) {
  const std::string packaged = PackagedPath(kPackagedFont);
  const char* file = FileExists(packaged) ? packaged.c_str() : kInstalledFont;
  if (FT_Init_FreeType(&face_->library) || FT_Stroker_New(face_->library, &face_->stroker) ||
      FT_New_Face(face_->library, file, kSimplifiedChineseFace, &face_->face)) {
    throw std::runtime_error("cannot load the font " + packaged);
  }
}

Font::~Font() = default;

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = face_->advances.try_emplace(character);
  if (isNew) {
    FT_Fixed units = 0;
    // Unscaled advances are in font units: 500 in an em of 1000 gives 0.5. A character the font
    // lacks gets the width of its missing glyph.
    FT_Get_Advance(face_->face, FT_Get_Char_Index(face_->face, character), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) / face_->face->units_per_EM;
  }
  return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t character, int pixelSize, float outline) {
  FT_Face face = face_->face;
  FT_Glyph glyph = nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
      FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(face->glyph, &glyph)) {
    return {};
  }
  if (outline > 0) {
    // The stroker takes 64ths of a pixel: an outline of 1.5 becomes 96.
    FT_Stroker_Set(face_->stroker, RoundToInt(outline * kUnitsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, face_->stroker, /*inside=*/false, /*destroy=*/true);
  }
  GlyphBitmap bitmap;
  // On success glyph points to the new bitmap glyph and the outline is gone; on failure it is
  // still the outline. Either way one FT_Done_Glyph frees it.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  // An outline of 2 fills gaps of up to 4 * 3 * 3 = 36 pixels.
  if (outline > 0) FillPinholes(bitmap, CeilToInt(4 * (outline + 1) * (outline + 1)));
  return bitmap;
}

}  // namespace orv
