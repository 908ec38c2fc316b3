/*
 * Fills one choice card of a random event: the button caption, the prospect with item words turned
 * into pictures, and a tag for the need or cost. ShowPanel rewrites all three for each event,
 * while a click plays a sound and goes to the owner through clickAct. The table of words and
 * picture names serves both the prospect and the cost.
 */
#include "ui/activity/random_event/ui_random_event_btn_pack.h"

#include "core/audio/play_sam.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/features/random_event.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

struct PictureWord {
  std::string_view word;
  std::string_view picture;
  ItemType item;
  // Leaves the word in the text with the picture after it, instead of replacing it.
  bool keepsWord = false;
};

constexpr PictureWord kPictureWords[] = {{"爱心糖", " 爱心糖图片 ", ItemType::Heart},
                                         {"松饼", " 松饼图片 ", ItemType::Coin},
                                         {"扳手", " 扳手图片 ", ItemType::Wrench},
                                         {"盲盒券", " 盲盒券图片 ", ItemType::MHTicket, true}};

std::string Illustrated(std::string text) {
  for (const auto& [word, picture, item, keepsWord] : kPictureWords) {
    const std::string shown = Format("{0}{1}", keepsWord ? word : "", picture);
    // For example 松饼×10 becomes " 松饼图片 ×10". The inserted name contains the word itself, so the
    // search has to resume behind it or it would never end.
    for (size_t at = text.find(word); at != text.npos; at = text.find(word, at)) {
      // A translation names the picture itself, in the words of the Chinese.
      const bool named = std::string_view(text).substr(at + word.size()).starts_with("图片");
      if (!named) text.replace(at, word.size(), shown);
      at += named ? word.size() : shown.size();
    }
  }
  return theme::WithPictures(std::move(text));
}

std::string NeedOf(const RandomEvent::Choice& choice) {
  // A special need takes precedence over the cost, and a choice that costs nothing also leaves
  // here.
  if (!choice.specialNeed.empty() || choice.cost.type == ItemType::Null)
    return AllExtension::ToLocal(choice.specialNeed);
  std::string_view picture;
  for (const PictureWord& entry : kPictureWords) {
    // A cost whose type is not in the table keeps an empty picture and shows only its amount.
    if (entry.item == choice.cost.type) picture = entry.picture;
  }
  return theme::WithPictures(Format(AllExtension::ToLocal("消耗：{0} ×{1}"), picture, choice.cost.amount));
}

}  // namespace

void UIRandomEvent_BtnPack::OnAttach() {
  Node& card = theme::AsColumn(GetNode(), {.gap = 10, .padding = {24, 22, 24, 26}});
  btnTxt = theme::Button(card, "Btn", "", [this] { OnClick(); }, {.tone = tone_, .size = {720, 116}}).label;
  resultDesTxt = &theme::Label(card, "ResultDes", "", Style::Body);
  btnTxt_Extra = &theme::Tag(card, "Extra", "", Tone::Coral);
  theme::Float(theme::Holder(*btnTxt_Extra), anchor::Top, {170, -4});
}

void UIRandomEvent_BtnPack::ShowPanel(const RandomEvent::Choice& choice) {
  btnTxt->text = AllExtension::ToLocal(choice.caption);
  resultDesTxt->text = Illustrated(AllExtension::ToLocal(choice.prospect));
  btnTxt_Extra->text = NeedOf(choice);
  // The holder is switched rather than the text, so that no blank tag hangs on the card.
  theme::Holder(*btnTxt_Extra).SetActive(!btnTxt_Extra->text.empty());
}

void UIRandomEvent_BtnPack::OnClick() {
  FunctionScript::PlaySAM(UISound::kPick);
  clickAct();
}

}  // namespace orv
