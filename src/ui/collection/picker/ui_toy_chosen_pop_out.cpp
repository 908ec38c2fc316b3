/*
 * Offers two tabs of toys to pick from, drawn ones and self-assembled ones, and reports the pick
 * through the callback in the opening arguments. Opening stores those arguments and then opens the
 * tab strip, whose callback fills the grid of the tab in question. Both grids end in Choose, which
 * closes the window before it reports.
 */
#include "ui/collection/picker/ui_toy_chosen_pop_out.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "state/features/consignment.h"
#include "state/game_data.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/tab_window.h"

namespace orv {
namespace {

// With four slots to a row, this fills five rows.
constexpr int kLeastFrames = 20;

}  // namespace

void UIToyChosen_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG",
                     {.title = "选择玩偶",
                      .tone = Tone::Pink,
                      .size = {theme::kFrameWidth, 1440},
                      .close = &closeBtn,
                      .crest = "UI/guide_peek"});
  tabPack = &theme::Tabs(*bg, "Tabs",
                         {{"NormalTab", "盲盒玩偶", "Icons/盲盒"}, {"DiyTab", "DIY玩偶", "UI/icon_diy"}},
                         {380, theme::kTab.y});
  Node& panel = theme::Flexible(theme::Wide(theme::Panel(*bg, "Panel")));
  normalVP = &theme::ScrollGrid(panel, "NormalToys", 4, SingleItemSlot_Common::kSize);
  diyVP = &theme::ScrollGrid(panel, "DiyToys", 3, {250, 330});
  noDiyToys_ = &theme::Column(panel, "NoDiyToys");
  theme::Bob(theme::Picture(*noDiyToys_, "Picture", "UI/crest_parts").GetNode());
  theme::TextBox(*noDiyToys_, "Text", "还没有自己组装的玩偶\n去DIY工厂做一个吧", Style::Body, {700, 120});
  hint_ = &theme::Line(*bg, "Hint", "", Style::Small, 800);

  toySlots.Init(normalVP->Content(), "SingleItemSlot_Common", [this](SingleItemSlot_Common& slot, int) {
    // The slot reports the toy's own key, so gaps left by filtered toys don't matter; the DIY
    // cards get their callbacks in ShowAssembledToys instead.
    slot.OnClickAct = [this](int toy) { Choose(toy, true); };
  });
  assembleMhSlots.Init(diyVP->Content(), "SingleAssembleMH_ShowCase");
}

void UIToyChosen_PopOut::Init() {
  tabPack->Init();
  tabPack->onClickTab = [this](int index) { ClickOnTab(index); };
}

void UIToyChosen_PopOut::OpenWindow(const OpenToyChooseArgs& args) {
  PopOutWindow::OpenWindow();
  // Stored before the tab strip opens, because filling the normal grid reads isSell from it.
  data = args;
  hint_->text =
      AllExtension::ToLocal(data.isSell ? "摆在收藏屋里的最后一个玩偶不能寄售" : "挑一个最喜欢的玩偶吧");
  tabPack->OpenWindow();
}

void UIToyChosen_PopOut::ClickOnTab(int index) {
  const bool normal = index == 0;
  normalVP->GetNode().SetActive(normal);
  diyVP->GetNode().SetActive(!normal);
  noDiyToys_->SetActive(!normal && Game().baseInfo.currentAssembledMhs.empty());
  normal ? ShowNormalToys() : ShowAssembledToys();
}

void UIToyChosen_PopOut::ShowNormalToys() {
  int filled = 0;
  for (const auto& [toy, copies] : Game().baseInfo.lootedMH) {
    if (data.isSell && !Consignment::CanSell(toy)) continue;
    // The counter moves only for toys that pass the filter, so the shown slots stay contiguous: if
    // the second of three toys can't be sold, the third takes slot 1.
    toySlots.Get(filled++).ShowItem(toy, FunctionScript::GetItemIconByType(ItemType::MH, toy), copies,
                                    theme::Toned("slot", theme::QualityTone(DBase::AllMHs()[toy].quality)),
                                    false);
  }
  toySlots.PadWithEmpty(filled, kLeastFrames);
}

void UIToyChosen_PopOut::ShowAssembledToys() {
  int position = 0;
  assembleMhSlots.Show(Game().baseInfo.currentAssembledMhs,
                       [&](SingleAssembleMH_ShowCase& card, const AssembledMH& toy) {
                         // Each card's callback holds its own copy of the position, fixed while
                         // the list is being filled; the third card reports 2.
                         card.ShowMH(toy, [this, index = position++] { Choose(index, false); });
                       });
}

// The meaning of index depends on the flag: a key of lootedMH for a normal toy, a position in
// currentAssembledMhs for an assembled one.
void UIToyChosen_PopOut::Choose(int index, bool isNormalMH) {
  CloseWindow();
  // The callback is copied out first, so it stays alive even if it reopens this window and so
  // replaces data. An empty callback is skipped.
  if (const auto report = data.onClickSlot) report(index, isNormalMH);
}

}  // namespace orv
