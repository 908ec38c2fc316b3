/*
 * Sets up small game states by hand and checks the text that StateDump makes of them. The expected
 * pieces often run on into the next heading, which proves that a list is empty or ends where it
 * should. The tables must be loaded before the game begins, and the fixture keeps that order.
 */
#include "devtools/state_dump.h"

#include "core/config/dbase.h"
#include "engine/base/format.h"
#include "tests/support/game_fixture.h"

namespace orv {
namespace {

using testing::HasSubstr;
using testing::Not;

class StateDumpTest : public GameFixture {
 protected:
  StateDumpTest() {
    DBase::Init();
    BeginGame();
  }
};

TEST_F(StateDumpTest, ANewGameHasEmptyListsAndNoEvents) {
  Game().baseInfo.money = 321;
  const std::string dump = StateDump::Text(Game());
  EXPECT_THAT(dump, testing::StartsWith("货币: 321\t欧气: "));
  EXPECT_THAT(dump, HasSubstr("功能性道具: \n欧仔数量: "));
  EXPECT_THAT(dump, HasSubstr("拥有徽章: \n房间信息: \n截止日期: \n"));
  EXPECT_THAT(dump, HasSubstr("当前事件一共0个: \n\n修改系数： \n设施金币产出倍数变化: 0  "));
  EXPECT_THAT(dump, HasSubstr("金币气泡收益倍率变化: 0\n\n当前红点提示: "));
}

TEST_F(StateDumpTest, ListsWhatIsOwnedInTheirOwnOrder) {
  GameData& game = Game();
  // The higher id comes first on purpose: the dump must keep the stored order and not sort, and
  // the houses below test the same.
  game.baseInfo.lootedBadge = {{102, 3}, {101, 1}};
  game.baseInfo.builtHouse[4] = HouseInfo{.type = 4, .houseRoomLvl = 2};
  // A 0 is an empty slot, so these five slots count as two toys on show.
  game.baseInfo.builtHouse[1] = HouseInfo{.type = 1, .houseRoomLvl = 0, .shownMH = {0, 101, 0, 105, 0}};
  const int event = DBase::allRandomEvents().Keys().front();
  game.progress.currentRandomEvents = {event};
  const std::string dump = StateDump::Text(game);
  EXPECT_THAT(dump, HasSubstr("拥有徽章: [102, 3], [101, 1], \n"));
  EXPECT_THAT(dump, HasSubstr("房间信息: \n4: 2级 已摆放0个盲盒\n1: 0级 已摆放2个盲盒\n截止日期: \n"));
  EXPECT_THAT(dump, HasSubstr("当前事件一共1个: " + DBase::allRandomEvents()[event].title + "，\n"));
}

TEST_F(StateDumpTest, TasksShowTheirRawTextAndProgress) {
  GameData& game = Game();
  const auto& tasks = DBase::AllTasks();
  // Points into the task table and ends at the last task whose text holds a placeholder.
  const TaskInfo* withPlaceholder = nullptr;
  for (const auto& [id, task] : tasks) {
    if (task.taskDes.find("{0}") != std::string::npos) withPlaceholder = &task;
  }
  ASSERT_NE(withPlaceholder, nullptr);
  const TaskInfo& first = tasks.begin()->second;
  game.progress.TaskReadyToClaimed = {first.id};
  game.progress.taskProgress[withPlaceholder->id] = 1;
  const std::string dump = StateDump::Text(game);
  EXPECT_THAT(dump, HasSubstr(Format("\n{0}.{1}: <color=#00FF00>已完成</color>", first.id, first.taskDes)));
  // The description is passed as an argument and not as the pattern, so its own {0} is expected to
  // stay unfilled.
  EXPECT_THAT(dump, HasSubstr(Format("\n{0}.{1}: 1/{2}", withPlaceholder->id, withPlaceholder->taskDes,
                                     withPlaceholder->value)));
  // Guards against a progress heading with nothing under it.
  EXPECT_THAT(dump, Not(HasSubstr("任务进度：\n\n")));
}

TEST_F(StateDumpTest, PrintingLogsOneLineAndChangesNothing) {
  Game().baseInfo.MHTicket = 40;
  StateDump::PrintGD(Game());
  ASSERT_EQ(log.Count("普通盲盒券: 40\t"), 1);
  EXPECT_EQ(Game().baseInfo.MHTicket, 40);
}

}  // namespace
}  // namespace orv
