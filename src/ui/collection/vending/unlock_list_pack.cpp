/*
 * Shows the toy series in a scrolling row of cards, each with its box, its name and what unlocks
 * it. OpenWindow fills the row from the keys of the series table, and the pooled list hands each
 * card its series through Show. Cards are built once in OnAttach and may be given another series
 * later, so Show sets everything that depends on the series.
 */
#include "ui/collection/vending/unlock_list_pack.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/motion/tween.h"
#include "state/game_data.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/window_base.h"

namespace orv {
namespace {

constexpr Vec2 kCardSize{216, 420};

}  // namespace

void MhSeries_UnlockList::OnAttach() {
  Node& card = theme::Card(GetNode().Sized(kCardSize), "Card", Tone::Cream, kCardSize);
  theme::Picture(card, "Shadow", "UI/shadow", {180, 40}).GetNode().At(0, -34);
  boxImg = &theme::Picture(card, "BoxImg", "", {176, 216});
  boxImg->GetNode().At(0, 68);
  lockMark = &theme::Icon(card, "LockMark", "UI/lock", 76).GetNode().At(60, -10);
  name_ = &theme::Line(card, "Name", "", Style::Body, kCardSize.x - 30);
  name_->GetNode().At(0, -84);
  Node& need = theme::Row(card, "Need", {.gap = 6}).At(0, -146);
  // Holds the heart and the text together, so that one alpha fades both.
  heartCG = &need.Add<Group>();
  iconSpot = &theme::Icon(need, "Heart", "Icons/砖石", 46).GetNode();
  heartNumTxt = &theme::Label(need, "Text", "", Style::Caption);
}

void MhSeries_UnlockList::Show(int typeID) {
  const bool isLocked = Contains(Game().progress.lockedMHSeries, typeID);
  // Null for a series without an entry in the table of conditions; both choices below allow for
  // it.
  const HeartInfo* condition = DBase::allSeriesUnlockConditions().Find(typeID);
  boxImg->sprite = stage::SeriesBox(typeID);
  name_->text = AllExtension::ToLocal(DBase::allMHStories()[typeID].name);
  // The colour belongs to the holder around the box picture: stone when locked, butter when open.
  theme::Holder(*boxImg).Get<Image>()->sprite = theme::Toned("card", isLocked ? Tone::Stone : Tone::Butter);
  lockMark->SetActive(isLocked);
  iconSpot->SetActive(isLocked);
  // Three cases: an open series says so, a locked one with a condition shows its number, and a
  // locked one without shows a fixed text. The lettering below tests the same cases in the same
  // order and must change with them.
  heartNumTxt->text = !isLocked   ? AllExtension::ToLocal("已解锁")
                      : condition ? std::to_string(condition->number)
                                  : AllExtension::ToLocal("名人欧仔");
  heartNumTxt->SetStyle(theme::Lettering(!isLocked ? Style::Good : condition ? Style::Number : Style::Small));

  // The card may be shown again before its last entrance is over; two sequences would then drive
  // the same scale and alpha.
  tween::Kill(*this);
  heartCG->alpha = 0;
  Sequence(*this)
      .Append(tween::Scale(boxImg->GetNode().Scaled(0), 1, 0.3f))
      .Append(tween::Fade(*heartCG, 1, 0.4f));
}

void UIVendorMachine_UnlockListPack::OnAttach() {
  Button* close = nullptr;
  frame_ = &theme::Frame(GetNode(), "BG",
                         {.title = "盲盒系列", .tone = Tone::Lilac, .close = &close, .crest = "UI/box_fan"});
  close->onClick.Add([this] { CloseWindow(); });
  scrollRect = &theme::ScrollRow(theme::Wide(theme::Panel(*frame_, "Shelf"), kCardSize.y + 48), "List");
  items.Init(scrollRect->Content(), "MhSeries_UnlockList");
  // Made empty and filled afterwards, because the text has to be formatted with the inline picture
  // in place of {0}.
  theme::Paragraph(*frame_, "Note", {}, Style::Small).text =
      Format(AllExtension::ToLocal("每抽一个盲盒得到一颗{0}，攒够就能解锁新系列\n左右滑动查看全部"),
             theme::Inline("Icons/爱心糖图片"));
}

void UIVendorMachine_UnlockListPack::OpenWindow() {
  FunctionScript::PlaySAM(UISound::kPick);
  GetNode().SetActive(true);
  SpringIn(*frame_);
  // Filled at each opening, so series unlocked since the last one lose their lock.
  items.Show(DBase::allMHStories().Keys(), [](MhSeries_UnlockList& row, int series) { row.Show(series); });
  scrollRect->SetProgress(0);
}

void UIVendorMachine_UnlockListPack::CloseWindow() {
  GetNode().SetActive(false);
  FunctionScript::PlaySAM(UISound::kClose);
}

}  // namespace orv
