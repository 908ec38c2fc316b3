/*
 * Builds text labels whose backing plate is resized to fit the text. LoadStyles has to run before
 * AddName or AddTimer, since both take their look from the shared Styles. Plate and text hang
 * under one node with separate overlay orders, and fades work on the Group of that node.
 */
#include "world/scene/name_label.h"

#include "core/helpers/tween_effects.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "world/scene/pieces.h"

namespace orv {

struct NameLabel::Style {
  const Sprite* plate = nullptr;
  float height = 0;
  float padding = 0;
  TextStyle text;
};

struct NameLabel::Styles {
  Style name, timer;
};

void NameLabel::LoadStyles(const LayoutEntry& fixtures) {
  const auto read = [](const LayoutEntry& plate) {
    return Style{plate["sprite"].Picture(),
                 plate["height"].Number() * kPixelsPerWorldUnit,
                 plate["padding"].Number() * kPixelsPerWorldUnit,
                 {.size = plate["fontSize"].Number() * kPixelsPerWorldUnit, .color = plate["color"].Tint()}};
  };
  Service<Styles>() = {read(fixtures["namePlate"]), read(fixtures["timerPlate"])};
}

NameLabel& NameLabel::AddName(Node& parent, const LayoutEntry& at) {
  return Add(AddPoint(parent, "NameFrame", at), Service<Styles>().name, "NameTxt");
}

NameLabel& NameLabel::AddTimer(Node& parent, const LayoutEntry& at) {
  return Add(AddPoint(parent, "TimerPack", at), Service<Styles>().timer, "TimerTxt");
}

NameLabel& NameLabel::Add(Node& node, const Style& style, std::string textName) {
  auto& label = node.Add<NameLabel>();
  label.group_ = &node.Add<Group>();
  label.padding_ = style.padding;

  auto& canvas = node.AddChild("Backing").Add<WorldCanvas>();
  PutOnOverlay(canvas, kPlateOrder);
  // The plate starts as a square. SetText changes only its width, so the height stays as the style
  // gives it.
  label.plate_ = &canvas.GetNode().AddChild("Plate").Sized(style.height, style.height);
  label.plate_->Add<Image>(style.plate);

  label.text_ = &node.AddChild(std::move(textName)).Add<Text>("", style.text);
  PutOnOverlay(*label.text_, kPlateTextOrder);
  return label;
}

void NameLabel::SetText(std::string content) {
  text_->text = std::move(content);
  // The text must be stored before it is measured. A width of 80 with a padding of 6 gives a plate
  // 92 wide.
  plate_->size.x = text_->PreferredSize()->x + 2 * padding_;
}

void NameLabel::Fade(bool isShow) {
  if (!isShow) return Fade(1, 0);
  // A label at full alpha is left alone, so repeated calls do not fade it in again. FadeIn itself
  // skips this test.
  if (group_->alpha != 1) FadeIn();
}

void NameLabel::FadeIn() {
  Fade(0, 1);
}

void NameLabel::Fade(float from, float to) {
  constexpr float kDuration = 0.5f;
  // Two running fades would both write the alpha, so the old one ends first.
  tween::Kill(*group_);
  AllExtension::Fade(*group_, from, to, kDuration);
}

}  // namespace orv
