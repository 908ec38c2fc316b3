/*
 * Script commands that put the live park into a wanted state at once, or move its camera. Each
 * handler acts through the park's own objects and then lets the driver advance, so that the next
 * command of the script meets the result.
 */
#include "tests/play/park_commands.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "state/game_manager.h"
#include "tests/support/full_park.h"
#include "world/camera_move.h"
#include "world/routes.h"
#include "world/visitors/oh_man_base.h"
#include "world/visitors/oh_man_manager.h"
#include "world/world_manager.h"

namespace orv {

namespace {

// Bounds the draws for a type that never comes up, so that the script fails instead of hanging.
constexpr int kMostDraws = 100'000;

// Gives the walker nearest to the middle of the view a bubble of that type, and takes all the others away.
void Bubble(Driver& driver, Arguments arguments) {
  const auto& crowd = Park().ohManManager->walkingOhMan;
  for (OhManBase* ohMan : crowd) ohMan->SetClickingStat(OhManClickingStat::Null);
  // The search below needs at least one walker: the minimum of an empty range is undefined.
  if (crowd.empty()) throw std::runtime_error("nobody is in the park");
  OhManBase& nearest = *std::ranges::min(
      crowd, {}, [](const OhManBase* ohMan) { return Distance(ohMan->Position(), ParkCamera().Position()); });
  Game().progress.lockedOhManBubbleType.clear();
  const int type = std::stoi(arguments[0]);
  // SetClickingStat is not told a type, so the bubble is set anew until the count of the wanted
  // type leaves zero.
  for (int draw = 0; Park().ohManManager->bubbleOhManTypes[type] == 0; ++draw) {
    if (draw == kMostDraws) throw std::runtime_error("no bubble has that type");
    nearest.SetClickingStat(OhManClickingStat::Bubble);
  }
  driver.Wait(0.6);
}

void Stage(Driver& driver, Arguments arguments) {
  const std::string& what = arguments[0];
  if (what == "full") {
    FillPark();
  } else if (what == "light") {
    Park().SwitchLight(true);
  } else if (what == "train") {
    GameManager::Instance().ChangeTrainStat(TrainStat::Coming);
  } else if (what == "balloon" || what == "special-balloon") {
    Park().CreateABalloon(what == "balloon");
  } else {
    throw std::runtime_error("expected full, light, train, balloon or special-balloon");
  }
  driver.Step();
}

void Look(Driver& driver, Arguments arguments) {
  // Both numbers are parsed before the camera moves, so a word that is not a number throws and
  // leaves the view alone.
  ParkCamera().JumpTo({std::stof(arguments[0]), std::stof(arguments[1])});
  driver.Step();
}

}  // namespace

void AddParkCommands(std::vector<Command>& commands) {
  commands.insert(commands.end(), {{"park", 1, 1, Stage}, {"bubble", 1, 1, Bubble}, {"look", 2, 2, Look}});
}

}  // namespace orv
