#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace orv {

// The service behind FindSprite: the baked pictures of pictures/index.json. It needs no screen.
class SpriteLibrary {
 public:
  SpriteLibrary();
  ~SpriteLibrary();

  const Sprite* Find(std::string_view name) const;
  // Adds or replaces a sprite that is a plain white rectangle.
  Sprite& Add(std::string name, Rect box, Insets slice = {});

  // Frees the pixels of the pages that the last `frames` frames did not draw; they load again when drawn.
  void ReleaseIdleTextures(int64_t frames = 1);
  // After each frame on a screen: frees the pages unseen for a while, and then the least recently drawn ones
  // while those loaded need more than the budget, but never one that this frame drew.
  void TrimTextures();
  int64_t LoadedBytes() const;

  static constexpr int64_t kIdleFrames = 3600;
  static constexpr int64_t kBudgetBytes = int64_t{160} << 20;

 private:
  std::vector<std::unique_ptr<Texture>> pages_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  int64_t lastLoadedBytes_ = 0;
};

}  // namespace orv
