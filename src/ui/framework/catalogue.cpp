// The HUD, the common pop-outs and the sound windows.

#include "ui/framework/pop_outs/ui_offline_pop_out.h"
#include "ui/framework/pop_outs/ui_warning_content_pop_out.h"
#include "ui/framework/settings/ui_music.h"
#include "ui/framework/window_catalogue.h"

namespace orv {

void AddFrameworkWindows(WindowCatalogue& catalogue) {
  catalogue.AddWindow<UIMusic>(WindowType::UIMusic, "UIMusic");
  catalogue.AddPopOut<UIWarningContent_PopOut>(WindowType::UIWarningContent_PopOut);
  catalogue.AddPopOut<UIOffline_PopOut>(WindowType::UIOffline_PopOut);
}

}  // namespace orv
