/*
 * Unfolds a list of options over the canvas and reports the one chosen. OnClick builds a cover
 * with a sheet and a scrolling list, AddOption fills in the rows, and Fold destroys the cover with
 * all in it. Needs a Canvas above its node.
 */
#include "engine/widgets/dropdown.h"

#include "engine/scene/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace orv {
namespace {

constexpr float kMostRows = 7.5f;  // the half row shows that the list goes on
constexpr float kPadding = 16;

}  // namespace

void Dropdown::OnClick(const PointerEvent&) {
  Node& canvas = GetNode().GetInParents<Canvas>()->GetNode();
  Node& cover = canvas.AddChild("Options").Stretch();
  unfolded_ = cover;
  // A tap outside the list lands on the cover and folds it. A scale of 1 keeps the press from
  // shrinking the list with it.
  cover.Add<Button>([this] { Fold(); }).pressedScale = 1;

  const Rect field = GetNode().WorldRect();
  // With a field 80 high, three options take 272 and ten take 632.
  const float height =
      field.Height() * std::min(static_cast<float>(options.size()), kMostRows) + 2 * kPadding;
  const bool fitsBelow = field.min.y - height >= canvas.LocalRect().min.y;
  const float middle = fitsBelow ? field.min.y - height / 2 : field.max.y + height / 2;
  Node& sheet = cover.AddChild("Sheet").Sized(field.Width(), height).At(field.Center().x, middle);
  sheet.Add<Image>(background_);

  Node& view = cover.AddChild("List").Sized(sheet.size - Vec2(2 * kPadding)).At(sheet.position);
  Node& list = view.Add<ScrollView>().Content();
  list.Add<ColumnLayout>(LayoutOptions{.stretch = true});
  list.Add<SizeFitter>(SizeFitter::Height);
  for (int i = 0; i < std::ssize(options); ++i) AddOption(list, i);
}

void Dropdown::AddOption(Node& list, int index) {
  Node& row = list.AddChild("Option" + std::to_string(index)).Sized(GetNode().WorldRect().Size());
  row.Add<Text>(options[index], caption_.style);
  row.Add<Button>([this, index] {
    // Set before the listeners run, so they read the new choice. They are called even if it was
    // already chosen.
    value = index;
    Fold();
    onChanged(index);
  });
}

void Dropdown::Fold() {
  // OnDisable needs this too: the list hangs from the canvas, not from this node.
  if (unfolded_) unfolded_->Destroy();
}

void Dropdown::LateUpdate() {
  caption_.text = value >= 0 && value < std::ssize(options) ? options[value] : "";
}

}  // namespace orv
