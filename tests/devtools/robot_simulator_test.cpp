#include "devtools/robot_simulator.h"

#include "core/config/dbase.h"
#include "core/config/tables.h"
#include "core/helpers/containers.h"
#include "state/rules/production.h"
#include "state/save_load_manager.h"
#include "tests/support/game_fixture.h"
#include "tests/support/saved_game.h"

namespace orv {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kBadgeTask = 33;       // two badges, free
constexpr int kHundredCoinTask = 2;  // builds a house
constexpr int kThreeHundredCoinTask = 6;

class RobotTest : public GameFixture {
 protected:
  RobotTest() {
    DBase::Init();
    BeginGame();
    bot = &TheScene().Root().AddChild("RobotSimulator").Add<RobotSimulator>();
  }

  // One cycle, and the line it logged.
  std::string Cycle() {
    log.lines.clear();
    bot->RunCycle();
    return log.lines.back();
  }

  // Past the starting tickets, with nothing to draw.
  void Quiet(std::vector<int> tasks) {
    bot->isTutorial = true;
    Game().baseInfo.MHTicket = 0;
    Game().progress.currentTask = std::move(tasks);
    Game().progress.TaskReadyToClaimed.clear();
  }

  RobotSimulator* bot = nullptr;
};

TEST_F(RobotTest, TheFirstCycleGivesThreeHundredTicketsAndDrawsThreeBoxes) {
  ASSERT_EQ(DBase::SValue().singleDrawTicketCost, 100);
  const std::string line = Cycle();
  EXPECT_THAT(line, testing::StartsWith("<color=#FFFFAA>00:20: </color>抽1个盲盒抽1个盲盒抽1个盲盒"));
  EXPECT_EQ(Game().recNums.totalDrawedTimes, 3);
  EXPECT_EQ(bot->playTime, 20);
  // The second draw ever does not repeat the first toy.
  EXPECT_GE(Game().baseInfo.lootedMH.size(), 2u);
  EXPECT_THAT(line, HasSubstr("获得电车盲盒券"));
  EXPECT_THAT(Cycle(), Not(HasSubstr("抽1个盲盒")));
}

// With no coin production at all there is no coin line.
TEST_F(RobotTest, TheTrainPaysEveryTenthCycleUpToItsDailyRunsAndNothingElseEarns) {
  Quiet({});
  int runs = 0;
  // Two tens of cycles more than the runs need, so that the limit shows.
  for (int cycle = 1; cycle <= 10 * (DBase::SValue().ticketTimes + 2); ++cycle) {
    const std::string line = Cycle();
    EXPECT_THAT(line, Not(HasSubstr("获得门票金币")));
    if (line.find("获得电车盲盒券") != std::string::npos) {
      EXPECT_EQ(cycle % 10, 1) << cycle;
      ++runs;
    }
  }
  EXPECT_EQ(runs, DBase::SValue().ticketTimes);
}

TEST_F(RobotTest, ATaskItCannotAffordStopsTheScanAndCountsOncePerCycle) {
  Quiet({kHundredCoinTask, kThreeHundredCoinTask, 0});
  Game().baseInfo.money = 0;
  Cycle();
  Cycle();
  EXPECT_EQ(bot->stuckTime[kHundredCoinTask], 2);
  EXPECT_FALSE(bot->stuckTime.contains(kThreeHundredCoinTask));
  bot->PrintStuck();
  EXPECT_THAT(log.lines.back(), HasSubstr("2:建造午后茶点收藏屋 卡了 40秒"));

  Game().baseInfo.money = 150;
  const std::string line = Cycle();
  EXPECT_THAT(line, HasSubstr("<color=#FFFF00>完成任务2Lv1-建造午后茶点收藏屋</color>"));
  EXPECT_TRUE(Game().baseInfo.builtHouse.contains(1));
  // Building the house ends the cycle's purchases.
  EXPECT_EQ(bot->stuckTime[kThreeHundredCoinTask], 0);
}

TEST_F(RobotTest, BadgesComeOnlyThroughTheRewardAndOnlyForAToyHeld) {
  std::vector<CollectReward2Args>& rewards = Heard(EventCode::ShowCollectReward2PopOut);
  Quiet({kBadgeTask, 0, 0});
  Game().progress.TaskReadyToClaimed = {kBadgeTask};
  Cycle();
  EXPECT_TRUE(rewards.empty());
  EXPECT_TRUE(Game().baseInfo.lootedBadge.empty());
  EXPECT_TRUE(Contains(Game().progress.finishedTask, kBadgeTask));

  Quiet({kBadgeTask, 0, 0});
  Game().progress.TaskReadyToClaimed = {kBadgeTask};
  Game().ChangeMHNumber(101, 1, false);
  Cycle();
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].mhBadge.at(101), 2);
  EXPECT_TRUE(Game().baseInfo.lootedBadge.empty());
}

// A draw that cost nothing would never end the loop.
TEST_F(RobotTest, AFreeDrawIsReportedInsteadOfDrawnForEver) {
  Service<Tables>().sValue.singleDrawTicketCost = 0;
  const std::string line = Cycle();
  EXPECT_EQ(log.Count("需要检查：抽一个盲盒的价格0不是正数"), 1);
  EXPECT_THAT(line, Not(HasSubstr("抽1个盲盒")));
  EXPECT_EQ(Game().baseInfo.MHTicket, 300 + FunctionScript::GetTotalRoomMhTicketProduct());
}

// A thousand cycles on the real save: the state it leaves is written and read back whole.
class RobotSaveTest : public testing::Test, public SavedGame {};

TEST_F(RobotSaveTest, AThousandCyclesLeaveASaveThatLoads) {
  Start();
  auto& bot = TheScene().Root().AddChild("RobotSimulator").Add<RobotSimulator>();
  bot.isSimulate = true;
  LogCapture log;
  Pass(1000 * kFrame);
  EXPECT_EQ(bot.playTime, 1000 * RobotSimulator::kCycleSeconds);
  EXPECT_GT(Game().recNums.totalDrawedTimes, 10);
  EXPECT_GT(Game().progress.finishedTask.size(), 5u);
  for (const std::string& line : log.lines) EXPECT_THAT(line, Not(HasSubstr("color=red"))) << line;
  SaveLoadManager::SaveData(true);
  const GameData before = Game();
  ASSERT_NO_THROW(Init());
  EXPECT_EQ(Game().Money(), before.Money());
  EXPECT_EQ(Game().baseInfo.MHTicket, before.baseInfo.MHTicket);
  EXPECT_EQ(Game().baseInfo.lootedMH, before.baseInfo.lootedMH);
  EXPECT_EQ(Game().baseInfo.builtHouse.size(), before.baseInfo.builtHouse.size());
  EXPECT_EQ(Game().progress.finishedTask, before.progress.finishedTask);
  EXPECT_EQ(Game().progress.currentTask, before.progress.currentTask);
}

}  // namespace
}  // namespace orv
