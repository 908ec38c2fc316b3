#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/ref.h"

namespace orv {

class Voice;

// Plays one clip at a time; a Ref to it is the handle of that sound. Without a sound device it is silent, and
// counts as playing for the length of the clip in unscaled time.
class AudioSource : public Object {
 public:
  // Music is streamed and loops, and only one source of it sounds at a time. An effect plays once.
  enum class Kind { Effect, Music };

  explicit AudioSource(Kind kind = Kind::Effect);
  ~AudioSource() override;

  // Starts `clip` from its beginning; without a clip it only stops.
  void Play();
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  // From 0 to 1; heard at once.
  void SetVolume(float volume);

  // Both are read by the next Play.
  const AudioClip* clip = nullptr;
  float pitch = 1;  // effects only; 2 is an octave higher and half as long

 private:
  Kind kind_;
  float volume_ = 1;
  double endTime_ = 0;
  std::unique_ptr<Voice> voice_;
};

// Frees the samples of effects that are not sounding; they load again when played.
void ReleaseIdleClips();

}  // namespace orv
