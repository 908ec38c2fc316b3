#pragma once

#include <map>
#include <string>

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

// Gives its node's Image the picture of the profile's language, or hides the node when there is none. A
// picture that its maker sets later is followed: in English it shows as its English version, if it has one.
class LocalizedImg : public Component {
 public:
  std::map<LanguageType, const Sprite*> sprites;

  void Initalization();
  // A picture that its maker set since would go back to the first.
  void Start() override {
    if (!localized_) Initalization();
  }
  // The last step before the picture is measured and drawn, and one that a node not yet started takes too.
  void PrepareLayout() override;

  // The name of a picture's English version: its own with "_en" after it.
  static std::string EnglishName(const Sprite& picture);
  // That picture; null for none.
  static const Sprite* EnglishOf(const Sprite* picture);
  // The picture that the profile's language shows: in English its English version, if it has one.
  static const Sprite* InLanguage(const Sprite* picture);

 private:
  bool localized_ = false;
  const Sprite* shown_ = nullptr;
};

}  // namespace orv
