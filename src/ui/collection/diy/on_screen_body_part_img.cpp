/*
 * Switches a slot between its outline and a placed part, charging the inventory on placing and
 * refunding it on clearing, with info remembering what to refund.
 */
#include "ui/collection/diy/on_screen_body_part_img.h"

#include "core/config/dbase.h"
#include "core/resources/resource_manager.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "state/game_data.h"

namespace orv {

void OnScreenBodyPartImg::SetBodyPart(const AssembleInfo& part) {
  // Refunds a part already lying here, so it must run before info is overwritten.
  ResetAll(true);
  info = &part;
  Game().ChangeBodyPartNum(part.id, -1);
  partImg_Shadow->SetEnabled(false);
  partImg_Real->SetEnabled(true);
  partImg_Real->sprite = ResourceManager::LoadSprite(LoadedResourceType::BodyPart, part.reourseName);

  Node& node = partImg_Real->GetNode();
  // A pop from an earlier placement may still be running on this node.
  tween::Kill(node);
  tween::Scale(node.Scaled(1.18f), 1, 0.25f).SetEase(Ease::OutBack);
}

void OnScreenBodyPartImg::ResetAll(bool isReturnParts) {
  partImg_Shadow->SetEnabled(true);
  SetHover(false);
  partImg_Real->SetEnabled(false);
  if (info && isReturnParts) Game().ChangeBodyPartNum(info->id, 1);
  info = nullptr;
}

void OnScreenBodyPartImg::SetHover(bool isHover) const {
  partImg_Shadow->sprite = sprites[isHover];
}

}  // namespace orv
