#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace orv {

// A clip that is sounding. Dropping it silences it.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void SetVolume(float volume) = 0;
  virtual bool Playing() const = 0;
};

// Where sound goes. The engine has this service only when the machine has a sound device.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Both give null when the clip cannot be played. Music loops, and replaces the music before it.
  virtual std::unique_ptr<Voice> PlayMusic(const AudioClip& clip, float volume) = 0;
  virtual std::unique_ptr<Voice> PlayEffect(const AudioClip& clip, float volume, float pitch) = 0;
  virtual void SetPaused(bool paused) = 0;
  // Frees the samples of effects that are not sounding.
  virtual void ReleaseIdleClips() = 0;
};

// The machine's sound device, or null. It must outlive its voices.
std::shared_ptr<AudioOutput> OpenSoundDevice();

}  // namespace orv
