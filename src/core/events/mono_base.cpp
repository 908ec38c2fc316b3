/*
 * Remembers the codes a component registers, so that its destruction can take them off the bus.
 */
#include "core/events/mono_base.h"

#include "engine/scene/node.h"

namespace orv {

void MonoBase::RegisterEvent(std::string_view code, EventManager::Handler handler) {
  eventLists.push_back(code);
  EventManager::RegisterEvent(code, *this, GetNode().name, std::move(handler));
}

void MonoBase::UnRegister() {
  // The list is emptied first, so a second call removes nothing.
  for (const std::string_view code : std::exchange(eventLists, {})) EventManager::RemoveEvent(code, *this);
}

}  // namespace orv
