/*
 * Measures, scales, mixes and trims interleaved samples in place. Times in seconds go through
 * SamplesIn, which rounds to whole frames before it multiplies by the channels: 0.08 s of stereo
 * is 3528 frames, or 7056 samples. An offset made this way keeps the channels lined up.
 */
#include "baker/sound/audio.h"

#include <algorithm>
#include <cmath>

namespace orv::baker {
namespace {

constexpr double kInaudible = -42;  // decibels below the peak
constexpr double kFadeShare = 0.1;

}  // namespace

size_t Audio::SamplesIn(double seconds) const {
  return std::lround(seconds * kSampleRate) * channels;
}

double Audio::Seconds() const {
  return static_cast<double>(samples.size()) / channels / kSampleRate;
}

float Audio::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

double Audio::LoudestRms(double seconds) const {
  const size_t window = SamplesIn(seconds);
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // The sum slides along, gaining one square and dropping the one that left the window. Audio
    // shorter than the window is still divided by the full window, so it reads as quieter.
    sum += samples[i] * samples[i];
    if (i >= window) sum -= samples[i - window] * samples[i - window];
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / window);
}

void Audio::Amplify(double factor) {
  for (float& sample : samples) sample *= factor;
}

void Audio::Mix(const Audio& other, double atSeconds) {
  const size_t start = SamplesIn(atSeconds);
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i];
}

void Audio::TrimTail() {
  const double floor = Peak() * FromDecibels(kInaudible);
  while (!samples.empty() && std::abs(samples.back()) <= floor) samples.pop_back();
  const size_t fade = SamplesIn(Seconds() * kFadeShare);
  // Counts back from the end, so the final sample is multiplied by 0.
  for (size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Audio::FoldIntoLoop(double seconds) {
  const size_t length = SamplesIn(seconds);
  // The length is a multiple of the channels, so each sample stays on its own channel. With a
  // length of 10, samples 10 to 12 are added to 0 to 2.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

double FromDecibels(double decibels) {
  return std::pow(10, decibels / 20);
}

}  // namespace orv::baker
