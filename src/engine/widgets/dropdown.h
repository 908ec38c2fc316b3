#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer_handler.h"

namespace orv {

class Text;
struct Sprite;

// A choice among texts. A tap unfolds them over everything on the canvas, as
// "Options/List/Content/Option0"...
class Dropdown : public PointerHandler {
 public:
  // `caption` shows the choice and lends the options its style.
  Dropdown(Text& caption, const Sprite* listBackground) : caption_(caption), background_(listBackground) {}

  std::vector<std::string> options;
  int value = 0;
  // When the player chooses.
  Signal<int> onChanged;

  void OnClick(const PointerEvent&) override;
  void OnDisable() override { Fold(); }
  void LateUpdate() override;

 private:
  void Fold();
  void AddOption(Node& list, int index);

  Text& caption_;
  const Sprite* background_;
  Ref<Node> unfolded_;
};

}  // namespace orv
