#pragma once

#include <span>
#include <vector>

#include "engine/platform/sdl.h"
#include "engine/render/draw_list.h"

namespace orv {

struct Decoding;

// Brings textures onto the graphics card as they are drawn. Everything it makes blends as premultiplied
// alpha.
class Uploader {
 public:
  static const SDL_BlendMode kPremultiplied;

  explicit Uploader(SDL_Renderer& renderer);

  // Null for plain colour, and for a page that cannot be loaded, which is logged once. A page with smaller
  // levels is read from the one that suits a batch whose least shrunk quad spans that many texels a pixel.
  SDL_Texture* Get(const Brush& brush, float texelsPerPixel = 1);
  // Loads at once the pages that the list draws for the first time, decoding all their bands side by side: a
  // window's first frame may need several pages. All its pages count as drawn in this frame.
  void LoadNewPages(const DrawList& list);
  SdlPtr<SDL_Texture> NewTexture(int width, int height, SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);

 private:
  void LoadPages(std::span<const Brush> pages);
  void UploadBand(std::span<const SdlPtr<SDL_Texture>> levels, const Decoding& band);
  void UpdateMask(Texture& texture, SDL_Texture& uploaded);

  SDL_Renderer& renderer_;
  std::vector<Uint32> rows_;
};

}  // namespace orv
