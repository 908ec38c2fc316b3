#pragma once

namespace orv {

class AudioSource;

namespace FunctionScript {

// Plays a row of the sound table, music or effect. Returns the source used, or null when nothing plays.
AudioSource* PlaySAM(int id);

}  // namespace FunctionScript
}  // namespace orv
