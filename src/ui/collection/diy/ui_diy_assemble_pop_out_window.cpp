/*
 * Asks for a toy's name and then builds the toy from four chosen parts. ShowPanel keeps pointers
 * to the parts and shows their icons; confirming checks the name, assembles the toy, announces it
 * by event and runs onAssembleAct. Confirming and cancelling both end in CloseWindow, which
 * empties the field for the next toy.
 */
#include "ui/collection/diy/ui_diy_assemble_pop_out_window.h"

#include "core/audio/play_sam.h"
#include "core/helpers/text_helpers.h"
#include "engine/widgets/text_field.h"
#include "state/records/possessions.h"
#include "ui/collection/diy/diy_scenery.h"
#include "ui/framework/theme/fields.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/item_slot.h"
#include "ui/framework/window_base.h"

namespace orv {

void UIDIY_AssemblePopOutWindow::OnAttach() {
  frame_ =
      &theme::Frame(GetNode(), "BG", {.title = "起个名字吧", .tone = Tone::Pink, .crest = "UI/guide_peek"});
  Node& parts = theme::Row(*frame_, "Parts");
  int index = 0;
  for (Image*& icon : iconImgs) {
    icon = &AddSlotIcon(theme::Slot(parts, "Part", theme::CycleTone(index++), 184).GetNode());
  }

  inputField = &theme::Field(*frame_, "NameField", "点这里输入名字", {0, 124});
  theme::Wide(inputField->GetNode(), 124);
  // The hint below writes its limit out as 12, so a change to this constant needs a change to that
  // text.
  inputField->maxLength = Workshop::kLongestName;
  theme::Label(*frame_, "Hint", "最多12个字，起好就不能再改啦", Style::Small);

  Node& buttons = theme::Row(*frame_, "Buttons", {.gap = 48});
  const Action cancel = [this] {
    CloseWindow();
    FunctionScript::PlaySAM(UISound::kClose);
  };
  theme::Button(buttons, "CancelBtn", "取消", cancel, {.tone = Tone::Coral});
  theme::Button(buttons, "ConfirmBtn", "确定", [this] { OnClickAssembleBtn(); });
}

void UIDIY_AssemblePopOutWindow::ShowPanel(const AssembleInfo& head, const AssembleInfo& body,
                                           const AssembleInfo& hands, const AssembleInfo& feet) {
  GetNode().SetActive(true);
  SpringIn(*frame_);
  FunctionScript::PlaySAM(UISound::kClose);
  // Only addresses are stored, so the four parts must stay alive and in place until the player
  // confirms or cancels. The order head, body, hands, feet also decides which slot shows which
  // icon.
  infos = {&head, &body, &hands, &feet};
  for (size_t i = 0; i < infos.size(); ++i) iconImgs[i]->sprite = diy::PartIcon(*infos[i]);
}

void UIDIY_AssemblePopOutWindow::OnClickAssembleBtn() {
  const std::string name = inputField->Value();
  // An empty refusal means that the name is accepted. Otherwise the panel stays open with the
  // typed text intact, so the player can correct it.
  if (const std::string_view refusal = Workshop::NameRefusal(name); !refusal.empty()) {
    EventManager::OnSendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(refusal));
    return;
  }
  FunctionScript::PlaySAM(UISound::kClose);
  const auto toy = std::make_shared<AssembledMH>(Workshop::Assemble(infos, name));
  EventManager::OnSendEvent(EventCode::ShowAssembledMHPopOut, {.showTitle = true, .assembledMH = toy});
  if (onAssembleAct) onAssembleAct();
  CloseWindow();
}

void UIDIY_AssemblePopOutWindow::CloseWindow() {
  inputField->SetValue("");
  GetNode().SetActive(false);
}

}  // namespace orv
