/*
 * Declares the events as constants that pair a text code with an argument type. The type matters
 * only while compiling: Listen and SendEvent take it from the key, while the bus files listeners
 * under the code and passes the argument as an untyped pointer. Sender and listener must therefore
 * use the same constant, which keeps the pointer's type right on both sides.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/events/event_args.h"

namespace orv {

// An event's code together with the type of its argument (none for EventKey<>), so that a wrong argument
// does not compile. Listeners get a reference: table rows last for the run, anything else must be copied.
template <class Arg = void>
struct EventKey {
  // A view, not a copy. MonoBase keeps these views until it unregisters, so the text must last at
  // least that long, as a literal does. Two keys with equal text would share their listeners
  // whatever their argument types, and a handler would then cast the pointer to the wrong type.
  std::string_view code;
};

// Every event of the game.
namespace EventCode {

// The bus goes by the text, which here differs from the constant's name. WarningArgs converts from
// a plain string or a DialogArgs, so a sender can pass either directly.
inline constexpr EventKey<WarningArgs> ShowWarningContent{"ShowConfirmPanel"};
// HelpInfo is only forward-declared in event_args.h, which is enough for a key; a callback that
// reads its fields needs the full type.
inline constexpr EventKey<HelpInfo> ShowHelpPanel{"ShowHelpPanel"};
inline constexpr EventKey<ReadProgressPopOutArgs> ShowReadProgressContent{"ShowReadProgressContent"};
inline constexpr EventKey<MHInfo> ShowMHStoryUI{"ShowMHStoryUI"};
inline constexpr EventKey<IDAndActArgs> ShowDecoBuildPopOut{"ShowDecoBuildPopOut"};
inline constexpr EventKey<IDAndActArgs> ShowHouseBuildPopOut{"ShowHouseBuildPopOut"};
inline constexpr EventKey<IDAndActArgs> ShowTimedBuildPopOut{"ShowTimedBuildPopOut"};
inline constexpr EventKey<TimedBuildingInfo> ShowSpdUPBuildPopOut{"ShowSpdUPBuildPopOut"};
inline constexpr EventKey<int> ShowBuildCompleteHintPopOut{"ShowBuildCompleteHintPopOut"};
inline constexpr EventKey<int> ShowFamousVisitingPopOut{"ShowFamousVisitingPopOut"};
inline constexpr EventKey<ShowAssembledMHArgs> ShowAssembledMHPopOut{"ShowAssembledMHPopOut"};
inline constexpr EventKey<MHRoomInfo> ShowRoomAccPopOut{"ShowRoomAccPopOut"};
inline constexpr EventKey<ShowGachaPopOutArgs> ShowGachaContentPopOut{"ShowGachaContentPopOut"};
inline constexpr EventKey<OpenToyChooseArgs> ShowToyChosenPopOut{"ShowToyChosenPopOut"};
inline constexpr EventKey<CollectionInfo> ShowCollectionPopOut{"ShowCollectionPopOut"};
inline constexpr EventKey<IDAndActArgs> ShowFamousRecruitPopOut{"ShowFamousRecruitPopOut"};
inline constexpr EventKey<AssembleInfo> ShowBodyPartPopOut{"ShowBodyPartPopOut"};
inline constexpr EventKey<CollectReward1Args> ShowCollectReward1PopOut{"ShowCollectReward1PopOut"};
inline constexpr EventKey<CollectReward2Args> ShowCollectReward2PopOut{"ShowCollectReward2PopOut"};
// With no argument the bus passes null, and a callback compiles only if it can be called without
// parameters.
inline constexpr EventKey<> ShowOfflinePopOut{"ShowOfflinePopOut"};
inline constexpr EventKey<MainSceneAdArgs> ShowAdRewardPopOut{"ShowAdRewardPopOut"};
inline constexpr EventKey<OpenboxArgs> ShowOpenBoxPopOut{"ShowOpenBoxPopOut"};
// Carries the same record as ShowOpenBoxPopOut under another code, so a listener of one does not
// hear the other.
inline constexpr EventKey<OpenboxArgs> ShowOpenBoxPopOut_Tripple{"ShowOpenBoxPopOut_Tripple"};
inline constexpr EventKey<HouseInfo> ShowRoomAccListPopOut{"ShowRoomAccListPopOut"};
inline constexpr EventKey<DialogArgs> ShowDialogPopOut{"ShowDialogPopOut"};
inline constexpr EventKey<> ShowTraitInfoPopOut{"ShowTraitInfoPopOut"};
inline constexpr EventKey<> ShowChooseTraitPopOut{"ShowChooseTraitPopOut"};
inline constexpr EventKey<> ShowChooseTravelGroupPopOut{"ShowChooseTravelGroupPopOut"};
// The action may be empty.
inline constexpr EventKey<Action> ShowRatePopOut{"ShowRatePopOut"};
inline constexpr EventKey<> ShowUIVFX{"ShowUIVFX"};
inline constexpr EventKey<> ShowSettingPanel{"ShowSettingPanel"};
inline constexpr EventKey<OpenWindowArgs> OpenBaseWindow{"OpenBaseWindow"};
inline constexpr EventKey<> CloseMainMenuUI{"CloseMainMenuUI"};
inline constexpr EventKey<> UpdateSingleTravelItem{"UpdateSingleTravelItem"};
// The capsule machine's id.
inline constexpr EventKey<int> UpdateGachaItem{"UpdateGachaItem"};
// Whether the current task is finished.
inline constexpr EventKey<bool> UpdateTask_UI{"UpdataTask_UI"};
// VFXManager listens to this, and a parentTrans that is set wins over pos.
inline constexpr EventKey<VfxArgs> ShowVfx{"ShowVfx"};
inline constexpr EventKey<int> ShowUnlockBoxPopOut{"ShowUnlockBoxPopOut"};
inline constexpr EventKey<> ShowADRefillSpdBtnPopOut{"ShowADRefillSpdBtnPopOut"};
inline constexpr EventKey<bool> ShowContractPopOut{"ShowContractPopOut"};
inline constexpr EventKey<> UpdateSpdUpBtn{"UpdateSpdUpBtn"};
// True for green.
inline constexpr EventKey<bool> UpdateTrafficLight{"UpdateTrafficLight"};
inline constexpr EventKey<> UpdateWrenchInDIY{"UpdateWrenchInDIY"};
// The window whose other buttons are locked.
inline constexpr EventKey<WindowType> DisableOtherBtns{"DisableOtherBtns"};
inline constexpr EventKey<WindowType> EnableOtherBtns{"EnableOtherBtns"};
// The flag of these counters asks for the change to be animated.
inline constexpr EventKey<bool> UpdateMoney_UI{"UpdateMoney_UI"};
// The amount.
inline constexpr EventKey<int> AddMoneyHint_UI{"AddMoneyHint_UI"};
// A literal becomes a temporary string that ends once the send returns, so keeping a reference to
// it would leave that dangling.
inline constexpr EventKey<std::string> TopHintMsg_UI{"TopHintMsg_UI"};
inline constexpr EventKey<> UpdateHeadProtrait_UI{"UpdateHeadProtrait_UI"};
inline constexpr EventKey<bool> UpdateMHTicket_UI{"UpdateMHTicket_UI"};
inline constexpr EventKey<bool> UpdateProductTicket_UI{"UpdateProductTicket_UI"};
inline constexpr EventKey<bool> UpdateProductMoney_UI{"UpdateProductMoney_UI"};
inline constexpr EventKey<> UpdateToyNums_UI{"UpdateToyNums_UI"};
inline constexpr EventKey<> UpdateCollectorRate_UI{"UpdateCollectorRate_UI"};
// Within this namespace the constant hides the enumeration of the same name, which has to be
// written orv::OnScreenDynamicBtn from here on.
inline constexpr EventKey<OnScreenDynamicBtnArgs> OnScreenDynamicBtn{"OnScreenDynamicBtn"};
// Whether the countdown shows.
inline constexpr EventKey<bool> UpdateTrainTimer_UI{"UpdateTrainTimer_UI"};
inline constexpr EventKey<WindowType> UnlockWindowType{"UnlockWindowType"};
inline constexpr EventKey<WindowType> UpdateRedDot{"UpdateRedDot"};
inline constexpr EventKey<> UpdatePiggyBank{"UpdatePiggyBank"};

}  // namespace EventCode
}  // namespace orv
