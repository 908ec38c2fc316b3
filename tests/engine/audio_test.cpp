/*
 * Checks when an AudioSource counts as playing, first with no sound device and then with one.
 * Without a device, the engine's steps and the clip's length decide; with one, the mixer does.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace orv {
namespace {

TEST(AudioSource, WithoutADeviceLastsItsLengthInUnscaledTime) {
  Engine engine;
  // Scaled time stands still, so sounds can end only by unscaled time.
  Time().scale = 0;
  AudioSource effect, high, music(AudioSource::Kind::Music);
  effect.Play();
  EXPECT_FALSE(effect.IsPlaying());
  // Double pitch halves the one second to 0.5, so this source is over after 0.75, while the effect
  // lasts until the second step reaches 1.25.
  high.pitch = 2;
  for (AudioSource* source : {&effect, &high, &music}) {
    source->clip = &AddClip("Sound/ding", 1);
    source->Play();
  }
  engine.Step(0.75f);
  EXPECT_TRUE(effect.IsPlaying());
  EXPECT_FALSE(high.IsPlaying());
  engine.Step(0.5f);
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_TRUE(music.IsPlaying());
  music.Stop();
  EXPECT_FALSE(music.IsPlaying());
}

// The real mixer, on SDL's device that plays into nothing.
TEST(AudioSource, OnADeviceFollowsTheSoundItself) {
  const TemporaryFolder folder;
  ASSERT_EQ(std::system(("sox -n '" + folder.Path() + "/ding.ogg' synth 0.05 sine 440").c_str()), 0);
  ReplaceFile(folder.Path() + "/sounds.json", R"({"ding": 0.05})");
  // Has to be set before the device is opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine engine;
  Service<Folders>().packaged = folder.Path();
  const auto device = OpenSoundDevice();
  ASSERT_TRUE(device);
  engine.Provide(device);

  AudioSource effect, first(AudioSource::Kind::Music), second(AudioSource::Kind::Music);
  effect.pitch = 1.1f;
  for (AudioSource* source : {&effect, &first, &second}) {
    source->clip = FindClip("ding");
    source->Play();
  }
  ReleaseIdleClips();
  // The second music source has taken over, and stopping the first must not silence it.
  EXPECT_FALSE(first.IsPlaying());
  first.Stop();
  // The engine's clock stands still, so only the mixer can end the effect.
  for (int i = 0; i < 3000 && effect.IsPlaying(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait above gives up after 3000 times 10 ms, or 30 seconds.
  EXPECT_FALSE(effect.IsPlaying());
  EXPECT_TRUE(second.IsPlaying());
}

}  // namespace
}  // namespace orv
