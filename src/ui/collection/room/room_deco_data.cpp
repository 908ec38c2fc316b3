/*
 * Loads each series' wall tint and toy positions from a packaged JSON file on first request and
 * keeps them for later calls.
 */
#include "ui/collection/room/room_deco_data.h"

#include "core/config/dbase.h"
#include "engine/platform/folders.h"
#include "engine/platform/json_file.h"

namespace orv {
namespace {

RoomDecoData::Room ReadRoom(const std::string& path) {
  std::optional<RoomDecoData::Room> room;
  ReadJsonFile(path, [&](const nlohmann::json& json) {
    // Drops the leading character and reads the rest as hexadecimal, so "#FF8000" is parsed from
    // "FF8000".
    room.emplace().tint = Color::Hex(std::stoul(json.at("tint").get<std::string>().substr(1), nullptr, 16));
    for (int i = 0; i < HouseInfo::kSlots; ++i) {
      const nlohmann::json& feet = json.at("slots").at(i);
      room->btnPosIn[i] = {feet.at(0).get<float>(), feet.at(1).get<float>()};
    }
  });
  if (!room) throw std::runtime_error(path + ": no such file");
  return *room;
}

}  // namespace

const RoomDecoData::Room& RoomDecoData::For(int series) {
  if (!rooms_.contains(series)) {
    rooms_.emplace(series, ReadRoom(PackagedPath("rooms/" + BareRoomName(series) + ".json")));
  }
  return rooms_.at(series);
}

std::string BareRoomName(int series) {
  const std::string& furnished = DBase::AllRoomAccsByType()[series].at(1)->worldResourceName;
  // Cuts at the first underscore: "attic_1" gives "attic". Without one, find returns npos and the
  // whole name is kept.
  return furnished.substr(0, furnished.find('_'));
}

}  // namespace orv
