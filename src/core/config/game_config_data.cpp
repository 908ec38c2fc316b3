/*
 * Fills in the presets of the build profile by setting switches in bulk, and gives access to the
 * one shared profile of the run.
 */
#include "core/config/game_config_data.h"

#include "engine/engine.h"

namespace orv {

// The base preset has to run first: it turns isADActive off, so calling it last would undo the
// line that turns advertising on.
void GameConfigData::SetReleaseMode() {
  SetMobileDebugMode();
  isADActive = true;
  isEncryptSaveData = true;
}

// Leaves isEncryptSaveData as it was, as SetDevMode does, so the result depends on what was set
// before.
void GameConfigData::SetMobileDebugMode() {
  isTutorial = isReyunActive = isShuShuActive = true;
  isCheatToolAllowed = isCreateNewSaveData = isRecordTimer = isADActive = false;
}

void GameConfigData::SetDevMode() {
  isCheatToolAllowed = true;
  isTutorial = isCreateNewSaveData = isRecordTimer = isReyunActive = isADActive = isShuShuActive = false;
}

void GameConfigData::SetEditorDebugMode() {
  SetDevMode();
  isRecordTimer = true;
  isEncryptSaveData = false;
}

GameConfigData& GameConfig() {
  return Service<GameConfigData>();
}

}  // namespace orv
