#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/events/event_code.h"
#include "engine/base/ref.h"

// The event bus, through which parts of the game that must not know each other talk. Delivery is immediate
// and in order of registration; a listener may send, register and remove while it runs.
namespace orv::EventManager {

using Handler = std::function<void(const void* args)>;

void Init();
void ClearEvents();

// The untyped operations behind the typed ones below. A listener holds a code once; `name` is for the log.
void RegisterEvent(std::string_view code, const Object& listener, std::string_view name, Handler handler);
void RemoveEvent(std::string_view code, const Object& listener);
void Deliver(std::string_view code, const void* args);

// Wraps a callback that takes the event's argument, or ignores it.
template <class Arg, class Callback>
Handler MakeHandler(Callback callback) {
  return [callback = std::move(callback)]([[maybe_unused]] const void* args) mutable {
    if constexpr (std::is_invocable_v<Callback&>) {
      callback();
    } else {
      callback(*static_cast<const Arg*>(args));
    }
  };
}

// For a listener that is no component (those use MonoBase::Listen). It hears the event while it lives.
template <class Arg, class Callback>
void RegisterEvent(EventKey<Arg> event, const Object& listener, Callback callback) {
  RegisterEvent(event.code, listener, {}, MakeHandler<Arg>(std::move(callback)));
}

template <class Arg>
void OnSendEvent(EventKey<Arg> event, const std::type_identity_t<Arg>& args) {
  Deliver(event.code, &args);
}

inline void OnSendEvent(EventKey<> event) {
  Deliver(event.code, nullptr);
}

}  // namespace orv::EventManager
