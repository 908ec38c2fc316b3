/*
 * Plays music and effects against simulated time and checks clips, volumes and the reuse of
 * sources. The fixture starts tune "a" and lets one frame pass so that its load completes, hence
 * tests begin with music at full volume. Fading out and fading in take about two seconds each,
 * which the waits below rely on.
 */
#include "core/audio/sound.h"

#include "core/config/tables.h"
#include "tests/engine/stage.h"
#include "tests/support/log_capture.h"

namespace orv {
namespace {

class Audio : public Stage {
 protected:
  Audio() {
    // Sixty seconds outlast the tests, so these clips do not end by themselves; the short one
    // exists to end early.
    for (const char* name : {"Music/a", "Music/b", "Sound/long"}) AddClip(name, 60);
    AddClip("Sound/short", 0.1f);
    Run(kFrame);
  }

  LogCapture log;
  Sound& sound = Sound::Instance();
  // This runs before the constructor body adds the clips. It works because the load is answered in
  // a later frame, by which time the clip is there.
  AudioSource& music = sound.PlayBgMusic("a");
};

TEST_F(Audio, OneTuneFadesOutAndTheNextIn) {
  EXPECT_EQ(music.Volume(), 1);
  sound.PlayBgMusic("b");
  Run(1.9f);
  // Asking again for the tune that is already on its way must not restart the fade. It is nearly
  // silent at 1.9 s and done by 4.2 s in total.
  sound.PlayBgMusic("b");
  EXPECT_EQ(music.clip->name, "Music/a");
  EXPECT_LT(music.Volume(), 0.1f);
  Run(2.3f);
  EXPECT_EQ(music.clip->name, "Music/b");
  EXPECT_EQ(music.Volume(), 1);
}

TEST_F(Audio, TheTuneLastAskedForWins) {
  // The change of mind comes once before the fade has moved and once halfway through it.
  for (const float pause : {0.0f, 1.0f}) {
    sound.PlayBgMusic("b");
    Run(pause);
    sound.PlayBgMusic("a");
    Run(5);
    EXPECT_EQ(music.clip->name, "Music/a") << pause;
    EXPECT_EQ(music.Volume(), 1);
  }
  sound.PlayBgMusic("absent");
  Run(5);
  EXPECT_EQ(music.clip->name, "Music/a");
  EXPECT_EQ(log.Count("没找到音乐！"), 1);
}

TEST_F(Audio, AFadeNeverGoesAboveThePresentTarget) {
  sound.PlayBgMusic("b");
  Run(2.5f);
  // At 2.5 s the new tune is still fading in, and the running fade must not lift the volume above
  // the mute.
  sound.SetAdMute(true);
  Run(0.5f);
  EXPECT_EQ(music.Volume(), 0);
  sound.SetAdMute(false);
  Run(2);
  EXPECT_EQ(music.Volume(), 1);

  sound.FadeMusic(false);
  Run(0.1f);
  // Now the target drops to 0 during a fade, with the same demand.
  sound.SetMusicVolume(0);
  Run(0.1f);
  EXPECT_EQ(music.Volume(), 0);
}

TEST_F(Audio, TheAdvertisementMuteDoesNotUndoTheNormalOne) {
  AudioSource* effect = sound.PlaySfx("long");
  sound.SetSFXVolume(0.5f);
  // An effect that is already playing keeps its volume; the new 0.5 reaches it when the mute is
  // lifted below.
  EXPECT_EQ(effect->Volume(), 1);
  sound.SetNormalMute(true);
  sound.SetAdMute(true);
  sound.SetAdMute(false);
  // Volumes are not negative, so a sum of 0 means that the music, the old effect and one started
  // during the mute are all silent.
  EXPECT_EQ(music.Volume() + effect->Volume() + sound.PlaySfx("long")->Volume(), 0);
  sound.SetNormalMute(false);
  EXPECT_EQ(effect->Volume(), 0.5f);
}

TEST_F(Audio, EffectsTakeTheLastIdleSourceOrAreDropped) {
  std::vector<AudioSource*> used;
  for (const char* name : {"long", "short", "long", "short", "long"}) used.push_back(sound.PlaySfx(name));
  EXPECT_EQ(sound.PlaySfx("long"), nullptr);
  Run(0.2f);
  // Both short effects have ended by now. The one started second sits later among the sources than
  // the one started fourth, so it is taken first.
  EXPECT_EQ(sound.PlaySfx("long"), used[1]);
  sound.PlaySfx("absent");
  sound.PlaySfx("absent");
  EXPECT_EQ(log.Count("Sound/absent是无效路径"), 1);
}

TEST_F(Audio, TheSoundTableSaysWhatPlays) {
  for (const int type : {1, 2, 3}) {
    // Type 1 plays as music on the shared source and type 2 as an effect. Type 3 has a row but
    // plays nothing, while id 4 has no row and is the one that gets logged.
    SAMInfo row{.id = type};
    row.type = type;
    row.name = type == 1 ? "b" : "short";
    Service<Tables>().Add(row);
  }
  EXPECT_EQ(FunctionScript::PlaySAM(1), &music);
  EXPECT_EQ(FunctionScript::PlaySAM(2)->clip->name, "Sound/short");
  EXPECT_EQ(FunctionScript::PlaySAM(3), nullptr);
  EXPECT_EQ(FunctionScript::PlaySAM(4), nullptr);
  EXPECT_EQ(log.Count("音乐音效表里没有id"), 1);
}

}  // namespace
}  // namespace orv
