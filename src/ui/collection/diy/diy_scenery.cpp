/*
 * Makes the repeated pictures that a workshop room is composed of. Wall, Floor and Strip share
 * Tiles and differ only in how they anchor the result.
 */
#include "ui/collection/diy/diy_scenery.h"

#include "core/config/dbase.h"
#include "core/resources/resource_manager.h"
#include "ui/framework/theme/surfaces.h"

namespace orv::diy {
namespace {

Node& Tiles(Node& room, std::string name, std::string_view sprite) {
  Image& image = theme::Picture(room, std::move(name), sprite);
  image.fit = Image::Fit::Tile;
  return image.GetNode();
}

}  // namespace

void Wall(Node& room, std::string_view sprite) {
  Tiles(room, "Wall", sprite).Stretch();
}

void Floor(Node& room, std::string_view sprite, float top) {
  // Measures the upper edge from the centre, where insets run downwards: a top of -310 becomes an
  // inset of 310.
  Tiles(room, "Floor", sprite).Stretch({.top = -top}).anchorMax.y = anchor::Center.y;
}

Node& Strip(Node& room, std::string name, std::string_view sprite, float top) {
  Node& strip = Tiles(room, std::move(name), sprite);
  // Makes `top` the strip's upper edge and not its middle.
  strip.pivot = anchor::Top;
  return strip.At(0, top).StretchX();
}

const Sprite* PartIcon(const AssembleInfo& part) {
  return ResourceManager::LoadSprite(LoadedResourceType::BodyPartIcon, part.reourseName);
}

}  // namespace orv::diy
