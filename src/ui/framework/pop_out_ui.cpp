/*
 * Init binds show events to window types, most through Route and a few through a handler that
 * picks the type from the message. When an event fires, Open gets the pop-out from GetWindow,
 * which looks in spawnedWindows before it builds one from a prefab, and then passes the event's
 * argument on. The match between the two is tested at run time against the window's PopOut<Args>
 * base, so an event and its window must agree on the argument type.
 */
#include "ui/framework/pop_out_ui.h"

#include "core/config/records.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "core/log.h"
#include "core/resources/resource_manager.h"
#include "engine/scene/canvas.h"
#include "ui/framework/canvas_base.h"

namespace orv {
namespace {

bool IsShortage(const WarningArgs& message) {
  // A dialog message goes to the general pop-out even when its text is that of a shortage.
  if (message.isDialog) return false;
  for (const char* text : {Const::NotEnoughMoney, Const::NotEnoughMHTicket, Const::NotEnoughStar,
                           Const::NotEnoughWrench, Const::NotEnoughWheelTicket}) {
    // The message arrives translated, so the constants are translated before the comparison, and
    // the whole text has to match.
    if (message.dialogContent == AllExtension::ToLocal(text)) return true;
  }
  return false;
}

}  // namespace

template <class Args, class... Given>
void PopOutUI::Open(WindowType type, const Given&... args) {
  PopOutWindow* window = GetWindow(type);
  // The cast of a null window is null too, so a pop-out without a prefab is passed over quietly,
  // while one with another argument type is logged.
  if (auto* typed = dynamic_cast<PopOut<Args>*>(window)) {
    typed->OpenWindow(args...);
  } else if (window) {
    LogCheck("{0} does not take the argument of its event", EnumName(type));
  }
}

template <class Args>
void PopOutUI::Route(EventKey<Args> event, WindowType type) {
  // An event without an argument calls its listener with nothing, and a `const void&` parameter
  // cannot be written, so this case needs a lambda of its own.
  if constexpr (std::is_void_v<Args>) {
    Listen(event, [this, type] { Open<void>(type); });
  } else {
    Listen(event, [this, type](const Args& args) { Open<Args>(type, args); });
  }
}

void PopOutUI::Init() {
  using namespace EventCode;
  using enum WindowType;
  if (!GetNode().Get<Canvas>()) GetNode().Add<Canvas>(CanvasOrder::kPopOuts);

  Listen(ShowWarningContent, [this](const WarningArgs& message) {
    Open<WarningArgs>(IsShortage(message) ? UINotEnough_PopOut : UIWarningContent_PopOut, message);
  });
  Route(ShowReadProgressContent, UIReadProgress_PopOut);
  Listen(ShowMHStoryUI, [this](const MHInfo& toy) {
    Open<MHInfo>(toy.special > 0 ? UIMHStory_Hidden_PopOut : UIMHStory_PopOut, toy);
  });
  Route(ShowSettingPanel, UISetting);
  Route(ShowDecoBuildPopOut, UIDecoInfo_PopOut);
  Route(ShowHouseBuildPopOut, UIHouseBuild_PopOut);
  Route(ShowAssembledMHPopOut, UIShowAssembledMH_PopOut);
  Route(ShowRoomAccPopOut, UIRoomAccInfo_PopOut);
  Route(ShowGachaContentPopOut, UIGachaContent_PopOut);
  Route(ShowToyChosenPopOut, UIToyChosen_PopOut);
  Route(ShowCollectionPopOut, UICollection_PopOut);
  Route(ShowFamousRecruitPopOut, UIFamousRecruit_PopOut);
  Route(ShowBodyPartPopOut, UIBodyPart_PopOut);
  Route(ShowCollectReward1PopOut, UICollectReward1_PopOut);
  Route(ShowCollectReward2PopOut, UICollectReward2_PopOut);
  Route(ShowOfflinePopOut, UIOffline_PopOut);
  Route(ShowHelpPanel, UIHelp_PopOut);
  Route(ShowAdRewardPopOut, UIAdReward_PopOut);
  Route(ShowOpenBoxPopOut, UIOpenBox_PopOut);
  Route(ShowOpenBoxPopOut_Tripple, UIOpenBox_Tripple_PopOut);
  Listen(ShowUIVFX, [] {});
  Route(ShowDialogPopOut, UIDialog_PopOut);
  Route(ShowTraitInfoPopOut, UITraitInfo_PopOut);
  Route(ShowChooseTraitPopOut, UIChooseTrait_PopOut);
  Route(ShowChooseTravelGroupPopOut, UITravelGroupChoose_PopOut);
  Route(ShowUnlockBoxPopOut, UIShowUnlockBox_PopOut);
  Route(ShowRoomAccListPopOut, UIRoomAccList_PopOut);
  Route(ShowRatePopOut, UIRating_PopOut);
  Route(ShowADRefillSpdBtnPopOut, UIRefillSpdUpBtn_PopOut);
  Route(ShowTimedBuildPopOut, UITimedBuilding_PopOut);
  Route(ShowSpdUPBuildPopOut, UISpdUpBuiding_PopOut);
  Route(ShowBuildCompleteHintPopOut, BuildCompleteHint_PopOut);
  Route(ShowFamousVisitingPopOut, UIFamousVisiting_PopOut);
  Route(ShowContractPopOut, UIContract_PopOut);
}

PopOutWindow* PopOutUI::GetWindow(WindowType type) {
  if (const auto found = spawnedWindows.find(type); found != spawnedWindows.end()) return found->second.Get();
  // The prefab is looked up by the enumerator's own name, so renaming a WindowType value means
  // renaming its prefab as well.
  const auto* prefab = ResourceManager::LoadFromResource<Prefab>(LoadedResourceType::Prefab, EnumName(type));
  if (!prefab) return nullptr;
  auto* window = (*prefab)(GetNode()).Get<PopOutWindow>();
  // Init runs once for a window, here, because later events find it in spawnedWindows and return
  // above.
  window->Init();
  spawnedWindows[type] = window;
  return window;
}

}  // namespace orv
