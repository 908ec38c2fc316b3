#include "engine/render/uploader.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/pixels.h"
#include "engine/render/texture.h"

namespace orv {

// One band of a page, decoded away from the renderer's thread, with its smaller levels when there are
// mipmaps.
struct Decoding {
  Brush brush;
  size_t band = 0;
  bool mipmaps = false;
  std::vector<SdlPtr<SDL_Surface>> levels;
  std::vector<uint8_t> blocks;  // the kinds of its Texture::kBlock blocks
  std::string error;
  std::atomic<bool> done = false;
};

namespace {

struct SdlUpload : Texture::Upload {
  // A texture a level, without mipmaps: the driver lays a page out again, whole, each time that the level
  // read from its mipmaps changes, and kept some 70 MB more so.
  struct Copy {
    bool tried = false;
    std::vector<SdlPtr<SDL_Texture>> levels;  // none if the page failed
  };
  Copy colored;
  Copy grey;
};

SdlUpload::Copy& CopyFor(Texture& texture, const Brush& brush) {
  if (!texture.upload) texture.upload = std::make_unique<SdlUpload>();
  auto& upload = static_cast<SdlUpload&>(*texture.upload);
  return brush.grey && texture.mask.empty() ? upload.grey : upload.colored;
}

// Levels smaller than the first stay whole numbers of rows in every band.
bool CanMipmap(const Texture& page) {
  constexpr int kUnit = 1 << Texture::kLastLevel;
  return page.width % kUnit == 0 && page.height % kUnit == 0 && page.bandRows % kUnit == 0;
}

void Decode(Decoding& band) {
  const Texture& page = *band.brush.texture;
  const std::string& file = page.bands[band.band];
  try {
    band.levels.push_back(LoadPixels(file));
    const SDL_Surface& pixels = *band.levels.front();
    if (pixels.w != page.width || pixels.h != page.BandRows(band.band)) {
      const auto size = [](int width, int height) {
        return std::to_string(width) + "x" + std::to_string(height);
      };
      band.error = file + " is " + size(pixels.w, pixels.h) + ", where the picture index has " +
                   size(page.width, page.BandRows(band.band));
      return;
    }
    if (page.bandRows % Texture::kBlock == 0) band.blocks = BlockKinds(pixels, Texture::kBlock);
    if (band.brush.grey) TurnGrey(*band.levels.front());
    while (band.mipmaps && band.levels.size() <= Texture::kLastLevel)
      band.levels.push_back(HalfSize(*band.levels.back()));
  } catch (const SdlError& error) {
    band.error = error.what();
  }
}

// Decodes the bands on threads of their own and hands each to `upload` on this thread, in order, once it is
// ready: uploading one band overlaps decoding the next. The threads are SDL's, since decoding calls SDL,
// which keeps an error text for each thread and frees it only for its own.
template <class Upload>
void DecodeSideBySide(std::span<Decoding> bands, const Upload& upload) {
  struct Work {
    std::span<Decoding> bands;
    std::atomic<size_t> next = 0;
  } work{bands};
  const auto decode = [](void* data) {
    Work& work = *static_cast<Work*>(data);
    for (size_t at = work.next++; at < work.bands.size(); at = work.next++) {
      Decode(work.bands[at]);
      work.bands[at].done = true;
      work.bands[at].done.notify_one();
    }
    return 0;
  };
  // Waited for however this ends, as they use `work`.
  struct Threads {
    std::vector<SDL_Thread*> all;
    ~Threads() {
      for (SDL_Thread* thread : all) SDL_WaitThread(thread, nullptr);
    }
  } threads;
  const size_t helpers = std::min<size_t>(bands.size(), std::max(1, SDL_GetCPUCount()));
  for (size_t helper = 0; helper < helpers; ++helper) {
    if (SDL_Thread* thread = SDL_CreateThread(decode, "decoder", &work)) threads.all.push_back(thread);
  }
  if (threads.all.empty()) decode(&work);
  for (Decoding& band : bands) {
    band.done.wait(false);
    upload(band);
  }
}

}  // namespace

const SDL_BlendMode Uploader::kPremultiplied = SDL_ComposeCustomBlendMode(
    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

Uploader::Uploader(SDL_Renderer& renderer) : renderer_(renderer) {}

SdlPtr<SDL_Texture> Uploader::NewTexture(int width, int height, SDL_TextureAccess access) {
  auto texture = Own(SDL_CreateTexture(&renderer_, kPixelFormat, access, width, height), "make a texture");
  if (SDL_SetTextureBlendMode(texture.get(), kPremultiplied) != 0) throw SdlError("blend without OpenGL");
  return texture;
}

SDL_Texture* Uploader::Get(const Brush& brush, float texelsPerPixel) {
  if (!brush.texture) return nullptr;
  Texture& texture = *brush.texture;
  texture.lastDrawnFrame = Time().frame;
  const bool isMask = !texture.mask.empty();
  SdlUpload::Copy& copy = CopyFor(texture, brush);
  if (!copy.tried) {
    if (isMask) {
      copy.tried = true;
      copy.levels.push_back(NewTexture(texture.width, texture.height));
    } else {
      LoadPages({&brush, 1});
    }
    texture.MarkChanged(0, texture.height);
  }
  if (copy.levels.empty()) return nullptr;
  if (isMask) UpdateMask(texture, *copy.levels.front());
  return copy.levels[std::min<size_t>(Texture::LevelFor(texelsPerPixel), copy.levels.size() - 1)].get();
}

void Uploader::LoadNewPages(const DrawList& list) {
  std::vector<Brush> pages;
  for (const DrawList::Batch& batch : list.Batches()) {
    Texture* texture = batch.brush.texture;
    if (batch.kind != DrawList::Batch::Kind::Quads || !texture) continue;
    // A mask changed in the middle of a frame would make the software renderer finish all that was sent
    // before it, each time; at the start, the last frame is done.
    if (!texture->mask.empty()) {
      Get(batch.brush);
      continue;
    }
    // Drawn as far as the budget goes, even where the still picture or what lies above hides it: it is
    // wanted again as soon as they change.
    texture->lastDrawnFrame = Time().frame;
    if (CopyFor(*texture, batch.brush).tried) continue;
    if (std::ranges::find(pages, batch.brush) == pages.end()) pages.push_back(batch.brush);
  }
  if (!pages.empty()) LoadPages(pages);
}

void Uploader::LoadPages(std::span<const Brush> pages) {
  size_t count = 0;
  for (const Brush& page : pages) count += page.texture->bands.size();
  std::vector<Decoding> bands(count);  // made in place, as each has its flag
  auto band = bands.begin();
  for (const Brush& page : pages) {
    const bool mipmaps = CanMipmap(*page.texture);
    for (size_t at = 0; at < page.texture->bands.size(); ++at, ++band) {
      band->brush = page;
      band->band = at;
      band->mipmaps = mipmaps;
    }
  }
  std::vector<SdlPtr<SDL_Texture>> levels;
  std::vector<uint8_t> blocks;
  bool failed = false;
  DecodeSideBySide(bands, [&](Decoding& band) {
    const Texture& page = *band.brush.texture;
    if (band.band == 0) {
      levels.clear();
      blocks.clear();
      failed = false;
    }
    if (!band.error.empty() && !failed) LogError(band.error);
    failed = failed || !band.error.empty();
    if (!failed) {
      for (size_t level = levels.size(); level < band.levels.size(); ++level)
        levels.push_back(NewTexture(page.width >> level, page.height >> level));
      UploadBand(levels, band);
      blocks.insert(blocks.end(), band.blocks.begin(), band.blocks.end());
    }
    band.levels.clear();
    if (band.band + 1 < page.bands.size()) return;
    const bool whole = std::ssize(blocks) == page.BlocksAcross() * page.BlocksDown();
    if (!failed && whole) band.brush.texture->SetBlocks(blocks);
    if (failed) levels.clear();
    CopyFor(*band.brush.texture, band.brush) = {true, std::move(levels)};
  });
}

// The smaller levels were made beside the decoding, away from this thread.
void Uploader::UploadBand(std::span<const SdlPtr<SDL_Texture>> levels, const Decoding& band) {
  const int top = band.brush.texture->BandTop(band.band);
  for (size_t level = 0; level < band.levels.size() && level < levels.size(); ++level) {
    const SDL_Surface& pixels = *band.levels[level];
    const SDL_Rect rows{0, top >> level, pixels.w, pixels.h};
    SDL_UpdateTexture(levels[level].get(), &rows, pixels.pixels, pixels.pitch);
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

}  // namespace orv
