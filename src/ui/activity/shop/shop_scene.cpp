/*
 * Supplies pieces for building shop windows: a stage that scales itself, a keeper who speaks and a
 * live coin counter. Scale and coins are refreshed in PrepareLayout, so a window doesn't have to
 * push changes to them.
 */
#include "ui/activity/shop/shop_scene.h"

#include "core/helpers/text_helpers.h"
#include "engine/motion/tween.h"
#include "state/game_data.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/window_base.h"

namespace orv {
namespace {

class ShrinkToFit : public Component {
 public:
  // The full height of a scene. A stage 1400 high is scaled to 1400 / 1750 = 0.8; one taller than
  // this stays at 1.
  static constexpr float kDrawnHeight = 1750;

  void PrepareLayout() override { GetNode().Scaled(std::min(1.0f, GetNode().Size().y / kDrawnHeight)); }
};

class CoinWatcher : public Component {
 public:
  explicit CoinWatcher(AmountLabel& counter) : counter_(counter) {}

  void PrepareLayout() override { counter_.Set(Game().Money()); }

 private:
  AmountLabel& counter_;
};

}  // namespace

void Shopkeeper::Say(std::string_view words) {
  // Repeating the line on show does nothing, so neither the words nor the keeper moves.
  if (words == line->text) return;
  line->text = std::string(words);
  SpringIn(theme::Holder(*line));
  shop::Hop(GetNode());
}

namespace shop {

Node& Stage(Node& root, const theme::PageOptions& page, std::string_view floor, float horizon) {
  constexpr float kFloorWidth = 2400;
  Node& stage = theme::Page(root, page);
  stage.name = "BG";
  stage.Add<ShrinkToFit>();
  Image& ground = theme::Prop(stage, "Floor", floor, {0, horizon});
  ground.fit = Image::Fit::Tile;
  ground.GetNode().size.x = kFloorWidth;
  ground.GetNode().pivot = anchor::Top;
  return stage;
}

Shopkeeper& Keeper(Node& stage, std::string_view sprite, Vec2 feet, Vec2 bubbleAt, Vec2 bubbleSize) {
  constexpr Insets kAroundWords{34, 18, 34, 60};
  Node& figure = theme::Prop(stage, "Keeper", sprite, feet).GetNode();
  theme::Sway(figure, 1.6f, 3.2f);
  auto& keeper = figure.Add<Shopkeeper>();
  // The bubble belongs to the stage and not to the figure, so the keeper's sway and hops don't
  // carry over to the words.
  Node& bubble = theme::Surface(stage, "Speech", "UI/speech", bubbleSize).At(bubbleAt);
  theme::Bob(bubble, 5, 3.2f);
  keeper.line = &theme::TextBox(bubble, "Text", "", Style::Body, {0, 0});
  keeper.line->GetNode().Stretch(kAroundWords);
  return keeper;
}

void Hop(Node& prop) {
  // Brings a running hop to its end first; a punch from a half-squashed scale would leave the prop
  // out of shape.
  tween::Kill(prop, /*complete=*/true);
  tween::PunchScale(prop, {-0.06f, 0.1f}, 0.5f, 6);
}

Node& Purse(Node& parent) {
  AmountLabel& counter = theme::Counter(parent, "Purse", ItemType::Coin, 270);
  counter.GetNode().Add<CoinWatcher>(counter);
  return counter.GetNode();
}

}  // namespace shop

}  // namespace orv
