/*
 * Takes the player to the place where a task is done, either by acting out a click on something in
 * the park or by opening a window. The result tells the caller whether the type was recognised; a
 * locked window still counts, as a warning is shown instead.
 */
#include "ui/activity/tasks/task_navigation.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/text_helpers.h"
#include "state/game_data.h"
#include "world/buildings/house_base.h"
#include "world/buildings/timed_building.h"
#include "world/facilities/deco_base.h"
#include "world/world_manager.h"

namespace orv {
namespace {

// The values of TaskInfo::navigateType.
enum class Place { Facility = 1, House, Staff, VendingMachine, Travel, Train, TimedBuilding };

void Open(const OpenWindowArgs& window) {
  EventManager::OnSendEvent(EventCode::OpenBaseWindow, window);
}

void OpenUnlessLocked(const OpenWindowArgs& window, const char* lockText) {
  if (!Game().progress.IsLocked(window.windowType)) return Open(window);
  EventManager::OnSendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(lockText));
}

}  // namespace

bool GoToTask(const TaskInfo& task) {
  // Values follow on from 1, so 5 is Travel and 7 is TimedBuilding.
  switch (static_cast<Place>(task.navigateType)) {
    case Place::Facility:
      // The target picks an entry of AllDecos, while the park keeps its decos by type, so the type
      // is looked up first.
      Park().decos.at(DBase::AllDecos()[task.taskTarget].type)->UponClickOnDecos();
      return true;
    case Place::House:
      Park().houses.at(task.taskTarget)->UponClickOnHouse();
      return true;
    case Place::Staff:
      OpenUnlessLocked({WindowType::OhManWindow}, "需要建造欧仔小屋才能解锁");
      return true;
    case Place::VendingMachine:
      Open({WindowType::VendorMachine});
      return true;
    case Place::Travel:
      OpenUnlessLocked({.windowType = WindowType::Travel, .para1 = 1}, "需要建造旅行小屋才能解锁");
      return true;
    case Place::Train:
      Open({WindowType::UITrainVist});
      return true;
    case Place::TimedBuilding:
      Park().timedBuildings.at(task.taskTarget)->UponClickOnBuilding();
      return true;
  }
  // Reached when the number matches no Place.
  return false;
}

}  // namespace orv
