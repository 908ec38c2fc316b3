/*
 * Keeps the live state in step with enabled_ and the node, calling a hook only when it changes,
 * and holds routine handles so that they stop together.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace orv {

Component::~Component() {
  StopAllRoutines();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (node_) RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node_->ActiveInHierarchy()) return {};
  std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.Running(); });
  // Listed before it runs, so that hiding the node from its first lines already stops it.
  auto& scheduler = Service<RoutineScheduler>();
  RoutineHandle handle = scheduler.Adopt(std::move(routine));
  routines_.push_back(handle);
  scheduler.RunNow(handle);
  return handle;
}

void Component::StopAllRoutines() {
  // The list is emptied first, so that cleanup which touches routines_ cannot upset this loop.
  for (RoutineHandle& handle : std::exchange(routines_, {})) handle.Stop();
}

void Component::RefreshLive() {
  const bool live = enabled_ && node_->ActiveInHierarchy();
  if (live == live_) return;
  // Set before the hooks, so that a nested SetEnabled compares with the new state.
  live_ = live;
  TheScene().Changed();
  if (live) {
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace orv
