#include "baker/pictures/bake_pictures.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "baker/pictures/atlas.h"

namespace orv::baker {
namespace {

using nlohmann::json;

std::string KeyOf(const Page& page) {
  std::string layout;
  for (const auto& [drawn, rect] : page.placements)
    layout += fmt::format("{} {} {}\n", drawn->key, rect.x, rect.y);
  return Digest(layout) + ".webp";
}

json IndexEntry(const Placement& placement, size_t page) {
  const Sprite& sprite = placement.drawn->sprite;
  const Rect& ink = placement.drawn->ink;
  const Rect& rect = placement.rect;
  const auto [x, y, width, height] = sprite.box;
  const double unitsX = width / sprite.width, unitsY = height / sprite.height;
  json entry = {{"page", page},
                {"rect", {rect.x, rect.y, rect.width, rect.height}},
                {"box", sprite.box},
                {"ink", {x + ink.x * unitsX, y + ink.y * unitsY, ink.width * unitsX, ink.height * unitsY}}};
  if (!sprite.slice.empty()) entry["slice"] = sprite.slice;
  return entry;
}

json Index(const std::vector<Page>& pages) {
  json index = {{"pages", json::array()}, {"sprites", json::object()}};
  for (size_t i = 0; i < pages.size(); ++i) {
    index["pages"].push_back(
        {{"file", pages[i].file}, {"width", pages[i].width}, {"height", pages[i].height}});
    for (const auto& placement : pages[i].placements) {
      index["sprites"][placement.drawn->sprite.name] = IndexEntry(placement, i);
    }
  }
  return index;
}

}  // namespace

void BakePictures(const fs::path& assets, const Cache& cache, DataFolder& data) {
  const fs::path folder = "pictures";
  const auto sprites = DrawSprites(assets, cache);
  const auto pages = PackPages(sprites);
  ParallelFor(pages.size(), [&](size_t i) {
    const auto paint = [&] { return EncodeWebp(PaintPage(pages[i], cache)); };
    data.Place(folder / pages[i].file, cache.Get("pages", KeyOf(pages[i]), paint));
  });
  data.Write(folder / "index.json", Index(pages).dump());
  data.RemoveStale(folder);
}

}  // namespace orv::baker
