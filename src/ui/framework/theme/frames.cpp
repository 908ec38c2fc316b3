/*
 * Builds the ground that a window stands on, as nodes added under a root given by the caller.
 * Frame adds a veil first, then a centred surface that carries its ribbon and corner buttons as
 * children. Page adds a backdrop and a body, and puts its ribbon and buttons beside the body,
 * straight under the root. Veil and backdrop share one filler component, which takes the presses
 * and fades in. The screen's insets are read while a page is built, so a page keeps the values of
 * that moment.
 */
#include "ui/framework/theme/frames.h"

#include <cmath>

#include "engine/render/screen.h"
#include "engine/widgets/occluder.h"
#include "state/game_manager.h"
#include "ui/framework/theme/buttons.h"
#include "ui/framework/theme/layout.h"
#include "ui/framework/theme/surfaces.h"

namespace orv::theme {
namespace {

constexpr Color kDusk = Color::Hex(0x2A1838);

// Draws its node over the whole screen whatever the scale of the window above it.
class ScreenFiller : public HitBlocker {
 public:
  // Each enabling starts the fade again from clear.
  void OnEnable() override { shownAt_ = Time().unscaledTime; }
  bool TakesHit(Vec2) const override { return true; }

  void Inherit(DrawContext& context) const override {
    constexpr double kFadeSeconds = 0.18;
    // The transform is replaced, not multiplied, which drops the scale of the nodes above. The
    // tint is multiplied, so a fade set further up still reaches the filler.
    context.toScreen = TheScreen().CanvasToPixels();
    // After 0.09 seconds the factor is 0.5; from 0.18 on the clamp holds it at 1.
    context.tint.a *= Clamp01(static_cast<float>((Time().unscaledTime - shownAt_) / kFadeSeconds));
  }

 private:
  double shownAt_ = 0;
};

// Slides a tiled picture along its diagonal for ever.
class Drift : public Component {
 public:
  // Backdrop extends the pattern by this much past the left and bottom edges, which the shift
  // would otherwise lay bare. The picture has to repeat at this length, or the wrap back to zero
  // would show as a jump.
  static constexpr float kTile = 360;

