/*
 * Turns a shortage message into a list of ways to get more of the missing item. ShortageOf maps
 * the message to a hint group and an item; the item gives the crest, and the group picks the hints
 * out of DBase. The hints fill slots from one pool, which are then shared out between a main row
 * and a smaller side row.
 */
#include "ui/framework/pop_outs/ui_not_enough_pop_out.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr Vec2 kHintSize{340, 330};
// A side hint is drawn 238 wide instead of 340. The 102 left over at full size is taken off the
// side row's gap in Build.
constexpr float kSideScale = 0.7f;

struct Shortage {
  int group;  // of the hint table
  ItemType item;
};

// The message comes translated.
Shortage ShortageOf(const std::string& text) {
  using AllExtension::ToLocal;
  if (text == ToLocal(Const::NotEnoughMoney)) return {2, ItemType::Coin};
  if (text == ToLocal(Const::NotEnoughStar)) return {3, ItemType::Star};
  if (text == ToLocal(Const::NotEnoughWrench)) return {4, ItemType::Wrench};
  if (text == ToLocal(Const::NotEnoughWheelTicket)) return {5, ItemType::WheelTicket};
  // Text that matches none of the four above falls through to the ticket, so a new kind of
  // shortage needs a line of its own here.
  return {1, ItemType::MHTicket};
}

}  // namespace

void SingleIcon_NotEnoughHint::OnAttach() {
  Node& node = GetNode().Sized(kHintSize);
  img = &theme::Icon(node, "Icon", "", 240);
  img->GetNode().At(0, 38);
  nameTxt = &theme::Line(node, "Name", "", Style::Number, kHintSize.x);
  nameTxt->GetNode().At(0, -118);
}

// The pool reuses slots, so both the caption and the picture are replaced at each call.
void SingleIcon_NotEnoughHint::Show(const NotEnoughHintInfo& info) {
  nameTxt->text = AllExtension::ToLocal(info.des);
  img->sprite = ResourceManager::LoadSprite(LoadedResourceType::NotEnoughHint, info.resourceName);
}

void UINotEnough_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG", {.close = &closeBtn, .titleText = &titleTxt, .crest = "Icons/金币"});
  // The crest given to the frame is a first picture, and OpenWindow swaps its sprite for the
  // missing item's icon.
  crest_ = bg->FindChild("Crest")->Get<Image>();
  theme::Section(*bg, "MainTitle", "这样可以获得更多");
  mainSourcePack = &theme::AsRow(theme::Wide(theme::Card(*bg, "MainSourcePack", Tone::Butter)));
  sideSection_ = &theme::Wide(theme::Column(*bg, "Side"));
  theme::Section(*sideSection_, "SideTitle", "也可以试试");
  // A row measures its items at their full size, so the smaller ones are drawn together.
  sideSourcePack = &theme::AsRow(theme::Wide(theme::Panel(*sideSection_, "SideSourcePack"), 270),
                                 {.gap = theme::kGap - kHintSize.x * (1 - kSideScale)});
  // Slots start out in the main row, and OpenWindow moves them to the row that their hint belongs
  // to.
  slotPool.Init(*mainSourcePack, "Hint");
}

void UINotEnough_PopOut::OpenWindow(const WarningArgs& args) {
  PopOutWindow::OpenWindow();
  const Shortage shortage = ShortageOf(args.dialogContent);
  titleTxt->text = args.dialogContent;
  crest_->sprite = FunctionScript::GetItemIconByType(shortage.item);
  FunctionScript::PlaySAM(UISound::kRefusal);
  // Hidden until a side hint turns up in the loop below, so a group with main hints alone shows no
  // empty section.
  sideSection_->SetActive(false);
  slotPool.Show(DBase::allNotEnoughHintsByTypes()[shortage.group],
                [this](auto& slot, const NotEnoughHintInfo* hint) {
                  const bool isMain = hint->isMain == 1;
                  // A reused slot may have served in the other row last time, so its parent and
                  // its scale are set again for main hints as well.
                  slot.GetNode().SetParent(isMain ? *mainSourcePack : *sideSourcePack, false);
                  slot.GetNode().Scaled(isMain ? 1 : kSideScale);
                  slot.Show(*hint);
                  if (!isMain) sideSection_->SetActive(true);
                });
}

}  // namespace orv
