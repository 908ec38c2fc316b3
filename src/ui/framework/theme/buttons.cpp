/*
 * Builds the theme's buttons from a face picture, a component that takes the tap and a legend
 * placed on top. Text and price buttons share AddFace and AddLegend, and a Legend component
 * shrinks text that is too wide during layout. Round and icon buttons are put together directly,
 * with sizes derived from their side. SetTone and ShowPrice both change the look through SetFace,
 * which replaces the whole set of faces.
 */
#include "ui/framework/theme/buttons.h"

#include "ui/framework/theme/layout.h"
#include "ui/framework/theme/surfaces.h"

namespace orv {

void TextButton::SetTone(Tone tone) {
  SetFace(theme::Toned("button", tone));
  // Must follow SetFace, which assigns a new set of faces and so drops the pressed one.
  faces.pressed = theme::Toned("button", tone, "_pressed");
}

void TextButton::SetFace(const Sprite* sprite) {
  face->sprite = sprite;
  faces = {.normal = sprite, .disabled = theme::Toned("button", Tone::Stone)};
}

// Funds equal to the price are enough: 50 against 50 gives the normal face. Only the look changes;
// interactable is left alone, so the tap still reaches the action.
void TextButton::ShowPrice(int amount, int funds) {
  price->Set(amount);
  price->SetAffordable(funds >= amount);
  SetFace(RequireSprite(funds >= amount ? "Icons/按钮" : "Icons/按钮灰"));
}

namespace theme {
namespace {

constexpr float kSideMargin = 22;

// Centres a button's icon and label together, and shrinks a label that would spill over the edge.
class Legend : public Component {
 public:
  // The style's size is kept as the full size, from which each new text is fitted afresh.
  Legend(Text& label, float room) : label_(label), room_(room), size_(label.style.size) {}

  void PrepareLayout() override {
    // Text is measured only when it has changed. The full size is restored before measuring, or a
    // short text after a long one would stay small. At size 40 with room for 296, a width of 370
    // gives 40 * 296 / 370 = 32.
    if (label_.text == fitted_) return;
    fitted_ = label_.text;
    label_.style.size = size_;
    const float width = label_.PreferredSize()->x;
    if (width > room_) label_.style.size = std::floor(size_ * room_ / width);
  }

