// The lasting bonuses earned so far. A ratio of 0.1 is ten percent more; costs and periods go negative.
#pragma once

#include "core/fields.h"

namespace orv {

// A set of running totals, one for each lasting bonus, where zero means no effect. The ratios are
// fractions and not percentages, so a price ratio of -0.2 stands for a fifth off. Every Change
// method takes a signed change, not a new total.
struct FuncRatioModifier {
  float coinProduct_Deco_Ratio = 0;
  float coinProduct_House_Ratio = 0;
  float coinPerMinTime_Ratio = 0;
  // A waiting period, so a bonus is negative: -0.1 shortens the wait by a tenth.
  float trainCD_Ratio = 0;
  int trainTicket = 0;  // Flat tickets on top of each train run.
  float sellBidPrice_Ratio = 0;
  float decoBuildingCost_Ratio = 0;
  float houseBuildingCost_Ratio = 0;
  float ohManRecruitCost_Ratio = 0;
  float extraBodyPartChance_Ratio = 0;
  // A cost, so a discount is negative here, unlike in sellBidPrice_Ratio, where a gain is
  // positive.
  float gachaPrice_Ratio = 0;
  float fashionManRefreshCD_Ratio = 0;
  float fashionManPrice_Ratio = 0;
  float hIddenMHRatio = 0;
  float coinBubbleRatio = 0;
  float travelGoldRewardRatio = 0;
  float travelDesRefreshCDRatio = 0;
  float travelHighValueDesRatio = 0;
  // Lists all the fields above; a new bonus has to be added here as well as declared.
  ORV_FIELDS(coinProduct_Deco_Ratio, coinProduct_House_Ratio, coinPerMinTime_Ratio, trainCD_Ratio,
             trainTicket, sellBidPrice_Ratio, decoBuildingCost_Ratio, houseBuildingCost_Ratio,
             ohManRecruitCost_Ratio, extraBodyPartChance_Ratio, gachaPrice_Ratio, fashionManRefreshCD_Ratio,
             fashionManPrice_Ratio, hIddenMHRatio, coinBubbleRatio, travelGoldRewardRatio,
             travelDesRefreshCDRatio, travelHighValueDesRatio);

  void ChangeCoinPerMin_Deco_Ratio(float change);
  void ChangeCoinPerMin_House_Ratio(float change);
  void ChangeCoinPerMinTime(float change);
  void ChangetrainCD_Ratio(float change);
  // Takes whole tickets and not a fraction, since trainTicket is a flat amount.
  void ChangetrainTicket(int change);
  void ChangeSellBidPrice(float change);
  void ChangeDecoBuildCost(float change);
  void ChangeHouseBuildCost(float change);
  void ChangeOhManRecruitCost(float change);
  void ChangeExtraBodyPartChance(float change);
  void ChangeGachaPrice(float change);
  void ChangeFashionManRefreshCD(float change);
  void ChangeFashionPrice(float change);
  void ChangeHiddenMH_Ratio(float change);
  void ChangeCoinBubbleRatio(float change);
  void ChangeTravelGoldReward(float change);
  void ChangeTravelDesRefreshCD(float change);
  void ChangeHighValueDesRatio(float change);
  // These two bonuses are stored in ProgressInfo.
  void ChangeTravelTimes(int change);
  // Takes a whole count; like the method above, it has no field in this struct.
  void ChangeBalloonClickTimes(int change);
};

}  // namespace orv
