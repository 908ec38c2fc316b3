#pragma once

#include <string_view>

#include "engine/render/paint.h"
#include "engine/scene/sprite_renderer.h"

namespace orv {

// A picture over its node's rectangle: nine-sliced if it has borders, otherwise fitted in without distortion.
// A node with no size of its own takes the picture's.
class Image : public Graphic {
 public:
  explicit Image(const Sprite* picture = nullptr) : sprite(picture) {}
  explicit Image(std::string_view name) : sprite(RequireSprite(name)) {}
  // A plain sheet of colour.
  explicit Image(Color sheet) : sprite(nullptr), solid(true) { color = sheet; }

  enum class Fit { Inside, Cover, Stretch, Tile };

  const Sprite* sprite;
  bool solid = false;
  Fit fit = Fit::Inside;
  float sliceScale = 1;
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool grey = false;
  bool additive = false;
  // A second picture over the first: 0 shows `sprite`, 1 shows `blendSprite`.
  const Sprite* blendSprite = nullptr;
  float blendRatio = 0;
  // Stops presses on its rectangle, however transparent it is.
  bool takesHits = false;

  void SetSprite(std::string_view name) { sprite = RequireSprite(name); }
  // Gives the node the picture's own size, and with SetNativeFrame its pivot too.
  void SetNativeSize();
  void SetNativeFrame();

  void OnAttach() override;
  void Draw(const DrawContext& context) override;
  bool TakesHit(Vec2 local) const override;

 private:
  void DrawPicture(const DrawContext& context, const Sprite& picture, float alpha) const;
};

}  // namespace orv
