#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/config/format/table_data.h"

// Reads data files into the generated record types.
namespace orv::SerilizationTool {

// The prefix of a data file's location: `path`, or the packaged tables when that is empty.
std::string GetPathForWWWLoad(const std::string& path);
std::string DataFilePath(const std::string& fileName, const std::string& path = {});

// Throws TableError, naming the file and the cause.
std::vector<TableRow> ReadRows(const TableSchema& schema, const std::string& fileName,
                               const std::string& path);

template <class Record>
TableSchema SchemaOf(std::string holderClass = {}) {
  TableSchema schema{Record::kClassName, std::move(holderClass)};
  Record().VisitFields([&](const char* name, const auto& field) {
    schema.fields.push_back({name, TypeOf(field)});
  });
  return schema;
}

template <class Record>
Record ToRecord(TableRow& row) {
  Record record;
  auto value = row.begin();
  record.VisitFields(
      [&]<class Field>(const char*, Field& field) { field = std::move(std::get<Field>(*value++)); });
  return record;
}

// `Root` is a table's holder, or a record that has a file to itself.
template <class Root>
Root BinaryDeSerilize(const std::string& fileName, const std::string& path = {}) {
  if constexpr (requires { &Root::items; }) {
    using Record = typename decltype(Root::items)::value_type;
    Root holder;
    for (TableRow& row : ReadRows(SchemaOf<Record>(Root::kClassName), fileName, path)) {
      holder.items.push_back(ToRecord<Record>(row));
    }
    return holder;
  } else {
    return ToRecord<Root>(ReadRows(SchemaOf<Root>(), fileName, path).front());
  }
}

}  // namespace orv::SerilizationTool