 private:
  Text& label_;
  float room_, size_;
  std::string fitted_;
};

TextButton& AddFace(Node& parent, std::string name, Action onClick, const ButtonOptions& options) {
  Image& face = Picture(parent, std::move(name), "", options.size);
  // The borders scale with the height up to a limit: 96 high gives about 0.77, while 160 would
  // give 1.29 and is held at 1.2.
  face.sliceScale = std::min(options.size.y / kButton.y, 1.2f);
  auto& button = face.GetNode().Add<TextButton>(std::move(onClick));
  button.face = &face;
  button.pressedScale = 0.96f;
  // SetTone writes to the face's sprite, so the face has to be assigned before this.
  button.SetTone(options.tone);
  return button;
}

// The middle of the face lies above the middle of the picture, which includes the lip and the shadow.
Vec2 FaceCenter(const ButtonOptions& options) {
  // The lift grows with the height up to the standard button: about 6.7 for 96, and 8.7 for both
  // 124 and 160.
  return {0, std::min(options.size.y, kButton.y) * 0.07f};
}

void AddLegend(TextButton& button, Node& row, std::string_view label, Style style,
               const ButtonOptions& options) {
  // A standard button leaves 340 - 44 = 296 for the words, less the side of the icon if there is
  // one.
  float room = options.size.x - 2 * kSideMargin;
  if (!options.icon.empty()) {
    const float side = Lettering(style).size * 1.5f;
    button.icon = &Icon(row, "Icon", options.icon, side);
    room -= side;
  }
  button.label = &Label(row, "Text", label, style);
  row.Add<Legend>(*button.label, room);
}

}  // namespace

TextButton& Button(Node& parent, std::string name, std::string_view label, Action onClick,
                   const ButtonOptions& options) {
  TextButton& button = AddFace(parent, std::move(name), std::move(onClick), options);
  Node& row = Row(button.GetNode(), "Legend", {.gap = 8}).At(FaceCenter(options));
  // Buttons lower than 116 take the lighter lettering, so the small one at 96 does and the
  // standard one at 124 does not.
  AddLegend(button, row, label, options.size.y < kButton.y - 8 ? Style::Light : Style::Strong, options);
  return button;
}

TextButton& AdButton(Node& parent, std::string name, std::string_view label, Action onClick, Vec2 size) {
  return Button(parent, std::move(name), label, std::move(onClick),
                {.tone = Tone::Sky, .size = size, .icon = "UI/video"});
}

TextButton& PriceButton(Node& parent, std::string name, std::string_view label, ItemType currency,
                        Action onClick, const ButtonOptions& options) {
  TextButton& button = AddFace(parent, std::move(name), std::move(onClick), options);
  Node& column = Column(button.GetNode(), "Lines", {.gap = -8}).At(FaceCenter(options));
  // Two lines need the height of a big button, 160, to be roomy; a price alone needs only 124.
  const bool roomy = options.size.y >= (label.empty() ? kButton.y : kBigButton.y);
  Node& row = Row(column, "Legend", {.gap = 8});
  AddLegend(button, row, label,
            roomy ? Style::Strong : (options.size.y < kButton.y ? Style::Caption : Style::Light), options);
  // The row is built even for an empty label and then hidden, so button.label is set on every
  // price button.
  row.SetActive(!label.empty());
  const Style priceStyle =
      label.empty() ? (roomy ? Style::Strong : Style::Light) : (roomy ? Style::Light : Style::Caption);
  AmountLabel& price = Amount(column, "Price", currency, priceStyle);
  // The price has its own fitting, since its text changes later through ShowPrice. Its icon keeps
  // its size, so that width is taken off the room.
  price.GetNode().Add<Legend>(*price.text, options.size.x - 2 * kSideMargin - price.icon->GetNode().size.x);
  button.price = &price;
  return button;
}

orv::Button& IconButton(Node& parent, std::string name, std::string_view sprite, Action onClick, float side) {
  constexpr float kFingertip = 110;
  Image& face = Icon(parent, std::move(name), sprite, side);
  auto& button = face.GetNode().Add<orv::Button>(std::move(onClick));
  button.face = &face;
  button.pressedScale = 0.88f;
  // Small pictures get a margin that brings the tap area to 110 across: a side of 60 adds 25 on
  // each edge. From 110 upwards nothing is added.
  button.hitMargin = std::max(0.0f, (kFingertip - side) / 2);
  return button;
}

TextButton& RoundButton(Node& parent, std::string name, std::string_view sprite, std::string_view caption,
                        Tone tone, Action onClick, float side) {
  Image& face = Picture(parent, std::move(name), Toned("round", tone), Vec2(side));
  Node& node = face.GetNode();
  auto& button = node.Add<TextButton>(std::move(onClick));
  button.face = &face;
  button.icon = &Icon(node, "Icon", sprite, side * 0.74f);
  // With a caption the icon moves up a little to make room at the foot.
  button.icon->GetNode().At(0, caption.empty() ? 1 : side * 0.05f);
  button.label = &Line(node, "Text", caption, side < 170 ? Style::Caption : Style::Strong, side * 1.15f);
  button.label->GetNode().At(0, -side * (side < 170 ? 0.4f : 0.31f));
  return button;
}

TextButton& Haloed(TextButton& button) {
  constexpr float kHaloToButton = 160.0f / 136;
  Node& node = button.GetNode();
  // Scaled from the button's width, so 136 gives a rim of 160. As the first child it comes before
  // the icon and caption, which stay on top of it.
  Icon(node, "Halo", "UI/halo", node.size.x * kHaloToButton).GetNode().SetSiblingIndex(0);
  return button;
}

orv::Button& Tappable(Node& node, Action onClick) {
  auto& button = node.Add<orv::Button>(std::move(onClick));
  button.pressedScale = 0.96f;
  return button;
}

}  // namespace theme

}  // namespace orv
