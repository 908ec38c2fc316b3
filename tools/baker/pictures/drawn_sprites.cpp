/*
 * Draws the sprites of the SVG sheets, with two levels of caching. A sheet's record holds its
 * sprites and the digests of its sources, and while those match the sheet is not even parsed.
 * Otherwise Redraw expands its symbols, and Draw still skips rendering where the expanded SVG and
 * the settings are the same as before. A DrawnSprite carries the ink's bounds and a key but no
 * pixels; ReadTexels fetches those by the key.
 */
#include "baker/pictures/drawn_sprites.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>

#include <nlohmann/json.hpp>
#include <optional>

#include "baker/pictures/standalone_svg.h"

namespace orv::baker {

// The cache stores these types as JSON, so a new field has to be listed here too, or it is lost
// when a record is recalled. Sprite falls back to its defaults for a missing field, while the
// other two throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sprite, name, atlas, box, slice, spokes, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DrawnSprite, sprite, ink, key, line)

namespace {

using nlohmann::json;

// What the cache remembers of a sheet.
struct SheetRecord {
  std::map<std::string, std::string> sources;  // digests, by path below the assets folder
  std::vector<DrawnSprite> sprites;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SheetRecord, sources, sprites)

// The game draws a fan of spokes as its wedges only, so every texel drawn on must lie in one, give or take
// the texel that smoothing spreads an edge over.
void CheckSpokes(const Sprite& sprite, const Image& image, const std::string& where) {
  // The number of spokes, then half a wedge's width at its far end, then its length, the last two
  // in box units.
  const double count = sprite.spokes[0], halfWidth = sprite.spokes[1], length = sprite.spokes[2];
  const double unitsPerTexel = sprite.box[2] / sprite.width, slack = 1.5 * unitsPerTexel;
  const double sector = 2 * std::acos(-1.0) / count, wedge = std::atan2(halfWidth, length);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) >> 24 == 0) continue;
      const double right = sprite.box[0] + (x + 0.5) * unitsPerTexel;
      const double up = -(sprite.box[1] + (y + 0.5) * unitsPerTexel);  // round the pivot
      // Measured from straight up, with the right side positive. The next line turns it into the
      // angle from the nearest spoke: 6 spokes lie 60 degrees apart, so a texel at 130 degrees is
      // 10 off the spoke at 120.
      const double turned = std::atan2(right, up);
      const double off = turned - std::round(turned / sector) * sector;
      const double radius = std::hypot(right, up);
      const double along = radius * std::cos(off), across = radius * std::abs(std::sin(off));
      // A wedge is a point at the pivot and widens evenly to halfWidth at its length, hence along
      // * tan(wedge). Dividing by the cosine makes the slack count at right angles to the slanted
      // edge. Right at the pivot, where the wedge is thinner than a texel, the distance alone
      // decides.
      if (radius <= slack ||
          (along <= length + slack && across <= along * std::tan(wedge) + slack / std::cos(wedge)))
        continue;
      throw BakeError(
          where, fmt::format("sprite '{}' has ink outside its spokes at texel {},{}", sprite.name, x, y));
    }
  }
}

DrawnSprite Draw(const Element& symbol, const std::string& svg, const Cache& cache) {
  const Sprite sprite = ReadSprite(symbol);
  const bool whole = !sprite.slice.empty();
  const std::string spokes = sprite.spokes.empty() ? "" : fmt::format(" {}", fmt::join(sprite.spokes, " "));
  // Spokes do not alter the texels, but with them in the key a change of spokes runs CheckSpokes
  // again.
  const std::string key =
      Digest(fmt::format("{} {} {}{} {}", sprite.width, sprite.height, whole, spokes, svg));
  const fs::path ink = cache.Get("ink", key, [&] {
    const Image image = RenderSvg(svg, sprite.width, sprite.height, symbol.Where());
    if (!sprite.spokes.empty()) CheckSpokes(sprite, image, symbol.Where());
    const Rect kept = whole ? Rect{0, 0, image.width, image.height} : image.InkBounds();
    // Written before Get stores the ink entry, so an ink entry means that its PNG exists. If the
    // rendering or the check throws, neither is stored and the next bake tries again.
    WriteFile(cache.PathOf("sprites", key), EncodePng(image.Cropped(kept), Compression::Fast));
    return json(kept).dump();
  });
  return {sprite, json::parse(ReadFile(ink)), key, symbol.line};
}

class Drawer {
 public:
  Drawer(const fs::path& assets, const Cache& cache)
      : assets_(fs::absolute(assets).lexically_normal()), cache_(cache) {
    // Goes into the path of every record, so a change to any part makes all sheets miss their
    // records.
    for (const auto& path : FindFiles(assets_ / "parts", ".svg")) partsDigest_ += DigestOf(path);
    sheets_ = FindFiles(assets_ / "pictures", ".svg");
    // Taken before anything is parsed, so a sheet saved during the bake is baked again next time.
    for (const auto& path : sheets_) DigestOf(path);
  }

