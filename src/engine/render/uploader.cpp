#include "engine/render/uploader.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/pixels.h"
#include "engine/render/texture.h"

namespace orv {
namespace {

// Smaller levels would bleed across the gaps between the sprites of a page.
constexpr int kLastMipLevel = 3;
// Plain trilinear filtering blurs thin outlines; this leans toward the larger level.
constexpr float kMipBias = -0.65f;

struct SdlUpload : Texture::Upload {
  struct Copy {
    bool tried = false;
    SdlPtr<SDL_Texture> texture;
  };
  Copy colored;
  Copy grey;
};

SdlUpload::Copy& CopyFor(Texture& texture, const Brush& brush) {
  if (!texture.upload) texture.upload = std::make_unique<SdlUpload>();
  auto& upload = static_cast<SdlUpload&>(*texture.upload);
  return brush.grey && texture.mask.empty() ? upload.grey : upload.colored;
}

// A page to decode away from the renderer's thread.
struct Decoding {
  Brush brush;
  SdlPtr<SDL_Surface> pixels;
  std::string error;
};

void Decode(Decoding& page) {
  try {
    page.pixels = LoadPixels(page.brush.texture->file);
    if (page.brush.grey) TurnGrey(*page.pixels);
  } catch (const SdlError& error) {
    page.error = error.what();
  }
}

void DecodeSideBySide(std::vector<Decoding>& pages) {
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t at = next++; at < pages.size(); at = next++) Decode(pages[at]);
  };
  const size_t helpers =
      std::min<size_t>(pages.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
  std::vector<std::jthread> threads;
  for (size_t helper = 0; helper < helpers; ++helper) threads.emplace_back(work);
  work();
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

Uploader::Uploader(SDL_Renderer& renderer) : renderer_(renderer), white_(NewTexture(1, 1)) {
  constexpr Uint32 kOpaqueWhite = 0xFFFFFFFF;
  SDL_UpdateTexture(white_.get(), nullptr, &kOpaqueWhite, sizeof kOpaqueWhite);
}

SdlPtr<SDL_Texture> Uploader::NewTexture(int width, int height, SDL_TextureAccess access) {
  auto texture = Own(SDL_CreateTexture(&renderer_, kPixelFormat, access, width, height), "make a texture");
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (SDL_SetTextureBlendMode(texture.get(), premultiplied) != 0) throw SdlError("blend without OpenGL");
  return texture;
}

SDL_Texture* Uploader::Get(const Brush& brush) {
  if (!brush.texture) return white_.get();
  Texture& texture = *brush.texture;
  texture.lastDrawnFrame = Time().frame;
  const bool isMask = !texture.mask.empty();
  SdlUpload::Copy& copy = CopyFor(texture, brush);
  if (!copy.tried) {
    copy = {true, isMask ? NewTexture(texture.width, texture.height) : LoadPage(texture.file, brush.grey)};
    texture.MarkChanged(0, texture.height);
  }
  if (isMask) UpdateMask(texture, *copy.texture);
  return copy.texture.get();
}

void Uploader::LoadNewPages(const DrawList& list) {
  std::vector<Decoding> pages;
  for (const DrawList::Batch& batch : list.Batches()) {
    Texture* texture = batch.brush.texture;
    if (batch.kind != DrawList::Batch::Kind::Quads || !texture || !texture->mask.empty()) continue;
    if (CopyFor(*texture, batch.brush).tried) continue;
    if (std::ranges::none_of(pages, [&](const Decoding& page) { return page.brush == batch.brush; }))
      pages.push_back({batch.brush, nullptr, {}});
  }
  if (pages.size() < 2) return;
  DecodeSideBySide(pages);
  for (Decoding& page : pages) {
    if (!page.error.empty()) LogError(page.error);
    CopyFor(*page.brush.texture, page.brush) = {true, page.pixels ? UploadPage(*page.pixels) : nullptr};
  }
}

SdlPtr<SDL_Texture> Uploader::LoadPage(const std::string& file, bool grey) {
  try {
    const auto pixels = LoadPixels(file);
    if (grey) TurnGrey(*pixels);
    return UploadPage(*pixels);
  } catch (const SdlError& error) {
    LogError(error.what());
    return nullptr;
  }
}

SdlPtr<SDL_Texture> Uploader::UploadPage(const SDL_Surface& pixels) {
  auto texture = NewTexture(pixels.w, pixels.h);
  SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
  AddMipmaps(*texture);
  return texture;
}

void Uploader::UpdateMask(Texture& texture, SDL_Texture& uploaded) {
  const SDL_Rect changed{0, texture.changedFrom, texture.width, texture.changedTo - texture.changedFrom};
  if (changed.h <= 0) return;
  const auto coverage = std::span(texture.mask).subspan(changed.y * changed.w, changed.h * changed.w);
  rows_.resize(coverage.size());
  std::ranges::transform(coverage, rows_.begin(), [](Uint32 alpha) { return alpha * 0x01010101u; });
  SDL_UpdateTexture(&uploaded, &changed, rows_.data(), changed.w * static_cast<int>(sizeof(Uint32)));
  texture.changedFrom = texture.changedTo = 0;
}

// SDL has no mipmaps of its own, but lends its texture to the OpenGL context.
void Uploader::AddMipmaps(SDL_Texture& texture) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(&renderer_, &info) != 0 || std::string_view(info.name) != "opengl") return;
  const auto generate = GlFunction<void(GLenum)>("glGenerateMipmap");
  const auto set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (!generate || !set || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  generate(GL_TEXTURE_2D);
  SDL_GL_UnbindTexture(&texture);
}

}  // namespace orv
