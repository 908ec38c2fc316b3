/*
 * Fills the menu's staff and facility pages. The staff window switches between two packs, each
 * with its own pooled list, and refills the chosen one on every change of tab. The facility page
 * builds a foldable section per type the first time it opens, keeps it in decoDic and only resets
 * its heading and fold on later openings.
 */
#include "ui/collection/main_menu/menu_pages.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/expanding_list.h"
#include "ui/framework/widgets/tab_window.h"
#include "world/world_manager.h"

namespace orv {
namespace {

// Must match the place of Tab_Famous in the list given to theme::Tabs.
constexpr int kFamousTab = 1;
constexpr int kFamousColumns = 3;
constexpr float kTabRow = 120;
constexpr float kTitleRow = 70;
constexpr Vec2 kDecoCell{SingleItemSlot_Deco::kSide, SingleItemSlot_Deco::kSide};
constexpr int kDecoColumns = 6;

ScrollView& AddList(Node& pack) {
  ScrollView& list = theme::ScrollList(pack, "List", 16);
  list.GetNode().Stretch();
  return list;
}

}  // namespace

void UIMainMenu_OhManPack_Normal::OnAttach() {
  scrollRect = &AddList(GetNode());
  ohManList.Init(scrollRect->Content(), SingleItem_OhMan::kName);
}

void UIMainMenu_OhManPack_Normal::ShowPanel() {
  // Unlike the hiring board, the menu lists every class, travel or not.
  ohManList.Show(DBase::AllOHMans().Keys(),
                 [](SingleItem_OhMan& row, OHManClass cls) { row.ShowOhManItem(cls); });
  scrollRect->SetOffset(0);
}

void UIMainMenu_OhManPack_Famous::OnAttach() {
  scrollRect = &theme::ScrollGrid(GetNode(), "Portraits", kFamousColumns, SingleFamousOhMan::kSize);
  scrollRect->GetNode().Stretch();
  ohManList.Init(scrollRect->Content(), "SingleFamousOhMan");
}

void UIMainMenu_OhManPack_Famous::ShowPanel() {
  ohManList.Show(SingleFamousOhMan::Gallery(),
                 [](SingleFamousOhMan& cell, const FamousInfo* guest) { cell.ShowItem(guest); });
  scrollRect->SetOffset(0);
}

void UIMainMenu_OhManWindow::OnAttach() {
  Node& node = GetNode();
  tabPack = &theme::Tabs(node, "Tabs", {{"Tab_Normal", "普通欧仔", ""}, {"Tab_Famous", "名人欧仔", ""}});
  tabPack->GetNode().Pin(anchor::Top);
  titleTxt = &theme::Label(node, "TitleTxt", "", Style::Heading);
  titleTxt->GetNode().Pin(anchor::Top, {0, -kTabRow});
  // The packs start 120 + 70 = 190 below the top, leaving room for the tabs and the title.
  Node& packs = node.AddChild("Packs").Stretch({0, kTabRow + kTitleRow, 0, 0});
  normalPack = &packs.AddChild("UIMainMenu_OhManPack_Normal").Stretch().Add<UIMainMenu_OhManPack_Normal>();
  famousPack =
      &packs.AddChild("UIMainMenu_OhManPack_Famous").Stretch().Hidden().Add<UIMainMenu_OhManPack_Famous>();
}

void UIMainMenu_OhManWindow::Init() {
  // The handler is in place before the tabs are initialised.
  tabPack->onClickTab = [this](int index) { OnClickTab(index); };
  tabPack->Init();
}

void UIMainMenu_OhManWindow::OpenWindow() {
  // Forgets the last choice, because OnClickTab ignores a repeated tab. Without this, closing on
  // tab 0 and opening again would leave the old list unrefreshed.
  chosenTab = kNothingChosen;
  UIMainMenu_SubWindow::OpenWindow();
  tabPack->OnClickTab_Open(0);
}

void UIMainMenu_OhManWindow::OnClickTab(int tabIndex) {
  if (tabIndex == chosenTab) return;
  chosenTab = tabIndex;
  const bool famous = tabIndex == kFamousTab;
  // Exactly one pack is active after this, and it is activated before ShowPanel fills it.
  famousPack->GetNode().SetActive(famous);
  normalPack->GetNode().SetActive(!famous);
  if (famous) {
    famousPack->ShowPanel();
  } else {
    normalPack->ShowPanel();
  }
  titleTxt->text = AllExtension::ToLocal(famous ? "名人欧仔" : "普通欧仔");
}

void UIMainMenu_DecoPack::OnAttach() {
  parentTrans = &AddList(GetNode()).Content();
}

void UIMainMenu_DecoPack::OpenWindow() {
  UIMainMenu_SubWindow::OpenWindow();
  int i = 0;
  // The counter only numbers the node names of new sections; sections are found again by type.
  for (const int type : DBase::AllDecosByType().Keys()) InitPanel(GetDecoStruct(type, i++));
}

UIMainMenu_DecoPack::DecoStruct& UIMainMenu_DecoPack::GetDecoStruct(int type, int i) {
  // A section is built once, so its nodes and slots survive closing the page.
  if (decoDic.contains(type)) return decoDic[type];
  DecoStruct& section = decoDic[type];
  section.decoType = type;
  section.head = &parentTrans->AddChild(Format("SepLineAndTitle_ExpandingList{0}", i))
                      .Add<SepLineAndTitle_ExpandingList>();
  section.slotParent = &theme::Grid(*parentTrans, Format("SlotPack_ExpandingList{0}", i), kDecoColumns,
                                    kDecoCell, {.gap = 10});
  section.slots.Init(*section.slotParent, "SingleItemSlot_Deco_Menu");
  const int levels = static_cast<int>(DBase::AllDecosByType()[type].size());
  // Creates every slot up front, one per level, so that slots.Size() can serve as the level count
  // when the section folds.
  for (int level = 0; level < levels; ++level) section.slots.Get(level);
  // Folding and expanding share one handler, since ShowFolded reads the new state from the
  // heading. The handler keeps the type and looks the section up on each tap, so it does not rely
  // on a reference into the map.
  section.head->onClickExpand = section.head->onClickFold = [this, type] {
    const DecoStruct& changed = decoDic.at(type);
    ShowFolded(*changed.head, changed.slots, changed.slots.Size());
  };
  return section;
}

void UIMainMenu_DecoPack::InitPanel(const DecoStruct& section) {
  const auto& levels = DBase::AllDecosByType()[section.decoType];
  // The name comes from the first level, so each type needs at least one. ShowFolded has to
  // follow, as it works from the heading set here.
  section.head->InitContentExpand(AllExtension::ToLocal(levels.front()->typename_),
                                  static_cast<int>(levels.size()));
  ShowFolded(*section.head, section.slots, section.slots.Size());
}

void UIMainMenu_DecoPack::ClickDecoBuy(int decoType, int decoID) {
  // The menu closes first, so that the building work in the park can be seen.
  EventManager::OnSendEvent(EventCode::CloseMainMenuUI);
  Park().BuildDeco(decoType, decoID, /*isAnim=*/true, /*isNeedFocus=*/false);
}

}  // namespace orv
