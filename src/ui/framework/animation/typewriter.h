#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The texts that typing `content` shows, one for each character. The untyped rest is written in a transparent
// colour. Tags come in opening and closing pairs, not nested, and stay intact.
std::vector<std::string> TypingFrames(std::string_view content);

}  // namespace orv
