#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/window_type.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace orv {

struct Sprite;

// A place in one of the park's layout files. Asked for something that it does not hold, it throws a runtime
// error that names the file and the place.
class LayoutEntry {
 public:
  // The whole of park/<name>.json.
  static LayoutEntry Load(std::string_view name);

  bool Has(std::string_view key) const;
  LayoutEntry operator[](std::string_view key) const;
  // The members of an object, in file order, and the key that one of them stands under.
  std::vector<LayoutEntry> Members() const;
  const std::string& Key() const;
  std::vector<LayoutEntry> Items(size_t atLeast = 0) const;
  // The items of the list under `key`. Each takes what it lacks from this object's "common".
  std::vector<LayoutEntry> Objects(std::string_view key) const;

  float Number() const;
  int Integer() const;
  std::string Text() const;
  std::vector<float> Numbers(size_t atLeast, size_t atMost) const;
  Vec2 Point() const;
  Rect Box() const;
  // The corners of a box or of a polygon.
  std::vector<Vec2> Shape() const;
  Color Tint() const;
  WindowType Window() const;
  const Sprite* Picture() const { return PictureNamed(Text()); }
  const Sprite* PictureNamed(const std::string& name) const;

  [[noreturn]] void Fail(std::string_view fault) const;

 private:
  struct Place;
  explicit LayoutEntry(Place place);

  std::shared_ptr<const Place> place_;
};

}  // namespace orv
