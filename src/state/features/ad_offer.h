// A sponsor's gift for watching an advertisement.
#pragma once

#include <string>

#include "core/enums/item_type.h"

namespace orv {

struct AdEventInfo;

struct AdOffer {
  ItemType rewardType = ItemType::Null;
  int subID = 0;  // the collection type
  int rewardNum = 0;
  bool isFromPopOutAd = true;  // from the floating button, not from a "+" of the top panel

  // Sizes the row's gift to the park as it is now.
  static AdOffer Make(const AdEventInfo& row, bool isFromPopOutAd);
  // Takes the floating button away, and books the next offer while the day has some left.
  static void HideOnScreenIcon();

  // What analytics are told the advertisement is for.
  std::string Reason() const;
  // After the video: sends the gift to the reward pop-out and ends the offer.
  void GetReward() const;
};

}  // namespace orv
