#pragma once

#include "ui/activity/achievements/single_achievement_item.h"
#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/window_base.h"

namespace orv {

// The trophy wall: a shelf for each kind of achievement, those nearest their goal first.
class UIAchievement : public WindowBase {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;
  void OnDisable() override { achives.clear(); }

  void Reorder();

 private:
  // Reads a type's tier and count into `achives`. A type that lacks either gets no shelf.
  void GetBaseInfos(int type);
  void OnClickFinishType(SingleAchievementItem& item);

  PooledList<SingleAchievementItem> achievementItems;
  ScrollView* scrollRect = nullptr;
  OrderedMap<int, AchiveOnUI> achives;
};

}  // namespace orv
