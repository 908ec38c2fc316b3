/*
 * Builds the icon and the count label once on attach; SetItem refills them for whichever part is
 * shown.
 */
#include "ui/collection/diy/single_part_item_diy.h"

#include "ui/collection/diy/diy_scenery.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/item_slot.h"

namespace orv {

void SinglePartItem_DIY::OnAttach() {
  Node& node = GetNode().Sized(kSize);
  node.Add<Image>("Icons/菜单_物品框_已解锁");
  itemImg = &AddSlotIcon(node);
  numTxt = &theme::Well(node, "NumLab");
  labelImg = theme::Holder(*numTxt).Pin(anchor::BottomRight).Get<Image>();
}

void SinglePartItem_DIY::SetItem(const AssembleInfo& part, int number) {
  info = &part;
  itemImg->sprite = diy::PartIcon(part);
  numTxt->text = std::to_string(number);
  // The label holds the number, so hiding it hides both: 1 shows nothing, 2 shows "2".
  labelImg->GetNode().SetActive(number > 1);
}

}  // namespace orv
