#pragma once

// Things that show a number: amounts, counters, bars, stars and countdowns.

#include <string>
#include <string_view>
#include <vector>

#include "core/enums/item_type.h"
#include "engine/widgets/image.h"
#include "ui/framework/theme/text.h"
#include "ui/framework/theme/tone.h"

namespace orv {

struct TimeSpan;

// An item's icon with a number beside it.
class AmountLabel : public Component {
 public:
  Image* icon = nullptr;
  Text* text = nullptr;

  void Set(int amount) { text->text = std::to_string(amount); }
  void SetItem(ItemType type, int subID = 0);
  // A price that the player cannot pay turns red.
  void SetAffordable(bool affordable);
};

class ProgressBar : public Component {
 public:
  Image* fill = nullptr;  // tween its fillAmount
  Text* label = nullptr;

  void Set(float fraction) { fill->fillAmount = Clamp01(fraction); }
  // Also writes "3/5".
  void Set(int have, int need);
};

// Stars, lit from the left over their empty sockets.
class StarRow : public Component {
 public:
  std::vector<Image*> stars;

  void Set(int lit);
};

// A time left. All digits are equally wide, so it ticks without moving.
class CountdownLabel : public Component {
 public:
  Text* text = nullptr;

  void Show(TimeSpan left);
  // Shows what is left of a deadline every second, under a mark of the clock, until Stop.
  void Follow(std::string deadline, std::string mark);
  void Stop();

 private:
  std::string mark_;
};

namespace theme {

// With ItemType::Null the icon is left for SetItem.
AmountLabel& Amount(Node& parent, std::string name, ItemType type, Style style = Style::Number);
// What the player owns of something: a cream pill with the icon on its left end.
AmountLabel& Counter(Node& parent, std::string name, ItemType type, float width = 300);
ProgressBar& Bar(Node& parent, std::string name, Vec2 size, Tone tone = Tone::Leaf);
StarRow& Stars(Node& parent, std::string name, float side, int count = 5, bool sockets = true);
// A dark well with a clock.
CountdownLabel& Countdown(Node& parent, std::string name);

}  // namespace theme

}  // namespace orv
