#pragma once

// The DIY workshop: wrenches become body parts, and four parts become a toy of the player's own.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/enum_names.h"
#include "engine/base/ordered_map.h"

namespace orv {

struct AssembledMH;
struct AssembleInfo;
struct SavedData;

// The values of AssembleInfo::bodyPart. The names are shown to the player.
// clang-format off
#define ORV_ASSEMBLE_BODY_PARTS(X) \
  X(头部, 1) \
  X(躯干, 2) \
  X(手部, 3) \
  X(腿部, 4)
// clang-format on
ORV_NAMED_ENUM(AssembleBodyPart, ORV_ASSEMBLE_BODY_PARTS)

// Head, torso, arms, legs.
using ToyParts = std::array<const AssembleInfo*, 4>;

namespace Workshop {

// In characters, after the spaces at its ends are gone.
inline constexpr int kLongestName = 12;

// False, with nothing spent, when the player has too few.
bool PayForRun(int wrenches);
// Part id to count. Nothing is granted yet.
OrderedMap<int, int> DrawParts(int wrenches);
// After the draw, which tells the first run by this counter.
void CountRun(int wrenches);
// Makes a copy of the state as it was before a run that is still going: its wrenches back.
void Undo(int wrenches, SavedData& saved);

// In the table's order.
std::vector<const AssembleInfo*> HeldParts(int kind);
// The name that a toy called so keeps: without spaces at its ends, and cut to the longest.
std::string KeptName(std::string_view typed);
// Why a toy cannot be called so; empty when it can. It is the kept name that is judged.
std::string_view NameRefusal(std::string_view typed);
// Adds the toy, under its kept name. The caller has already taken the parts out of the inventory.
AssembledMH Assemble(const ToyParts& parts, std::string_view typed);

}  // namespace Workshop
}  // namespace orv
