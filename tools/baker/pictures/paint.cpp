/*
 * Turns a paint attribute into light, base and shade. Three colours are taken as they are, a
 * single one is mixed towards white and the shade colour, and another word is looked up as a
 * gradient. "currentColor" passes through unmixed, since its value isn't known here.
 */
#include "baker/pictures/paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace orv::baker {
namespace {

bool IsColour(const std::string& word) {
  return (word.size() == 4 || word.size() == 7) && word[0] == '#' &&
         word.find_first_not_of("0123456789abcdefABCDEF", 1) == word.npos;
}

// Index 0 to 2 picks red, green or blue. For index 1, "#FA3" doubles its digit to "AA", 170, while
// "#8A3A6A" yields "3A", 58.
int Channel(const std::string& colour, int index) {
  const std::string digits =
      colour.size() == 4 ? std::string(2, colour[1 + index]) : colour.substr(1 + 2 * index, 2);
  return std::stoi(digits, nullptr, 16);
}

// Mix("#000", "#FFF", 0.45) takes each channel to 114.75, rounds to 115 and returns "#737373".
std::string Mix(const std::string& from, const std::string& to, double amount) {
  const auto mix = [&](int i) { return std::lround(std::lerp(Channel(from, i), Channel(to, i), amount)); };
  return fmt::format("#{:02X}{:02X}{:02X}", mix(0), mix(1), mix(2));
}

}  // namespace

Paint ReadPaint(const Element& element, const Attribute& attribute, Library& library) {
  const auto words = SplitWords(attribute.value);
  if (words.size() == 3 && std::ranges::all_of(words, IsColour)) return {words[0], words[1], words[2]};
  if (words.size() == 1) {
    const std::string& word = words[0];
    if (word == "currentColor") return {word, word, word};
    if (IsColour(word)) return {Mix(word, "#FFF", kLightAmount), word, Mix(word, kShadeColour, kShadeAmount)};
    const Element* ramp = library.FindElement(element, attribute, "#ramp-" + word);
    // The gradient's first stop is the light and its second the base, so their order matters.
    if (ramp && ramp->children.size() >= 2) {
      const std::string base = ramp->children[1].Get("stop-color");
      // The base is mixed only if it is a hex colour, as Channel can't read other notations;
      // otherwise the shade equals the base.
      const std::string shade =
          ramp->Get("data-shade", IsColour(base) ? Mix(base, kShadeColour, kShadeAmount) : base);
      return {ramp->children[0].Get("stop-color"), base, shade, ramp};
    }
  }
  throw BakeError(element.Where(), "unknown paint '" + attribute.value + "'");
}

}  // namespace orv::baker
