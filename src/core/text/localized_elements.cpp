/*
 * Swaps a node's text or picture for the one in the profile's language. Text is replaced once,
 * while a picture is compared again at each layout, so a later change by other code is caught.
 */
#include "core/text/localized_elements.h"

#include "core/text/localization_manager.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace orv {

void LocalizedText::Initalization() {
  using LocalizationManager::GetLocalizedValue;
  localized_ = true;
  if (Text* label = GetNode().Get<Text>())
    label->text = key > 0 ? GetLocalizedValue(key) : GetLocalizedValue(label->text);
}

void LocalizedImg::Initalization() {
  localized_ = true;
  const auto sprite = sprites.find(GameConfig().languageType);
  if (sprite == sprites.end()) return GetNode().SetActive(false);
  if (Image* img = GetNode().Get<Image>()) shown_ = img->sprite = sprite->second;
}

void LocalizedImg::PrepareLayout() {
  Image* img = GetNode().Get<Image>();
  // The picture is still the one put there last, so the name look-up is spared.
  if (!img || img->sprite == shown_) return;
  // Remembers the result, not the source; otherwise the next layout would take "x_en" for a new
  // picture and look for "x_en_en".
  shown_ = img->sprite = InLanguage(img->sprite);
}

std::string LocalizedImg::EnglishName(const Sprite& picture) {
  return picture.name + "_en";
}

const Sprite* LocalizedImg::EnglishOf(const Sprite* picture) {
  return picture ? FindSprite(EnglishName(*picture)) : nullptr;
}

const Sprite* LocalizedImg::InLanguage(const Sprite* picture) {
  if (GameConfig().languageType == LanguageType::Chinese) return picture;
  const Sprite* english = EnglishOf(picture);
  return english ? english : picture;
}

}  // namespace orv
