// The pictures of an item slot.
#pragma once

#include "core/enums/item_type.h"

namespace orv {

struct Sprite;

namespace FunctionScript {

const Sprite* GetItemFrameByType(ItemType itemType);
// `extraID` is the toy, collection type, body part or series, where the kind needs one. Null for the kinds
// that have no picture of their own: no item, a hidden toy, a whole set.
const Sprite* GetItemIconByType(ItemType itemType, int extraID = 0);

}  // namespace FunctionScript
}  // namespace orv
