#pragma once

// What the guide says and shows. The script checks nothing: it relies on the tables' prices and on the names
// of the windows' nodes, and tests/play/scripts/tutorial proves that they fit.

#include <vector>

#include "ui/tutorial/tutorial_step.h"

namespace orv {

class TutorialManager;

namespace TutorialScript {

enum Section { kFirstTour, kFacility, kStaff, kRating, kFactory, kSkins, kCapsules, kSectionCount };

inline constexpr char kRewardSource[] = "新手教程";

// The last step always waits.
std::vector<TutorialStep> Steps(int section, TutorialManager& tutorial);
// Whether the player has already done what the section would teach.
bool IsNeedless(int section);

}  // namespace TutorialScript
}  // namespace orv
