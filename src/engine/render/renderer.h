#pragma once

#include <vector>

#include "engine/render/uploader.h"

namespace orv {

// Draws a DrawList into a window, with one call a batch.
class Renderer {
 public:
  Renderer(SDL_Window& window, bool waitForDisplay);

  Vec2 OutputSize() const;
  // `viewport` is the game's part of the output, in pixels with y up; bars fill the rest.
  void Draw(const DrawList& list, const Rect& viewport);
  // What was drawn and is not yet presented.
  SdlPtr<SDL_Surface> ReadPixels() const;
  void Present();

 private:
  // Leads from the list's pixels to those of the target, whose y points down.
  struct Mapping {
    Vec2 origin;
    float scale;

    Vec2 operator()(Vec2 p) const { return origin + Vec2(p.x, -p.y) * scale; }
    SDL_Rect operator()(const Rect& rect) const;
  };

  void SetColor(Color color);
  void DrawQuads(std::span<const Quad> quads, SDL_Texture* texture, const Mapping& mapping);
  void DrawLight(Color ambient, std::span<const Quad> glows, const SDL_Rect& screen);

  SdlPtr<SDL_Renderer> renderer_;
  Uploader uploader_;
  SdlPtr<SDL_Texture> glow_;
  SdlPtr<SDL_Texture> light_;
  SDL_Point lightSize_{0, 0};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace orv
