#pragma once

namespace orv {

bool IsSpace(char32_t character);

// Whether a line may end between two characters. Chinese breaks anywhere but before closing and after opening
// punctuation; Latin words and numbers stay whole.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace orv
