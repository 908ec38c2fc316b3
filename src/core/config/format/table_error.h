#pragma once

#include <stdexcept>

namespace orv {

// Something is wrong with configuration data: a workbook, a data file or a key. The message says where.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orv
