// Runs the sound programs (abc2midi, fluidsynth, sox) for one clip, in a scratch folder of its own.
// No shell is involved: a recipe's words reach sox as they are.
#pragma once

#include "baker/sound/audio.h"
#include "baker/support.h"

namespace orv::baker {

class Studio {
 public:
  explicit Studio(fs::path soundFont);
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;
  ~Studio();

  // These throw std::runtime_error with what the program said.
  std::string CompileScore(std::string_view abc);
  Audio Perform(std::string_view midi);
  Audio Synthesize(const std::vector<std::string>& effects);
  // Mixes down to one channel, then applies sox effects.
  Audio Process(const Audio& audio, const std::vector<std::string>& effects);
  std::string EncodeOgg(const Audio& audio);

 private:
  std::string Run(std::vector<std::string> arguments);
  std::vector<std::string> SoxReading(const Audio& audio);
  Audio SoxToMono(std::vector<std::string> arguments, const std::vector<std::string>& effects);
  Audio ReadResult(int channels);

  fs::path soundFont_;
  fs::path folder_;
};

}  // namespace orv::baker
