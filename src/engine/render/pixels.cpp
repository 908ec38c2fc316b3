#include "engine/render/pixels.h"

#include <SDL_image.h>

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

void SavePixels(SDL_Surface& pixels, const std::string& file) {
  const auto opaque = Own(SDL_ConvertSurfaceFormat(&pixels, SDL_PIXELFORMAT_RGB24, 0), "convert " + file);
  constexpr int kJpegQuality = 90;
  const int status = file.ends_with(".jpg") ? IMG_SaveJPG(opaque.get(), file.c_str(), kJpegQuality)
                                            : IMG_SavePNG(opaque.get(), file.c_str());
  if (status != 0) throw SdlError("write " + file);
}

void TurnGrey(SDL_Surface& pixels) {
  for (SDL_Color& pixel : PixelsOf(pixels)) {
    pixel.r = pixel.g = pixel.b = static_cast<Uint8>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
  }
}

SdlPtr<SDL_Surface> CutOut(const Sprite& sprite) {
  const auto page = LoadPixels(sprite.page->file);
  const Vec2 corner = Vec2(sprite.uv.min.x, sprite.uv.max.y) * Vec2(page->w, page->h);
  const Vec2 size = sprite.uv.Size() * Vec2(page->w, -page->h);
  const SDL_Rect rect{RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y)};
  auto cut = NewPixels(rect.w, rect.h);
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(page.get(), &rect, cut.get(), nullptr);
  for (SDL_Color& pixel : PixelsOf(*cut)) {
    if (pixel.a == 0) continue;
    for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
  }
  return cut;
}

}  // namespace orv
