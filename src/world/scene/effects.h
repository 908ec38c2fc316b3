#pragma once

// The park's smoke, confetti and floating numbers.

#include "core/enums/vfx_name.h"
#include "engine/base/math.h"

namespace orv {

class FloatingWordsManager;
class LayoutEntry;
class VFXManager;
struct ParticleStyle;

void RegisterParkEffects(VFXManager& effects, FloatingWordsManager& floatingWords);

void ShowVfx(VFXName name, Vec2 pos);
// The smoke and confetti of a finished building.
void Celebrate(Vec2 building);
void ShowNumber(Vec2 pos, int number);

// The looks of what runs for as long as it is shown.
ParticleStyle BuildingDust();
ParticleStyle Steam();
// One that the layout names.
ParticleStyle AmbientStyle(const LayoutEntry& name);

}  // namespace orv
