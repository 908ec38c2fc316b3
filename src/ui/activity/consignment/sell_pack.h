/*
 * Presents one consignment slot to the window that owns it. The owner sets posIndex, calls Init
 * once to create the buyer rows, and then pairs each Show with a Close.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/date_time.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// Only pointers and references to these two are used here, so the header can do without their
// definitions.
class UIBuyAndSell_SingleBuyer;
struct BidStruct;

// One of the shop's show windows: the consigned toy on its stand, its two countdowns, and its buyers.
class UISell_SellPack : public Component {
 public:
  // Selects the listing, its deadlines and the tick keys, so it must be set before Show and stay
  // unchanged while ticks run.
  int posIndex = 0;

  void OnAttach() override;
  void Init();
  void Show();
  // Stops the countdowns.
  void Close();
  void OnClickAddToyBtn();

 private:
  void BuildWindow();
  void BuildBuyersSide();
  void SelectToyCallBack(int toyIndex, bool isNormalMH);
  void SetAuctionPanel();
  void ShowToy(const BidStruct& listing);
  void ShowBuyers();
  void CountDownListing(DateTime now);
  void CountDownBuyer(DateTime now);
  void AcceptBuyer(const UIBuyAndSell_SingleBuyer& row);
  void RemoveBuyer(const UIBuyAndSell_SingleBuyer& row);
  // Makes tick keys differ by slot: slot 1 adds "1" to the head. With a shared key, closing one
  // slot could stop the other's countdown.
  std::string Mark(const char* head) const { return head + std::to_string(posIndex); }

  Image* adBtnImg = nullptr;
  Button* adToyBtn = nullptr;
  Text* unlistCounterTxt = nullptr;
  Text* nextBuyerCounterTxt = nullptr;
  Text* currentBuyerNumTxt = nullptr;
  Node* buyerParent = nullptr;
  std::vector<UIBuyAndSell_SingleBuyer*> buyers;
  // Empty when no further buyer is due, as with a full listing.
  std::optional<DateTime> nextBuyerTime;
  std::optional<DateTime> unlistTime;
  Node* platTrans = nullptr;
  Image* toyImg = nullptr;
  DiyFigure* diyPack = nullptr;
  Text* toyName_ = nullptr;
  StarRow* toyStars_ = nullptr;
  Node* invitation_ = nullptr;  // stands where the buyers will
};

}  // namespace orv
