/*
 * Draws lists into a hidden SDL window and reads the pixels back into a surface, which can then be
 * sampled or saved. Each drawing replaces the picture held, and DrawChecked also keeps a second
 * one, drawn whole, to compare with it.
 */
#include "engine/render/offscreen.h"

#include <cstdlib>
#include <utility>

#include "engine/render/pixels.h"
#include "engine/render/renderer.h"

namespace orv {

// Members are built in the order declared and destroyed in reverse: the video subsystem must be up
// before the window opens, and the renderer needs the window for as long as it lives.
struct Offscreen::Device {
  explicit Device(Vec2 size)
      : window(Own(SDL_CreateWindow("", 0, 0, RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_OPENGL),
                   "open an off-screen window")) {}

  SdlSubsystem video{SDL_INIT_VIDEO, "draw off screen"};
  SdlPtr<SDL_Window> window;
  Renderer renderer{*window, false};
  // A one-pixel picture stands here till the first Draw, so PixelAt and SavePng have a surface to
  // read.
  SdlPtr<SDL_Surface> picture = NewPixels(1, 1);
  SdlPtr<SDL_Surface> whole;
};

Offscreen::Offscreen(Vec2 size) {
  // Both hints must be set before Device starts the video subsystem, which picks its driver then.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nothing reads SDL's events here, so it must not turn the quit signals into one.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  [[maybe_unused]] const SystemLeftovers leftovers;
  Renderer::SetUpDriver();
  device_ = std::make_unique<Device>(size);
}

Offscreen::~Offscreen() = default;

void Offscreen::Keep(const Keeping& keeping) {
  device_->renderer.Keep(keeping);
}

// Draws the list as usual, then whole, and returns the largest gap in any one channel with its
// place; of equal gaps the first met counts. The y is a row of the surface, not flipped as in
// PixelAt.
Offscreen::Difference Offscreen::DrawChecked(const DrawList& list) {
  Draw(list);
  SdlPtr<SDL_Surface> kept = std::move(device_->picture);
  {
    [[maybe_unused]] const SystemLeftovers leftovers;
    device_->renderer.DrawWhole(list, {{0, 0}, device_->renderer.OutputSize()});
    device_->picture = device_->renderer.ReadPixels();
  }
  const SDL_Surface& whole = *device_->picture;
  Difference difference;
  for (int y = 0; y < whole.h; ++y) {
    const auto* a = static_cast<const uint8_t*>(kept->pixels) + y * kept->pitch;
    const auto* b = static_cast<const uint8_t*>(whole.pixels) + y * whole.pitch;
    for (int x = 0; x < whole.w * 4; ++x) {
      const int apart = std::abs(int{a[x]} - int{b[x]});
      // x counts bytes, four to a pixel, so byte 10 belongs to pixel 2.
      if (apart > difference.most) difference = {apart, x / 4, y};
    }
  }
  // The usual drawing becomes the current picture again, and the whole one is kept for
  // SaveWholePng.
  device_->whole = std::exchange(device_->picture, std::move(kept));
  return difference;
}

void Offscreen::SaveWholePng(const std::string& file) const {
  // Writes nothing until DrawChecked has run.
  if (device_->whole) SavePixels(*device_->whole, file);
}

void Offscreen::Draw(const DrawList& list) {
  // The software driver behind an off-screen window keeps what it compiles for a first draw, which it may do
  // only when the pixels are read.
  [[maybe_unused]] const SystemLeftovers leftovers;
  device_->renderer.Draw(list, {{0, 0}, device_->renderer.OutputSize()});
  device_->picture = device_->renderer.ReadPixels();
}

Color Offscreen::PixelAt(Vec2 pixel) const {
  const SDL_Surface& picture = *device_->picture;
  const int x = std::clamp(FloorToInt(pixel.x), 0, picture.w - 1);
  // Rows of the surface run the other way from y: in a picture 100 high, y 0 reads row 99. Places
  // outside give the nearest edge pixel.
  const int y = picture.h - 1 - std::clamp(FloorToInt(pixel.y), 0, picture.h - 1);
  const SDL_Color color = static_cast<const SDL_Color*>(picture.pixels)[y * picture.w + x];
  return Color::Hex(color.r << 16 | color.g << 8 | color.b);
}

void Offscreen::SavePng(const std::string& file) const {
  SavePixels(*device_->picture, file);
}

}  // namespace orv
