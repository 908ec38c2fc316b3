/*
 * Plays clips through SDL_mixer. SoundDevice loads and caches effect samples by clip name, while
 * music is opened anew for each play. Each sound becomes a voice that stops it when destroyed.
 * Effect voices share a set of busy channels with the device, and music voices share a pointer to
 * the one that is current, so both kinds refer back into the device.
 */
#include <SDL_mixer.h>

#include <bitset>
#include <map>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/platform/folders.h"
#include "engine/platform/sdl.h"

namespace orv {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;

using Samples = std::shared_ptr<Mix_Chunk>;
using BusyChannels = std::bitset<kChannelCount>;

int MixerVolume(float volume) {
  // Volume 0.5 becomes 64 of the mixer's 128.
  return RoundToInt(volume * MIX_MAX_VOLUME);
}

std::string FileOf(const AudioClip& clip) {
  return PackagedPath(clip.name + ".ogg");
}

// The mixer has no pitch: the samples are converted as if they had been recorded at another rate.
Samples Pitched(const Samples& samples, float pitch) {
  // At pitch 2 the samples are declared as 88200 Hz, so converting them to 44100 Hz leaves half as
  // many: half as long and an octave higher.
  const SdlPtr<SDL_AudioStream> stream(SDL_NewAudioStream(
      AUDIO_S16SYS, kStereo, RoundToInt(kSampleRate * pitch), AUDIO_S16SYS, kStereo, kSampleRate));
  if (!stream || SDL_AudioStreamPut(stream.get(), samples->abuf, static_cast<int>(samples->alen)) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    // When the conversion fails, the effect sounds at its normal pitch instead of not at all.
    return samples;
  }
  auto bytes = std::make_shared<std::vector<Uint8>>(SDL_AudioStreamAvailable(stream.get()));
  SDL_AudioStreamGet(stream.get(), bytes->data(), static_cast<int>(bytes->size()));
  // The chunk only points at the bytes and does not own them, so the deleter holds the vector to
  // keep them alive until the chunk is freed.
  return {Mix_QuickLoad_RAW(bytes->data(), bytes->size()),
          [bytes](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); }};
}

// Holds its channel even after the sound has ended, so that it never controls another's.
class EffectVoice : public Voice {
 public:
  EffectVoice(Samples samples, BusyChannels& busy, int channel, float volume)
      : samples_(std::move(samples)), busy_(busy), channel_(channel) {
    busy_.set(channel_);
    Mix_Volume(channel_, MixerVolume(volume));
    // The volume is set first because a channel keeps the volume of its last sound. The 0 means no
    // repeats.
    Mix_PlayChannel(channel_, samples_.get(), 0);
  }
  ~EffectVoice() override {
    // The channel is silenced before its bit is cleared and before the samples are let go.
    Mix_HaltChannel(channel_);
    busy_.reset(channel_);
  }

  void SetVolume(float volume) override { Mix_Volume(channel_, MixerVolume(volume)); }
  bool Playing() const override { return Mix_Playing(channel_) != 0; }

 private:
  Samples samples_;
  BusyChannels& busy_;
  int channel_;
};

class MusicVoice : public Voice {
 public:
  MusicVoice(Mix_Music& music, const Voice*& current, float volume) : music_(music), current_(current) {
    constexpr int kForever = -1;
    // Taking over `current_` makes the previous music voice report that it has ended, even though
    // its object still exists.
    current_ = this;
    Mix_HaltMusic();
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(&music_, kForever);
  }
  ~MusicVoice() override {
    Mix_FreeMusic(&music_);
    // A voice that was already replaced must leave the pointer of its successor alone.
    if (current_ == this) current_ = nullptr;
  }

  void SetVolume(float volume) override {
    // The mixer has one volume for all music, so a replaced voice must not change what its
    // successor sounds like.
    if (Playing()) Mix_VolumeMusic(MixerVolume(volume));
  }
  bool Playing() const override { return current_ == this; }

 private:
  Mix_Music& music_;
  const Voice*& current_;
};

class SoundDevice : public AudioOutput {
 public:
  SoundDevice() {
    // The `audio_` member has already started the SDL subsystem when this body runs, and it shuts
    // down only after the destructor body has closed the mixer.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
      throw SdlError("open a sound device");
    }
    Mix_AllocateChannels(kChannelCount);
  }
  ~SoundDevice() override {
    // Chunks have to be freed while the mixer is still open; left to the member's own destruction,
    // they would go after Mix_CloseAudio.
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  std::unique_ptr<Voice> PlayMusic(const AudioClip& clip, float volume) override {
    Mix_Music* music = Mix_LoadMUS(FileOf(clip).c_str());
    if (music) return std::make_unique<MusicVoice>(*music, music_, volume);
    LogError(SdlError("load " + FileOf(clip)).what());
    return nullptr;
  }

  std::unique_ptr<Voice> PlayEffect(const AudioClip& clip, float volume, float pitch) override {
    const Samples& samples = Load(clip);
    // A voice holds its channel until it is destroyed, so 32 effect voices that are kept, even
    // finished ones, block further effects.
    if (!samples || busy_.all()) return nullptr;
    int channel = 0;
    while (busy_[channel]) ++channel;
    // Normal pitch shares the cached samples; another pitch converts a fresh copy for each play.
    return std::make_unique<EffectVoice>(pitch == 1 ? samples : Pitched(samples, pitch), busy_, channel,
                                         volume);
  }

  void SetPaused(bool paused) override {
    constexpr int kAllChannels = -1;
    (paused ? Mix_Pause : Mix_Resume)(kAllChannels);
    (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
  }

  // Only the cache's references go: a voice shares ownership of its samples and keeps sounding.
  // Clips that failed to load are forgotten too, so their next play tries the file again.
  void ReleaseIdleClips() override { effects_.clear(); }

 private:
  const Samples& Load(const AudioClip& clip) {
    // A failed load stays in the map as null, so the error is logged once and not at each play.
    const auto [entry, isNew] = effects_.try_emplace(clip.name);
    if (isNew) {
      entry->second = Samples(Mix_LoadWAV(FileOf(clip).c_str()), Mix_FreeChunk);
      if (!entry->second) LogError(SdlError("load " + FileOf(clip)).what());
    }
    return entry->second;
  }

  SdlSubsystem audio_{SDL_INIT_AUDIO, "open a sound device"};
  std::map<std::string, Samples> effects_;
  BusyChannels busy_;
  const Voice* music_ = nullptr;
};

}  // namespace

std::shared_ptr<AudioOutput> OpenSoundDevice() {
  try {
    return std::make_shared<SoundDevice>();
  } catch (const SdlError& error) {
    Log(std::string(error.what()) + "; playing without sound");
    return nullptr;
  }
}

}  // namespace orv
