#pragma once

#include <vector>

#include "engine/platform/sdl.h"
#include "engine/render/draw_list.h"

namespace orv {

// Brings textures onto the graphics card as they are drawn. Everything it makes blends as premultiplied
// alpha.
class Uploader {
 public:
  explicit Uploader(SDL_Renderer& renderer);

  // Null for a page that cannot be loaded, which is logged once.
  SDL_Texture* Get(const Brush& brush);
  // Loads at once the pages that the list draws for the first time, decoding them side by side: a window's
  // first frame may need several.
  void LoadNewPages(const DrawList& list);
  SdlPtr<SDL_Texture> NewTexture(int width, int height, SDL_TextureAccess access = SDL_TEXTUREACCESS_STATIC);

 private:
  SdlPtr<SDL_Texture> LoadPage(const std::string& file, bool grey);
  SdlPtr<SDL_Texture> UploadPage(const SDL_Surface& pixels);
  void UpdateMask(Texture& texture, SDL_Texture& uploaded);
  void AddMipmaps(SDL_Texture& texture);

  SDL_Renderer& renderer_;
  SdlPtr<SDL_Texture> white_;
  std::vector<Uint32> rows_;
};

}  // namespace orv
