#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/ordered_map.h"

namespace orv {

struct FuncRatioModifier;

// A lasting bonus, applied once for each level of a collectible or staff class, or for a famous visitor
// gained.
class FuncModiferBase {
 public:
  virtual ~FuncModiferBase() = default;

  virtual std::string title() const = 0;
  // `args` is what this level adds to the table's parameters; famous visitors have none.
  virtual void Excute(std::span<const float> args) const = 0;

 protected:
  static FuncRatioModifier& Modifier();
};

namespace DBase {

// Every modifier, by title.
const OrderedMap<std::string, std::unique_ptr<FuncModiferBase>>& allFuncModifiers();
// Builds the registry and adds its line to the start-up log.
void InitAllFuncModifer(std::string& fileString);

}  // namespace DBase
}  // namespace orv
