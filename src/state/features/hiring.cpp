/*
 * Hires staff one level at a time, using the number already hired as the index of the next row in
 * the class's table. Hire pays first, then raises that number and the stars.
 */
#include "state/features/hiring.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "state/game_data.h"
#include "state/rules/items.h"
#include "state/rules/payments.h"

namespace orv::Hiring {

bool IsOffered(OHManClass cls) {
  return cls != OHManClass::Traveller || !Game().progress.IsLocked(WindowType::Travel);
}

std::vector<OHManClass> Offered() {
  std::vector<OHManClass> classes = DBase::AllOHMans().Keys();
  std::erase_if(classes, [](OHManClass cls) { return !IsOffered(cls); });
  return classes;
}

int Hired(OHManClass cls) {
  return ValueOrZero(Game().baseInfo.lootedOHMan, cls);
}

const OHmanInfo* NextLevel(OHManClass cls) {
  const auto& levels = DBase::AllOHMans()[cls];
  // With none hired this is row 0; with three hired out of three rows it is null.
  return Hired(cls) < std::ssize(levels) ? levels.at(Hired(cls)) : nullptr;
}

int Price(const OHmanInfo& level) {
  return FunctionScript::ApplyRatio(level.expend, Game().modifier.ohManRecruitCost_Ratio);
}

bool Hire(OHManClass cls) {
  const OHmanInfo* next = NextLevel(cls);
  if (!next || !Payments::TrySpendCoins(Price(*next), "欧仔招募")) return false;
  Game().ChangeOHMAn(cls, 1);
  // The sum is rounded, not cut: 10 stars and a gift of 2.6 make 13.
  Game().SetCurrentStarLvl(RoundToInt(static_cast<float>(Game().CurrentStarLvl()) + next->stargive));
  return true;
}

}  // namespace orv::Hiring
