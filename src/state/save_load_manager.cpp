#include "state/save_load_manager.h"

#include <algorithm>
#include <vector>

#include "core/config/game_config_data.h"
#include "core/log.h"
#include "core/persistence/json_files.h"
#include "core/persistence/player_prefs_manager.h"
#include "core/services/user_analytics_system.h"
#include "core/time/game_time.h"
#include "engine/base/signal.h"
#include "engine/engine.h"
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
  Signal<bool&> finish;  // sets the flag when it finished something
};

SavedData Snapshot() {
  const GameData& game = Game();
  SavedData data{game.baseInfo,  game.modifier, game.recNums,
                 game.dailyNums, game.progress, GameConfig().versionID};
  Service<SaveHooks>().amend(data);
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
    throw std::runtime_error(Format("{}: {}", SaveFilePath(), error.what()));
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

void CountAsHeld(const Object& owner, std::function<void(SavedData&)> amend) {
  Service<SaveHooks>().amend.Add(WhileAlive(owner, std::move(amend)));
}

void FinishBeforeQuit(const Object& owner, std::function<bool()> finish) {
  Service<SaveHooks>().finish.Add(WhileAlive(owner, [finish = std::move(finish)](bool& finishedAny) {
    RunGuarded("finishing a reward", [&] { finishedAny |= finish(); });
  }));
}

void FinishEarned() {
  bool finishedAny = true;
  for (int round = 0; finishedAny && round < kMaxFinishRounds; ++round) {
    finishedAny = false;
    Service<SaveHooks>().finish(finishedAny);
  }
}

}  // namespace orv::SaveLoadManager
