/*
 * Holds the texts under which events, their properties and the player's properties are reported.
 * An event text goes to the analytics service as the name of a record, and property texts become
 * the keys of its values. These strings, not the constants' names, end up in the reports, so
 * changing one splits the data into an old and a new name, while renaming a constant changes
 * nothing there.
 */
#pragma once

namespace orv::UserAnalyticsSystem {

// Events.
inline constexpr char Event_guide_complete[] = "guide_complete";
// The constant and its text differ here and in many lines below, so a name seen in a report should
// be searched for by its text. TimeEvent and Track match the text exactly: a timer started under
// one name adds no duration to an event tracked under another.
inline constexpr char Event_GameStart[] = "ta_app_start";
inline constexpr char Event_GameEnd[] = "ta_app_end";
// The local attribution journal also uses the name "login", but with the type "attribution" and in
// a file of its own, so the two don't mix.
inline constexpr char Event_Login[] = "login";
inline constexpr char Event_Unlockfunction[] = "unlockfunction";
inline constexpr char Event_OpenPanel[] = "open_panel";
inline constexpr char Event_OpenGacha[] = "open_gacha";
// Capitals count: "assemble_MH" and "assemble_mh" would be two different events.
inline constexpr char Event_DIYAssembleMH[] = "assemble_MH";
inline constexpr char Event_Travel[] = "travel";
inline constexpr char Event_show_button[] = "show_button";
inline constexpr char Event_click_button[] = "click_button";
inline constexpr char Event_ad_complete[] = "ad_complete";
inline constexpr char Event_ad_ecpm[] = "ad_ecpm";
inline constexpr char Event_deco_build[] = "deco_build";
inline constexpr char Event_house_build[] = "house_build";
inline constexpr char Event_house_levelup[] = "house_levelup";
inline constexpr char Event_ticket_get[] = "ticket_get";
inline constexpr char Event_ticket_consume[] = "ticket_consume";
inline constexpr char Event_gold_get[] = "gold_get";
inline constexpr char Event_gold_consume[] = "gold_consume";
inline constexpr char Event_task_completed[] = "task_completed";
inline constexpr char Event_star_rate[] = "star_rate";
inline constexpr char Event_collector_rate[] = "collector_rate";
inline constexpr char Event_Train_Times[] = "train_times";
inline constexpr char Event_Gallery_Claim_Times[] = "gallery_claim_times";
inline constexpr char Event_Achieve_Claim_Times[] = "achieve_claim_times";
inline constexpr char Event_Game_SpdUp[] = "game_SpdUp";
// The constants here say TimeBuiding where the texts say "timedbuilding", so a search for one
// spelling misses the other.
inline constexpr char Event_Build_TimeBuiding[] = "build_timedbuilding";
inline constexpr char Event_Finish_TimeBuiding[] = "finish_timedbuilding";
inline constexpr char Event_ChangeDecoSkin[] = "change_decoskin";
inline constexpr char Event_DIYDraw[] = "diy_draw";
inline constexpr char Event_DIYAttempt_Assemble[] = "diy_attemptassemble";
inline constexpr char Event_BubbleClick[] = "bubble_click";
// The text puts "click" first and the constant leaves it out; the same holds for the next one.
inline constexpr char Event_Mainscene_Ad[] = "click_mainscene_ad";
inline constexpr char Event_TopAddBtn_Ad[] = "click_topaddbtn_ad";
inline constexpr char Event_Merchant_Purchase[] = "merchant_purchase";
inline constexpr char Event_TurnWheel[] = "turn_wheel";
inline constexpr char Event_ClaimPayBack[] = "claim_payback";

// Properties of events.
inline constexpr char Property_id[] = "id";
// Within one record a key holds one value, and a later one replaces an earlier. LocalAnalytics
// adds "duration" to timed events after the caller's properties, so a property added here under
// that text would lose its value.
inline constexpr char Property_target[] = "target";
inline constexpr char Property_level[] = "level";
inline constexpr char Property_order[] = "order";
inline constexpr char Property_amount[] = "amount";
inline constexpr char Property_guide_step[] = "guide_step";
inline constexpr char Property_reason[] = "reason";
inline constexpr char Property_view_ecpm[] = "view_ecpm";
inline constexpr char Property_changeBefore[] = "change_before";
inline constexpr char Property_changeAfter[] = "change_after";
inline constexpr char Property_gold[] = "gold";
inline constexpr char Property_star[] = "star";
inline constexpr char Property_ticket[] = "ticket";
inline constexpr char Property_totalsec[] = "totalsec";
inline constexpr char Property_wrench[] = "wrench";

// Properties of the player.
inline constexpr char Property_User_activetime[] = "activate_time";
// No text in this group is also used by an event property above, so a key seen in a journal tells
// which group it belongs to.
inline constexpr char Property_User_firststarttime[] = "first_game_start_time";
inline constexpr char Property_User_laststarttime[] = "last_game_start_time";
inline constexpr char Property_User_firstadTime[] = "first_ad_time";
inline constexpr char Property_User_currentStar[] = "current_star_amount";
inline constexpr char Property_User_adAmount[] = "total_ad_amount";
inline constexpr char Property_User_totaltask[] = "total_task_amount";
inline constexpr char Property_User_mhamount[] = "total_MH_amount";
inline constexpr char Property_User_maxtasklv[] = "max_task_lv";
inline constexpr char Property_User_playtime[] = "total_play_time";
inline constexpr char Property_User_appversion[] = "app_version";
// This text mixes underscores with a capital and has to be kept letter for letter.
inline constexpr char Property_User_drawtimes[] = "total_drawTimes";
inline constexpr char Property_User_newesttask[] = "newest_task_id";
inline constexpr char Property_User_goldproduction[] = "current_gold_production";
inline constexpr char Property_User_ticketproduction[] = "current_ticket_production";
inline constexpr char Property_User_lastlogouttime[] = "last_logout_time";
inline constexpr char Property_User_appchannel[] = "app_channel";

}  // namespace orv::UserAnalyticsSystem
