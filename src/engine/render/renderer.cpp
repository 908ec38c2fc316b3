#include "engine/render/renderer.h"

#include "engine/render/pixels.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orv {
namespace {

constexpr Color kBarColor = Color::Hex(0x2E1B10);
constexpr int kGlowSize = 128;
// Light is soft, so a small picture of it is enough.
constexpr int kPixelsPerLightTexel = 4;
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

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

}  // namespace

SDL_Rect Renderer::Mapping::operator()(const Rect& rect) const {
  const Vec2 from = (*this)(Vec2(rect.min.x, rect.max.y));
  const Vec2 to = (*this)(Vec2(rect.max.x, rect.min.y));
  const SDL_Point corner{RoundToInt(from.x), RoundToInt(from.y)};
  return {corner.x, corner.y, RoundToInt(to.x) - corner.x, RoundToInt(to.y) - corner.y};
}

Renderer::Renderer(SDL_Window& window, bool waitForDisplay)
    : renderer_(OpenRenderer(window, waitForDisplay)), uploader_(*renderer_), glow_(MakeGlow(uploader_)) {}

Vec2 Renderer::OutputSize() const {
  SDL_Point size{1, 1};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return Vec2(size.x, size.y);
}

void Renderer::Draw(const DrawList& list, const Rect& viewport) {
  uploader_.LoadNewPages(list);
  const Mapping mapping{{viewport.min.x, OutputSize().y - viewport.min.y}, 1};
  const SDL_Rect screen = mapping(Rect{{0, 0}, viewport.Size()});
  SetColor(kBarColor);
  SDL_RenderClear(renderer_.get());
  SetColor(list.background);
  SDL_RenderFillRect(renderer_.get(), &screen);
  for (const DrawList::Batch& batch : list.Batches()) {
    const SDL_Rect clip = mapping(batch.clip);
    if (SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    const auto quads = list.Quads().subspan(batch.first, batch.count);
    if (batch.kind == DrawList::Batch::Kind::Light) {
      DrawLight(batch.ambient, quads, screen);
    } else if (SDL_Texture* texture = uploader_.Get(batch.brush)) {
      DrawQuads(quads, texture, mapping);
    }
  }
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void Renderer::SetColor(Color color) {
  const Ink ink = Ink::Of(color.WithAlpha(1));
  SDL_SetRenderDrawColor(renderer_.get(), ink.r, ink.g, ink.b, ink.a);
}

void Renderer::DrawQuads(std::span<const Quad> quads, SDL_Texture* texture, const Mapping& mapping) {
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

void Renderer::DrawLight(Color ambient, std::span<const Quad> glows, const SDL_Rect& screen) {
  const SDL_Point size{screen.w / kPixelsPerLightTexel + 1, screen.h / kPixelsPerLightTexel + 1};
  if (size.x != lightSize_.x || size.y != lightSize_.y) {
    light_ = uploader_.NewTexture(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
    SDL_SetTextureBlendMode(light_.get(), SDL_BLENDMODE_MOD);
    lightSize_ = size;
  }
  constexpr float kScale = 1.0f / kPixelsPerLightTexel;
  SDL_SetRenderTarget(renderer_.get(), light_.get());
  SetColor(ambient);
  SDL_RenderClear(renderer_.get());
  DrawQuads(glows, glow_.get(), {Vec2(0, screen.h) * kScale, kScale});
  SDL_SetRenderTarget(renderer_.get(), nullptr);
  const SDL_Rect cover{screen.x, screen.y, size.x * kPixelsPerLightTexel, size.y * kPixelsPerLightTexel};
  SDL_RenderCopy(renderer_.get(), light_.get(), nullptr, &cover);
}

SdlPtr<SDL_Surface> Renderer::ReadPixels() const {
  const Vec2 size = OutputSize();
  auto pixels = NewPixels(RoundToInt(size.x), RoundToInt(size.y));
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
