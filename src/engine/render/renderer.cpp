#include "engine/render/renderer.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/render/pixels.h"
#include "engine/render/quad_hash.h"
#include "engine/render/texture.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orv {
namespace {

constexpr Color kBarColor = Color::Hex(0x2E1B10);
const Rect kEverywhere{Vec2(-1e9f), Vec2(1e9f)};
constexpr int kGlowSize = 128;
// Light is soft, so a small picture of it is enough.
constexpr int kPixelsPerLightTexel = 4;
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
// A still picture costs a copy of the screen a frame, so it must spare more than that.
constexpr float kLeastStillScreens = 1.5f;

// Pages of megabytes are decoded on short-lived threads and drawn by the renderer's own. With a heap for
// each thread, the freed pages strand in heaps that no later page reuses; the process kept some 80 MB so.
void ShareOneHeap() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window, bool waitForDisplay) {
  ShareOneHeap();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                       (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0);
  return Own(SDL_CreateRenderer(&window, -1, flags), "start OpenGL");
}

SdlPtr<SDL_Texture> MakeGlow(Uploader& uploader) {
  std::vector<Ink> pixels;
  for (int y = 0; y < kGlowSize; ++y) {
    for (int x = 0; x < kGlowSize; ++x) {
      const float t = Clamp01(1 - Length(Vec2(x, y) * (2.0f / (kGlowSize - 1)) - 1.0f));
      pixels.push_back(Ink::Of(kWhite.WithAlpha(t * t * (3 - 2 * t))));
    }
  }
  auto glow = uploader.NewTexture(kGlowSize, kGlowSize);
  SDL_UpdateTexture(glow.get(), nullptr, pixels.data(), kGlowSize * sizeof(Ink));
  return glow;
}

uint64_t PageOf(const DrawList::Batch& batch) {
  return batch.brush.texture ? batch.brush.texture->serial : 0;
}

// The quads that a still picture may hold: up to the first light, which changes all beneath it, or mask,
// whose pixels change without its quads.
size_t KeptQuads(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.kind == DrawList::Batch::Kind::Light ||
        (batch.brush.texture && !batch.brush.texture->mask.empty()))
      return batch.first;
  }
  return list.Quads().size();
}

}  // namespace

// Mesa's software rasteriser, which draws where there is no graphics card, shares each picture out among a
// thread for every core, and wakes them all for each one drawn. Most frames redraw a few cells, and past a
// few threads waking them costs more than they share. A count set outside is kept.
void Renderer::SetUpDriver() {
#ifdef __unix__
  constexpr unsigned kMostThreads = 6;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
#endif
}

SDL_Rect Renderer::Mapping::operator()(const Rect& rect) const {
  const Vec2 from = (*this)(Vec2(rect.min.x, rect.max.y));
  const Vec2 to = (*this)(Vec2(rect.max.x, rect.min.y));
  const SDL_Point corner{RoundToInt(from.x), RoundToInt(from.y)};
  return {corner.x, corner.y, RoundToInt(to.x) - corner.x, RoundToInt(to.y) - corner.y};
}

Renderer::Renderer(SDL_Window& window, bool waitForDisplay)
    : renderer_(OpenRenderer(window, waitForDisplay)), uploader_(*renderer_), glow_(MakeGlow(uploader_)) {
  SDL_SetRenderDrawBlendMode(renderer_.get(), Uploader::kPremultiplied);
}

void Renderer::DrawWhole(const DrawList& list, const Rect& viewport) {
  const Keeping kept = std::exchange(keeping_, {false, false, false});
  drawingWhole_ = true;
  Draw(list, viewport);
  drawingWhole_ = false;
  keeping_ = kept;
}

void Renderer::Keep(const Keeping& keeping) {
  keeping_ = keeping;
  still_.drawn = false;
  damage_.Forget();
}

Vec2 Renderer::OutputSize() const {
  SDL_Point size{1, 1};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return Vec2(size.x, size.y);
}

