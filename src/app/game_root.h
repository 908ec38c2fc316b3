#pragma once

#include "engine/platform/launch_options.h"

// Builds the whole game inside a fresh Engine whose data folder is set: the profile, the outside services,
// the manager and the first scene. All of it hangs from the Engine, so dropping that ends the game.
namespace orv::GameRoot {

// As a player starts it. What cannot be loaded is shown on screen.
void StartInOpeningScene(const LaunchOptions& options);
// While another copy holds the data folder: says so on screen, in the language of the command line or the
// profile, and quits. Reads the translations but writes nothing.
void ShowFolderInUse(const LaunchOptions& options);
// Straight into the park, for the play driver and for tests. What cannot be loaded is thrown.
void StartInMainScene(const LaunchOptions& options);

}  // namespace orv::GameRoot
