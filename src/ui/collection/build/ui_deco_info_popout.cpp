/*
 * Shows the next level of a facility with its gain and price, and below it a tile for each level
 * to pick a skin from. ShowContent chooses the level and refreshes the product, the offer and the
 * skin, in that order. A purchase runs the caller's action, sends the banner and confetti events
 * and calls ShowContent again, so the same window moves on to the following level. A tap that
 * changes the skin refreshes just the skin part.
 */
#include "ui/collection/build/ui_deco_info_popout.h"

#include "core/config/dbase.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "state/features/construction.h"
#include "state/game_manager.h"
#include "ui/collection/build/build_complete_hint_pop_out.h"
#include "ui/framework/theme/theme.h"
#include "world/facilities/deco_base.h"
#include "world/world_manager.h"

namespace orv {
namespace {

constexpr int kSkinTutorial = 5;
constexpr Vec2 kConfettiOffset{0, 1.5f};

}  // namespace

void UIDecoInfo_Popout::Build(Node& root) {
  Node& frame = BuildFrame(root, Tone::Mint);
  Node& offer = theme::Row(frame, "Offer", {.gap = 20});
  iconImg = &BuildPreview(offer, 290);
  Node& facts = theme::Column(offer, "Facts", {.gap = 12});
  Node& note = theme::Card(facts, "Note", {514, 178});
  desTxt = &theme::TextBox(note, "Description", "", Style::Body, {458, 140}, Align::Start);
  desTxt->GetNode().At(0, 4);
  Node& product = theme::Card(facts, "Product", Tone::Butter, {514, 100});
  productTxt = &theme::Line(product, "Text", "", Style::Body, 466);
  productTxt->GetNode().At(0, 4);
  unlockNextHintTxt = &theme::Tag(frame, "UnlockHint", "", Tone::Orange);

  // Held by anchors, so that nothing shifts while the tutorial borrows the button or the first skin.
  Node& pack = theme::Wide(frame.AddChild("BtnPack"), theme::kBigButton.y);
  Node& skins = theme::Row(pack, "Skins", {.gap = 4, .align = anchor::Right});
  theme::Fixed(skins, {516, SingleItemSlot_Deco::kSide}).Pin(anchor::Left);
  slots.Init(skins, "SingleItemSlot_Deco",
             [this](SingleItemSlot_Deco& slot, int) { slot._onClickBtnAct = [this] { ShowSkin(); }; });
  BuildPurchaseBtn(pack, {292, theme::kBigButton.y}).Pin(anchor::Right);
}

void UIDecoInfo_Popout::ShowContent(int type) {
  decoType = type;
  const DecorationInfo* next = Construction::NextDecoLevel(type);
  // With all levels built there is no next one, and the last built level takes its place;
  // ShowOffer knows that case by the two pointers being equal. A type must have at least one
  // level, or this would be null.
  currentlevelInfo = next ? next : Construction::BuiltDecoLevel(type);
  desTxt->text = AllExtension::ToLocal(currentlevelInfo->des);
  ShowProduct();
  ShowOffer();
  // ShowSkin comes last because it appends the levelStr that ShowOffer sets.
  ShowSkin();
}

void UIDecoInfo_Popout::ShowProduct() {
  const DecorationInfo* built = Construction::BuiltDecoLevel(decoType);
  const float now = built ? Construction::Product(*built) : 0;
  // With 10 now and 15 at the next level, the line reads 10 and +5. Before the first level there
  // is only the gain, and at the last level only the current figure, since the gain is 0.
  const int gain = RoundToInt(Construction::Product(*currentlevelInfo) - now);
  productTxt->text = Format(AllExtension::ToLocal("每{0}秒乐园收益  {3}  {1}{2}"), DBase::SValue().goldCD,
                            now != 0 ? std::to_string(RoundToInt(now)) : "",
                            gain != 0 ? AllExtension::WrapColorDeco(Format("+{0}", gain), "009900") : "",
                            theme::Inline("Icons/Coin"));
}

void UIDecoInfo_Popout::ShowOffer() {
  const DecorationInfo* built = Construction::BuiltDecoLevel(decoType);
  const bool atMax = built == currentlevelInfo;
  levelStr = atMax ? AllExtension::ToLocal(" (满级)")
                   : Format(AllExtension::ToLocal(" Lv:{0}"), built ? built->level : 0);
  purchaseBtn->label->text = AllExtension::ToLocal(built ? "升级" : "建造");
  purchaseBtn->interactable = !atMax;
  ShowPrice(Construction::Price(*currentlevelInfo));
  purchaseBtn->price->GetNode().SetActive(!atMax);

  // At the last level the reward belongs to a level already built, so no hint is shown. 0 means
  // that there is nothing to announce.
  const int unlock = atMax ? 0 : currentlevelInfo->unlock;
  theme::Holder(*unlockNextHintTxt).SetActive(unlock > 0);
  if (unlock > 0) {
    unlockNextHintTxt->text =
        Format(AllExtension::ToLocal("建造奖励: 解锁新设施-{0}"),
               AllExtension::ToLocal(DBase::AllDecosByType()[unlock].front()->typename_));
  }
}

void UIDecoInfo_Popout::ShowSkin() {
  const DecorationInfo* skin = Construction::DecoSkin(decoType);
  // The name and picture follow the skin in use, but levelStr counts the levels built, so the name
  // of a level 1 skin may stand beside Lv:3.
  const DecorationInfo& shown = skin ? *skin : *currentlevelInfo;
  iconImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::Decoration, shown.resourcename);
  nameTxt->text = AllExtension::ToLocal(shown.name) + levelStr;
  slots.Show(DBase::AllDecosByType()[decoType],
             [](SingleItemSlot_Deco& slot, const DecorationInfo* level) { slot.ShowDeco(*level); });
}

void UIDecoInfo_Popout::OnClickBuyBtn() {
  if (!Construction::BuyDecoLevel(decoType)) {
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughMoney));
  }
  RunHideAct();
  // currentlevelInfo still points to the level just bought here. ShowContent moves it on, so that
  // call has to come after this test.
  SendEvent(EventCode::ShowBuildCompleteHintPopOut, currentlevelInfo->level == 1
                                                        ? BuildCompleteHint_PopOut::kBuilt
                                                        : BuildCompleteHint_PopOut::kUpgraded);
  SendEvent(EventCode::ShowVfx, {.vfxName = VFXName::ConfettiBlast,
                                 .pos = Park().decos.at(decoType)->Position() + kConfettiOffset});
  ShowContent(decoType);
  CheckChangeSkinTutorial();
}

// Runs only after a purchase and relies on a skin being in use by then. A level 1 skin starts
// nothing.
void UIDecoInfo_Popout::CheckChangeSkinTutorial() {
  if (Construction::DecoSkin(decoType)->level > 1) {
    GameManager::Instance().tutorialManager->ExcuteTutorialStepSection(kSkinTutorial);
  }
}

}  // namespace orv
