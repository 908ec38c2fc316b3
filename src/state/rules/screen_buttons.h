// Shows and hides the bottom panel's run-time buttons. The panel remembers them in
// ProgressInfo::onScreenBtns.
#pragma once

#include "core/events/event_manager.h"

namespace orv {

// For ADReward, `para` is the offer's id; 0 lets the panel pick one.
inline void ShowScreenButton(OnScreenDynamicBtn button, int para = 0) {
  EventManager::OnSendEvent(EventCode::OnScreenDynamicBtn, {.isShow = true, .btnType = button, .para = para});
}

inline void HideScreenButton(OnScreenDynamicBtn button) {
  EventManager::OnSendEvent(EventCode::OnScreenDynamicBtn, {.isShow = false, .btnType = button});
}

}  // namespace orv
