#pragma once

// The records that events carry. They hold no behaviour, and any of their actions may be empty.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fields.h"

#include "core/enums/item_type.h"
#include "core/enums/park_enums.h"
#include "core/enums/vfx_name.h"
#include "core/enums/window_type.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"

namespace orv {

class Node;
struct Sprite;

struct AdEventInfo;
struct AssembleInfo;
struct CollectionInfo;
struct HelpInfo;
struct MHInfo;
struct MHRoomInfo;
struct TimedBuildingInfo;

struct AssembledMH;
struct HouseInfo;
struct TravelProgress;

// What the two parameters mean is up to the window.
struct OpenWindowArgs {
  WindowType windowType = WindowType::Null;
  int para1 = 0;
  int para2 = 0;
  Action closeAct;
};

struct DialogArgs {
  std::string dialogContent;
  Action finalAct;  // runs once the text is dismissed
};

// A message for the player: a plain text, or a dialogue. Only a plain text can open the shortage pop-out.
struct WarningArgs : DialogArgs {
  WarningArgs(const char* text) : DialogArgs{text} {}
  WarningArgs(std::string text) : DialogArgs{std::move(text)} {}
  WarningArgs(DialogArgs dialog) : DialogArgs(std::move(dialog)), isDialog(true) {}

  bool isDialog = false;
};

// A bundle of rewards, shown at once and granted when its pop-out closes. The maps give amounts by id.
struct CollectReward2Args {
  OrderedMap<ItemType, int> rewardItems;
  OrderedMap<int, int> rewardCollectionShards;
  OrderedMap<int, int> rewardCollection;
  OrderedMap<int, int> bodyParts;
  OrderedMap<int, int> mhBadge;
  OrderedMap<int, int> mhToy;
  std::string source;  // the reason reported with each grant
  Action closeAct;     // runs after everything is granted
  // Set by a tutorial step that runs again after a restart, so that quitting does not grant it twice.
  bool isOfferedAgain = false;
  // What a save keeps of a bundle still on its way.
  ORV_FIELDS(rewardItems, rewardCollectionShards, rewardCollection, bodyParts, mhBadge, mhToy, source);
};

// Icons flying to a counter; grants nothing. The points are in the interface's space.
struct CollectReward1Args {
  ItemType type = ItemType::Null;
  int number = 0;      // of icons, not of items
  Vec2 startPt{0, 0};  // (0, 0) is the centre of the icon layer
  Vec2 endPt{0, 0};
  Action finishAct;  // runs when the last icon arrives
};

struct ReadProgressPopOutArgs {
  std::string title;
  float time = 0;  // seconds that the bar takes to fill
  Action finishAct;
};

struct IDAndActArgs {
  int type = 0;  // the id of what the pop-out is about
  Action finalAct;
};

struct OpenboxArgs {
  std::vector<int> boxIds;  // the toys inside
  Action finishFlyingAct;   // runs when the heart has flown to the target
  Ref<Node> flyingTarget;
};

struct OpenToyChooseArgs {
  // Gets a toy's id and true, or an assembled toy's position and false.
  std::function<void(int, bool)> onClickSlot;
  bool isSell = false;
};

struct MainSceneAdArgs {
  const AdEventInfo* adEventInfo = nullptr;
  bool isPopOutIcon = true;  // from the floating button, not from a "+" of the top panel
};

struct OnScreenDynamicBtnArgs {
  bool isShow = false;
  OnScreenDynamicBtn btnType = OnScreenDynamicBtn::Merchant;
  int para = 0;  // for ADReward, the offer's id; 0 picks one
};

struct ShowAssembledMHArgs {
  bool showTitle = false;
  std::shared_ptr<AssembledMH> assembledMH;
};

struct ShowGachaPopOutArgs {
  std::vector<std::pair<const Sprite*, int>> sprites;  // each picture with its count
  std::vector<bool> hasShard;                          // one for each picture
  std::string titleContent;
  Action finalAct;
};

struct ButtonPack_PopOutWindowArgs {
  std::string normalText;
  Action btnAct1;
  std::string btnStr1;
  Action btnAct2;
  std::string btnStr2;
};

struct MHStoryPack_PopOutWindowArgs {
  std::string MH_Name;
  std::string MH_Series;
  const Sprite* iconSprite = nullptr;
  std::string content;
  std::string extraStr;
};

struct ChooseTravelGroupPopOutArgs {
  std::shared_ptr<TravelProgress> progress;
  Action finishAct;
};

struct VfxArgs {
  VFXName vfxName = VFXName::BalloonBoom;
  Vec2 pos{0, 0};  // in the park; used when there is no parent
  float scale = 1;
  Ref<Node> parentTrans;
};

}  // namespace orv
