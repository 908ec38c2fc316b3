/*
 * Builds plain parts from nodes and widgets; PushButton is made of Panel and Label, so it too is
 * built without its picture when need be.
 */
#include "app/plain_parts.h"

#include "core/const/interface.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace orv::plain {
namespace {

constexpr Vec2 kButtonSize{400, 130};
constexpr float kButtonFontSize = 48;

// Turns a failed lookup into null, which Panel takes as no picture; an exception let through here
// would stop the very screen that reports a failure.
const Sprite* SpriteIfUsable(std::string_view name) {
  try {
    return FindSprite(name);
  } catch (const std::exception&) {
    return nullptr;  // the index of the pictures may be the very file that is damaged
  }
}

}  // namespace

Node& Sheet(Node& parent, std::string name, Color color) {
  Node& sheet = parent.AddChild(std::move(name)).Stretch();
  sheet.Add<Image>(color).takesHits = true;
  return sheet;
}

Node& Panel(Node& parent, std::string name, std::string_view sprite, Vec2 size) {
  Node& panel = parent.AddChild(std::move(name)).Sized(size);
  // Without a picture the node keeps its size and place, so its children are laid out as before.
  if (const Sprite* picture = SpriteIfUsable(sprite)) panel.Add<Image>(picture);
  return panel;
}

Text& Label(Node& parent, std::string name, std::string text, float fontSize, Vec2 size) {
  // The text may shrink to half its size: a 48 label goes down to 24.
  const TextStyle style{
      .size = fontSize, .color = Const::brownTxtCol, .wrap = true, .minSize = fontSize / 2, .rich = false};
  return parent.AddChild(std::move(name)).Sized(size).Add<Text>(std::move(text), style);
}

Text& PushButton(Node& parent, std::string name, std::string text, Vec2 position, Action onClick) {
  Node& button = Panel(parent, std::move(name), "Icons/按钮_橙色", kButtonSize).At(position);
  button.Add<Button>(std::move(onClick));
  return Label(button, "Text", std::move(text), kButtonFontSize, kButtonSize);
}

}  // namespace orv::plain
