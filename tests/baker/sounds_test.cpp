/*
 * Decodes sound clips with sox and measures their length, loudness and edges. The Sounds tests
 * bake tiny tunes and recipes in a scratch folder and check the result or the error message. The
 * ShippedSounds tests bake nothing and hold the clips in the data folder to common limits. Both go
 * through Decode, which returns interleaved samples, and most levels are compared in decibels.
 */
#include <cmath>
#include <cstring>
#include <set>

#include "baker/sound/audio.h"
#include "tests/baker/workshop.h"

namespace orv::baker {
namespace {

using Sounds = Workshop;

// The channel count must be the clip's own, as sox is not asked to convert. Its messages are
// turned off because RunCommand joins error text to the output, where it would be read as samples.
Audio Decode(const fs::path& clip, int channels) {
  const std::string bytes = RunCommand("sox -V0" + Quoted(clip) + " -t f32 -").output;
  Audio audio{channels, std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(audio.samples.data(), bytes.data(), bytes.size());
  return audio;
}

Audio Excerpt(const Audio& audio, double from, double to) {
  const auto start = audio.samples.begin();
  return {audio.channels, {start + audio.SamplesIn(from), start + audio.SamplesIn(to)}};
}

// Full scale, 1, gives 0, a tenth of it gives -20, and silence gives minus infinity.
double Decibels(double level) {
  return 20 * std::log10(level);
}

TEST_F(Sounds, ATuneEndsWithItsLastBarAndRingsOnIntoItsFirst) {
  // At 120 beats a minute a bar of three lasts 1.5 seconds, so two bars make 3. The first bar is
  // all rests and the one note sounds from 2.0 to 2.5, so what is heard at the start can only be
  // its ringing carried over.
  Write("music/tune.abc", "X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\nz3 | z c z |\n");
  Bake();
  EXPECT_EQ(ReadJson(data / "sounds.json")["Music/tune"], 3);
  const Audio tune = Decode(data / "Music/tune.ogg", 2);
  EXPECT_DOUBLE_EQ(tune.Seconds(), 3);
  EXPECT_NEAR(Decibels(Excerpt(tune, 0, 0.1).Peak()), Decibels(Excerpt(tune, 2.9, 3).Peak()), 6);
}

TEST_F(Sounds, FaultsNameTheirFileAndLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"clip a\n0 0 play kazoo 50 c", "bad.sfx:2: unknown instrument 'kazoo'"},
      {"clip a\nsoon 0 synth 1 sine 440", "bad.sfx:2: 'soon' is not a number"},
      {"clip a\n0 0 synth 1 sine 440 then vol 0", "bad.sfx:2: the sound is silent"},
      {"clip a\n0 0 synth 1 sine 440 ; touch " + (root / "ran").string(), "bad.sfx:2: sox failed"},
      {"clip a\nclip a", "bad.sfx:2: 'Sound/a' is already defined"},
      {"clip a", "bad.sfx:1: the clip has no layers"},
  };
  for (const auto& [recipe, message] : cases) {
    Write("sound/bad.sfx", recipe);
    EXPECT_THAT(TryBake().output, testing::HasSubstr(message));
  }
  // This file would exist if a shell had run the end of the recipe with "; touch" in it.
  EXPECT_FALSE(fs::exists(root / "ran"));
  Write("music/short.abc", "X:1\nM:4/4\nL:1/4\nK:C\nc4 | c3 | c4 |\n");
  EXPECT_THAT(TryBake().output, testing::HasSubstr("short.abc: Warning in line-char 5"));
}

TEST(ShippedSounds, EffectsAreDistinctEvenAndEndQuietly) {
  const auto clips = FindFiles(ORVESSA_DATA_DIR "/Sound", ".ogg");
  ASSERT_FALSE(clips.empty());
  std::set<std::vector<float>> heard;
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip);
    const Audio effect = Decode(clip, 1);
    EXPECT_LT(Decibels(effect.Peak()), -1);
    EXPECT_NEAR(Decibels(effect.LoudestRms(0.08)), -16, 1.5);
    EXPECT_LT(std::abs(effect.samples.back()), 0.01);
    // The set compares whole clips, so an insertion fails if two files decode to the same samples.
    EXPECT_TRUE(heard.insert(effect.samples).second);
  }
}

TEST(ShippedSounds, TunesAreLongEvenAndLoopWithoutAGapOrClick) {
  const auto clips = FindFiles(ORVESSA_DATA_DIR "/Music", ".ogg");
  ASSERT_FALSE(clips.empty());
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip);
    const Audio tune = Decode(clip, 2);
    const double end = tune.Seconds();
    EXPECT_GE(end, 40);
    EXPECT_LT(Decibels(tune.Peak()), -1);
    EXPECT_NEAR(Decibels(tune.LoudestRms(end)), -23, 1);
    // A tune may not fade out before its end, or each round would leave a gap.
    EXPECT_GT(Decibels(Excerpt(tune, end - 0.2, end).Peak()), -50);
    // Stereo samples alternate, so the last one and samples[1] belong to the same channel. A
    // larger step between them would click at the loop.
    EXPECT_NEAR(tune.samples.back(), tune.samples[1], 0.02);
  }
}

}  // namespace
}  // namespace orv::baker
