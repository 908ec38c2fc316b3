/*
 * Presents one assembled toy on a podium with its name on a ribbon. Build lays out the nodes once,
 * and OpenWindow fills them from the event's arguments; showTitle decides whether the title, the
 * confetti and the fanfare accompany it.
 */
#include "ui/collection/diy/ui_show_assembled_mh_pop_out.h"

#include "core/audio/play_sam.h"
#include "engine/motion/tween.h"
#include "state/records/possessions.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/diy_figure.h"

namespace orv {
namespace {

constexpr int kNewToySound = 25;

}  // namespace

void UIShowAssembledMH_PopOut::Build(Node& root) {
  theme::Backdrop(root, Tone::Lilac);
  theme::Rays(root, "Rays", 1400).GetNode().At(0, 120);
  centerPack = &root.AddChild("CenterPack").At(0, -230);
  theme::Prop(*centerPack, "Podium", "DIY/podium");
  Node& figure = centerPack->AddChild("Figure").Sized(750, 800).Pin(anchor::Bottom, {0, -50});
  figure_ = &figure.Add<DiyFigure>();
  theme::Sway(figure, 1.5f, 2.6f);
  theme::Sparkles(root, "Sparkles", {900, 900});

  titleImg = &theme::Localized(theme::Prop(root, "Title", "DIY/title_born", {0, 660}));
  theme::Bob(titleImg->GetNode());
  nameTxt = &theme::Ribbon(root, "Name", "", Tone::Pink, 860);
  // The player typed this name, so rich text is off and any markup in it appears as plain
  // characters.
  nameTxt->style.rich = false;
  theme::Holder(*nameTxt).At(0, -470);
  closeBtn = &theme::Button(root, "CloseBtn", "真可爱", nullptr);
  closeBtn->GetNode().At(0, -670);
  confetti_ = &theme::Confetti(root, "Confetti").GetNode().At(0, 300);
}

void UIShowAssembledMH_PopOut::OpenWindow(const ShowAssembledMHArgs& args) {
  PopOutWindow::OpenWindow();
  titleImg->GetNode().SetActive(args.showTitle);
  confetti_->SetActive(args.showTitle);
  if (args.showTitle) FunctionScript::PlaySAM(kNewToySound);
  figure_->Show(*args.assembledMH);
  nameTxt->text = args.assembledMH->mhName;
  // A previous opening may still be scaling the pack; stopping it first keeps two tweens from
  // setting the same scale. The pack then grows from half size, slightly overshooting before it
  // settles.
  tween::Kill(*centerPack);
  tween::Scale(centerPack->Scaled(0.5f), 1, 0.5f).SetEase(Ease::OutBack);
}

}  // namespace orv
