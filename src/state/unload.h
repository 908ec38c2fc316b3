#pragma once

namespace orv::FunctionScript {

// The clean-up of a scene load and of a resume: frees the assets not in use and returns to normal speed.
void Unload(bool ClearCountSystem);

}  // namespace orv::FunctionScript
