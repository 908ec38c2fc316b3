/*
 * Makes pictures and the shapes that content stands on, which all come down to a child node with
 * an Image. The functions that take a sprite's name look it up and hand it on to those that take a
 * pointer. Surfaces return their node, to be filled and laid out by the caller. Lettered shapes
 * return the text inside them instead, and the shape is reached as its parent, through Holder.
 */
#include "ui/framework/theme/surfaces.h"

#include "core/text/localized_elements.h"
#include "ui/framework/theme/layout.h"

namespace orv::theme {
namespace {

// Unlike a picture, a surface never takes its sprite's size.
Node& AddSurface(Node& parent, std::string name, const Sprite* sprite, Vec2 size) {
  // The size is set again after the image has been added, because a picture given no size takes
  // its sprite's. A side put back to 0 counts as open, which lets AsRow and AsColumn fit it to the
  // content.
  return Picture(parent, std::move(name), sprite).GetNode().Sized(size);
}

Text& AddChip(Node& chip, std::string_view text, Style style, Vec2 minSize) {
  // The chip must come in with open sides, or the fitter would not follow the text. The minimum
  // keeps the shape whole around a short word: 20 of text and 44 of padding make 64, which a tag
  // widens to 80.
  AsRow(chip, {.gap = 6, .padding = {22, 0, 22, 3}}).Get<SizeFitter>()->minSize = minSize;
  return Label(chip, "Text", text, style);
}

Node& AddStitches(Node& parent) {
  Image& line = Picture(parent, "Separator", "UI/separator");
  // Tiling repeats the stitches along the line when Wide or Flexible lengthens it, where
  // stretching would distort them.
  line.fit = Image::Fit::Tile;
  return line.GetNode();
}

}  // namespace

Image& Picture(Node& parent, std::string name, std::string_view sprite, Vec2 size) {
  // An empty name skips the lookup and leaves the image without a sprite, to be set later.
  return Picture(parent, std::move(name), sprite.empty() ? nullptr : RequireSprite(sprite), size);
}

Image& Picture(Node& parent, std::string name, const Sprite* sprite, Vec2 size) {
  return parent.AddChild(std::move(name)).Sized(size).Add<Image>(sprite);
}

Image& Icon(Node& parent, std::string name, std::string_view sprite, float side) {
  return Picture(parent, std::move(name), sprite, Vec2(side));
}

Image& Prop(Node& parent, std::string name, std::string_view sprite, Vec2 at) {
  Image& image = Picture(parent, std::move(name), sprite);
  image.SetNativeFrame();
  image.GetNode().At(at);
  return image;
}

Image& Localized(Image& picture) {
  auto& localized = picture.GetNode().Add<LocalizedImg>();
  // The sprite that the picture has now becomes the Chinese one and gives the English name, so it
  // should be set before this call. Without a sprite both entries stay null and nothing is looked
  // up.
  const Sprite* english =
      picture.sprite ? RequireSprite(LocalizedImg::EnglishName(*picture.sprite)) : nullptr;
  localized.sprites = {{LanguageType::Chinese, picture.sprite}, {LanguageType::English, english}};
  // Run at once, so the caller need not wait for the component to start.
  localized.Initalization();
  return picture;
}

Image& Cover(Node& parent, std::string name, std::string_view sprite, const Insets& margin) {
  Image& image = Picture(parent, std::move(name), sprite);
  // A negative margin reaches past the parent's edges, as the drifting pattern of Backdrop needs.
  image.GetNode().Stretch(margin).ignoresLayout = true;
  return image;
}

Node& Surface(Node& parent, std::string name, std::string_view sprite, Vec2 size) {
  return AddSurface(parent, std::move(name), RequireSprite(sprite), size);
}

Node& Panel(Node& parent, std::string name, Vec2 size) {
  return Surface(parent, std::move(name), "UI/panel", size);
}

Node& Card(Node& parent, std::string name, Vec2 size) {
  return Surface(parent, std::move(name), "UI/card", size);
}

Node& Card(Node& parent, std::string name, Tone tone, Vec2 size) {
  return AddSurface(parent, std::move(name), Toned("card", tone), size);
}

Node& Board(Node& parent, std::string name, Vec2 size) {
  return Surface(parent, std::move(name), "UI/board", size);
}

Image& Slot(Node& parent, std::string name, Tone tone, float side) {
  constexpr float kDrawnSide = 180;
  Image& slot = Picture(parent, std::move(name), Toned("slot", tone), Vec2(side));
  // A slot of 90 draws its border at half scale. From 180 up the scale stays at 1, so a large slot
  // does not get a thicker border.
  slot.sliceScale = std::min(1.0f, side / kDrawnSide);
  return slot;
}

Text& Ribbon(Node& parent, std::string name, std::string_view text, Tone tone, float width) {
  constexpr float kHeight = 160, kTails = 220;
  Node& ribbon = AddSurface(parent, std::move(name), Toned("ribbon", tone), {width, kHeight});
  // The tails take 220 of the width, so a ribbon of 680 leaves 460 for the words, and a longer
  // title is made smaller.
  Text& title = Line(ribbon, "Text", text, Style::Title, width - kTails);
  title.GetNode().At(0, 19);
  return title;
}

Text& Tag(Node& parent, std::string name, std::string_view text, Tone tone) {
  // The size of 0 by 0 leaves both sides open for the chip's fitter.
  return AddChip(AddSurface(parent, std::move(name), Toned("tag", tone), {0, 0}), text, Style::Caption,
                 {80, 56});
}

Text& Well(Node& parent, std::string name, std::string_view text) {
  return AddChip(Surface(parent, std::move(name), "UI/well"), text, Style::OnDark, {80, 50});
}

Text& Section(Node& parent, std::string name, std::string_view text) {
  // Wide stops the row from fitting its width to its content. Without that no room would be left
  // over for the two lines to fill.
  Node& row = Wide(Row(parent, std::move(name)));
  Flexible(AddStitches(row));
  Text& title = Label(row, "Text", text, Style::Body);
  // Both lines have the same flex, which keeps the heading between them in the middle.
  Flexible(AddStitches(row));
  return title;
}

Node& EmptyNote(Node& parent, std::string name, std::string_view sprite, std::string_view title,
                std::string_view advice) {
  // The column is as large as its three parts, so the caller places the whole note by the node
  // returned.
  Node& note = Column(parent, std::move(name));
  Picture(note, "Picture", sprite, Vec2(380));
  Label(note, "Title", title, Style::Heading);
  Label(note, "Advice", advice);
  return note;
}

Node& Separator(Node& parent) {
  // Only the width comes from the parent; the height stays that of the sprite.
  return Wide(AddStitches(parent));
}

}  // namespace orv::theme
