// The waits that more than one place starts. Each arms its deadline from now, or moves it if it is armed.
#pragma once

#include <string_view>

namespace orv::Schedule {

// Also starts the countdown on the train's button.
void NextTrain();
void NextBuyer(int slot);
void NextMerchantStock();
void NextTravelOffers();
void NextFamousVisit();
// Does nothing once the day's offers have all been taken.
void NextAdOffer();
// `key` is the deadline of a famous visitor who brings a gift twice a day.
void NextGift(std::string_view key);

}  // namespace orv::Schedule
