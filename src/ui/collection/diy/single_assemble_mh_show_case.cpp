/*
 * Lays the card out once on attach, then refills it from a toy's record on each ShowMH. The whole
 * card is the button, and a tap runs the callback last handed in.
 */
#include "ui/collection/diy/single_assemble_mh_show_case.h"

#include "core/audio/play_sam.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/diy_figure.h"

namespace orv {

void SingleAssembleMH_ShowCase::OnAttach() {
  Node& node = GetNode();
  if (node.size == Vec2(0, 0)) node.Sized(kSize);
  backImg_ = &theme::Cover(node, "Back", "UI/slot_cream");
  theme::Picture(node, "Shadow", "UI/shadow", {150, 36}).GetNode().AnchorTo(anchor::Bottom, {0, 92});
  // The bottom inset of 80 clears the name plate, which is 72 high and sits 8 above the edge.
  centerPats = &node.AddChild("Figure").Stretch({10, 14, 10, 80});
  figure_ = &centerPats->Add<DiyFigure>();
  bodyImgs = figure_->bodyImgs;

  Node& plate = theme::Surface(node, "NamePlate", "UI/pill", {0, 72});
  plate.Pin(anchor::Bottom, {0, 8}).StretchX(10, 10);
  nameTxt = &theme::TextBox(plate, "Name", "", Style::Body, {0, 0});
  nameTxt->GetNode().Stretch({22, 8, 22, 14});
  nameTxt->style.lineHeight = 1.05f;  // a long name takes two lines
  // The name is the player's own, so it is shown as plain text.
  nameTxt->style.rich = false;
  theme::Tappable(node, [this] { OnClickImg(); });
}

void SingleAssembleMH_ShowCase::ShowMH(const AssembledMH& am, Action clickAct) {
  assembledMH = am;
  clickImgAct = std::move(clickAct);
  nameTxt->text = am.mhName;
  figure_->Show(am);
  backImg_->sprite = theme::Toned("slot", theme::QualityTone(am.CalculateQuality()));
}

void SingleAssembleMH_ShowCase::OnClickImg() {
  FunctionScript::PlaySAM(UISound::kPick);
  // Runs a copy, because the callback may refill this card and so replace clickImgAct while it
  // runs.
  if (const Action action = clickImgAct) action();
}

}  // namespace orv
