/*
 * Reads a recipe file line by line: a clip line opens a recipe, and each line after it adds a
 * layer. ReadLayer splits a layer at the word "then" and leaves either a score to be played or a
 * synth command at the head of the sox effects; an empty score is what later tells the two apart.
 * A malformed line throws with its place, so the caller gets the whole file's recipes or none.
 */
#include "baker/sound/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <span>
#include <sstream>

namespace orv::baker {
namespace {

using Words = std::span<const std::string>;

constexpr double kMillisecondsPerMinute = 60000;
constexpr const char* kHeadroom = "0.25";  // sox synthesizes at full scale, where any filter would clip

// General MIDI programs.
const std::map<std::string, int> kInstruments = {
    {"celesta", 8},    {"glockenspiel", 9}, {"musicbox", 10},  {"vibraphone", 11}, {"marimba", 12},
    {"xylophone", 13}, {"bells", 14},       {"pizzicato", 45}, {"harp", 46},       {"timpani", 47},
    {"strings", 48},   {"trumpet", 56},     {"trombone", 57},  {"brass", 61},      {"bassoon", 70},
    {"flute", 73},     {"calliope", 82},    {"kalimba", 108},  {"tinkle", 112},    {"steeldrum", 114},
    {"woodblock", 115}};

double Number(const std::string& word, const std::string& where) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The parse stops at the first character it cannot use. A std::string ends in a null, so
  // anything else there is left over, as in "12ms".
  if (error != std::errc() || *end) throw BakeError(where, "'" + word + "' is not a number");
  return number;
}

// INSTRUMENT MILLISECONDS NOTES...
std::string Score(Words words, const std::string& where) {
  if (words.size() < 3) throw BakeError(where, "play needs an instrument, a note length and notes");
  const auto program = kInstruments.find(words[0]);
  if (program == kInstruments.end() && words[0] != "drums") {
    throw BakeError(where, "unknown instrument '" + words[0] + "'");
  }
  // Drums are not in the table but are chosen by channel, 10 being General MIDI's percussion
  // channel. For any other word the check above has made sure that program was found.
  const std::string voice = words[0] == "drums" ? "channel 10" : fmt::format("program {}", program->second);
  const double milliseconds = Number(words[1], where);
  if (milliseconds < 1) throw BakeError(where, "the note length is in milliseconds");
  // A plain note is one quarter, so the tempo carries its length: 150 ms gives 60000 / 150 = 400
  // quarters a minute.
  return fmt::format(
      "X:1\nM:none\nL:1/4\nQ:1/4={:.0f}\nK:C\n%%propagate-accidentals not\n%%MIDI {}\n%%MIDI beat 100 100 "
      "100 1\n{}\n",
      kMillisecondsPerMinute / milliseconds, voice, fmt::join(words.subspan(2), " "));
}

// START DECIBELS (synth ARGUMENTS... | play SCORE...) [then EFFECTS...]
Layer ReadLayer(Words words, const std::string& where) {
  if (words.size() < 4 || (words[2] != "synth" && words[2] != "play")) {
    throw BakeError(where, "expected a start, a level, and 'synth ...' or 'play ...'");
  }
  Layer layer{.where = where, .start = Number(words[0], where), .decibels = Number(words[1], where)};
  if (layer.start < 0) throw BakeError(where, "a layer cannot start before its clip");
  const auto then = std::find(words.begin() + 3, words.end(), "then");
  if (words[2] == "play") {
    layer.score = Score({words.begin() + 3, then}, where);
  } else {
    // The word synth is kept, as it is itself a sox effect. "synth 0.2 sine 440 then reverb"
    // becomes "synth 0.2 sine 440 vol 0.25 reverb", so the volume drops before the later effects
    // run.
    layer.effects.assign(words.begin() + 2, then);
    layer.effects.insert(layer.effects.end(), {"vol", kHeadroom});
  }
  if (then != words.end()) layer.effects.insert(layer.effects.end(), then + 1, words.end());
  return layer;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const fs::path& path) {
  std::vector<Recipe> recipes;
  std::istringstream lines(ReadFile(path));
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    const auto words = SplitWords(line.substr(0, line.find('#')));
    if (words.empty()) continue;
    const std::string where = Place(path, number);
    if (words[0] == "clip") {
      if (words.size() != 2 || words[1].find('/') != line.npos)
        throw BakeError(where, "expected 'clip NAME'");
      recipes.push_back({.name = words[1], .where = where});
    } else if (recipes.empty()) {
      throw BakeError(where, "a layer before any 'clip NAME'");
    } else {
      recipes.back().layers.push_back(ReadLayer(words, where));
      // Joined with single spaces, so a change of layout or comments leaves the text, and with it
      // the cache key, as it was.
      recipes.back().text += fmt::format("{}\n", fmt::join(words, " "));
    }
  }
  return recipes;
}

}  // namespace orv::baker
