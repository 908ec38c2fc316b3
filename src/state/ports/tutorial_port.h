#pragma once

#include <string>

#include "engine/base/signal.h"

namespace orv {

// How the rules, the park and the windows drive the guided tour.
class TutorialPort {
 public:
  virtual ~TutorialPort() = default;

  // Asks a section to start; a finished one does not.
  virtual void ExcuteTutorialStepSection(int /*index*/) {}
  // Starts again a section that was put off because what it pointed at had gone, unless another is under way.
  virtual void ResumePutOffSection(int /*index*/) {}
  // Reports that the player did what the section's waiting step number `index` asked for.
  virtual void TryExcuteTutorialStep(int /*index*/, int /*stepSection*/) {}
  // Shows a dialogue, even with the tutorial off. The action may be empty.
  virtual void StartADialog(const std::string& /*content*/, Action /*finalAct*/) {}
};

}  // namespace orv
