#pragma once

#include <vector>

#include "engine/render/damage.h"
#include "engine/render/keeping.h"
#include "engine/render/uploader.h"

namespace orv {

// Draws a DrawList into a window, with one call a batch.
class Renderer {
 public:
  // Before the first window that a renderer draws in opens, when the driver reads its settings.
  static void SetUpDriver();

  Renderer(SDL_Window& window, bool waitForDisplay);

  void Keep(const Keeping& keeping);

  Vec2 OutputSize() const;
  // `viewport` is the game's part of the output, in pixels with y up; bars fill the rest.
  void Draw(const DrawList& list, const Rect& viewport);
  // Draws the frame whole, as without all that is kept, and leaves what is kept as it was.
  void DrawWhole(const DrawList& list, const Rect& viewport);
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

  // The quads that the last frames began with alike, drawn once into a picture of the screen, which later
  // frames that begin the same way copy instead. At rest that is the ground, the largest part of the park.
  struct Still {
    std::vector<DrawList::Batch> batches;  // the last one may be cut short
    std::vector<uint64_t> pages;  // their textures' serials, as a page may be made again where one was
    std::vector<Quad> quads;
    bool drawn = false;

    void Keep(const DrawList& list, size_t count);
    // How many of the list's first quads are also its own.
    size_t SharedWith(const DrawList& list) const;
  };

  // A picture of the whole output, as big as it is.
  struct ScreenPicture {
    SdlPtr<SDL_Texture> texture;
    SDL_Point size{0, 0};

    bool Fits(SDL_Point output) const { return size.x == output.x && size.y == output.y; }
  };

  // The light of a light batch, drawn small into a picture before the frame: a switch of target in the middle
  // of one makes the software renderer finish what it has so far. It stays while the glows do.
  struct LightPicture {
    SdlPtr<SDL_Texture> texture;
    SDL_Point size{0, 0};
    Color ambient;
    std::vector<Quad> glows;
    bool drawn = false;
  };

  void SetColor(Color color);
  // Whether the game's part leaves bars at the sides of the output.
  bool Barred(const SDL_Rect& screen) const;
  void DrawBackground(Color background, const SDL_Rect& screen, const Mapping& mapping);
  // What the still and light pictures and the shown list make of the frame, in its changed cells while
  // `cutting_`.
  void DrawFrame(size_t still, const Mapping& mapping, const SDL_Rect& screen);
  void CopyFrame(const ScreenPicture& picture);
  void FindDamage(const DrawList& list);
  // `list` says what the light batches leave shown; they cover the whole screen without one.
  void DrawBatches(std::span<const DrawList::Batch> batches, std::span<const Quad> quads,
                   const Mapping& mapping, const SDL_Rect& screen, const DrawList* list = nullptr);
  // Where the frame is cut to its changed cells, a quad that is not upright is drawn whole where its clip
  // leaves any of them.
  // `page` and `level` tell what the quads read, where they come from a page.
  void DrawQuads(std::span<const Quad> quads, SDL_Texture* texture, const Mapping& mapping, const Rect& clip,
                 const Texture* page = nullptr, int level = 0);
  // The pictures of the list's light batches, in order.
  void UpdateLights(const DrawList& list, const SDL_Rect& screen);
  void DrawLight(const LightPicture& light, std::span<const Quad> shown, const Mapping& mapping,
                 const SDL_Rect& screen);
  // How many of the list's first quads the still picture shows, once it is up to date; none without one.
  size_t UpdateStill(const DrawList& list, const Mapping& mapping, const SDL_Rect& screen);
  void CopyStill(const Mapping& mapping, const SDL_Rect& screen);
  SDL_Point OutputPixels() const;
  // Makes the picture anew for the output's size, if that changed; whether it did.
  bool Fit(ScreenPicture& picture, SDL_BlendMode blending);
  // A quad over that part of the screen that shows the same part of a picture of the screen.
  Quad OfScreenPicture(const Rect& area, const Mapping& mapping) const;

  SdlPtr<SDL_Renderer> renderer_;
  Uploader uploader_;
  Keeping keeping_;
  SdlPtr<SDL_Texture> glow_;
  std::vector<LightPicture> lights_;
  Still still_;
  Still previous_;  // the whole of the last frame, but for what cannot be kept
  ScreenPicture stillPicture_;
  std::vector<Quad> stillParts_;
  std::vector<Quad> lightParts_;
  DrawList whole_;  // a list of nothing, whose light shows all of the screen
  DrawList shown_;  // what is drawn over the still picture, less what is hidden
  // The last frame, which only its changed cells are drawn into again.
  Damage damage_;
  DrawList visible_;  // the whole list, less what is hidden
  ScreenPicture framePicture_;
  ScreenPicture wholePicture_;  // for DrawWhole, which leaves the kept frame as it is
  bool drawingWhole_ = false;
  bool cutting_ = false;
  std::vector<Quad> cut_;
  std::vector<SDL_Rect> areaRects_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace orv
