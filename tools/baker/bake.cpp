/*
 * Runs one bake from start to end. A single cache and a single data folder are handed to each step
 * in turn: font, puppets, sounds, pictures. Puppets are parsed and written out again as compact
 * JSON, while the font goes through the cache. An exception from a step ends the bake before the
 * later ones run.
 */
#include "baker/bake.h"

#include <nlohmann/json.hpp>

#include "baker/pictures/bake_pictures.h"
#include "baker/sound/bake_sounds.h"

namespace orv::baker {
namespace {

void CopyPuppets(const fs::path& folder, DataFolder& data) {
  for (const auto& path : FindFiles(folder, ".json")) {
    const std::string text = ReadFile(path);
    try {
      data.Write("puppets" / path.filename(), nlohmann::json::parse(text).dump());
    } catch (const nlohmann::json::parse_error& error) {
      // The parser counts the bytes it has read, which is one more than the offset that LineAt
      // gets.
      throw BakeError(Place(path, LineAt(text, error.byte - 1)), error.what());
    }
  }
  data.RemoveStale("puppets");
}

void CopyFont(const fs::path& font, const Cache& cache, DataFolder& data) {
  const auto changed = fs::last_write_time(font).time_since_epoch().count();
  // The key uses the path and the modification time, not the contents, so an unchanged font is not
  // even read.
  const std::string key = Digest(font.string() + std::to_string(changed));
  data.Place("fonts" / font.filename(), cache.Get("fonts", key, [&] { return ReadFile(font); }));
}

}  // namespace

void Bake(const BakeOptions& options) {
  const Cache cache(options.cache);
  DataFolder data(options.data);
  if (!options.font.empty()) CopyFont(options.font, cache, data);
  CopyPuppets(options.assets / "puppets", data);
  BakeSounds(options.assets, options.soundFont, cache, data);
  BakePictures(options.assets, cache, data);
}

}  // namespace orv::baker
