#pragma once

// Small looping motions and lights that keep a screen alive. The motions are only drawn, so they never fight
// a layout or a tween.

#include <string>

#include "engine/motion/particles.h"
#include "engine/widgets/image.h"
#include "ui/framework/theme/tone.h"

namespace orv::theme {

// Each returns its component: disable that to hold the node still.
Component& Bob(Node& node, float height = 8, float period = 2);
Component& Pulse(Node& node, float growth = 0.06f, float period = 1.2f);
Component& Sway(Node& node, float degrees = 5, float period = 2);
Component& Spin(Node& node, float degreesPerSecond = -20);

// These stand outside their parent's layout, at its centre.
Image& Rays(Node& parent, std::string name, float side, Color color = kSunlight);
Image& Glow(Node& parent, std::string name, float side, Color color = kSunlight);
Particles& Sparkles(Node& parent, std::string name, Vec2 area);
// One burst whenever it is shown or played.
Particles& Confetti(Node& parent, std::string name);

}  // namespace orv::theme
