#pragma once

#include <string>

namespace orv {

class GameData;
struct FuncRatioModifier;
struct ProgressInfo;

// The whole player state as one text, for the developer log. It only reads.
namespace StateDump {

std::string Text(const GameData& game);
// The bonus ratios, one part of the text. The balloon line comes from the progress.
std::string PrintGD(const FuncRatioModifier& modifier, const ProgressInfo& progress);
// Logs Text in one line.
void PrintGD(const GameData& game);

}  // namespace StateDump
}  // namespace orv
