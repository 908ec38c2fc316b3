/*
 * Turns the drawn sprites into page files and the index that locates each sprite on them.
 * BakePictures draws, packs, and then handles the pages in parallel, taking each band from the
 * cache or encoding it. The index is built from the same pages and names the same band files.
 * Stale files go last, once the bands and the index are known to be kept. ReadPage goes the other
 * way and joins the bands of an indexed page into one image.
 */
#include "baker/pictures/bake_pictures.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "baker/pictures/atlas.h"

namespace orv::baker {
namespace {

using nlohmann::json;

// A page is stored in bands of whole rows, which the game decodes side by side. A multiple of the mipmaps'
// unit, so that every level of a band is whole rows.
constexpr int kBandRows = 256;

// Rounds up, so the last band may be shorter: 600 rows make (600 + 255) / 256 = 3 bands, of 256,
// 256 and 88 rows.
int BandsOf(const Page& page) {
  return (page.height + kBandRows - 1) / kBandRows;
}

std::string BandFile(const Page& page, int band) {
  return fmt::format("{}.{}.webp", page.name, band);
}

// The sprites' keys and places settle both the page's size and its texels. The page's name is left
// out, so a page that is merely renamed finds its bands again. All bands share the digest, so
// moving one sprite encodes the whole page anew.
std::string KeyOf(const Page& page, int band) {
  std::string layout = fmt::format("{} rows a band\n", kBandRows);
  for (const auto& [drawn, rect] : page.placements)
    layout += fmt::format("{} {} {}\n", drawn->key, rect.x, rect.y);
  return fmt::format("{}.{}.webp", Digest(layout), band);
}

// Paints the page once at most, and only if a band is not in the cache.
void PlaceBands(const Page& page, const Cache& cache, DataFolder& data, const fs::path& folder) {
  std::optional<Image> painted;
  for (int band = 0; band < BandsOf(page); ++band) {
    const auto encode = [&] {
      if (!painted) painted = PaintPage(page, cache);
      const int top = band * kBandRows;
      return EncodeWebp(painted->Cropped({0, top, page.width, std::min(kBandRows, page.height - top)}),
                        *painted);
    };
    data.Place(folder / BandFile(page, band), cache.Get("pages", KeyOf(page, band), encode));
  }
}

json IndexEntry(const Placement& placement, size_t page) {
  const Sprite& sprite = placement.drawn->sprite;
  const Rect& ink = placement.drawn->ink;
  const Rect& rect = placement.rect;
  const auto [x, y, width, height] = sprite.box;
  // The ink is in texels and the box in the sprite's own units. A box that starts at -25 and is 50
  // wide, drawn 100 texels wide, has 0.5 units to a texel, so ink from texel 10 starts at -25 + 5
  // = -20.
  const double unitsX = width / sprite.width, unitsY = height / sprite.height;
  json entry = {{"page", page},
                {"rect", {rect.x, rect.y, rect.width, rect.height}},
                {"box", sprite.box},
                {"ink", {x + ink.x * unitsX, y + ink.y * unitsY, ink.width * unitsX, ink.height * unitsY}}};
  if (!sprite.slice.empty()) entry["slice"] = sprite.slice;
  if (!sprite.spokes.empty()) entry["spokes"] = sprite.spokes;
  return entry;
}

json Index(const std::vector<Page>& pages) {
  json index = {{"pages", json::array()}, {"sprites", json::object()}};
  for (size_t i = 0; i < pages.size(); ++i) {
    json bands = json::array();
    for (int band = 0; band < BandsOf(pages[i]); ++band) bands.push_back(BandFile(pages[i], band));
    index["pages"].push_back(
        {{"bands", bands}, {"bandRows", kBandRows}, {"width", pages[i].width}, {"height", pages[i].height}});
    for (const auto& placement : pages[i].placements) {
      // Sprites refer to a page by its position in the array, so the pages have to be pushed in
      // their order here.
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
  // Pages can run side by side, as each has its own file names and the data folder locks its list
  // of kept files.
  ParallelFor(pages.size(), [&](size_t i) { PlaceBands(pages[i], cache, data, folder); });
  data.Write(folder / "index.json", Index(pages).dump());
  data.RemoveStale(folder);
}

Image ReadPage(const fs::path& pictures, const json& page) {
  Image whole(page.at("width").get<int>(), page.at("height").get<int>());
  // Taken from the index and not from kBandRows, so pages baked with another band height still
  // join up.
  const int bandRows = page.at("bandRows").get<int>();
  int top = 0;
  for (const auto& file : page.at("bands")) {
    const Image band = ReadWebp(pictures / file.get<std::string>());
    // Clipped to the size in the index, so a band that is too large cannot write outside the page.
    for (int y = 0; y < band.height && top + y < whole.height; ++y) {
      for (int x = 0; x < std::min(band.width, whole.width); ++x) whole.At(x, top + y) = band.At(x, y);
    }
    top += bandRows;
  }
  return whole;
}

}  // namespace orv::baker
