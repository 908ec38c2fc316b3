/*
 * Charges coin prices and hands over toys, both through the shared game data.
 */
#include "state/rules/payments.h"

#include "state/game_data.h"
#include "state/rules/items.h"
#include "state/save_load_manager.h"

namespace orv::Payments {

bool TrySpendCoins(int price, std::string_view source) {
  if (Game().Money() < price) return false;
  Game().ChangeMoney(-price, source);
  return true;
}

void GiveUpToy(int toy, int copies) {
  // Saving is held back here so that the single save below covers the house as well.
  Game().ChangeMHNumber(toy, -copies, /*isSaving=*/false);
  if (!Game().baseInfo.lootedMH.contains(toy)) FunctionScript::TryRemoveToyFromHouse(toy);
  SaveLoadManager::SaveData();
}

}  // namespace orv::Payments
