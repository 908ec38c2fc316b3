#pragma once

namespace orv {

// The rows of the sound table that the park plays.
namespace ParkSound {
enum : int {
  PlotTap = 3,
  EnterHouse = 6,
  Build = 12,
  BalloonBurst = 21,
  BalloonTap = 22,
  BalloonComes = 23,
  TrainIn = 26,
  TrainOut = 27,
  BubbleTap = 30,
  FirstDayTune = 34,
  SecondDayTune = 35,
  NightTune = 36,
  FamousReceived = 41,
  PickUp = 42,
  PiggyBank = 47,
  DrawerOpens = 53,
  DrawerCloses = 54,
  ThirdDayTune = 58,
  FamousStepsOut = 64,
};
}  // namespace ParkSound

}  // namespace orv