  // In whole pixels of the screen, so that the frames between two steps of the faint pattern are alike, and
  // the renderer need not draw them again.
  void Inherit(DrawContext& context) const override {
    constexpr double kSpeed = 14;
    // The remainder is taken in double and only then narrowed, so the motion stays fine however
    // long the clock has run. At 14 units a second it wraps after about 25.7 seconds.
    const auto way = static_cast<float>(std::fmod(Time().unscaledTime * kSpeed, kTile));
    const float pixels = Length(context.toScreen.x);
    // At 1.5 pixels to a unit, a way of 10.5 is 15.75 pixels, rounds to 16 and goes back to about
    // 10.67 units. A node scaled to nothing has 0 pixels to a unit, and the test keeps that out of
    // the division.
    const float stepped = pixels > 0 ? std::round(way * pixels) / pixels : way;
    context.toScreen = context.toScreen * Affine::Of(Vec2(stepped), 0, Vec2(1));
  }
};

Node& AddFiller(Node& root, std::string name) {
  Node& node = root.AddChild(std::move(name)).Stretch();
  node.ignoresLayout = true;
  node.Add<ScreenFiller>();
  return node;
}

void AddHeading(Node& frame, const FrameOptions& options) {
  if (!options.crest.empty()) {
    constexpr float kCrestHeight = 210;
    Node& crest = Picture(frame, "Crest", options.crest, {options.size.x, kCrestHeight}).GetNode();
    // The crest's lower edge lies 34 above the frame's top, while the ribbon, 160 tall and centred
    // 12 below that top, reaches 68 above it. The two therefore overlap by 34.
    Float(crest, anchor::Top, {0, 34 + kCrestHeight / 2});
  }
  // A frame 960 wide would allow 740 and is held to 700; one 800 wide gets 580.
  Text& title = Ribbon(frame, "Title", options.title, options.tone, std::min(options.size.x - 220, 700.0f));
  Float(Holder(title), anchor::Top, {0, -12});
  if (options.titleText) *options.titleText = &title;
}

orv::Button& AddCornerButton(Node& frame, std::string name, std::string_view sprite, Vec2 corner) {
  orv::Button& button = IconButton(frame, std::move(name), sprite, nullptr, 112);
  // The sign of x moves the button inwards from its corner. Any corner but TopLeft is treated as a
  // right one.
  Float(button.GetNode(), corner, {corner == anchor::TopLeft ? 34 : -34, -30});
  return button;
}

// The button is as tall as the header and hangs from the top edge; the margin is in its child.
orv::Button& AddHeaderButton(Node& root, std::string name, std::string_view sprite, Vec2 corner) {
  Node& node = root.AddChild(std::move(name)).Sized(Vec2(kPageHeader)).Pin(corner, {0, -TopInset()});
  auto& button = node.Add<orv::Button>();
  button.face = &Icon(node, "MarkIcon", sprite, 120);
  button.pressedScale = 0.88f;
  return button;
}

}  // namespace

Node& Veil(Node& root, Shade shade) {
  Node& veil = AddFiller(root, "Veil");
  // A clear veil gets no image but still takes the presses, since that is the work of the filler.
  if (shade != Shade::Clear) veil.Add<Image>(kDusk.WithAlpha(shade == Shade::Deep ? 0.82f : 0.62f));
  return veil;
}

Node& Backdrop(Node& root, Tone tone) {
  Node& backdrop = AddFiller(root, "Backdrop");
  backdrop.Add<Occluder>();
  Picture(backdrop, "Wash", Toned("wash", tone)).GetNode().Stretch(Insets::All(-2));
  Image& pattern = Cover(backdrop, "Pattern", "UI/pattern", {.left = -Drift::kTile, .bottom = -Drift::kTile});
  pattern.fit = Image::Fit::Tile;
  pattern.color.a = tone == Tone::Lilac || tone == Tone::Stone ? 0.08f : 0.2f;
  pattern.GetNode().Add<Drift>();
  return backdrop;
}

Node& Frame(Node& root, std::string name, const FrameOptions& options) {
  // The veil is a sibling of the frame, so hiding the node returned here does not hide the veil.
  if (options.veiled) Veil(root, options.shade);
  Node& frame = Surface(root, std::move(name), "UI/frame", options.size);
  // Asking for `titleText` makes a ribbon even with an empty title, so that the words can be set
  // later.
  const bool headed = !options.title.empty() || options.titleText;
  // The frame and what stands on top of it are centred together.
  frame.At(0, options.crest.empty() ? -20 : -70);
  if (options.stacks) {
    // The ribbon reaches 92 below the frame's top edge, so a top padding of 112 leaves 20 between
    // it and the content.
    AsColumn(frame, {.gap = kGap, .padding = {kFramePadding, headed ? 112.0f : 76.0f, kFramePadding, 88}});
  }
  if (headed) AddHeading(frame, options);
  if (options.close) *options.close = &CloseCorner(frame);
  if (options.help) *options.help = &HelpCorner(frame);
  return frame;
}

orv::Button& CloseCorner(Node& frame) {
  return AddCornerButton(frame, "CloseBtn", "UI/close", anchor::TopRight);
}

orv::Button& HelpCorner(Node& frame) {
  return AddCornerButton(frame, "HelpBtn", "UI/help", anchor::TopLeft);
}

Node& Page(Node& root, const PageOptions& options) {
  Backdrop(root, options.tone);
  // StretchY settles the height, so the 0 is only a placeholder. With a top inset of 90 the body
  // starts 260 below the top of the root.
  Node& body =
      root.AddChild("Body").Sized(Screen::kDesign.x, 0).StretchY(TopInset() + kPageHeader, BottomInset());
  if (!options.title.empty() || options.titleText) {
    Text& title = Ribbon(root, "Title", options.title, options.ribbon, 640);
    Holder(title).Pin(anchor::Top, {0, -TopInset() - 20});
    if (options.titleText) *options.titleText = &title;
  }
  if (options.close) *options.close = &BackButton(root);
  if (options.help) *options.help = &HelpButton(root);
  return body;
}

orv::Button& BackButton(Node& root) {
  return AddHeaderButton(root, "BackBtn", "UI/back", anchor::TopLeft);
}

orv::Button& HelpButton(Node& root) {
  return AddHeaderButton(root, "HelpBtn", "UI/help", anchor::TopRight);
}

float TopInset() {
  return GameManager::Instance().UITopOffset;
}

float BottomInset() {
  return GameManager::Instance().UIBottomOffset;
}

}  // namespace orv::theme
