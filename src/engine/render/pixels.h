#pragma once

// Pictures in main memory, on their way to or from the graphics card. All are RGBA bytes.

#include <string>
#include <vector>

#include "engine/platform/sdl.h"

namespace orv {

struct Sprite;
class Texture;

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

SdlPtr<SDL_Surface> NewPixels(int width, int height);
SdlPtr<SDL_Surface> LoadPixels(const std::string& file);
// A baked page, its bands put together.
SdlPtr<SDL_Surface> LoadPixels(const Texture& page);
void SavePixels(SDL_Surface& pixels, const std::string& file);
void TurnGrey(SDL_Surface& pixels);
// For each block of `block` pixels a side, by rows from the top, whether all its pixels are opaque, or all
// clear, as Texture's block kinds. A part block at the right is left out, and one at the bottom is not
// opaque.
std::vector<uint8_t> BlockKinds(const SDL_Surface& pixels, int block);
// The next smaller mipmap level: each pixel the mean of four. Sizes round down, and a last odd row or column
// is left out, as a graphics card would.
SdlPtr<SDL_Surface> HalfSize(const SDL_Surface& pixels);
// One baked sprite with straight alpha, as a desktop wants its icons.
SdlPtr<SDL_Surface> CutOut(const Sprite& sprite);

}  // namespace orv
