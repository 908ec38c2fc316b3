#include "core/text/localized_elements.h"

#include "core/text/localization_manager.h"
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
  const auto sprite = sprites.find(GameConfig().languageType);
  if (sprite == sprites.end()) return GetNode().SetActive(false);
  if (Image* img = GetNode().Get<Image>()) img->sprite = sprite->second;
}

}  // namespace orv
