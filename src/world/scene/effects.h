#pragma once

// The park's smoke, confetti and floating numbers.

#include "core/enums/vfx_name.h"
#include "engine/base/math.h"

namespace orv {

class LayoutEntry;
class Node;
struct ParticleStyle;

// Adds the managers of the pooled effects and numbers, with the park's templates.
void BuildEffects(Node& root);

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
