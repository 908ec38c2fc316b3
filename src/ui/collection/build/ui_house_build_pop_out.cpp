/*
 * Offers a house with its two yields and its price, and builds it when the player can pay.
 * ShowContent reads the first entry of the room table for the type, and takes the picture, the
 * yields and the price from it. Once paid for, the house is put up in the park, the caller's
 * action runs and the window closes; without enough money there is a warning and the window stays
 * open.
 */
#include "ui/collection/build/ui_house_build_pop_out.h"

#include "core/config/dbase.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "state/features/construction.h"
#include "state/game_data.h"
#include "ui/framework/theme/theme.h"
#include "world/world_manager.h"

namespace orv {
namespace {

// The caption comes translated, as it holds a number.
Text& AddYield(Node& parent, std::string name, std::string caption, ItemType item, Tone tone) {
  // Returns the text of the amount, which ShowContent fills in later; the caption is set once,
  // here.
  Node& card =
      theme::AsColumn(theme::Card(parent, std::move(name), tone, {440, 172}), {.padding = {.bottom = 12}});
  theme::Label(card, "Caption").text = std::move(caption);
  return *theme::Amount(card, "Amount", item, Style::Strong).text;
}

}  // namespace

void UIHouseBuild_PopOut::Build(Node& root) {
  Node& frame = BuildFrame(root, Tone::Coral);
  Node& offer = theme::Row(frame, "Offer");
  houseImg = &BuildPreview(offer, 360);
  Node& yields = theme::Column(offer, "Yields", {.gap = 16});
  productCoinNumTxt =
      &AddYield(yields, "Coins", Format(AllExtension::ToLocal("每{0}秒乐园门票:"), DBase::SValue().goldCD),
                ItemType::Coin, Tone::Butter);
  productTicketNumTxt =
      &AddYield(yields, "Tickets", AllExtension::ToLocal("每班电车盲盒券:"), ItemType::MHTicket, Tone::Sky);
  BuildPurchaseBtn(frame, theme::kBigButton);
}

void UIHouseBuild_PopOut::ShowContent(int type) {
  houseType = type;
  const MHRoomInfo& info = *DBase::AllRoomAccsByType()[type].front();
  nameTxt->text = AllExtension::ToLocal(DBase::allMHStories()[type].name);
  houseImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::HouseInWorld, info.exterior);
  // The coin bonus is a fraction added to 1: 50 coins at a ratio of 0.2 show as 60. The tickets
  // are shown without it.
  productCoinNumTxt->text =
      std::to_string(RoundToInt(info.roomGold * (1 + Game().modifier.coinProduct_House_Ratio)));
  productTicketNumTxt->text = Format("+{0}", AllExtension::ToText(info.roomTicket));
  ShowPrice(Construction::Price(info));
}

void UIHouseBuild_PopOut::OnClickBuyBtn() {
  if (!Construction::BuyHouseLevel(houseType)) {
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughMoney));
  }
  Park().BuildHouse(houseType);
  RunHideAct();
  CloseWindow();
}

}  // namespace orv
