#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "state/records/possessions.h"

namespace orv {

// Where the toys stand in each series' room, from the files of content/rooms. A service: a file is read when
// its room is first shown.
class RoomDecoData {
 public:
  struct Room {
    Color tint;                                    // of the walls
    std::array<Vec2, HouseInfo::kSlots> btnPosIn;  // the toys' feet, from the middle of the picture
  };

  // Throws, naming the file, when it is missing or malformed.
  const Room& For(int series);

 private:
  OrderedMap<int, Room> rooms_;
};

// The name of a series' bare room, which is also that of its file.
std::string BareRoomName(int series);

}  // namespace orv
