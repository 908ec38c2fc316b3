#include "state/unload.h"

#include "core/audio/sound.h"
#include "engine/render/sprite_library.h"
#include "state/game_manager.h"

namespace orv {

void FunctionScript::Unload(bool ClearCountSystem) {
  Sound::Instance().ClearBuffer();
  ReleaseIdleClips();
  Service<SpriteLibrary>().ReleaseIdleTextures();
  GameManager& manager = GameManager::Instance();
  if (ClearCountSystem) manager.countSystem->ClearUpdateAct();
  // The deadlines' speed goes with the time scale, or they would race on with nothing to show it.
  manager.SetSpdUpRatio(1);
}

}  // namespace orv
