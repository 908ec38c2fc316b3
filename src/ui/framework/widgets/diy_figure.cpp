/*
 * Draws a toy as four pictures in one node. They are made on attach, so Show must come later; it
 * swaps their sprites.
 */
#include "ui/framework/widgets/diy_figure.h"

#include "core/config/dbase.h"
#include "core/resources/resource_manager.h"
#include "state/records/possessions.h"
#include "ui/framework/theme/surfaces.h"

namespace orv {

void DiyFigure::OnAttach() {
  // Nodes are made from leg to head, unlike the order of Part, so each is stored by its Part.
  bodyImgs[kLeg] = &theme::Cover(GetNode(), "Leg", "");
  bodyImgs[kBody] = &theme::Cover(GetNode(), "Body", "");
  bodyImgs[kArm] = &theme::Cover(GetNode(), "Arm", "");
  bodyImgs[kHead] = &theme::Cover(GetNode(), "Head", "");
}

void DiyFigure::Show(const AssembledMH& toy) {
  ShowPart(kHead, toy.headID);
  ShowPart(kBody, toy.bodyID);
  ShowPart(kArm, toy.armID);
  ShowPart(kLeg, toy.legID);
}

void DiyFigure::ShowPart(Part part, int id) {
  // The id is tested first, so an empty place never reaches the table.
  bodyImgs[part]->sprite = id > 0 ? ResourceManager::LoadSprite(LoadedResourceType::BodyPart,
                                                                DBase::allBodyParts()[id].reourseName)
                                  : nullptr;
}

}  // namespace orv
