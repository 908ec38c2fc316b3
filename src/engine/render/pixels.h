#pragma once

// Pictures in main memory, on their way to or from the graphics card. All are RGBA bytes.

#include <string>

#include "engine/platform/sdl.h"

namespace orv {

struct Sprite;

inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

SdlPtr<SDL_Surface> NewPixels(int width, int height);
SdlPtr<SDL_Surface> LoadPixels(const std::string& file);
void SavePixels(SDL_Surface& pixels, const std::string& file);
void TurnGrey(SDL_Surface& pixels);
// One baked sprite with straight alpha, as a desktop wants its icons.
SdlPtr<SDL_Surface> CutOut(const Sprite& sprite);

}  // namespace orv
