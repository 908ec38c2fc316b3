#pragma once

// The theme's buttons. Each gives under the finger, and turns grey when `interactable` is false.

#include <string>
#include <string_view>

#include "engine/widgets/button.h"
#include "ui/framework/theme/gauges.h"

namespace orv {

// A button with words on it.
class TextButton : public Button {
 public:
  using Button::Button;

  Text* label = nullptr;
  Image* icon = nullptr;         // the video mark, or the icon asked for
  AmountLabel* price = nullptr;  // only on a price button

  void SetTone(Tone tone);
  // For faces that come from the resources: "按钮", "按钮灰", "按钮_橙色".
  void SetFace(const Sprite* sprite);
  // On a price button: green when the funds cover the price; otherwise grey, but it still takes the tap.
  void ShowPrice(int amount, int funds);
};

namespace theme {

inline constexpr Vec2 kSmallButton{210, 96};
inline constexpr Vec2 kButton{340, 124};
inline constexpr Vec2 kBigButton{400, 160};

struct ButtonOptions {
  Tone tone = Tone::Leaf;
  Vec2 size = kButton;
  std::string_view icon;
};

TextButton& Button(Node& parent, std::string name, std::string_view label, Action onClick,
                   const ButtonOptions& options = {});
// Carries the video mark. The action itself asks GameManager::WatchAD for the video.
TextButton& AdButton(Node& parent, std::string name, std::string_view label, Action onClick,
                     Vec2 size = kButton);
// The label over a price; with an empty label, the price alone.
TextButton& PriceButton(Node& parent, std::string name, std::string_view label, ItemType currency,
                        Action onClick,
                        const ButtonOptions& options = {.tone = Tone::Butter, .size = kBigButton});
// A picture that is a button: "UI/close", "UI/back", "UI/help", "UI/info", "UI/add", "UI/refresh",
// "UI/arrow_left" (right, up, down), "UI/switch_on", "UI/toggle_off"... Its `face` is that picture.
orv::Button& IconButton(Node& parent, std::string name, std::string_view sprite, Action onClick,
                        float side = 104);
// A glossy disc with an icon, and a caption across its foot.
TextButton& RoundButton(Node& parent, std::string name, std::string_view sprite, std::string_view caption,
                        Tone tone, Action onClick, float side = 136);
// Sets a round button off against the park with a cream rim.
TextButton& Haloed(TextButton& button);
// Makes a card, a slot or a picture answer taps.
orv::Button& Tappable(Node& node, Action onClick);

}  // namespace theme

}  // namespace orv
