/*
 * Starts the desktop program, handing RunOnDesktop the normal start and the folder-in-use notice.
 */
#include "app/game_root.h"
#include "engine/platform/desktop.h"

int main(int argc, char** argv) {
  return orv::RunOnDesktop(argc, argv, "Orvessa", orv::GameRoot::StartInOpeningScene,
                           orv::GameRoot::ShowFolderInUse);
}
