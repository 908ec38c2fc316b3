// Granting, taking and pricing any kind of item, so that callers need not tell the kinds apart.
#pragma once

#include <string_view>

#include "core/enums/item_type.h"
#include "engine/base/math.h"

namespace orv::FunctionScript {

// A negative amount takes. `id` is the toy, badge, collection type or body part, where the kind needs one.
// Boxes, stars, hidden toys and whole sets are not granted this way.
void ChangeItem(ItemType itemType, int changedNum, std::string_view source, int id = 0);
// The same, with icons flying from a point of the screen for the kinds that have a counter.
void ChangeItem(ItemType itemType, int changedNum, Vec2 startPos, std::string_view source,
                bool isOnlyOne = false, int id = 0);

// Only coins, hearts, toys, badges, tickets and wrenches can pay; any other kind is never enough.
bool GetResourceEnough(ItemType itemType, int comparedNum, int subID = 0);
// The tickets or coins held; 0 for every other kind.
int GetItemNumber(ItemType type);

// Logs an error for the three kinds that were withdrawn from the game and no table should still name.
void ReportIfRetired(ItemType itemType);

// A price or reward after its bonus ratio: value * (1 + ratio), rounded.
int ApplyRatio(float value, float ratio);

// The gate of an optional reward or event: 6 waits for the DIY factory, anything else is open.
bool ISConditionUnlock(int unlock);
// Takes one copy of the toy off display in each house.
void TryRemoveToyFromHouse(int id);
// Rebuilds GameData::lootedBodyPartByType.
void SetLootedBodyPartByType();

}  // namespace orv::FunctionScript
