/*
 * Reads a JSON layout and hands out typed values, with errors that say where the fault lies. Load
 * parses the file, and each step into a key or list item makes a new entry that knows its file,
 * its path and its value. The readers check the type before converting, and every failed check
 * ends in Fail, which throws. Entries share one parsed document, which lives as long as any of
 * them.
 */
#include "world/scene/layout_entry.h"

#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/sprite.h"

namespace orv {

using Json = nlohmann::ordered_json;

// Value and common point into the document, so the shared pointer beside them must be kept in
// every copy.
struct LayoutEntry::Place {
  std::shared_ptr<const Json> document;
  std::string file;
  std::string path;
  std::string key;
  const Json* value = nullptr;
  const Json* common = nullptr;

  // Leaves common unset, so shared defaults reach only the object itself and not what is nested in
  // it.
  Place Below(const Json& child, std::string childPath, std::string childKey = {}) const {
    return {document, file, std::move(childPath), std::move(childKey), &child};
  }
};

LayoutEntry::LayoutEntry(Place place) : place_(std::make_shared<Place>(std::move(place))) {}

LayoutEntry LayoutEntry::Load(std::string_view name) {
  const std::string file = PackagedPath(Format("park/{}.json", name));
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(file + ": the file is missing");
  try {
    const auto document = std::make_shared<const Json>(Json::parse(*text));
    return LayoutEntry({.document = document, .file = file, .value = document.get()});
  } catch (const Json::exception& error) {
    throw std::runtime_error(file + ": " + error.what());
  }
}

void LayoutEntry::Fail(std::string_view fault) const {
  const std::string& path = place_->path;
  throw std::runtime_error(Format("{}: {}: {}", place_->file, path.empty() ? "top level" : path, fault));
}

bool LayoutEntry::Has(std::string_view key) const {
  return place_->value->contains(key) || (place_->common && place_->common->contains(key));
}

// An own member wins over one from common. The path follows the source, so an error in a shared
// value reads \"common.sprite\" and not the path of the object that asked for it.
LayoutEntry LayoutEntry::operator[](std::string_view key) const {
  if (!Has(key)) Fail(Format("\"{}\" is missing", key));
  const std::string name(key);
  const bool own = place_->value->contains(key);
  const std::string parent = own ? place_->path : "common";
  return LayoutEntry(place_->Below((own ? place_->value : place_->common)->at(name),
                                   parent.empty() ? name : parent + "." + name, name));
}

const std::string& LayoutEntry::Key() const {
  return place_->key;
}

std::vector<LayoutEntry> LayoutEntry::Members() const {
  if (!place_->value->is_object()) Fail("expected an object");
  std::vector<LayoutEntry> members;
  // Goes through operator[] so that every member gets its key and path. Members that exist only in
  // common are not listed.
  for (const auto& member : place_->value->items()) members.push_back((*this)[member.key()]);
  return members;
}

std::vector<LayoutEntry> LayoutEntry::Items(size_t atLeast) const {
  if (!place_->value->is_array()) Fail("expected a list");
  if (place_->value->size() < atLeast) Fail(Format("expected at least {} entries", atLeast));
  std::vector<LayoutEntry> items;
  for (const Json& item : *place_->value) {
    // The size before the push is the index of this item, which gives paths such as
    // \"allRoutes[1][0]\".
    items.push_back(LayoutEntry(place_->Below(item, Format("{}[{}]", place_->path, items.size()))));
  }
  return items;
}

std::vector<LayoutEntry> LayoutEntry::Objects(std::string_view key) const {
  std::vector<LayoutEntry> objects = (*this)[key].Items();
  if (!Has("common")) return objects;
  for (LayoutEntry& object : objects) {
    // Places are shared and constant, so the defaults are added to a copy, which then replaces the
    // entry.
    Place place = *object.place_;
    place.common = &place_->value->at("common");
    object = LayoutEntry(std::move(place));
  }
  return objects;
}

float LayoutEntry::Number() const {
  if (!place_->value->is_number()) Fail("expected a number");
  return place_->value->get<float>();
}

int LayoutEntry::Integer() const {
  // A number written as 3.0 is refused too, since JSON parsing makes it a float.
  if (!place_->value->is_number_integer()) Fail("expected a whole number");
  return place_->value->get<int>();
}

std::string LayoutEntry::Text() const {
  if (!place_->value->is_string()) Fail("expected a text");
  return place_->value->get<std::string>();
}

std::vector<float> LayoutEntry::Numbers(size_t atLeast, size_t atMost) const {
  std::vector<float> numbers;
  for (const LayoutEntry& item : Items(atLeast)) numbers.push_back(item.Number());
  if (numbers.size() > atMost) Fail(Format("expected at most {} entries", atMost));
  return numbers;
}

Vec2 LayoutEntry::Point() const {
  const std::vector<float> numbers = Numbers(2, 2);
  return {numbers[0], numbers[1]};
}

Rect LayoutEntry::Box() const {
  const std::vector<float> numbers = Numbers(4, 4);
  const Rect box{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
  if (box.Empty()) Fail("expected [left, bottom, right, top]");
  return box;
}

std::vector<Vec2> LayoutEntry::Shape() const {
  // Asking for three items first also ensures that front() below has something to read.
  const std::vector<LayoutEntry> items = Items(3);
  // A leading number means a box: [0, 0, 2, 1] gives the corners (0, 0), (2, 0), (2, 1) and (0,
  // 1). Otherwise each item must be a point.
  if (place_->value->front().is_number()) {
    const Rect box = Box();
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  }
  std::vector<Vec2> corners;
  corners.reserve(items.size());
  for (const LayoutEntry& item : items) corners.push_back(item.Point());
  return corners;
}

Color LayoutEntry::Tint() const {
  const std::string code = Text();
  // The full check comes first because stoul would stop quietly at a bad digit and take only the
  // part before it.
  const bool wellFormed =
      code.size() == 7 && code[0] == '#' && code.find_first_not_of("0123456789ABCDEFabcdef", 1) == code.npos;
  if (!wellFormed) Fail("expected a colour such as \"#FFD98A\"");
  return Color::Hex(std::stoul(code.substr(1), nullptr, 16));
}

WindowType LayoutEntry::Window() const {
  const std::optional<WindowType> type = ParseEnum<WindowType>(Text());
  if (!type) Fail(Format("there is no window named \"{}\"", Text()));
  return *type;
}

// Never returns null: a missing picture throws with the place of this entry, even if the name was
// put together by the caller.
const Sprite* LayoutEntry::PictureNamed(const std::string& name) const {
  const Sprite* sprite = FindSprite(name);
  if (!sprite) Fail(Format("there is no picture named \"{}\"", name));
  return sprite;
}

}  // namespace orv
