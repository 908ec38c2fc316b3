#pragma once

#include <map>

#include "core/config/game_config_data.h"
#include "engine/scene/component.h"

namespace orv {

struct Sprite;

// Translates its node's Text once: when it starts, or earlier when its maker calls Initalization.
class LocalizedText : public Component {
 public:
  // Without a table id, the text's own content is the Chinese source.
  explicit LocalizedText(int tableId = 0) : key(tableId) {}

  int key;

  void Initalization();
  // The language is fixed for the run, so there is never anything to change.
  void ChangeText() {}
  // A text already translated would lose its spaces to a second look-up.
  void Start() override {
    if (!localized_) Initalization();
  }

 private:
  bool localized_ = false;
};

// Gives its node's Image the picture of the profile's language, or hides the node when there is none.
class LocalizedImg : public Component {
 public:
  std::map<LanguageType, const Sprite*> sprites;

  void Initalization();
  void Start() override { Initalization(); }
};

}  // namespace orv
