/*
 * Lists the pictures and amounts it is given under a title, and keeps an optional action that runs
 * once the pop-out has closed.
 */
#include "ui/activity/capsules/ui_gacha_content_pop_out.h"

#include "ui/framework/theme/theme.h"

namespace orv {

void UIGachaContent_PopOut::Build(Node& root) {
  constexpr int kColumns = 4;
  bg = &theme::Frame(
      root, "BG",
      {.tone = Tone::Pink, .close = &closeBtn, .titleText = &titleTxt, .crest = "Capsules/hatchling"});
  Node& panel = theme::AsColumn(theme::Wide(theme::Panel(*bg, "Panel")));
  slots.Init(theme::Grid(panel, "Slots", kColumns, SingleItemSlot_Common::kSize, {.gap = 16}), "Slot");
  theme::Button(*bg, "ConfirmBtn", "确定", [this] { CloseWindow(); });
}

void UIGachaContent_PopOut::OpenWindow(const ShowGachaPopOutArgs& args) {
  PopOutWindow::OpenWindow();
  finalAct = args.finalAct;
  titleTxt->text = args.titleContent;
  size_t index = 0;
  slots.Show(args.sprites, [&](SingleItemSlot_Common& slot, const auto& entry) {
    slot.ShowItem(entry.first, entry.second);
    // The flags may be fewer than the pictures: with three pictures and two flags, the third gets
    // no shard mark.
    slot.shardMark->GetNode().SetActive(index < args.hasShard.size() && args.hasShard[index]);
    ++index;
  });
}

void UIGachaContent_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  // The action is taken out of the field before it runs, so it runs once per opening, and one that
  // opens this pop-out again can leave a new action behind.
  if (const Action action = std::exchange(finalAct, nullptr)) action();
}

}  // namespace orv
