#pragma once

#include <string_view>
#include <vector>

#include "core/events/event_manager.h"
#include "engine/scene/component.h"

namespace orv {

// A component that listens to the event bus. It hears its events, shown or hidden, until it is destroyed:
//   Listen(EventCode::UpdateMoney_UI, [this](bool countUp) { ShowMoney(countUp); });
class MonoBase : public Component {
 public:
  // Where a listener registers. Its owner calls it, in the start order of the scene.
  virtual void Init() {}

  template <class Arg>
  static void SendEvent(EventKey<Arg> event, const std::type_identity_t<Arg>& args) {
    EventManager::OnSendEvent(event, args);
  }
  static void SendEvent(EventKey<> event) { EventManager::OnSendEvent(event); }

  void OnDestroy() override { UnRegister(); }

 protected:
  // One callback a code; it may leave the argument out.
  template <class Arg, class Callback>
  void Listen(EventKey<Arg> event, Callback callback) {
    RegisterEvent(event.code, EventManager::MakeHandler<Arg>(std::move(callback)));
  }

 private:
  void RegisterEvent(std::string_view code, EventManager::Handler handler);
  void UnRegister();

  std::vector<std::string_view> eventLists;
};

}  // namespace orv
