/*
 * Plays music through one source and effects through a pool. A music request leaves its mark in
 * three places in turn: loading_ while the clip loads, incoming_ while the old tune fades out, and
 * m_bgMusic.clip once it plays. LastAskedMusic reads them in that order, newest first. Volumes are
 * worked out from MusicTarget and EffectTarget, so a mute leaves the stored numbers alone.
 */
#include "core/audio/sound.h"

#include <algorithm>

#include "core/log.h"
#include "core/persistence/player_prefs_manager.h"
#include "core/resources/resource_manager.h"
#include "engine/base/dice.h"

namespace orv {
namespace {

constexpr float kChangeFadeSeconds = 2;
constexpr float kStageFadeSeconds = 0.5f;
constexpr float kPitchSpread = 0.1f;

}  // namespace

void Sound::OnAttach() {
  Singleton::OnAttach();
  musicVolume = PlayerPrefsManager::GetMusicVolume();
  soundVolume = PlayerPrefsManager::GetSFXVolume();
}

std::string Sound::LastAskedMusic() const {
  if (const auto name = loading_.lock()) return *name;
  const AudioClip* clip = incoming_ ? incoming_ : m_bgMusic.clip;
  // "Music/theme" gives "theme"; with no slash, npos + 1 wraps to 0 and the whole name stays.
  return clip ? clip->name.substr(clip->name.find('/') + 1) : "";
}

AudioSource& Sound::PlayBgMusic(std::string_view audioName) {
  if (audioName == LastAskedMusic()) return m_bgMusic;
  // The callback owns the name and loading_ merely watches it, so a load dropped without calling
  // back leaves no name behind.
  const auto request = std::make_shared<std::string>(audioName);
  loading_ = request;
  const auto onLoaded = [this, request](const AudioClip* clip) {
    // A later request, or a stop, has overtaken this one.
    if (loading_.lock() != request) return;
    loading_.reset();
    ChangeMusic(clip);
  };
  ResourceManager::LoadFromResourceAsync<AudioClip>(LoadedResourceType::Music, audioName,
                                                    WhileAlive(*this, onLoaded));
  return m_bgMusic;
}

// A missing clip leaves the present tune alone. A change to another tune takes 4 s: 2 to fade out,
// then 2 to fade in.
void Sound::ChangeMusic(const AudioClip* clip) {
  if (!clip) return LogWarning("没找到音乐！");
  KillFades();
  if (!m_bgMusic.IsPlaying()) {
    m_bgMusic.SetVolume(MusicTarget());
    StartMusic(*clip);
  } else if (clip == m_bgMusic.clip) {
    changeFade_ = Fade(true, kChangeFadeSeconds);  // asked back while it was fading out
  } else {
    incoming_ = clip;
    changeFade_ = Fade(false, kChangeFadeSeconds).OnComplete([this, clip] {
      KillFades();
      StartMusic(*clip);
      changeFade_ = Fade(true, kChangeFadeSeconds);
    });
  }
}

void Sound::StartMusic(const AudioClip& clip) {
  m_bgMusic.clip = &clip;
  m_bgMusic.Play();
}

void Sound::StopBgMusic() {
  KillFades();
  loading_.reset();
  m_bgMusic.Stop();
  // With the clip left in place, LastAskedMusic would still name it, and a new request for the
  // same tune would be ignored.
  m_bgMusic.clip = nullptr;
}

// While a tune waits in incoming_, the change's own fade must go on, since its completion is what
// starts that tune.
void Sound::FadeMusic(bool isFadeIn) {
  stageFade_.Kill();
  // A tune still fading in would swell again as soon as this shorter fade had ended.
  if (!incoming_) changeFade_.Kill();
  stageFade_ = Fade(isFadeIn, kStageFadeSeconds);
}

// The target is read at every step, so that a mute or a change of volume holds during a fade too.
Tween Sound::Fade(bool isFadeIn, float duration) {
  return tween::Value(*this, 0, 1, duration, [this, isFadeIn, from = m_bgMusic.Volume()](float progress) {
    // If the volume is cut from 0.6 to 0.2 halfway through a fade out, Lerp gives 0.3 and the cap
    // makes it 0.2.
    m_bgMusic.SetVolume(std::min(Lerp(from, isFadeIn ? MusicTarget() : 0, progress), MusicTarget()));
  });
}

void Sound::KillFades() {
  changeFade_.Kill();
  stageFade_.Kill();
  incoming_ = nullptr;
}

AudioSource* Sound::PlaySfx(std::string_view audioName, bool tunePitch) {
  return PlayEffect(audioName, tunePitch ? CosmeticRandom().Range(1 - kPitchSpread, 1 + kPitchSpread) : 1);
}

void Sound::PlaySfx(std::string_view audioName, float pitchChanged) {
  PlayEffect(audioName, 1 + pitchChanged);
}

AudioSource* Sound::PlayEffect(std::string_view audioName, float pitch) {
  // A name not found is kept as null, so it is not looked up again until ClearBuffer.
  auto cached = loadedSFX.find(audioName);
  if (cached == loadedSFX.end()) {
    const auto* clip = ResourceManager::LoadFromResource<AudioClip>(LoadedResourceType::SFX, audioName);
    cached = loadedSFX.emplace(audioName, clip).first;
  }
  const auto idle = std::find_if(m_effectSounds.rbegin(), m_effectSounds.rend(),
                                 [](const AudioSource& source) { return !source.IsPlaying(); });
  if (idle == m_effectSounds.rend()) return nullptr;
  idle->pitch = pitch;
  idle->clip = cached->second;
  // Set at each play, because SetSFXVolume changes the number and not the sources.
  idle->SetVolume(EffectTarget());
  idle->Play();
  return &*idle;
}

void Sound::SetMusicVolume(float volume) {
  musicVolume = volume;
  m_bgMusic.SetVolume(MusicTarget());
}

void Sound::SetNormalMute(bool mute) {
  isMute = mute;
  ApplyVolumes();
}

void Sound::SetAdMute(bool mute) {
  isAdMute = mute;
  ApplyVolumes();
}

void Sound::ApplyVolumes() {
  m_bgMusic.SetVolume(MusicTarget());
  for (AudioSource& source : m_effectSounds) source.SetVolume(EffectTarget());
}

}  // namespace orv
