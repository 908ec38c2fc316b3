#pragma once

#include <string>

#include "state/records/base_info.h"
#include "state/records/daily_nums.h"
#include "state/records/func_ratio_modifier.h"
#include "state/records/progress_info.h"
#include "state/records/recording_nums.h"

namespace orv {

class JsonValue;

// The root of the save file.
struct SavedData {
  static constexpr char kTypeName[] = "SavedData";

  BaseInfo baseInfo;
  FuncRatioModifier modifier;
  RecordingNums recNums;
  DailyNums dailyNums;
  ProgressInfo progress;
  std::string versionID;
  ORV_FIELDS(baseInfo, modifier, recNums, dailyNums, progress, versionID);

  // Refuses a document with a null record, or with no record at all: playing on would overwrite it.
  static void CheckJson(const JsonValue& root);
  // Throws, naming the field, when the park or the HUD could not be built from it with today's tables.
  void CheckAgainstTables() const;
};

}  // namespace orv
