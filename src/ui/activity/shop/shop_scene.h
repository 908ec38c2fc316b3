#pragma once

// What the merchant's, the dealer's, the capsule and the consignment windows build their scenes from.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// A shopkeeper who sways behind the counter and says one line at a time.
class Shopkeeper : public Component {
 public:
  Text* line = nullptr;

  // A new line, already translated, pops up, and the keeper hops.
  void Say(std::string_view words);
};

namespace theme {
struct PageOptions;
}

namespace shop {

// A page whose body, "BG", is a stage: centred under the header, and shrunk where a notch leaves less room.
// The floor is a strip that repeats out to both edges of any screen, from `horizon` above the centre down.
Node& Stage(Node& root, const theme::PageOptions& page, std::string_view floor, float horizon);
// The speech bubble's tail is at its lower left, so it goes to the right of the figure.
Shopkeeper& Keeper(Node& stage, std::string_view sprite, Vec2 feet, Vec2 bubbleAt, Vec2 bubbleSize);
// A squash and stretch, for something that stands on its pivot.
void Hop(Node& prop);
// The player's coins, always up to date.
Node& Purse(Node& parent);

}  // namespace shop

}  // namespace orv
