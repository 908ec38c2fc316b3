#pragma once

namespace orv {

class VFXManager;

// Gives the manager the interface's two effects: the reward burst, and the hint on a newly shown button.
void AddInterfaceEffects(VFXManager& effects);

}  // namespace orv
