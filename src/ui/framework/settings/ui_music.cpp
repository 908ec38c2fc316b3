/*
 * Lists the configured tunes and lets the player choose the one to play. Game().pickedMusicIndex
 * is the shared state: a tapped row writes its tune's id there and starts it, then calls back to
 * the window, which refreshes the rows from that value. No row keeps a selected flag of its own.
 */
#include "ui/framework/settings/ui_music.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "state/game_data.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/row_flash.h"

namespace orv {

using AllExtension::ToLocal;

void SingleMusic_UIMusic::OnAttach() {
  Node& card = theme::Card(theme::Wide(GetNode(), 170), "Card").Stretch();
  theme::AsRow(card, {.gap = 20, .padding = {24, 0, 24, 8}});
  spin_ = &theme::Spin(theme::Icon(card, "Record", "UI/record", 128).GetNode(), -120);
  Node& titles = theme::Flexible(theme::Column(card, "Titles", {.align = anchor::Left}));
  titleTxt = &theme::Label(titles, "Number", "", Style::Small);
  // A long name shrinks to the room that the button leaves.
  titleTxt2 = &theme::Line(titles, "Name", "", Style::Heading, 0, Align::Start);
  theme::Wide(titleTxt2->GetNode());
  rewardBtn = &theme::Button(card, "SelectBtn", "", [this] { OnClickBtn(); }, {.size = theme::kSmallButton});
  flash_ = &card.Add<RowFlash>();
}

// Needs orderIndex to be set, and sets the info that OnClickBtn relies on, so it must run before a
// row can be tapped. The index counts from 0 and the title from 1: index 2 is shown as number 3.
void SingleMusic_UIMusic::UpdateSAMInfo() {
  info = DBase::allMusics().at(orderIndex);
  const bool playing = info->id == Game().pickedMusicIndex;
  titleTxt->text = Format(ToLocal("背景音乐{0}"), orderIndex + 1);
  titleTxt2->text = ToLocal(info->name);
  rewardBtn->SetFace(ResourceManager::LoadSprite(LoadedResourceType::Icon, playing ? "按钮_橙色" : "按钮"));
  rewardBtn->label->text = ToLocal(playing ? "播放中" : "选择");
  // The record turns only on the row whose id is the picked one.
  spin_->SetEnabled(playing);
}

void SingleMusic_UIMusic::OnClickBtn() {
  // Stored before the callback, since the refresh compares each row's id with this value to find
  // the one playing.
  Game().pickedMusicIndex = info->id;
  FunctionScript::PlaySAM(info->id);
  onclickBtnAct();
  flash_->Play();
}

void UIMusic::Build(Node& root) {
  Node& frame = theme::Frame(root, "BG",
                             {.title = "音乐盒",
                              .tone = Tone::Lilac,
                              .size = {theme::kFrameWidth, 1160},
                              .close = &closeBtn,
                              .crest = "UI/music_on"});
  Node& panel = theme::Flexible(theme::Wide(theme::Panel(frame, "Panel")));
  musicList.Init(theme::ScrollList(panel, "List").Content(), "SingleMusic",
                 [this](SingleMusic_UIMusic& row, int index) {
                   row.orderIndex = index;
                   row.onclickBtnAct = [this] { UpdatePanel(); };
                 });
}

int UIMusic::openS() const {
  return UISound::kOpen;
}

void UIMusic::OpenWindow() {
  WindowBase::OpenWindow();
  UpdatePanel();
}

// Refreshes the whole list, because a pick changes two rows: the one chosen and the one that was
// playing before.
void UIMusic::UpdatePanel() {
  for (int i = 0; i < std::ssize(DBase::allMusics()); ++i) musicList.Get(i).UpdateSAMInfo();
}

}  // namespace orv
