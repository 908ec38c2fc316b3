/*
 * Walks the chunks of a MIDI file and counts the bars up to the last note that starts. One Timing
 * goes through all the tracks, so a tempo or metre set in one holds for the notes of another.
 * Bytes is a cursor that shortens itself with each read, and a read past the end throws
 * std::out_of_range.
 */
#include "baker/sound/midi_length.h"

#include <algorithm>
#include <cstdint>

namespace orv::baker {
namespace {

constexpr size_t kHeaderBeforeDivision = 12;
constexpr size_t kChunkNameSize = 4;
constexpr int kNoteOn = 0x90, kProgramChange = 0xC0, kChannelPressure = 0xD0, kMeta = 0xFF;
constexpr int kTempo = 0x51, kTimeSignature = 0x58;

struct Bytes {
  std::string_view rest;

  Bytes Take(size_t count) {
    const Bytes taken{rest.substr(0, count)};
    rest = rest.substr(count);
    return taken;
  }

  uint32_t Number(size_t size) {
    uint32_t number = 0;
    for (const uint8_t byte : Take(size).rest) number = number << 8 | byte;
    return number;
  }

  uint32_t VariableNumber() {
    uint32_t number = 0;
    // Each byte gives seven bits, and its high bit says that another follows: 0x81 0x48 is 1 * 128
    // + 72 = 200.
    for (uint32_t byte = 0x80; byte & 0x80;) {
      byte = Number(1);
      number = number << 7 | (byte & 0x7F);
    }
    return number;
  }
};

struct Timing {
  double quarterSeconds = 0.5;
  double quartersPerBar = 4;
  uint32_t lastNoteTick = 0;

  void ReadTrack(Bytes track) {
    for (uint32_t tick = 0; !track.rest.empty();) {
      tick += track.VariableNumber();
      // Each event must carry its own status byte; running status is not handled.
      const int status = track.Number(1), kind = status & 0xF0;
      if (status == kMeta) {
        const int type = track.Number(1);
        ReadMeta(type, track.Take(track.VariableNumber()));
      } else {
        if (kind == kNoteOn) lastNoteTick = std::max(lastNoteTick, tick);
        track.Take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
      }
    }
  }

  void ReadMeta(int type, Bytes data) {
    if (type == kTempo) quarterSeconds = data.Number(3) / 1e6;
    if (type != kTimeSignature) return;
    const uint32_t beats = data.Number(1);
    // The denominator is stored as a power of two: 6/8 comes as 6 and 3, which gives 4 * 6 / 8 = 3
    // quarters.
    quartersPerBar = 4.0 * beats / (1 << data.Number(1));
  }
};

}  // namespace

double MidiSeconds(std::string_view midi) {
  Bytes file{midi};
  file.Take(kHeaderBeforeDivision);
  const uint32_t ticksPerQuarter = file.Number(2);
  Timing timing;
  while (!file.rest.empty()) {
    file.Take(kChunkNameSize);
    timing.ReadTrack(file.Take(file.Number(4)));
  }
  // A note on a bar line counts for the bar it opens. With 480 ticks per quarter in 4/4, a last
  // note at tick 5760 gives 5760 / 1920 + 1 = 4 bars.
  const int bars = static_cast<int>(timing.lastNoteTick / (ticksPerQuarter * timing.quartersPerBar)) + 1;
  return bars * timing.quartersPerBar * timing.quarterSeconds;
}

}  // namespace orv::baker
