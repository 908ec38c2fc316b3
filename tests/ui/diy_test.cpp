/*
 * Plays through the toy workshop: drawing parts with wrenches, the warehouse, the workbench and
 * the showcase. The count of loose parts in lootedBodyPart is the common measure, read through
 * Held() around a drag, a quit or a save. Drags reach the input as separate press, move and
 * release steps, so a test can break one off in between.
 */
#include "core/config/dbase.h"
#include "state/features/workshop.h"
#include "state/save_load_manager.h"
#include "tests/ui/ui_fixture.h"
#include "ui/framework/window_base.h"

namespace orv {
namespace {

class DiyTest : public UITest {
 protected:
  DiyTest() { std::erase(Game().progress.lockedWindows, WindowType::DIY); }

  void Open() {
    EventManager::OnSendEvent(EventCode::OpenBaseWindow, {WindowType::DIY});
    Pass(0.5f);
  }

  void OpenWorkbench(std::initializer_list<int> parts) {
    for (const int id : parts) Game().ChangeBodyPartNum(id, 1);
    Open();
    Tap("WorkBenchBtn");
  }

  // Presses an entry and carries it over the figure.
  void Carry(std::string_view entry) {
    // Pointer 0 is still down on return, so a DropOn() or a cancel has to follow before the next
    // Carry(). The short waits give the press and the move frames of their own.
    TheInput().Press(0, TheScreen().ToPixels(At(entry).WorldPosition()));
    Pass(0.1f);
    TheInput().Move(0, TheScreen().ToPixels(At("FigureArea").WorldPosition()));
    Pass(0.1f);
  }

  void DropOn(std::string_view path) {
    TheInput().Release(0, TheScreen().ToPixels(At(path).WorldPosition()));
    Pass(0.1f);
  }

