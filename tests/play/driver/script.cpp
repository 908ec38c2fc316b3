/*
 * Splits script lines into words and turns words back into text or numbers.
 */
#include "tests/play/driver/script.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace orv {

std::vector<std::string> SplitWords(std::string_view line) {
  std::vector<std::string> words;
  bool inWord = false;
  bool quoted = false;
  for (const char c : line) {
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      inWord = false;
      continue;
    }
    if (!inWord && c == '#') break;
    if (!inWord) words.emplace_back();
    inWord = true;
    // Quotes are dropped but do begin a word, so "" gives an empty one, and "a b"c gives the
    // single word a bc. A # within a word is kept.
    if (c == '"') {
      quoted = !quoted;
    } else {
      words.back() += c;
    }
  }
  if (quoted) throw std::runtime_error("a quote is not closed");
  return words;
}

std::string JoinWords(Arguments words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
  return text;
}

double ToNumber(std::string_view word) {
  double number = 0;
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be a number, so 12px is refused; from_chars also reads inf and nan, hence
  // the last test.
  if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
    throw std::runtime_error("expected a number, not " + std::string(word));
  }
  return number;
}

}  // namespace orv
