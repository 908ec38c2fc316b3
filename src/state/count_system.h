#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/date_time.h"
#include "engine/scene/component.h"

namespace orv {

// The one-second clock. Each tick fires the deadlines that have expired, and then runs the per-second actions
// that keep countdown texts up to date. It counts real seconds, whatever the game's speed.
class CountSystem : public Component {
 public:
  using UpdateAction = std::function<void(DateTime now)>;

  // Ticks at once, and then every second.
  void Init();
  void Tick();
  // After time in the background: the next tick comes with the next frame.
  void Resume();

  // Runs the action at once and at every tick, until its mark is removed or its owner is destroyed. A mark
  // that is already registered keeps its first action.
  void RegisterUpdateAction(UpdateAction action, std::string_view markStr, Ref<const Object> owner = {});
  void UnRegisterUpdateAct(std::string_view markStr);
  void ClearUpdateAct();
  void ForceAct(std::string_view markStr);

 private:
  struct Entry {
    std::string mark;
    UpdateAction action;
    Ref<const Object> owner;
  };

  Routine Run(bool atOnce);
  void CheckFinishedEvent();
  void RunUpdateActions();
  const Entry* Find(std::string_view mark) const;

  std::vector<Entry> actList;
  RoutineHandle ticking_;
};

}  // namespace orv