void Renderer::Draw(const DrawList& list, const Rect& viewport) {
  uploader_.LoadNewPages(list);
  const Mapping mapping{{viewport.min.x, OutputSize().y - viewport.min.y}, 1};
  const SDL_Rect screen = mapping(Rect{{0, 0}, viewport.Size()});
  const size_t still = UpdateStill(list, mapping, screen);
  shown_.CopyFrom(list, still);
  shown_.DropHidden();
  UpdateLights(shown_, screen);
  // Always through a picture: an edge right on a row of pixels' centres would round the other way in the
  // window, whose rows the renderer does not turn as it does a picture's.
  ScreenPicture& picture = drawingWhole_ ? wholePicture_ : framePicture_;
  if (Fit(picture, SDL_BLENDMODE_NONE) && !drawingWhole_) damage_.Forget();
  if (keeping_.frame) {
    FindDamage(list);
    if (damage_.None()) return CopyFrame(picture);
  }
  if (SDL_SetRenderTarget(renderer_.get(), picture.texture.get()) != 0) {
    if (!drawingWhole_) damage_.Forget();
    return DrawFrame(still, mapping, screen);
  }
  cutting_ = keeping_.frame && !damage_.All();
  DrawFrame(still, mapping, screen);
  cutting_ = false;
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  CopyFrame(picture);
}

// From all that the list shows, less what opaque quads hide: the still picture gives the same pixels as
// drawing its quads would, wherever it ends.
void Renderer::FindDamage(const DrawList& list) {
  visible_.CopyFrom(list, 0);
  visible_.DropHidden();
  damage_.Begin({{0, 0}, visible_.Screen().Size()}, visible_.background);
  for (const DrawList::Batch& batch : visible_.Batches()) {
    const auto shown = visible_.Quads().subspan(batch.first, batch.count);
    if (batch.kind == DrawList::Batch::Kind::Light) {
      damage_.AddLight(HashOf(batch), batch.ambient, shown, batch.clip);
    } else {
      damage_.Add(HashOf(batch), shown, batch.clip, batch.brush.texture,
                  Texture::LevelFor(batch.texelsPerPixel));
    }
  }
  damage_.Finish();
}

