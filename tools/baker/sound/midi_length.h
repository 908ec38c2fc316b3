// How long a tune is, which is where it must loop.
#pragma once

#include <string_view>

namespace orv::baker {

// Seconds to the end of the last bar that holds a note, for a MIDI file of one tempo and metre, as
// abc2midi writes it.
double MidiSeconds(std::string_view midi);

}  // namespace orv::baker
