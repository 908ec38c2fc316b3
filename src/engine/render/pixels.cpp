/*
 * Loads, builds, changes and writes pictures as SDL surfaces. Both loaders end in kPixelFormat,
 * and the code that walks raw pixels relies on that, casting them to SDL_Color or Uint32 without a
 * check. Cutting out a sprite loads its whole page, which in turn loads each band as a file of its
 * own.
 */
#include "engine/render/pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace orv {
namespace {

// Rows of four-byte pixels are never padded.
std::span<SDL_Color> PixelsOf(SDL_Surface& surface) {
  return {static_cast<SDL_Color*>(surface.pixels), static_cast<size_t>(surface.w) * surface.h};
}

}  // namespace

SdlPtr<SDL_Surface> NewPixels(int width, int height) {
  return Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat), "make a picture");
}

SdlPtr<SDL_Surface> LoadPixels(const std::string& file) {
  auto loaded = Own(IMG_Load(file.c_str()), "load " + file);
  if (loaded->format->format == kPixelFormat) return loaded;
  return Own(SDL_ConvertSurfaceFormat(loaded.get(), kPixelFormat, 0), "convert " + file);
}

SdlPtr<SDL_Surface> LoadPixels(const Texture& page) {
  auto whole = NewPixels(page.width, page.height);
  for (size_t band = 0; band < page.bands.size(); ++band) {
    const auto pixels = LoadPixels(page.bands[band]);
    SDL_Rect rows{0, page.BandTop(band), pixels->w, pixels->h};
    // Surfaces with alpha blend by default, which would multiply the colours by alpha once more;
    // this copies all four channels as they are.
    SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(pixels.get(), nullptr, whole.get(), &rows);
  }
  return whole;
}

void SavePixels(SDL_Surface& pixels, const std::string& file) {
  const auto opaque = Own(SDL_ConvertSurfaceFormat(&pixels, SDL_PIXELFORMAT_RGB24, 0), "convert " + file);
  constexpr int kJpegQuality = 90;
  const int status = file.ends_with(".jpg") ? IMG_SaveJPG(opaque.get(), file.c_str(), kJpegQuality)
                                            : IMG_SavePNG(opaque.get(), file.c_str());
  if (status != 0) throw SdlError("write " + file);
}

void TurnGrey(SDL_Surface& pixels) {
  for (SDL_Color& pixel : PixelsOf(pixels)) {
    // The weights add up to 256, so the shift divides by their sum: white stays 255, and pure red
    // gives 255 * 77 >> 8 = 76. As a weighted mean, the grey never exceeds the largest channel, so
    // premultiplied colours stay within their alpha.
    pixel.r = pixel.g = pixel.b = static_cast<Uint8>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
  }
}

std::vector<uint8_t> BlockKinds(const SDL_Surface& pixels, int block) {
  const int across = pixels.w / block, down = (pixels.h + block - 1) / block;
  // Every block starts as both kinds, and its pixels can only take a kind away. A 10 by 10 picture
  // in blocks of 4 gives 2 across and 3 down.
  std::vector<uint8_t> kinds(static_cast<size_t>(across) * down, Texture::kOpaque | Texture::kClear);
  const auto* rows = static_cast<const uint8_t*>(pixels.pixels);
  for (int y = 0; y < down * block; ++y) {
    const SDL_Color* row =
        y < pixels.h ? reinterpret_cast<const SDL_Color*>(rows + y * pixels.pitch) : nullptr;
    for (int x = 0; x < across * block; ++x) {
      uint8_t& kind = kinds[(y / block) * across + x / block];
      // Rows past the bottom are never read, but neither are they opaque.
      if (!row || row[x].a != SDL_ALPHA_OPAQUE) kind &= ~Texture::kOpaque;
      // Clear means zero in all four channels, since a premultiplied pixel with colour but no
      // alpha still adds light.
      if (row && (row[x].r | row[x].g | row[x].b | row[x].a) != 0) kind &= ~Texture::kClear;
    }
  }
  return kinds;
}

SdlPtr<SDL_Surface> HalfSize(const SDL_Surface& pixels) {
  auto half = NewPixels(std::max(1, pixels.w / 2), std::max(1, pixels.h / 2));
  // Two channels of each pixel at once, in 16-bit lanes that hold the sum of four with room to spare.
  constexpr Uint32 kLanes = 0x00FF00FF, kRounding = 0x00020002;
  const auto mean = [](Uint32 a, Uint32 b, Uint32 c, Uint32 d) {
    const Uint32 even = (a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + kRounding;
    const Uint32 odd =
        (a >> 8 & kLanes) + (b >> 8 & kLanes) + (c >> 8 & kLanes) + (d >> 8 & kLanes) + kRounding;
    // Each lane holds at most 4 * 255 + 2 = 1022. The shift lets low bits of one lane slip into
    // the next, so the mask must follow it. 10, 10, 11 and 11 give 44 >> 2 = 11.
    return (even >> 2 & kLanes) | (odd >> 2 & kLanes) << 8;
  };
  // In a picture one pixel wide or high the offset is zero, so the same pixel counts twice instead
  // of one beyond the edge being read.
  const int right = pixels.w > 1 ? 1 : 0;
  const int below = pixels.h > 1 ? pixels.w : 0;
  const auto* from = static_cast<const Uint32*>(pixels.pixels);
  auto* to = static_cast<Uint32*>(half->pixels);
  for (int y = 0; y < half->h; ++y) {
    const Uint32* top = from + static_cast<ptrdiff_t>(2 * y) * pixels.w;
    for (int x = 0; x < half->w; ++x, top += 2) {
      *to++ = mean(top[0], top[right], top[below], top[below + right]);
    }
  }
  return half;
}

SdlPtr<SDL_Surface> CutOut(const Sprite& sprite) {
  const auto page = LoadPixels(*sprite.page);
  // Here v grows downwards and uv.min is the bottom left, so uv.Size().y is negative. With v from
  // 0.75 to 0.25 on a page 400 high, the cut starts at row 100 and is 200 high.
  const Vec2 corner = Vec2(sprite.uv.min.x, sprite.uv.max.y) * Vec2(page->w, page->h);
  const Vec2 size = sprite.uv.Size() * Vec2(page->w, -page->h);
  const SDL_Rect rect{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
  auto cut = NewPixels(rect.w, rect.h);
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(page.get(), &rect, cut.get(), nullptr);
  for (SDL_Color& pixel : PixelsOf(*cut)) {
    if (pixel.a == 0) continue;
    // Undoes the premultiplying: 64 at alpha 128 becomes 127. Colour above its alpha, as additive
    // ink has, would pass 255 and is capped.
    for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
  }
  return cut;
}

}  // namespace orv
