#include "tests/play/fit_command.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "tests/play/driver/inspection.h"

namespace orv {
namespace {

constexpr size_t kMostShown = 20;
// Pixels that a text's edge may pass its box by: about its outline.
constexpr float kSlack = 3;
// Of a font size, the gap below the last line that may hang out of a box.
constexpr float kLastLineGap = 0.4f;

// The panel, pill or plate that a text is written on: a stretched picture a few nodes up.
const Node* Plate(const Node& text) {
  const Node* node = text.Parent();
  for (int up = 0; node && up < 3; ++up, node = node->Parent()) {
    const auto* image = node->Get<Image>();
    if (image && image->Live() && image->sprite && image->sprite->Sliced()) return node;
  }
  return nullptr;
}

std::optional<std::string> Misfit(Text& text) {
  const Node& node = text.GetNode();
  const Rect box = node.LocalRect();
  if (text.text.empty() || box.Empty()) return std::nullopt;
  const Rect glyphs = text.Extent();
  if (glyphs.Width() > box.Width() + 2 * kSlack)
    return Format("is {:.0f} wide in {:.0f}", glyphs.Width(), box.Width());
  if (glyphs.Height() > box.Height() + kLastLineGap * text.style.size + kSlack)
    return Format("is {:.0f} tall in {:.0f}", glyphs.Height(), box.Height());
  const Rect inked = ScreenRectOf(node, glyphs);
  // Words may hang below a plate or sit on its edge, but not be wider or taller than the plate they are
  // centred on.
  if (const Node* plate = Plate(node)) {
    const Rect under = ScreenRect(*plate);
    const Vec2 over = inked.Size() - under.Size();
    if (under.Contains(inked.Center()) && (over.x > kSlack || over.y > kSlack))
      return Format("is bigger than {}", plate->name);
  }
  if (InWorld(node) || node.Parent()->GetInParents<ScrollView>()) return std::nullopt;
  const Rect seen = inked.Intersection({{0, 0}, TheScreen().size});
  if (seen.Width() < inked.Width() - kSlack || seen.Height() < inked.Height() - kSlack)
    return "runs off the screen";
  return std::nullopt;
}

void CheckFits(Driver&, Arguments arguments) {
  const std::vector<Node*> roots =
      arguments.empty() ? std::vector<Node*>{&TheScene().Top()} : RequireShown(arguments[0]);
  std::vector<std::string> faults;
  for (const Node* root : roots) {
    for (Text* text : root->GetAllInChildren<Text>()) {
      if (!IsShown(text->GetNode())) continue;
      if (const auto fault = Misfit(*text))
        faults.push_back(Format("{} \"{}\" {}", text->GetNode().Path(), ShownText(text->GetNode()), *fault));
    }
  }
  if (faults.empty()) return;
  std::string message = Format("{} texts do not fit:", faults.size());
  for (size_t i = 0; i < std::min(faults.size(), kMostShown); ++i) message += "\n  " + faults[i];
  throw std::runtime_error(message);
}

}  // namespace

Command FitCommand() {
  return {"fits", 0, 1, CheckFits};
}

}  // namespace orv
