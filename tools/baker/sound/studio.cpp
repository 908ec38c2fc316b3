/*
 * Each step writes its input to the scratch folder, runs one program there and reads back what it
 * produced. The file names are fixed and used again by later steps, so a Studio can do only one
 * thing at a time. Audio passes as headerless 32-bit floats, so the rate and channels have to be
 * given on the command line and must agree with what ReadResult is told.
 */
#include "baker/sound/studio.h"

#include <glib.h>

#include <cstring>

namespace orv::baker {
namespace {

constexpr const char* kResult = "result.f32";
constexpr const char* kOggQuality = "4";

std::string Take(gchar* text) {
  std::string copy = text ? text : "";
  g_free(text);
  return copy;
}

}  // namespace

Studio::Studio(fs::path soundFont)
    : soundFont_(std::move(soundFont)), folder_(Take(g_dir_make_tmp("orvessa-bake-XXXXXX", nullptr))) {
  if (folder_.empty()) throw BakeError(g_get_tmp_dir(), "cannot be written");
}

Studio::~Studio() {
  std::error_code ignored;
  // The error_code form reports a failed removal instead of throwing, which in a destructor would
  // end the program.
  fs::remove_all(folder_, ignored);
}

std::string Studio::CompileScore(std::string_view abc) {
  WriteFile(folder_ / "score.abc", abc);
  // It succeeds whatever it finds, and a bar of the wrong length is only a warning.
  const std::string said = Run({"abc2midi", "score.abc", "-o", "score.mid"});
  // npos is the largest size_t, so min gives the earlier of the two finds, or npos if there is
  // neither.
  const size_t complaint = std::min(said.find("Error"), said.find("Warning"));
  if (complaint != said.npos) throw std::runtime_error(said.substr(complaint));
  return ReadFile(folder_ / "score.mid");
}

Audio Studio::Perform(std::string_view midi) {
  WriteFile(folder_ / "score.mid", midi);
  // The program runs inside the scratch folder, where a relative sound font path would no longer
  // lead to the font.
  Run({"fluidsynth", "-niq", "-r", std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", kResult,
       fs::absolute(soundFont_), "score.mid"});
  return ReadResult(2);
}

Audio Studio::Synthesize(const std::vector<std::string>& effects) {
  // -R fixes sox's random seed, so noise comes out the same on each run. With -n there is no input
  // to read, so the effects have to begin with synth.
  return SoxToMono({"sox", "-R", "-r", std::to_string(kSampleRate), "-c", "1", "-n"}, effects);
}

Audio Studio::Process(const Audio& audio, const std::vector<std::string>& effects) {
  std::vector<std::string> chain = {"channels", "1"};
  chain.insert(chain.end(), effects.begin(), effects.end());
  return SoxToMono(SoxReading(audio), chain);
}

std::string Studio::EncodeOgg(const Audio& audio) {
  auto arguments = SoxReading(audio);
  arguments.insert(arguments.end(), {"-C", kOggQuality, "--comment", "", "clip.ogg"});
  Run(arguments);
  return ReadFile(folder_ / "clip.ogg");
}

std::string Studio::Run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // argv points into these strings, so they must stay untouched until the program has ended.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  gchar *out = nullptr, *err = nullptr;
  int status = 0;
  if (!g_spawn_sync(folder_.c_str(), argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err,
                    &status, nullptr)) {
    throw std::runtime_error(arguments[0] + " cannot be started; is it installed?");
  }
  std::string said = Take(out) + Take(err);
  if (status != 0) throw std::runtime_error(arguments[0] + " failed: " + said);
  return said;
}

std::vector<std::string> Studio::SoxReading(const Audio& audio) {
  WriteFile(folder_ / "input.f32",
            {reinterpret_cast<const char*>(audio.samples.data()), audio.samples.size() * sizeof(float)});
  return {"sox", "-R", "-r", std::to_string(kSampleRate), "-c", std::to_string(audio.channels), "input.f32"};
}

Audio Studio::SoxToMono(std::vector<std::string> arguments, const std::vector<std::string>& effects) {
  // Options before the output name describe that file, and what follows the name is read as
  // effects, so the order matters.
  arguments.insert(arguments.end(), {"-r", std::to_string(kSampleRate), "-c", "1", kResult});
  arguments.insert(arguments.end(), effects.begin(), effects.end());
  Run(arguments);
  return ReadResult(1);
}

Audio Studio::ReadResult(int channels) {
  const std::string bytes = ReadFile(folder_ / kResult);
  Audio audio{channels, std::vector<float>(bytes.size() / sizeof(float))};
  std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
  // An empty result counts as silent too. Levels are later set by dividing by the peak, which must
  // not be zero.
  if (audio.Peak() == 0) throw std::runtime_error("the sound is silent");
  return audio;
}

}  // namespace orv::baker
