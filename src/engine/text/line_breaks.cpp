#include "engine/text/line_breaks.h"

#include <string_view>

namespace orv {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉】〕」』”’…—～·％℃,.;:?!)]}%~";
constexpr std::u32string_view kNeverLast = U"（《〈【〔「『“‘￥([{$";
// From here on come the scripts that are written without spaces, and inline pictures.
constexpr char32_t kFirstIdeograph = 0x2E80;

bool Holds(std::u32string_view set, char32_t character) {
  return set.find(character) != set.npos;
}

}  // namespace

bool IsSpace(char32_t character) {
  return character == U' ' || character == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
  if (IsSpace(after) || Holds(kNeverFirst, after) || Holds(kNeverLast, before)) return false;
  return IsSpace(before) || before >= kFirstIdeograph || after >= kFirstIdeograph || before == U'…';
}

}  // namespace orv
