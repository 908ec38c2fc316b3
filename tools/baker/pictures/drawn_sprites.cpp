#include "baker/pictures/drawn_sprites.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "baker/pictures/standalone_svg.h"

namespace orv::baker {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rect, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sprite, name, atlas, box, slice, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DrawnSprite, sprite, ink, key, line)

namespace {

using nlohmann::json;

// What the cache remembers of a sheet.
struct SheetRecord {
  std::map<std::string, std::string> sources;  // digests, by path below the assets folder
  std::vector<DrawnSprite> sprites;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SheetRecord, sources, sprites)

DrawnSprite Draw(const Element& symbol, const std::string& svg, const Cache& cache) {
  const Sprite sprite = ReadSprite(symbol);
  const bool whole = !sprite.slice.empty();
  const std::string key = Digest(fmt::format("{} {} {} {}", sprite.width, sprite.height, whole, svg));
  const fs::path ink = cache.Get("ink", key, [&] {
    const Image image = RenderSvg(svg, sprite.width, sprite.height, symbol.Where());
    const Rect kept = whole ? Rect{0, 0, image.width, image.height} : image.InkBounds();
    WriteFile(cache.PathOf("sprites", key), EncodePng(image.Cropped(kept), Compression::Fast));
    return json(kept).dump();
  });
  return {sprite, json::parse(ReadFile(ink)), key, symbol.line};
}

class Drawer {
 public:
  Drawer(const fs::path& assets, const Cache& cache)
      : assets_(fs::absolute(assets).lexically_normal()), cache_(cache) {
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
    for (const auto& [path, record] : records) {
      for (const auto& drawn : record.sprites) {
        names.Claim(drawn.sprite.name, Place(path, drawn.line));
        all.push_back(drawn);
      }
    }
    return all;
  }

 private:
  const std::string& DigestOf(const fs::path& path) {
    std::string& digest = digests_[path];
    if (digest.empty() && fs::exists(path)) digest = Digest(ReadFile(path));
    return digest;
  }

  fs::path RecordPath(const fs::path& sheet) {
    return cache_.PathOf("sheets",
                         Digest(sheet.lexically_relative(assets_).string() + DigestOf(sheet) + partsDigest_));
  }

  std::optional<SheetRecord> Recall(const fs::path& sheet) {
    const fs::path path = RecordPath(sheet);
    if (!fs::exists(path)) return std::nullopt;
    const SheetRecord record = json::parse(ReadFile(path));
    for (const auto& [source, digest] : record.sources) {
      if (DigestOf(assets_ / source) != digest) return std::nullopt;
    }
    return record;
  }

  void Redraw(const std::vector<fs::path>& changed, std::map<fs::path, SheetRecord>& records) {
    Library library(assets_ / "parts");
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

    for (size_t i = 0; i < symbols.size(); ++i) {
      SheetRecord& record = records[symbols[i]->owner->path];
      record.sprites.push_back(drawn[i]);
      for (const Sheet* source : sources[i]) AddSource(record, *source);
    }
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

Image ReadTexels(const DrawnSprite& drawn, const Cache& cache) {
  return ReadPng(cache.PathOf("sprites", drawn.key));
}

}  // namespace orv::baker
