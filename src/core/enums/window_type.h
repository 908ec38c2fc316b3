#pragma once

#include "core/enum_names.h"

namespace orv {

// Every full window and pop-out. Numbers and names are both stored in saves, so neither may change.
// clang-format off
#define ORV_WINDOW_TYPES(X) \
  X(Null, 0) \
  X(UIWarningContent_PopOut, 1) \
  X(ToyWindow, 2) \
  X(Gallery, 3) \
  X(Travel, 4) \
  X(Achievement, 5) \
  X(Merchant, 6) \
  X(UISetting, 7) \
  X(RoomDeco, 8) \
  X(Collections, 9) \
  X(UISell, 10) \
  X(UIMHStory_PopOut, 11) \
  X(UIDecoInfo_PopOut, 12) \
  X(UIRoomAccInfo_PopOut, 13) \
  X(UIGachaContent_PopOut, 14) \
  X(UIToyChosen_PopOut, 15) \
  X(UICollection_PopOut, 16) \
  X(FashionMan, 17) \
  X(VendorMachine, 18) \
  X(MainMenu, 19) \
  X(UIFamousVisiting_PopOut, 20) \
  X(UIBodyPart_PopOut, 21) \
  X(DIY, 22) \
  X(UIFamousRecruit_PopOut, 23) \
  X(UIShowAssembledMH_PopOut, 24) \
  X(RandomEvent, 25) \
  X(UIReadProgress_PopOut, 26) \
  X(UICollectReward1_PopOut, 27) \
  X(UICollectReward2_PopOut, 28) \
  X(UIHelp_PopOut, 29) \
  X(UIAdReward_PopOut, 30) \
  X(UIOpenBox_PopOut, 31) \
  X(UIDialog_PopOut, 32) \
  X(UIMHStory_Hidden_PopOut, 33) \
  X(UIOffline_PopOut, 34) \
  X(UIGacha, 35) \
  X(UITraitInfo_PopOut, 36) \
  X(UIChooseTrait_PopOut, 37) \
  X(UITravelGroupChoose_PopOut, 38) \
  X(UIRate, 39) \
  X(UIRating_PopOut, 40) \
  X(UITrainVist, 41) \
  X(UISignIn, 42) \
  X(UIOpenBox_Tripple_PopOut, 43) \
  X(UIHouseBuild_PopOut, 44) \
  X(OhManWindow, 45) \
  X(UIRoomAccList_PopOut, 46) \
  X(UIShowUnlockBox_PopOut, 47) \
  X(UINotEnough_PopOut, 48) \
  X(UIRefillSpdUpBtn_PopOut, 49) \
  X(UITimedBuilding_PopOut, 50) \
  X(UITask, 51) \
  X(UIMusic, 52) \
  X(UISpdUpBuiding_PopOut, 53) \
  X(BuildCompleteHint_PopOut, 54) \
  X(UIFamousList, 55) \
  X(UIContract_PopOut, 56) \
  X(UIWheel, 57) \
  X(UIPayBack, 58)
// clang-format on
ORV_NAMED_ENUM(WindowType, ORV_WINDOW_TYPES)

}  // namespace orv
