/*
 * Plays the room window on houses built directly through BuildHouse: the furnishing places, the
 * free and the video-paid roof, the celebration, the tutorial's lock and the furnishing pop-up.
 * Raise prepares the levels, Open shows a series, and Level reads back what the buttons changed.
 * Houses must be raised before their room is opened.
 */
#include "core/config/dbase.h"
#include "core/effects/image_extent.h"
#include "core/services/house_ads.h"
#include "tests/ui/ui_fixture.h"
#include "ui/collection/room/single_room.h"
#include "ui/collection/room/ui_room_deco.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

class RoomTest : public UITest {
 protected:
  // The first call builds the house at level 0 and each further one adds a level, so level 5 takes
  // six calls. It counts from an unbuilt house; on a standing one the level would end higher.
  static void Raise(int series, int level) {
    for (int i = 0; i <= level; ++i) Game().BuildHouse(series);
  }

  static int Level(int series) { return Game().baseInfo.builtHouse.at(series).houseRoomLvl; }

  // Passes a single frame, so that a test can time a celebration from its start.
  void Open(int series, int celebrates = 0) {
    OnSendEvent(EventCode::OpenBaseWindow, {WindowType::RoomDeco, series, celebrates});
    Pass(kFrame);
  }
};

TEST_F(RoomTest, EverySeriesHasFivePlacesApartInsideItsRoom) {
  for (const int series : DBase::AllRoomAccsByType().Keys()) {
    Raise(series, 4);
    Open(series);
    const Rect room = At("Room1").WorldRect();
    std::vector<Rect> places;
    for (const auto* slot : At("Room1").Get<SingleRoom>()->btns) {
      const Rect place = slot->GetNode().WorldRect();
      EXPECT_TRUE(room.Contains(place.min) && room.Contains(place.max)) << series << '/' << slot->posIndex;
      // Only centres are compared: places may touch or overlap at their edges, but none may have
      // its middle inside an earlier one.
      for (const Rect& other : places) EXPECT_FALSE(other.Contains(place.Center())) << series;
      places.push_back(place);
    }
  }
}

TEST_F(RoomTest, TheFirstHouseGetsItsRoofFree) {
  Raise(1, 5);
  Open(1);
  EXPECT_FALSE(Shown("WatchADBtn"));
  Tap("FreeTopDecoBtn");
  // Level 5 is the last step before the roof, and reaching 6 also closes the window.
  EXPECT_EQ(Level(1), 6);
  EXPECT_FALSE(Shown("UIRoomDeco"));
}

TEST_F(RoomTest, TheVideoRewardsTheHouseItWasAskedFor) {
  Raise(2, 5);
  Raise(3, 5);
  Open(2);
  Tap("WatchADBtn");
  // The window slides on while the video runs, so the reward has to remember the house it was
  // asked for and not use the room now on show.
  At("UIRoomDeco").Get<UIRoomDeco>()->SliderToRight();
  Pass(1);
  ASSERT_EQ(Level(2), 5) << "the video is still playing";
  Pass(static_cast<float>(Service<HouseAds>().SecondsLeft()) + 1);
  Service<HouseAds>().Close();
  Pass(1);
  EXPECT_EQ(Level(2), 6);
  EXPECT_EQ(Level(3), 5);
}

TEST_F(RoomTest, TheEndOfACelebrationShowsNoButtonDuringASlide) {
  Raise(1, 1);
  Raise(2, 0);
  Open(1, 1);
  Pass(2.3f);
  Tap("LeftSwitchBtn");
  // The slide starts 2.3 s after the opening, and the celebration ends while it is under way. At
  // 0.35 s the button must still be hidden; at 0.65 s the slide is over and it appears.
  Pass(0.35f);
  EXPECT_FALSE(Shown("LevelUpBtn"));
  Pass(0.3f);
  EXPECT_TRUE(Shown("LevelUpBtn"));
}

TEST_F(RoomTest, TheTutorialLocksTheWayOut) {
  Raise(1, 0);
  Raise(2, 0);
  Open(1);
  // A lock meant for another window leaves this one alone.
  OnSendEvent(EventCode::DisableOtherBtns, WindowType::UIRate);
  EXPECT_TRUE(Shown("LeftSwitchBtn"));
  OnSendEvent(EventCode::DisableOtherBtns, WindowType::RoomDeco);
  // Neither tap may work while locked: the level stays at 0, and the window is still there for the
  // last tap to close.
  Tap("LevelUpBtn");
  Tap("UIRoomDeco/BackBtn");
  EXPECT_EQ(Level(1), 0);
  EXPECT_FALSE(Shown("LeftSwitchBtn"));
  OnSendEvent(EventCode::EnableOtherBtns, WindowType::RoomDeco);
  Tap("UIRoomDeco/BackBtn");
  EXPECT_FALSE(Shown("UIRoomDeco"));
}

TEST_F(RoomTest, AFurnishingShowsItsGainsAndIsDimUntilBought) {
  Raise(1, 1);
  const auto& levels = DBase::AllRoomAccsByType()[1];
  // The house stands at level 1, so the first furnishing is bought and the second is dimmed. The
  // gain shown is the difference from the level below, which is why the loop cannot start at 0.
  for (const int level : {1, 2}) {
    OnSendEvent(EventCode::ShowRoomAccPopOut, *levels[level]);
    EXPECT_EQ(At("UIRoomAccInfo_PopOut").GetInChildren<ImageExtent>()->toggleTint, level == 2);
    EXPECT_EQ(TextAt("Gains/Coins/Amount"),
              "+" + std::to_string(RoundToInt(levels[level]->roomGold - levels[level - 1]->roomGold)));
  }
}

}  // namespace
}  // namespace orv
