#include "state/save_load_manager.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/config/game_config_data.h"
#include "core/log.h"
#include "core/persistence/json_files.h"
#include "core/persistence/player_prefs_manager.h"
#include "core/services/user_analytics_system.h"
#include "core/time/game_time.h"
#include "engine/base/signal.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "state/game_manager.h"
#include "state/run_guarded.h"
#include "state/saved_data.h"

namespace orv::SaveLoadManager {
namespace {

constexpr char kSaveName[] = "Save";
// Far more than any chain of rewards needs; it only keeps a faulty action from hanging the quit.
constexpr int kMaxFinishRounds = 32;

struct SaveHooks {
  Signal<SavedData&> amend;
  Signal<bool&> finish;            // sets the flag when it finished something
  Signal<bool&> finishBeforeSave;  // of those with no way to be counted as held
};

// Runs one round of a signal of finishing actions, until a round finishes nothing.
void FinishAll(Signal<bool&>& finish) {
  bool finishedAny = true;
  for (int round = 0; finishedAny && round < kMaxFinishRounds; ++round) {
    finishedAny = false;
    finish(finishedAny);
  }
}

SavedData Snapshot() {
  const GameData& game = Game();
  SavedData data{game.baseInfo,  game.modifier, game.recNums,
                 game.dailyNums, game.progress, GameConfig().versionID};
  // What is on its way now was offered before the rewards still waiting, and comes back before them.
  std::vector<HeldReward> waiting = std::exchange(data.progress.heldRewards, {});
  Service<SaveHooks>().amend(data);
  std::ranges::move(waiting, std::back_inserter(data.progress.heldRewards));
  return data;
}

void AccountPlayTime(GameData& game) {
  const DateTime now = UtcNow();
  game.baseInfo.totalTime += std::max(0.0f, static_cast<float>((now - game.startTime).TotalMinutes()));
  game.startTime = now;
  UserAnalyticsSystem::UserSet({{UserAnalyticsSystem::Property_User_playtime, game.baseInfo.totalTime}});
}

}  // namespace

void SaveData(bool forceSaving) {
  GameData& game = Game();
  if (game.progress.finishTutorials.empty() && GameConfig().isTutorial && !forceSaving) return;
  AccountPlayTime(game);
  // Without a data folder, as in a test of the rules, the game lives in memory only.
  if (Service<Folders>().data.empty()) return;
  FinishAll(Service<SaveHooks>().finishBeforeSave);
  try {
    SerilizationTool::JsonSerilize(Snapshot(), kSaveName, DataPath(""));
  } catch (const std::exception& error) {
    LogError(Format("保存失败：{}", error.what()));
    return;
  }
  // Only once the state is really on disk. A save on the title screen leaves the time away to be paid for.
  if (GameManager::Instance().inMainScene) PlayerPrefsManager::SetLastTime(FunctionScript::GetCurrentTime());
  Log("已成功保存");
}

void LoadData() {
  Log("找到存档 准备读取存档");
  SavedData data = SerilizationTool::JsonDeserilize<SavedData>(kSaveName, DataPath(""));
  try {
    data.CheckAgainstTables();
    Game().LoadData(std::move(data));
  } catch (const std::exception& error) {
    throw UnreadableFile(SaveFilePath(), error.what());
  }
  Log("读取存档完毕");
}

bool HasSaveFile() {
  const bool found = SerilizationTool::HasJsonFile(kSaveName, DataPath(""));
  if (!found) Log("找不到存档文件");
  return found;
}

std::string SaveFilePath() {
  return SerilizationTool::JsonFilePath(kSaveName, DataPath(""));
}

std::string StateAsJson() {
  return ToJson(Snapshot());
}

void HoldInTransit(const Object& owner, InTransit goods) {
  SaveHooks& hooks = Service<SaveHooks>();
  const bool countable = static_cast<bool>(goods.countAsHeld);
  if (countable) hooks.amend.Add(WhileAlive(owner, std::move(goods.countAsHeld)));
  if (!goods.finish) return;
  const auto finishGuarded = [finish = std::move(goods.finish)](bool& finishedAny) {
    RunGuarded("finishing a reward", [&] { finishedAny |= finish(); });
  };
  hooks.finish.Add(WhileAlive(owner, finishGuarded));
  if (!countable) hooks.finishBeforeSave.Add(WhileAlive(owner, finishGuarded));
}

void FinishEarned() {
  FinishAll(Service<SaveHooks>().finish);
}

}  // namespace orv::SaveLoadManager
