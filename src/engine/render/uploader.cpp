#include "engine/render/uploader.h"

#include <SDL_opengl.h>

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
  if (!texture.upload) texture.upload = std::make_unique<SdlUpload>();
  auto& upload = static_cast<SdlUpload&>(*texture.upload);
  const bool isMask = !texture.mask.empty();
  SdlUpload::Copy& copy = brush.grey && !isMask ? upload.grey : upload.colored;
  if (!copy.tried) {
    copy = {true, isMask ? NewTexture(texture.width, texture.height) : LoadPage(texture.file, brush.grey)};
    texture.MarkChanged(0, texture.height);
  }
  if (isMask) UpdateMask(texture, *copy.texture);
  return copy.texture.get();
}

SdlPtr<SDL_Texture> Uploader::LoadPage(const std::string& file, bool grey) {
  try {
    const auto pixels = LoadPixels(file);
    if (grey) TurnGrey(*pixels);
    auto texture = NewTexture(pixels->w, pixels->h);
    SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
    AddMipmaps(*texture);
    return texture;
  } catch (const SdlError& error) {
    LogError(error.what());
    return nullptr;
  }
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
