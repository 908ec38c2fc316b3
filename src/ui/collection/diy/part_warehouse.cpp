/*
 * Draws the held parts grouped by kind each time the warehouse opens. A section is built the first
 * time its kind turns up and is then kept, hidden whenever that kind has run out. Folding and
 * unfolding redraw the section's slots from the game data, and a tap on a slot sends an event that
 * carries the part's config.
 */
#include "ui/collection/diy/part_warehouse.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "state/features/workshop.h"
#include "state/game_data.h"
#include "state/rules/items.h"
#include "ui/collection/diy/diy_scenery.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/window_base.h"

namespace orv {
namespace {

constexpr int kColumns = SepLineAndTitle_ExpandingList::kFoldedCount;

}  // namespace

void PartWarehouse::OnAttach() {
  Button* close = nullptr;
  frame_ = &theme::Frame(
      GetNode(), "BG", {.title = "零件仓库", .tone = Tone::Mint, .close = &close, .crest = "UI/crest_parts"});
  close->onClick.Add([this] {
    Close();
    FunctionScript::PlaySAM(UISound::kClose);
  });
  Node& panel = theme::Wide(theme::Panel(*frame_, "Panel"), 1160);
  list_ = &theme::ScrollList(panel, "List", 6);
  parentTrans = &list_->Content();
  sepLinePool.Init(*parentTrans, "Header");

  emptyHint_ =
      &theme::EmptyNote(panel, "EmptyHint", "DIY/parcels", "仓库还空着呢", "用扳手启动工厂，就能做出零件");
}

void PartWarehouse::Open() {
  GetNode().SetActive(true);
  SpringIn(*frame_);
  FunctionScript::SetLootedBodyPartByType();
  const auto& held = Game().lootedBodyPartByType;
  for (const auto& [kind, ids] : held) {
    PartStruct& section = Section(kind);
    // Each opening starts folded; ShowSlots below reads this flag, so it is set first.
    section.head->isExpand = false;
    section.head->InitContentExpand(AllExtension::ToLocal(EnumName(static_cast<AssembleBodyPart>(kind))),
                                    static_cast<int>(ids.size()));
    ShowSlots(section);
  }
  // Covers sections from earlier openings too: if kinds 1 and 3 were drawn before and only 3 is
  // held now, section 1 is hidden with its old slots.
  for (const auto& [kind, section] : partDic) {
    section.head->GetNode().SetActive(held.contains(kind));
    section.slotParent->SetActive(held.contains(kind));
  }
  emptyHint_->SetActive(held.empty());
  list_->SetOffset(0);
}

void PartWarehouse::Close() {
  GetNode().SetActive(false);
}

PartWarehouse::PartStruct& PartWarehouse::Section(int kind) {
  // The lookup adds an empty entry for a new kind, and a null head marks it as not yet built. Map
  // entries don't move, so the callbacks may keep a reference to the section.
  PartStruct& section = partDic[kind];
  if (section.head) return section;
  section.partType = kind;
  section.head = &sepLinePool.Get(sepLinePool.Size());
  section.head->onClickExpand = section.head->onClickFold = [this, &section] { ShowSlots(section); };
  section.slotParent = &theme::Grid(*parentTrans, "Kind" + std::to_string(kind), kColumns,
                                    SingleItemSlot_Common::kSize, {.gap = 16});
  section.slots.Init(*section.slotParent, "Slot", [kind](SingleItemSlot_Common& slot, int) {
    slot.OnClickAct = [kind](int index) {
      // The slot knows only its position, which is looked up in the kind's list at the moment of
      // the tap.
      const int id = Game().lootedBodyPartByType.at(kind).at(index);
      EventManager::OnSendEvent(EventCode::ShowBodyPartPopOut, DBase::allBodyParts()[id]);
    };
  });
  return section;
}

void PartWarehouse::ShowSlots(PartStruct& section) {
  int index = 0;
  // The lookup throws for a kind that isn't held, so call this only for held ones; Open hides the
  // headers of the others.
  section.slots.Show(Game().lootedBodyPartByType.at(section.partType),
                     [&](SingleItemSlot_Common& slot, int id) {
                       slot.ShowItem(index++, diy::PartIcon(DBase::allBodyParts()[id]),
                                     Game().baseInfo.lootedBodyPart.at(id), false);
                     });
  if (!section.head->isExpand) section.slots.HideFrom(kColumns);
}

}  // namespace orv
