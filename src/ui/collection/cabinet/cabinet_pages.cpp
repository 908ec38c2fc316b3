/*
 * Fills the cabinet's two pages from the player's record. Both pages build their list once in
 * OnAttach and fill pooled slots again at each OpenWindow. The toy page goes through GetSection,
 * which makes a heading and a grid when a series is first met, then shows the owned toys, pads
 * with empty frames and applies the fold. The badge page has a single grid under a caption. On
 * both, the sign in an empty frame follows its slot's id by itself, so the filling code never
 * switches it.
 */
#include "ui/collection/cabinet/cabinet_pages.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "state/features/toy_display.h"
#include "state/game_data.h"
#include "state/rules/item_sprites.h"
#include "ui/collection/cabinet/shelves.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/expanding_list.h"

namespace orv {
namespace {

// Padding brings a small collection up to this number: three badges are followed by 17 empty
// frames.
constexpr int kFewestBadgeFrames = 20;

ScrollView& AddList(Node& page) {
  ScrollView& list = theme::ScrollList(page, "List", 0);
  list.GetNode().Stretch();
  list.Content().Get<ColumnLayout>()->options.padding = {.top = 20, .bottom = 30};
  return list;
}

Node& AddShelves(Node& list, std::string name) {
  return list.AddChild(std::move(name)).Add<Shelves>().GetNode();
}

// The count is read with at, so the toy must already have an entry in lootedMH.
void ShowToy(SingleItemSlot_Toy& slot, const MHInfo& toy) {
  slot.ShowItem(toy.id, ResourceManager::LoadSprite(LoadedResourceType::MHShopIcon, toy.mhobjname),
                Game().baseInfo.lootedMH.at(toy.id), FunctionScript::GetItemFrameByType(ItemType::MH), false);
  // Set both ways, because a pooled slot may have shown another toy before this one.
  slot.hiddenMark->SetActive(toy.special == 1);
  slot.SetStar(toy.quality);
}

// The sign in an empty frame, which goes when the frame is filled.
class Vacancy : public Component {
 public:
  // Keeps a reference and not a copy, so the slot must outlive its sign; the sign's picture is
  // built on the slot's own node.
  explicit Vacancy(const SingleItemSlot_Common& slot) : slot_(slot) {}

  static void AddTo(SingleItemSlot_Common& slot, std::string_view sprite) {
    theme::Picture(slot.GetNode(), "Vacancy", sprite).GetNode().Add<Vacancy>(slot);
  }

  // Clears the alpha in the draw context and leaves the node active. The id is read afresh at each
  // call, so a slot that is filled or emptied later needs no further call.
  void Inherit(DrawContext& context) const override {
    if (slot_.id != SingleItemSlot_Common::kEmptyID) context.tint.a = 0;
  }

 private:
  const SingleItemSlot_Common& slot_;
};

}  // namespace

void UIToyWindow_ToyWindow::OnAttach() {
  parentTrans = &AddList(GetNode()).Content();
}

void UIToyWindow_ToyWindow::OpenWindow() {
  UIToyWindow_SubWindow::OpenWindow();
  // Every series is counted again at each opening, since the player may have gained toys while the
  // page was closed.
  for (const int series : DBase::AllMHs_Series().Keys()) Refresh(series);
}

UIToyWindow_ToyWindow::ToyStruct& UIToyWindow_ToyWindow::GetSection(int series) {
  if (toyDic.contains(series)) return toyDic[series];
  // Must be read before toyDic[series] adds the entry, or the first section's name would end in 1
  // and not 0.
  const size_t position = toyDic.size();
  ToyStruct& section = toyDic[series];

  Node& head = parentTrans->AddChild(Format("SepLineAndTitle_ExpandingList{0}", position));
  section.head = &head.Add<SepLineAndTitle_ExpandingList>();
  // Captures the series number and not the section, so that each click looks the section up afresh
  // in toyDic.
  section.head->onClickExpand = section.head->onClickFold = [this, series] { ApplyFold(series); };
  Node& emblem = head.StretchX(22, 22).FindChild("Star")->Sized(76, 76);
  emblem.Get<Image>()->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHSeriesIcon,
                                                            DBase::allMHStories()[series].pictitlename);

  // Added to the same column straight after the heading, which puts the grid beneath it.
  section.slots.Init(AddShelves(*parentTrans, Format("SlotPack_ExpandingList{0}", position)),
                     "SingleItemSlot_Toy", [](SingleItemSlot_Toy& slot, int) {
                       slot.iconImg->GetNode().Scaled(1.14f);
                       Vacancy::AddTo(slot, "Cabinet/no_toy");
                       // Set once when the slot is made. It is handed the id at the click, so it
                       // still fits after the slot has been given another toy.
                       slot.OnClickAct = [](int id) {
                         EventManager::OnSendEvent(EventCode::ShowMHStoryUI, DBase::AllMHs()[id]);
                       };
                     });
  return section;
}

void UIToyWindow_ToyWindow::Refresh(int series) {
  ToyStruct& section = GetSection(series);
  const auto& all = DBase::AllMHs_Series()[series];
  const int size = static_cast<int>(all.size());
  // Show returns how many toys it placed, and the padding goes on from there. With 5 toys of 12,
  // the heading ends in 5/12 and 7 empty frames follow.
  const int owned = section.slots.Show(
      ToyDisplay::Owned(series), [](SingleItemSlot_Toy& slot, const MHInfo* toy) { ShowToy(slot, *toy); });
  section.slots.PadWithEmpty(owned, size);
  // The heading takes its name from the first toy of the series, so a series must have at least
  // one.
  section.head->InitContentExpand(
      Format("{0} {1}/{2}", AllExtension::ToLocal(all.front()->typename_), owned, size), size);
  ApplyFold(series);
}

// The section must exist already: Refresh gets it first, and the click handlers are set only once
// it is in toyDic. Size is passed after padding, so empty frames count towards the fold.
void UIToyWindow_ToyWindow::ApplyFold(int series) {
  const ToyStruct& section = toyDic.at(series);
  ShowFolded(*section.head, section.slots, section.slots.Size());
}

void UIToyWindow_BadgeWindow::OnAttach() {
  scrollRect = &AddList(GetNode());
  captionTxt_ = &theme::Line(scrollRect->Content(), "Caption", "", Style::Body, 820);
  captionTxt_->GetNode().size.y = 84;
  slots.Init(AddShelves(scrollRect->Content(), "Badges"), "SingleItemSlot_Common",
             [](SingleItemSlot_Common& slot, int) { Vacancy::AddTo(slot, "Cabinet/no_badge"); });
}

void UIToyWindow_BadgeWindow::OpenWindow() {
  UIToyWindow_SubWindow::OpenWindow();
  const int owned = slots.Show(Game().baseInfo.lootedBadge, [](SingleItemSlot_Common& slot,
                                                               const auto& held) {
    // A badge's id is also the key of a row in AllMHs, and that row's mhobjname picks the badge's
    // picture.
    const auto& [id, count] = held;
    slot.ShowItem(id, ResourceManager::LoadSprite(LoadedResourceType::MHBadge, DBase::AllMHs()[id].mhobjname),
                  count, FunctionScript::GetItemFrameByType(ItemType::Badge), true);
  });
  slots.PadWithEmpty(owned, kFewestBadgeFrames);
  captionTxt_->text = owned > 0 ? Format(AllExtension::ToLocal("已收集{0}种徽章"), owned)
                                : AllExtension::ToLocal("还没有徽章，扭蛋和任务都能得到哦");
  scrollRect->SetOffset(0);
}

}  // namespace orv
