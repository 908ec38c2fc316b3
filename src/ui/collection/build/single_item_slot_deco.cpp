/*
 * Shows one decoration level as a tile and makes it the skin in use when tapped. ShowDeco works
 * out the state and sets the pictures to match; OnClickBtn acts on that stored state, then tells
 * the owner through _onClickBtnAct. The tile doesn't redraw itself after a tap, so the owner has
 * to call ShowDeco again.
 */
#include "ui/collection/build/single_item_slot_deco.h"

#include "core/config/dbase.h"
#include "core/resources/resource_manager.h"
#include "core/services/user_analytics_system.h"
#include "state/features/construction.h"
#include "state/game_data.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/item_slot.h"

namespace orv {
namespace {

SingleItemSlot_Deco::DecoStat StatOf(const DecorationInfo& info) {
  using enum SingleItemSlot_Deco::DecoStat;
  // Ids stand in for the order of levels: with id 12 built, 13 is locked and 11 is not. The skin
  // is matched by address, so info must be the very object that DecoSkin points to.
  const DecorationInfo* built = Construction::BuiltDecoLevel(info.type);
  if (!built || info.id > built->id) return Locked;
  return &info == Construction::DecoSkin(info.type) ? Used : Unlocked;
}

}  // namespace

void SingleItemSlot_Deco::OnAttach() {
  Node& node = GetNode().Sized(kSide, kSide);
  frameImg = &node.Add<Image>();
  frameImg->sliceScale = kSide / SingleItemSlot_Common::kSize.x;
  iconImg = &AddSlotIcon(node);
  lockedHint = &theme::Icon(node, "LockedHint", "UI/lock", 62).GetNode();
  checkedHint =
      &theme::Icon(node, "CheckedHint", "UI/check_disc", 54).GetNode().Pin(anchor::BottomRight, {6, -6});
  // An empty frame until it is shown a level.
  frameImg->sprite = FunctionScript::GetItemFrameByType(ItemType::Null);
  lockedHint->SetActive(false);
  checkedHint->SetActive(false);
  theme::Tappable(node, [this] { OnClickBtn(); });
}

void SingleItemSlot_Deco::ShowDeco(const DecorationInfo& info) {
  _info = &info;
  _decoStat = StatOf(info);
  const bool locked = _decoStat == DecoStat::Locked;
  frameImg->sprite = FunctionScript::GetItemFrameByType(locked ? ItemType::Null : ItemType::MH);
  iconImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::Decoration, info.resourcename);
  iconImg->GetNode().SetActive(!locked);
  lockedHint->SetActive(locked);
  checkedHint->SetActive(_decoStat == DecoStat::Used);
}

void SingleItemSlot_Deco::OnClickBtn() {
  using namespace UserAnalyticsSystem;
  // The state dates from the last ShowDeco, so the skin is looked up again. A tile not yet shown
  // is still Locked and returns before the null _info is read.
  if (_decoStat != DecoStat::Unlocked || _info == Construction::DecoSkin(_info->type)) return;
  Event(Event_ChangeDecoSkin, {{Property_id, _info->id},
                               {Property_target, DBase::AllDecosByType()[_info->type].front()->typename_}});
  Game().UseDeco(_info->type, _info->id);
  if (_onClickBtnAct) _onClickBtnAct();
}

}  // namespace orv
