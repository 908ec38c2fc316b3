/*
 * Reads the index of baked pictures into pages and named sprites, and later frees the pixels of
 * pages that go undrawn. The pages are made first, as each sprite points at its page by its place
 * in that list. Lookups hand out pointers into a std::map, whose entries stay where they are as
 * others are added. Trimming goes by age and then by budget, and drops only a page's upload, so
 * the Texture itself and the sprites that point at it stay valid.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/platform/folders.h"
#include "engine/platform/json_file.h"
#include "engine/render/texture.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orv {
namespace {

void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

using Four = std::array<float, 4>;

// The index gives x, y, width and height with y down.
Rect Upright(const Four& r) {
  // Negating y swaps top and bottom: x -10, y -20, 20 wide and 30 high becomes (-10, -10) to (10,
  // 20).
  return {{r[0], -r[1] - r[3]}, {r[0] + r[2], -r[1]}};
}

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, Texture& page) {
  const auto [x, y, width, height] = entry.at("rect").get<Four>();
  const auto [left, top, right, bottom] = entry.value("slice", Four{});
  const auto [count, halfWidth, length] = entry.value("spokes", std::array<float, 3>{});
  const Vec2 pageSize(page.width, page.height);
  // Page rows run down while ink runs up, so `uv.min` takes the lower edge, y + height, and has
  // the greater y of the two.
  return {.name = name,
          .box = Upright(entry.at("box").get<Four>()),
          .ink = Upright(entry.at("ink").get<Four>()),
          .slice = {left, top, right, bottom},
          .page = &page,
          .uv = {Vec2(x, y + height) / pageSize, Vec2(x + width, y) / pageSize},
          .spokes = {static_cast<int>(count), halfWidth, length}};
}

}  // namespace

SpriteLibrary::SpriteLibrary() {
  const std::string folder = PackagedPath("pictures/");
  ReadJsonFile(folder + "index.json", [&](const nlohmann::json& index) {
    for (const auto& page : index.at("pages")) {
      std::vector<std::string> bands;
      for (const auto& band : page.at("bands")) bands.push_back(folder + band.get<std::string>());
      const int height = page.at("height").get<int>();
      const int bandRows = page.value("bandRows", height);
      // Rounds up, as the last band may be short: 1000 rows in bands of 256 need 4 files, the last
      // with 232 rows.
      if (bands.empty() || bandRows < 1 || std::ssize(bands) != (height + bandRows - 1) / bandRows)
        throw std::runtime_error("page " + std::to_string(pages_.size()) + " does not match its bands");
      pages_.push_back(
          std::make_unique<Texture>(std::move(bands), page.at("width").get<int>(), height, bandRows));
    }
    for (const auto& [name, entry] : index.at("sprites").items()) {
      sprites_[name] = ReadSprite(name, entry, *pages_.at(entry.at("page").get<size_t>()));
    }
  });
}

SpriteLibrary::~SpriteLibrary() = default;

const Sprite* SpriteLibrary::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

Sprite& SpriteLibrary::Add(std::string name, Rect box, Insets slice) {
  Sprite& sprite = sprites_[name];
  // The name is moved from only after it has served as the key. Replacing assigns into the same
  // map entry, so pointers found earlier show the new sprite.
  sprite = {.name = std::move(name), .box = box, .ink = box, .slice = slice, .uv = {{0, 1}, {1, 0}}};
  return sprite;
}

void SpriteLibrary::ReleaseIdleTextures(int64_t frames) {
  // At frame 100 with `frames` 1, a page drawn in frame 99 stays and one last drawn in 98 is
  // freed.
  const int64_t oldest = Time().frame - frames;
  for (const auto& page : pages_) {
    if (page->lastDrawnFrame < oldest) page->upload.reset();
  }
}

void SpriteLibrary::TrimTextures() {
  ReleaseIdleTextures(kIdleFrames);
  int64_t bytes = LoadedBytes();
  if (bytes > kBudgetBytes) {
    std::vector<Texture*> loaded;
    for (const auto& page : pages_) {
      // Pages drawn in this frame are no candidates, so the total may stay above the budget.
      if (page->upload && page->lastDrawnFrame < Time().frame) loaded.push_back(page.get());
    }
    std::ranges::sort(loaded, {}, &Texture::lastDrawnFrame);
    for (auto page = loaded.begin(); page != loaded.end() && bytes > kBudgetBytes; ++page) {
      // Must come before the reset, after which UploadedBytes gives 0.
      bytes -= (*page)->UploadedBytes();
      (*page)->upload.reset();
    }
  }
  // Decoded and freed pages leave holes of megabytes that the allocator would otherwise keep.
  if (std::exchange(lastLoadedBytes_, bytes) != bytes) ReturnFreeMemory();
}

int64_t SpriteLibrary::LoadedBytes() const {
  int64_t bytes = 0;
  for (const auto& page : pages_) bytes += page->UploadedBytes();
  return bytes;
}

const Sprite* FindSprite(std::string_view name) {
  return Service<SpriteLibrary>().Find(name);
}

}  // namespace orv
