#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "core/audio/play_sam.h"
#include "core/events/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"

namespace orv {

// The game's audio: one looping tune that cross-fades into the next, and a small pool of effects.
class Sound : public Singleton<Sound> {
 public:
  static constexpr char kClassName[] = "Sound";
  static constexpr int sfxPoolSize = 5;

  void OnAttach() override;

  // Does nothing when that is the tune last asked for. The change follows once the clip has loaded.
  AudioSource& PlayBgMusic(std::string_view audioName);
  void StopBgMusic();
  // For a moment of quiet while something else has the stage.
  void FadeMusic(bool isFadeIn);

  // Null when every source is busy: the effect is then dropped.
  AudioSource* PlaySfx(std::string_view audioName, bool tunePitch = false);
  void PlaySfx(std::string_view audioName, float pitchChanged);
  void ClearBuffer() { loadedSFX.clear(); }

  float CurrentMusicSourceVolume() const { return m_bgMusic.Volume(); }
  float MusicVolume() const { return musicVolume; }
  void SetMusicVolume(float volume);
  float SFXVolume() const { return soundVolume; }
  // From the next effect on.
  void SetSFXVolume(float volume) { soundVolume = volume; }

  void SetNormalMute(bool mute);
  void SetAdMute(bool mute);
  bool IsMuted() const { return isMute || isAdMute; }

 private:
  std::string LastAskedMusic() const;
  void ChangeMusic(const AudioClip* clip);
  void StartMusic(const AudioClip& clip);
  Tween Fade(bool isFadeIn, float duration);
  void KillFades();
  AudioSource* PlayEffect(std::string_view audioName, float pitch);
  void ApplyVolumes();
  float MusicTarget() const { return IsMuted() ? 0 : musicVolume; }
  float EffectTarget() const { return IsMuted() ? 0 : soundVolume; }

  AudioSource m_bgMusic{AudioSource::Kind::Music};
  std::array<AudioSource, sfxPoolSize> m_effectSounds;
  float soundVolume = 1;
  float musicVolume = 1;
  bool isAdMute = false;
  bool isMute = false;
  std::map<std::string, const AudioClip*, std::less<>> loadedSFX;  // null for a name that was not found

  std::weak_ptr<std::string> loading_;   // the newest load's name, which ends with the load
  const AudioClip* incoming_ = nullptr;  // waits for the present tune to fade out
  Tween changeFade_;
  Tween stageFade_;
};

}  // namespace orv