  static int Held(int id) {
    const auto& held = Game().baseInfo.lootedBodyPart;
    return held.contains(id) ? held.at(id) : 0;
  }
};

TEST_F(DiyTest, OnlyTheFirstCopyOfAPartInARunIsDoubled) {
  Game().modifier.extraBodyPartChance_Ratio = 1;
  // Both of the first two draws give part 1, and its first copy counts double: 2 + 1 = 3.
  EXPECT_EQ(Workshop::DrawParts(2).at(1), 3);

  Workshop::CountRun(2);
  const auto parts = Workshop::DrawParts(1000);
  int total = 0;
  for (const auto& [id, count] : parts) total += count;
  EXPECT_EQ(parts.size(), DBase::allBodyParts().size());
  // One extra for each kind drawn, however often that kind came up.
  EXPECT_EQ(total, 1000 + std::ssize(parts));
}

TEST_F(DiyTest, QuittingInMidRunCompletesIt) {
  Game().baseInfo.wrench = 2;
  Open();
  Tap("Dial/Amount/AddBtn");
  Tap("BoostBtn");
  Pass(1);
  // The run must still be going here, or quitting would have nothing to complete.
  ASSERT_EQ(Held(1), 0);
  Quit();
  Enter();
  EXPECT_EQ(Game().baseInfo.wrench, 0);
  EXPECT_EQ(Held(1), 2);
  EXPECT_EQ(Game().recNums.DIYBootTimes, 2);
}

// The hiring board shares the fault, and so the test.
TEST_F(DiyTest, ARefusedOpeningOfTheFactoryOrTheHiringBoardStartsNothing) {
  struct Tutor : Object, TutorialPort {
    int starts = 0;
    void ExcuteTutorialStepSection(int) override { ++starts; }
  } tutor;
  GameManager& manager = GameManager::Instance();
  manager.tutorialManager.Attach(tutor);
  std::erase(Game().progress.lockedWindows, WindowType::OhManWindow);
  for (const WindowType type : {WindowType::DIY, WindowType::OhManWindow}) {
    tutor.starts = 0;
    // In this state the window is refused, and its tutorial must not start either. The same event
    // opens it once the state is Normal.
    manager.gameStat = GameStat::Anim;
    EventManager::OnSendEvent(EventCode::OpenBaseWindow, {type});
    Pass(0.5f);
    EXPECT_EQ(tutor.starts, 0) << EnumName(type);
    EXPECT_TRUE(manager.openedWindow.empty()) << EnumName(type);
    manager.gameStat = GameStat::Normal;
    EventManager::OnSendEvent(EventCode::OpenBaseWindow, {type});
    Pass(0.5f);
    EXPECT_EQ(tutor.starts, 1) << EnumName(type);
    // openedWindow has to be empty again for the check in the next round.
    manager.openedWindow.back().Get()->CloseWindow();
  }
}

TEST_F(DiyTest, AWarehouseSectionComesBackWhenRefilled) {
  Open();
  // The count goes 1, 0, 1, so the section shows, goes and shows again.
  for (const int change : {1, -1, 1}) {
    Game().ChangeBodyPartNum(13, change);
    Tap("WereHouseBtn");
    Pass(0.5f);
    EXPECT_EQ(Shown("Header0") && Shown("Kind3/Slot0"), change > 0);
    Tap("WereHouse/BG/CloseBtn");
  }
}

TEST_F(DiyTest, AReplacedPartReturnsAndEverySaveCountsThePlacedOne) {
  OpenWorkbench({1, 2});
  for (int i = 0; i < 2; ++i) {
    // Placing part 1 in the first round leaves part 2 as the first entry. The second round puts
    // part 2 in its place, and part 1 returns to the drawer.
    Carry("SinglePartItem_DIY1");
    DropOn("DragHint");  // having been over the figure is enough
  }
  EXPECT_EQ(Held(1), 1);
  EXPECT_EQ(Held(2), 0);

  // Part 2 is on the figure at this moment. The save has to count it as held, or entering again
  // would lose it.
  SaveLoadManager::SaveData(true);
  Enter();
  EXPECT_EQ(Held(1), 1);
  EXPECT_EQ(Held(2), 1);
}

TEST_F(DiyTest, AnInterruptedDragPlacesNothingAndDoesNotStick) {
  OpenWorkbench({1});
  Carry("SinglePartItem_DIY1");
  TheInput().CancelPointers();
  Pass(0.1f);
  EXPECT_EQ(Held(1), 1);
  Carry("SinglePartItem_DIY1");
  DropOn("FigureArea");
  EXPECT_EQ(Held(1), 0);
}

TEST_F(DiyTest, TheDrawerTurnsPagesOfFour) {
  OpenWorkbench({5, 4, 3, 2, 1});
  EXPECT_FALSE(Shown("Drawer/LeftBtn"));
  Tap("Drawer/RightBtn");
  EXPECT_TRUE(Shown("Drawer/LeftBtn"));
  EXPECT_FALSE(Shown("Drawer/RightBtn") || Shown("SinglePartItem_DIY2"));
  // The second page holds only part 5, as its first entry: the drawer goes by id, not by the order
  // in which the parts were given.
  Carry("SinglePartItem_DIY1");
  DropOn("FigureArea");
  EXPECT_EQ(Held(5), 0);
}

TEST_F(DiyTest, ATypedNameIsDrawnAsItWasTypedTagsAndAll) {
  Game().baseInfo.currentAssembledMhs = {{1, 6, 13, 18, "<size=9>熊熊"}};
  Open();
  Tap("ShowCaseBtn");
  Tap("Toy0");
  Pass(1);
  for (const char* path : {"Toy0/NamePlate/Name", "UIShowAssembledMH_PopOut/Name"}) {
    Text& name = *At(path).GetInChildren<Text>();
    const Vec2 typed = name.Extent().Size();
    // Measuring the same Text again keeps font and box equal. Areas are compared, so a long name
    // that wraps counts as larger too.
    name.text = "熊熊";
    const Vec2 bare = name.Extent().Size();
    // Read as a tag, the first part would shrink the name instead of adding eight characters to it.
    EXPECT_GT(typed.x * typed.y, 2.5f * bare.x * bare.y) << path;
  }
}

}  // namespace
}  // namespace orv