void Renderer::DrawFrame(size_t still, const Mapping& mapping, const SDL_Rect& screen) {
  if (still > 0) {
    CopyStill(mapping, screen);
  } else {
    DrawBackground(shown_.background, screen, mapping);
  }
  DrawBatches(shown_.Batches(), shown_.Quads(), mapping, screen, &shown_);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void Renderer::CopyFrame(const ScreenPicture& picture) {
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderCopy(renderer_.get(), picture.texture.get(), nullptr, nullptr);
}

bool Renderer::Barred(const SDL_Rect& screen) const {
  const Vec2 output = OutputSize();
  return screen.x > 0 || screen.y > 0 || screen.w < output.x || screen.h < output.y;
}

void Renderer::DrawBackground(Color background, const SDL_Rect& screen, const Mapping& mapping) {
  if (cutting_) {
    // Only the changed cells, which all lie on the screen.
    SetColor(background);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    areaRects_.clear();
    for (const Rect& area : damage_.Areas()) areaRects_.push_back(mapping(area));
    SDL_RenderFillRects(renderer_.get(), areaRects_.data(), static_cast<int>(areaRects_.size()));
    SDL_SetRenderDrawBlendMode(renderer_.get(), Uploader::kPremultiplied);
    return;
  }
  const bool barred = Barred(screen);
  SetColor(barred ? kBarColor : background);
  SDL_RenderClear(renderer_.get());
  if (!barred) return;
  SetColor(background);
  SDL_RenderFillRect(renderer_.get(), &screen);
}

void Renderer::DrawBatches(std::span<const DrawList::Batch> batches, std::span<const Quad> quads,
                           const Mapping& mapping, const SDL_Rect& screen, const DrawList* list) {
  if (!list) {
    whole_.Begin(Vec2(screen.w, screen.h));
    list = &whole_;
  }
  size_t lights = 0;
  for (const DrawList::Batch& batch : batches) {
    const SDL_Rect clip = mapping(batch.clip);
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const auto shown = quads.subspan(batch.first, batch.count);
    if (batch.kind == DrawList::Batch::Kind::Light) {
      if (lights < lights_.size()) DrawLight(lights_[lights], list->LightShown(lights), mapping, screen);
      ++lights;
    } else if (!batch.brush.texture) {
      // Plain colour needs no picture, and the software renderer fills it in half the time.
      DrawQuads(shown, nullptr, mapping, batch.clip);
    } else if (SDL_Texture* texture = uploader_.Get(batch.brush, batch.texelsPerPixel)) {
      DrawQuads(shown, texture, mapping, batch.clip, batch.brush.texture,
                Texture::LevelFor(batch.texelsPerPixel));
    }
  }
}

size_t Renderer::UpdateStill(const DrawList& list, const Mapping& mapping, const SDL_Rect& screen) {
  if (!keeping_.still) return 0;
  const size_t kept = KeptQuads(list);
  if (!stillPicture_.Fits(OutputPixels())) still_.drawn = false;
  if (!still_.drawn || still_.SharedWith(list) < still_.quads.size()) {
    // Only what two frames in a row began with: while the camera moves, nothing is kept.
    const size_t stable = std::min(kept, previous_.SharedWith(list));
    still_.drawn = list.PaintedArea(stable) >= kLeastStillScreens * float(screen.w) * float(screen.h);
    if (still_.drawn) {
      still_.Keep(list, stable);
      Fit(stillPicture_, SDL_BLENDMODE_NONE);
      still_.drawn = SDL_SetRenderTarget(renderer_.get(), stillPicture_.texture.get()) == 0;
    }
    if (still_.drawn) {
      DrawBackground(list.background, screen, mapping);
      DrawBatches(still_.batches, still_.quads, mapping, screen);
      SDL_SetRenderTarget(renderer_.get(), nullptr);
    }
  }
  previous_.Keep(list, kept);
  return still_.drawn ? still_.quads.size() : 0;
}

// Only what the opaque quads above leave shown of it.
void Renderer::CopyStill(const Mapping& mapping, const SDL_Rect& screen) {
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  if (Barred(screen) && !cutting_) {
    SetColor(kBarColor);
    SDL_RenderClear(renderer_.get());
  }
  stillParts_.clear();
  shown_.Uncovered(OfScreenPicture({{0, 0}, Vec2(screen.w, screen.h)}, mapping), stillParts_);
  DrawQuads(stillParts_, stillPicture_.texture.get(), mapping, kEverywhere);
}

Quad Renderer::OfScreenPicture(const Rect& area, const Mapping& mapping) const {
  Quad quad{CornersOf(area), {}, Ink::Of(kWhite)};
  for (size_t i = 0; i < quad.corners.size(); ++i) quad.uv[i] = mapping(quad.corners[i]) / OutputSize();
  return quad;
}

SDL_Point Renderer::OutputPixels() const {
  const Vec2 size = OutputSize();
  return {RoundToInt(size.x), RoundToInt(size.y)};
}

bool Renderer::Fit(ScreenPicture& picture, SDL_BlendMode blending) {
  const SDL_Point size = OutputPixels();
  if (picture.Fits(size)) return false;
  picture.texture = uploader_.NewTexture(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
  picture.size = size;
  SDL_SetTextureBlendMode(picture.texture.get(), blending);
  // Copied pixel for pixel.
  SDL_SetTextureScaleMode(picture.texture.get(), SDL_ScaleModeNearest);
  return true;
}

void Renderer::Still::Keep(const DrawList& list, size_t count) {
  batches.clear();
  pages.clear();
  quads.assign(list.Quads().begin(), list.Quads().begin() + static_cast<std::ptrdiff_t>(count));
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.first >= count) break;
    batches.push_back(batch);
    batches.back().count = std::min(batch.count, count - batch.first);
    pages.push_back(PageOf(batch));
  }
}

size_t Renderer::Still::SharedWith(const DrawList& list) const {
  const auto theirs = list.Batches();
  size_t shared = 0;
  for (size_t i = 0; i < batches.size() && i < theirs.size(); ++i) {
    const DrawList::Batch& mine = batches[i];
    const DrawList::Batch& other = theirs[i];
    if (mine.kind != other.kind || mine.brush != other.brush || PageOf(other) != pages[i] ||
        mine.clip != other.clip || mine.ambient != other.ambient || mine.first != other.first ||
        Texture::LevelFor(mine.texelsPerPixel) != Texture::LevelFor(other.texelsPerPixel)) {
      break;
    }
    const size_t count = std::min(mine.count, other.count);
    const auto mineQuads = std::span(quads).subspan(mine.first, count);
    const auto same = std::ranges::mismatch(mineQuads, list.Quads().subspan(other.first, count));
    const auto alike = static_cast<size_t>(same.in1 - mineQuads.begin());
    shared += alike;
    if (alike < count || mine.count != other.count) break;
  }
  return shared;
}

