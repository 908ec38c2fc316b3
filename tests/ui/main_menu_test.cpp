// The older menu: what its play scripts cannot set up.

#include "core/events/event_manager.h"
#include "state/save_load_manager.h"
#include "tests/ui/ui_fixture.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

class MainMenuTest : public UITest {
 protected:
  void Open(int tab = 0) {
    OnSendEvent(EventCode::OpenBaseWindow, {WindowType::MainMenu, tab});
    Pass(1);
  }
};

TEST_F(MainMenuTest, TabsWaitForTheirConditionsAndATableWithoutThemHasNothingPending) {
  // Condition 28 holds back Tab_Deco and 29 holds back Tab_OhMan, while Tab_Toy waits for neither.
  const struct {
    std::vector<int> pending;  // of the menu's type; empty leaves the type out
    bool staff, facilities;
  } cases[] = {{{}, true, true}, {{28}, true, false}, {{29}, false, true}, {{28, 29}, false, false}};
  for (const auto& each : cases) {
    Game().progress.remainedUnlocks.erase(21);
    if (!each.pending.empty()) Game().progress.remainedUnlocks[21] = each.pending;
    // The restart makes the menu work from saved conditions. The erase above comes first so that a
    // case does not inherit the list of the one before it.
    SaveLoadManager::SaveData(true);
    Enter();
    Open();
    EXPECT_EQ(Shown("Tab_OhMan"), each.staff) << each.pending.size();
    EXPECT_EQ(Shown("Tab_Deco"), each.facilities) << each.pending.size();
    EXPECT_TRUE(Shown("Tab_Toy"));
  }
}

TEST_F(MainMenuTest, ClosingByEventTakesThePageWithItAndOnlyWhenOpen) {
  // With no menu open the event must leave the window stack empty.
  OnSendEvent(EventCode::CloseMainMenuUI);
  Pass(1);
  EXPECT_TRUE(Manager().openedWindow.empty());
  Open(5);
  ASSERT_TRUE(Shown("UIMainMenu_BadgeWindow"));
  OnSendEvent(EventCode::CloseMainMenuUI);
  Pass(1);
  EXPECT_FALSE(Shown("UIMainMenu"));
  EXPECT_TRUE(Manager().openedWindow.empty());
  // The page is switched off but stays in the scene, so the search has to include hidden nodes; a
  // plain Shown could not tell a hidden page from a missing one.
  EXPECT_FALSE(TheScene().Find("UIMainMenu_BadgeWindow", Search::HiddenToo)->ActiveSelf());
}

}  // namespace
}  // namespace orv
