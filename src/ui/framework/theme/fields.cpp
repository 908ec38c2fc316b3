/*
 * Makes the two input pills, one to type in and one to choose from, both on the same stretchable
 * surface and with the same inner padding.
 */
#include "ui/framework/theme/fields.h"

#include "core/helpers/text_helpers.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text_field.h"
#include "ui/framework/theme/surfaces.h"
#include "ui/framework/theme/text.h"

namespace orv::theme {
namespace {

constexpr float kInnerPadding = 56;

}  // namespace

TextField& Field(Node& parent, std::string name, std::string_view placeholder, Vec2 size) {
  Node& pill = Surface(parent, std::move(name), "UI/pill", size);
  auto& field = pill.Add<TextField>(Lettering(Style::Heading), kInnerPadding);
  // The placeholder passes through ToLocal, so callers hand over the untranslated text.
  field.placeholder = AllExtension::ToLocal(placeholder);
  return field;
}

Dropdown& Choice(Node& parent, std::string name, Vec2 size) {
  Node& pill = Surface(parent, std::move(name), "UI/pill", size);
  // The padding is kept free on both sides: a pill 400 wide leaves 288 for the caption.
  Text& caption = Line(pill, "Caption", "", Style::Heading, size.x - 2 * kInnerPadding);
  return pill.Add<Dropdown>(caption, RequireSprite("UI/paper"));
}

}  // namespace orv::theme
