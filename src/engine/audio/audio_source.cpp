/*
 * Starts, stops and times one sound through the engine's AudioOutput, if it has one. Play sets an
 * end time and then asks for a voice; IsPlaying believes the voice when there is one and otherwise
 * compares the clock with the end time.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/base/math.h"
#include "engine/engine.h"

namespace orv {
namespace {

constexpr float kLowestPitch = 0.1f;
constexpr float kHighestPitch = 4;

}  // namespace

AudioSource::AudioSource(Kind kind) : kind_(kind) {}

AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  Stop();
  if (!clip) return;
  AudioOutput* output = Engine::Current().Find<AudioOutput>();
  if (kind_ == Kind::Music) {
    // Looping music has no end, so without a voice it counts as playing until Stop.
    endTime_ = std::numeric_limits<double>::infinity();
    if (output) voice_ = output->PlayMusic(*clip, volume_);
  } else {
    // The lower bound keeps the division below away from zero: pitch 0 becomes 0.1, and a 2 second
    // clip lasts 20 seconds.
    const float speed = std::clamp(pitch, kLowestPitch, kHighestPitch);
    endTime_ = Time().unscaledTime + clip->length / speed;
    if (output) voice_ = output->PlayEffect(*clip, volume_, speed);
  }
}

void AudioSource::Stop() {
  voice_.reset();
  endTime_ = 0;
}

bool AudioSource::IsPlaying() const {
  return voice_ ? voice_->Playing() : Time().unscaledTime < endTime_;
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (voice_) voice_->SetVolume(volume_);
}

void ReleaseIdleClips() {
  if (AudioOutput* output = Engine::Current().Find<AudioOutput>()) output->ReleaseIdleClips();
}

}  // namespace orv
