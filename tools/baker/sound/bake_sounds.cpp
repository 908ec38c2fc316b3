/*
 * Turns each tune and recipe into a Clip whose render function is called later, on a worker
 * thread, with a Studio of its own. BakeClip files the Ogg and its length under one key, places
 * the Ogg in the data folder and hands the length back. The lengths are written and stale files
 * removed only after all clips are done; a failed clip makes ParallelFor throw, so neither happens
 * then.
 */
#include "baker/sound/bake_sounds.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "baker/sound/midi_length.h"
#include "baker/sound/recipe.h"
#include "baker/sound/studio.h"

namespace orv::baker {
namespace {

// Levels, in decibels below full scale. A tune is measured whole, an effect at its loudest moment.
constexpr double kTuneLevel = -23;
constexpr double kEffectLevel = -16;
constexpr double kCeiling = -2;  // Ogg overshoots a little
constexpr double kMomentSeconds = 0.08;

struct Clip {
  std::string name;
  std::string source;
  std::function<Audio(Studio&)> render;
};

// Gives a failure of the sound programs its place in the sources.
Audio At(const std::string& where, const std::function<Audio()>& render) {
  try {
    return render();
  } catch (const std::exception& error) {
    throw BakeError(where, error.what());
  }
}

// The smaller gain wins, which keeps the peak under the ceiling. An effect with a loudest RMS of
// 0.1 and a peak of 0.9 would need a gain of 1.58 to reach -16 dB, but the ceiling allows only
// 0.88. Silent audio must not get here, as both gains divide by its level.
void Level(Audio& audio, double decibels, double seconds) {
  audio.Amplify(
      std::min(FromDecibels(decibels) / audio.LoudestRms(seconds), FromDecibels(kCeiling) / audio.Peak()));
}

Audio RenderTune(const std::string& score, Studio& studio) {
  const std::string midi = studio.CompileScore(score);
  Audio audio = studio.Perform(midi);
  // Folding adds the tail to the start and can raise the peak, so it has to come before levelling.
  audio.FoldIntoLoop(MidiSeconds(midi));
  Level(audio, kTuneLevel, audio.Seconds());
  return audio;
}

Audio RenderLayer(const Layer& layer, Studio& studio) {
  Audio audio = layer.score.empty()
                    ? studio.Synthesize(layer.effects)
                    : studio.Process(studio.Perform(studio.CompileScore(layer.score)), layer.effects);
  // Measured after the effects, so the peak ends at the stated level whatever they did: -6 gives
  // about 0.5.
  audio.Amplify(FromDecibels(layer.decibels) / audio.Peak());
  return audio;
}

Audio RenderEffect(const Recipe& recipe, Studio& studio) {
  if (recipe.layers.empty()) throw BakeError(recipe.where, "the clip has no layers");
  Audio mix;
  for (const Layer& layer : recipe.layers) {
    mix.Mix(At(layer.where, [&] { return RenderLayer(layer, studio); }), layer.start);
  }
  mix.TrimTail();
  Level(mix, kEffectLevel, kMomentSeconds);
  return mix;
}

std::vector<Clip> FindClips(const fs::path& assets) {
  std::vector<Clip> clips;
  UniqueNames names;
  for (const auto& path : FindFiles(assets / "music", ".abc")) {
    const std::string score = ReadFile(path);
    // The render functions outlive this loop, so they hold copies of the score and the path.
    clips.push_back({"Music/" + path.stem().string(), score,
                     [=](Studio& studio) { return At(path, [&] { return RenderTune(score, studio); }); }});
    names.Claim(clips.back().name, path);
  }
  for (const auto& path : FindFiles(assets / "sound", ".sfx")) {
    for (const Recipe& recipe : ReadRecipes(path)) {
      clips.push_back({"Sound/" + recipe.name, recipe.text,
                       [=](Studio& studio) { return RenderEffect(recipe, studio); }});
      names.Claim(clips.back().name, recipe.where);
    }
  }
  return clips;
}

// Returns the clip's length in seconds.
double BakeClip(const Clip& clip, const fs::path& soundFont, const Cache& cache, DataFolder& data) {
  const std::string key = Digest(soundFont.string() + clip.source);
  const fs::path length = cache.Get("lengths", key, [&] {
    Studio studio(soundFont);
    const Audio audio = clip.render(studio);
    // Written before the length is returned, so a clip that fails to render or encode yields no
    // length.
    WriteFile(cache.PathOf("clips", key), studio.EncodeOgg(audio));
    return std::to_string(audio.Seconds());
  });
  data.Place(clip.name + ".ogg", cache.PathOf("clips", key));
  return std::stod(ReadFile(length));
}

}  // namespace

void BakeSounds(const fs::path& assets, const fs::path& soundFont, const Cache& cache, DataFolder& data) {
  const auto clips = FindClips(assets);
  std::vector<double> seconds(clips.size());
  // Each job writes only its own element, so the vector needs no lock.
  ParallelFor(clips.size(), [&](size_t i) { seconds[i] = BakeClip(clips[i], soundFont, cache, data); });

  auto lengths = nlohmann::json::object();
  for (size_t i = 0; i < clips.size(); ++i) lengths[clips[i].name] = seconds[i];
  data.Write("sounds.json", lengths.dump());
  data.RemoveStale("Music");
  data.RemoveStale("Sound");
}

}  // namespace orv::baker