  std::vector<DrawnSprite> DrawAll() {
    std::map<fs::path, SheetRecord> records;
    std::vector<fs::path> changed;
    for (const auto& path : sheets_) {
      const auto record = Recall(path);
      records[path] = record.value_or(SheetRecord{});
      if (!record) changed.push_back(path);
    }
    if (!changed.empty()) Redraw(changed, records);

    std::vector<DrawnSprite> all;
    UniqueNames names;
    // The map is ordered by path, so the sprites come in the same order whether their sheets were
    // recalled or redrawn. Names are claimed here because a record knows only its own sheet.
    for (const auto& [path, record] : records) {
      for (const auto& drawn : record.sprites) {
        names.Claim(drawn.sprite.name, Place(path, drawn.line));
        all.push_back(drawn);
      }
    }
    return all;
  }

 private:
  // Reads a file once and keeps that digest for the rest of the bake, even if the file changes
  // meanwhile. A missing file gives an empty digest, so it no longer matches a record made from
  // its contents. The map has no lock: do not call this from within ParallelFor.
  const std::string& DigestOf(const fs::path& path) {
    std::string& digest = digests_[path];
    if (digest.empty() && fs::exists(path)) digest = Digest(ReadFile(path));
    return digest;
  }

  // Uses the path below the assets folder, so the same sheet in another checkout can share the
  // record.
  fs::path RecordPath(const fs::path& sheet) {
    return cache_.PathOf("sheets",
                         Digest(sheet.lexically_relative(assets_).string() + DigestOf(sheet) + partsDigest_));
  }

  std::optional<SheetRecord> Recall(const fs::path& sheet) {
    const fs::path path = RecordPath(sheet);
    if (!fs::exists(path)) return std::nullopt;
    const SheetRecord record = json::parse(ReadFile(path));
    // The record's path already covers the sheet and the parts. Any other file it drew on is known
    // only from the record itself.
    for (const auto& [source, digest] : record.sources) {
      if (DigestOf(assets_ / source) != digest) return std::nullopt;
    }
    return record;
  }

  void Redraw(const std::vector<fs::path>& changed, std::map<fs::path, SheetRecord>& records) {
    Library library(assets_ / "parts");
    // Only loads the sheets, in parallel; the loop below then collects their symbols in a fixed
    // order.
    ParallelFor(changed.size(), [&](size_t i) { library.Open(changed[i]); });
    std::vector<const Element*> symbols;
    for (const auto& path : changed)
      std::ranges::copy(library.Open(path).sprites, std::back_inserter(symbols));

    std::vector<DrawnSprite> drawn(symbols.size());
    std::vector<std::set<const Sheet*>> sources(symbols.size());
    ParallelFor(symbols.size(), [&](size_t i) {
      StandaloneSvg svg = ExpandSprite(*symbols[i], library);
      drawn[i] = Draw(*symbols[i], svg.text, cache_);
      sources[i] = std::move(svg.sources);
    });

    // Done on one thread, since symbols of a sheet share a record and AddSource fills the digest
    // map.
    for (size_t i = 0; i < symbols.size(); ++i) {
      SheetRecord& record = records[symbols[i]->owner->path];
      record.sprites.push_back(drawn[i]);
      for (const Sheet* source : sources[i]) AddSource(record, *source);
    }
    // Covers sheets without sprites too, so they also get a record. It is written after the
    // sheet's sprites are in the cache, so a failure before this point leaves no record and the
    // sheet is redrawn.
    for (const auto& path : changed) {
      AddSource(records[path], library.Open(path));
      WriteFile(RecordPath(path), json(records[path]).dump());
    }
  }

  void AddSource(SheetRecord& record, const Sheet& source) {
    const auto add = [&](const fs::path& path) {
      record.sources[path.lexically_relative(assets_)] = DigestOf(path);
    };
    add(source.path);
    for (const Sheet* other : source.templateSources) add(other->path);
  }

  fs::path assets_;
  const Cache& cache_;
  std::vector<fs::path> sheets_;
  std::string partsDigest_;
  std::map<fs::path, std::string> digests_;
};

}  // namespace

std::vector<DrawnSprite> DrawSprites(const fs::path& assets, const Cache& cache) {
  return Drawer(assets, cache).DrawAll();
}

// Relies on Draw having stored the PNG under this key; nothing is rendered again here.
Image ReadTexels(const DrawnSprite& drawn, const Cache& cache) {
  return ReadPng(cache.PathOf("sprites", drawn.key));
}

}  // namespace orv::baker
