/*
 * Gives the base names under which the configuration data is stored, one constant for each data
 * file. The part before "_data" is the table's name, the same one that the views in Tables report
 * in their errors, such as "MHRoom". Adding the extension completes the file name: "MH_data"
 * becomes "MH_data.bytes".
 */
#pragma once

namespace orv::Const {

// Names of the configuration data files, without their ".bytes".
inline constexpr char ADEventName[] = "AdEvent_data";
// The constants' names do not always follow the table's, so go by the text: this one belongs to
// the table "Achiev".
inline constexpr char AchieveFileName[] = "Achiev_data";
inline constexpr char AssembleFileName[] = "Assemble_data";
inline constexpr char BalloonFileName[] = "Balloon_data";
inline constexpr char BubbleName[] = "Bubble_data";
inline constexpr char CollectionFileName[] = "Collection_data";
inline constexpr char DecorationFileName[] = "Decoration_data";
inline constexpr char FamousFileName[] = "Famous_data";
inline constexpr char GachaFileName[] = "Gacha_data";
inline constexpr char HandBookRewardFileName[] = "HandbookReward_data";
inline constexpr char HeartFileName[] = "Heart_data";
inline constexpr char HelpFileNAme[] = "Help_data";
inline constexpr char LocalizationFileData[] = "Localization_data";
inline constexpr char MHFileName[] = "MH_data";
inline constexpr char MHRoomFileName[] = "MHRoom_data";
inline constexpr char MerchantFileName[] = "Merchant_data";
inline constexpr char NotEnoughHintFileName[] = "NotEnoughHint_data";
// Mind the small "m" in "OHman": the constant is spelt with a capital, and a case-sensitive file
// system tells the two apart.
inline constexpr char OHManFileName[] = "OHman_data";
inline constexpr char RandomEventName[] = "RandomEvent_data";
inline constexpr char RateConditionFileName[] = "RateCondition_data";
inline constexpr char RateFileName[] = "Rate_data";
inline constexpr char SAMNAme[] = "SAM_data";
// Belongs to the single SValue record, not to a table with keyed rows.
inline constexpr char SValueFileName[] = "SValue_data";
inline constexpr char SellBidName[] = "SellMHBid_data";
inline constexpr char SignInFileName[] = "SignIn_data";
inline constexpr char StoryFileName[] = "MHStory_data";
inline constexpr char TaskFileName[] = "Task_data";
inline constexpr char TimedBuildingFileName[] = "TimedBuilding_data";
// Tables has no view for this name, nor for TravelGroup_data below.
inline constexpr char TraitFileName[] = "Trait_data";
inline constexpr char TravelFileName[] = "Travel_data";
inline constexpr char TravelGroupFileName[] = "TravelGroup_data";
inline constexpr char UnlockConditionFileName[] = "UnlockCondition_data";
inline constexpr char WheelFileName[] = "Wheel_data";

}  // namespace orv::Const
