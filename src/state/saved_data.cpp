#include "state/saved_data.h"

#include <algorithm>
#include <array>

#include "core/persistence/json_text.h"

namespace orv {

void SavedData::CheckJson(const JsonValue& root) {
  constexpr std::array<std::string_view, 5> kRecords = {"baseInfo", "modifier", "recNums", "dailyNums",
                                                        "progress"};
  bool hasRecord = false;
  root.ForEachMember([&](const JsonValue& member) {
    if (std::ranges::count(kRecords, member.Name()) == 0) return;
    if (member.IsNull()) member.Fail("is null");
    hasRecord = true;
  });
  if (!hasRecord) root.Fail("is not a saved game");
}

}  // namespace orv
