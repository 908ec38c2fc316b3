// The HUD, the common pop-outs and the sound windows.

#include "ui/framework/hud/ui_bottom_panel.h"
#include "ui/framework/hud/ui_right_panel.h"
#include "ui/framework/hud/ui_top_panel.h"
#include "ui/framework/pop_outs/ui_dialog_pop_out.h"
#include "ui/framework/pop_outs/ui_help_pop_out.h"
#include "ui/framework/pop_outs/ui_not_enough_pop_out.h"
#include "ui/framework/pop_outs/ui_offline_pop_out.h"
#include "ui/framework/pop_outs/ui_read_progress_pop_out.h"
#include "ui/framework/pop_outs/ui_refill_spd_up_btn_pop_out.h"
#include "ui/framework/pop_outs/ui_warning_content_pop_out.h"
#include "ui/framework/rewards/ui_collect_reward1_pop_out.h"
#include "ui/framework/rewards/ui_collect_reward2_pop_out.h"
#include "ui/framework/settings/ui_music.h"
#include "ui/framework/settings/ui_setting.h"
#include "ui/framework/window_catalogue.h"

namespace orv {

// GameInterface::Build calls this on a fresh catalogue and builds the windows once its lists are
// filled, so a window has to be entered by then. Full windows are entered with a type and a name,
// pop-outs with a type alone. Give a new entry a type of its own: GameInterface::IsWindowOpen
// tells windows apart by nothing else.
void AddFrameworkWindows(WindowCatalogue& catalogue) {
  // The HUD panels share the type Null, so asking for a type cannot single one of them out.
  catalogue.AddWindow<UIBottomPanel>(WindowType::Null, "UIBottomPanel");
  catalogue.AddWindow<UIRightPanel>(WindowType::Null, "UIRightPanel");
  catalogue.AddWindow<UITopPanel>(WindowType::Null, "UITopPanel");
  catalogue.AddWindow<UIMusic>(WindowType::UIMusic, "UIMusic");
  catalogue.AddPopOut<UIWarningContent_PopOut>(WindowType::UIWarningContent_PopOut);
  catalogue.AddPopOut<UINotEnough_PopOut>(WindowType::UINotEnough_PopOut);
  catalogue.AddPopOut<UIDialog_PopOut>(WindowType::UIDialog_PopOut);
  catalogue.AddPopOut<UIHelp_PopOut>(WindowType::UIHelp_PopOut);
  catalogue.AddPopOut<UIReadProgress_PopOut>(WindowType::UIReadProgress_PopOut);
  catalogue.AddPopOut<UIRefillSpdUpBtn_PopOut>(WindowType::UIRefillSpdUpBtn_PopOut);
  catalogue.AddPopOut<UIOffline_PopOut>(WindowType::UIOffline_PopOut);
  catalogue.AddPopOut<UICollectReward1_PopOut>(WindowType::UICollectReward1_PopOut);
  catalogue.AddPopOut<UICollectReward2_PopOut>(WindowType::UICollectReward2_PopOut);
  // The settings are a pop-out, while UIMusic above is a full window.
  catalogue.AddPopOut<UISetting>(WindowType::UISetting);
}

}  // namespace orv
