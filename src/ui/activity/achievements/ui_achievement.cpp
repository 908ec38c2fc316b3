/*
 * Fills a scrolling list with one shelf per achievement type. Opening reads the current tier and
 * count of each type in the saved progress into achives, and Reorder turns that map into the
 * list's order and hands each row to its item. After a claim just the claimed type is read again,
 * and either its own item is refreshed or the whole list is laid out anew.
 */
#include "ui/activity/achievements/ui_achievement.h"

#include "core/config/dbase.h"
#include "core/const/interface.h"
#include "core/helpers/containers.h"
#include "state/features/achievement_claims.h"
#include "state/game_data.h"
#include "state/rules/achievement_system.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {

void UIAchievement::Build(Node& root) {
  constexpr float kTopOfCabinet = 300;
  Node& body = theme::Page(root, {.title = "成就墙", .tone = Tone::Orange, .close = &closeBtn});
  Node& cabinet =
      theme::Surface(body, "Cabinet", "Achievements/cabinet").Stretch({20, kTopOfCabinet, 20, 16});
  Node& display = theme::Picture(body, "Display", "Achievements/display").GetNode();
  display.Pin(anchor::Top, {0, 14});
  theme::Sparkles(display, "Sparkles", {900, 240});

  scrollRect = &theme::ScrollList(cabinet.AddChild("Inside").Stretch({36, 60, 36, 56}), "List", 4);
  achievementItems.Init(
      scrollRect->Content(), Const::SingleAchievementItem, [this](SingleAchievementItem& item, int) {
        item.OnClickRewardAct = [this](SingleAchievementItem& claimed) { OnClickFinishType(claimed); };
      });
}

int UIAchievement::openS() const {
  return UISound::kOpen;
}

void UIAchievement::OpenWindow() {
  WindowBase::OpenWindow();
  achives.clear();
  for (const auto& [type, tier] : gd->progress.AchievementProgress) GetBaseInfos(type);
  Reorder();
  scrollRect->SetOffset(0);
}

void UIAchievement::GetBaseInfos(int type) {
  const auto& counters = AchievementSystem::achieveNumFuncs();
  const AchievInfo* tier = Achievements::CurrentTier(type);
  if (!tier || !counters.contains(type)) return;
  const int count = counters.at(type)();
  // The casts keep the fraction: 3 of 4 gives 0.75, where whole numbers would give 0. The value
  // has no upper limit, so 6 of 4 gives 1.5 and sorts ahead of a goal just met.
  achives[type] = {tier, count, static_cast<float>(count) / static_cast<float>(tier->number)};
}

void UIAchievement::Reorder() {
  std::vector<int> types;
  for (const auto& [type, row] : achives) {
    if (!Achievements::IsFinished(type)) types.push_back(type);
  }
  // Progress runs from high to low, and types with equal progress keep the order they have in
  // achives.
  std::ranges::stable_sort(types, std::greater(), [this](int type) { return achives.at(type).progress; });
  // Finished types are added after the sort, so they stay at the end in the order of
  // finishedAchieveType, whatever their progress. The check keeps out types without a row, which
  // the lookup below could not serve.
  for (const int type : gd->progress.finishedAchieveType) {
    if (achives.contains(type)) AddOnce(types, type);
  }
  achievementItems.Show(
      types, [this](SingleAchievementItem& item, int type) { item.SetAchievement(achives.at(type)); });
  Achievements::SettleRedDot();
}

void UIAchievement::OnClickFinishType(SingleAchievementItem& item) {
  const int type = item.info->achieveType;
  // Other rows keep the tier and count read when the window opened.
  GetBaseInfos(type);
  // A next tier that is reached already stays under the finger.
  if (AchievementSystem::IsClaimable(type)) return item.SetAchievement(achives.at(type));
  Reorder();
}

}  // namespace orv
