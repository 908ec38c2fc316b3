#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace orv {

class AmbientLight;
class Group;
class LayoutEntry;
class PointLight;

// Day and night. The lights are laid out as they are at night; by day the sky is full and the lamps are off.
class LightCtrl : public Component {
 public:
  void Build(const LayoutEntry& layout);

  std::vector<PointLight*> pointLights;
  AmbientLight* globleLight = nullptr;
  // What shows only after dark: the lamps' haloes, and fireflies.
  Group* nightOnly = nullptr;
  bool isNight = false;

  void Init();
  void SwitchLight(bool isAnim);
  void ChangeToNight(bool isAnim);
  void ChangeToDay(bool isAnim);

 private:
  void Change(float fromDarkness, float toDarkness, bool isAnim);
  void SetDarkness(float darkness);

  std::vector<float> PtLightValues_night;
  float globalLightValue_night = 1;
  Tween changeTween;
};

// One of the three tunes of the day, as a row of the sound table.
int PickDayTune();

}  // namespace orv
