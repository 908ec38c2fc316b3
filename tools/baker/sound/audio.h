// Sound in memory, and the mixing and mastering done on it.
#pragma once

#include <cstddef>
#include <vector>

namespace orv::baker {

inline constexpr int kSampleRate = 44100;

struct Audio {
  int channels = 1;
  std::vector<float> samples;  // interleaved

  size_t SamplesIn(double seconds) const;
  double Seconds() const;
  float Peak() const;
  // The root mean square of the loudest stretch of that length.
  double LoudestRms(double seconds) const;

  void Amplify(double factor);
  void Mix(const Audio& other, double atSeconds);
  // Cuts the inaudible end off, and fades what is left so that it cannot click.
  void TrimTail();
  // Cuts to that length and lays what rang on over the start, as it would sound when the tune repeats.
  void FoldIntoLoop(double seconds);
};

double FromDecibels(double decibels);

}  // namespace orv::baker