void Renderer::SetColor(Color color) {
  const Ink ink = Ink::Of(color.WithAlpha(1));
  SDL_SetRenderDrawColor(renderer_.get(), ink.r, ink.g, ink.b, ink.a);
}

void Renderer::DrawQuads(std::span<const Quad> quads, SDL_Texture* texture, const Mapping& mapping,
                         const Rect& clip, const Texture* page, int level) {
  if (cutting_) {
    cut_.clear();
    for (const Quad& quad : quads) damage_.Cut(quad, clip, page, level, cut_);
    quads = cut_;
  }
  if (quads.empty()) return;
  vertices_.clear();
  for (const Quad& quad : quads) {
    for (size_t i = 0; i < quad.corners.size(); ++i) {
      const Vec2 at = mapping(quad.corners[i]);
      // SDL drops the whole batch if rounding puts one corner off the page.
      vertices_.push_back({{at.x, at.y},
                           {quad.ink.r, quad.ink.g, quad.ink.b, quad.ink.a},
                           {Clamp01(quad.uv[i].x), Clamp01(quad.uv[i].y)}});
    }
  }
  const size_t indexCount = quads.size() * std::size(kQuadIndices);
  while (indices_.size() < indexCount) {
    const int first = static_cast<int>(indices_.size() / std::size(kQuadIndices)) * 4;
    for (const int corner : kQuadIndices) indices_.push_back(first + corner);
  }
  SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indexCount));
}

void Renderer::UpdateLights(const DrawList& list, const SDL_Rect& screen) {
  const SDL_Point size{screen.w / kPixelsPerLightTexel + 1, screen.h / kPixelsPerLightTexel + 1};
  constexpr float kScale = 1.0f / kPixelsPerLightTexel;
  size_t count = 0;
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.kind != DrawList::Batch::Kind::Light) continue;
    if (lights_.size() <= count) lights_.emplace_back();
    LightPicture& light = lights_[count++];
    const auto glows = list.Quads().subspan(batch.first, batch.count);
    if (size.x != light.size.x || size.y != light.size.y) {
      light.texture = uploader_.NewTexture(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
      SDL_SetTextureBlendMode(light.texture.get(), SDL_BLENDMODE_MOD);
      light.size = size;
      light.drawn = false;
    }
    if (keeping_.light && light.drawn && light.ambient == batch.ambient &&
        std::ranges::equal(light.glows, glows))
      continue;
    light.drawn = SDL_SetRenderTarget(renderer_.get(), light.texture.get()) == 0;
    if (!light.drawn) continue;
    light.ambient = batch.ambient;
    light.glows.assign(glows.begin(), glows.end());
    SetColor(batch.ambient);
    SDL_RenderClear(renderer_.get());
    DrawQuads(glows, glow_.get(), {Vec2(0, screen.h) * kScale, kScale}, kEverywhere);
    SDL_SetRenderTarget(renderer_.get(), nullptr);
  }
}

void Renderer::DrawLight(const LightPicture& light, std::span<const Quad> shown, const Mapping& mapping,
                         const SDL_Rect& screen) {
  if (!light.drawn) return;
  // The picture of light spans a little more than the screen, from its top left.
  const Vec2 spanned =
      Vec2(screen.w, screen.h) / (Vec2(light.size.x, light.size.y) * float(kPixelsPerLightTexel));
  lightParts_.assign(shown.begin(), shown.end());
  for (Quad& part : lightParts_) {
    for (Vec2& uv : part.uv) uv = Vec2(uv.x, 1 - uv.y) * spanned;
  }
  DrawQuads(lightParts_, light.texture.get(), mapping, kEverywhere);
}

SdlPtr<SDL_Surface> Renderer::ReadPixels() const {
  const SDL_Point size = OutputPixels();
  auto pixels = NewPixels(size.x, size.y);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, kPixelFormat, pixels->pixels, pixels->pitch) != 0) {
    throw SdlError("read the screen");
  }
  return pixels;
}

void Renderer::Present() {
  // The software driver compiles what a frame needs when it is sent, and keeps some of that.
  [[maybe_unused]] const SystemLeftovers leftovers;
  SDL_RenderPresent(renderer_.get());
}

}  // namespace orv
