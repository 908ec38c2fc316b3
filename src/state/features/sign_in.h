// The daily sign-in: one row of its table a day, shown a week at a time.
#pragma once

#include <optional>

namespace orv::SignIn {

inline constexpr int kDaysAWeek = 7;

struct Page {
  int weekNum = 0;         // from 0
  int marked = 0;          // how many of its days are signed
  std::optional<int> lit;  // the next day to sign, when it is on this page
};

// True when every row of the table has been signed.
bool IsOver();
bool CanSign();
// A week stays on show for the rest of the day that completes it, and the last one for good.
Page CurrentPage();
// Signs for today, if that can be done, and sends its reward to the reward pop-out.
void Sign();

}  // namespace orv::SignIn
