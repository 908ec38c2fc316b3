/*
 * Keeps a table from event code to listeners in order of registration, and calls their handlers
 * when a code is sent. Registrations are shared pointers, so a delivery can work on its own copy
 * of the list and still see what is removed meanwhile.
 */
#include "core/events/event_manager.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/log.h"
#include "engine/engine.h"

namespace orv::EventManager {
namespace {

struct Registration {
  Ref<const Object> listener;
  Handler handler;
  // Reaches deliveries already under way, whose copied lists still hold this registration after
  // the table has dropped it.
  bool removed = false;
};

using Listeners = std::vector<std::shared_ptr<Registration>>;

struct Bus {
  std::map<std::string, Listeners, std::less<>> registedEvents;
};

auto& Table() {
  return Service<Bus>().registedEvents;
}

Listeners::iterator Find(Listeners& listeners, const Object& listener) {
  return std::ranges::find(listeners, &listener, [](const auto& entry) { return entry->listener.Get(); });
}

void DropDestroyed(Listeners& listeners) {
  std::erase_if(listeners, [](const auto& entry) { return !entry->listener; });
}

}  // namespace

void Init() {
  ClearEvents();
  Log("事件管理器注册完毕");
}

void ClearEvents() {
  // Sets no removed flags, so a delivery in progress still calls the rest of its copied list.
  Table().clear();
}

void RegisterEvent(std::string_view code, const Object& listener, std::string_view name, Handler handler) {
  Listeners& listeners = Table()[std::string(code)];
  DropDestroyed(listeners);
  // The first handler stays; the second is logged and discarded.
  if (Find(listeners, listener) != listeners.end()) {
    LogError(Format("{}'event{}has been registed", name, code));
    return;
  }
  listeners.push_back(std::make_shared<Registration>(Registration{listener, std::move(handler)}));
}

void RemoveEvent(std::string_view code, const Object& listener) {
  const auto entry = Table().find(code);
  if (entry == Table().end()) {
    Log(code);
    LogError("No Such Event");
    return;
  }
  Listeners& listeners = entry->second;
  if (const auto found = Find(listeners, listener); found != listeners.end()) {
    (*found)->removed = true;
    listeners.erase(found);
  }
  DropDestroyed(listeners);
  // Once the last listener goes, so does the code, and removing it again logs an error.
  if (listeners.empty()) Table().erase(entry);
}

void Deliver(std::string_view code, const void* args) {
  const auto entry = Table().find(code);
  if (entry == Table().end()) return;
  // A copy, because a listener may create or destroy other listeners.
  const Listeners listeners = entry->second;
  // A listener added by a handler waits for the next send; one removed before its turn is skipped.
  for (const auto& registration : listeners) {
    if (registration->listener && !registration->removed) registration->handler(args);
  }
}

}  // namespace orv::EventManager
