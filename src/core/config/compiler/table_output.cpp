/*
 * Stores a compiled table in binary or XML form and reads the XML back. The binary form is a
 * single call to nrbf::Write, while the XML is built node by node, with the overloads of
 * ElementName, WriteValue and ReadValue chosen by the C++ type inside each variant. Writer and
 * reader have to agree on the element names, since the reader finds records, fields and list
 * elements by name.
 */
#include "core/config/compiler/table_output.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <sstream>

#include "core/config/compiler/cell_data.h"
#include "core/config/format/nrbf.h"
#include "core/config/format/table_error.h"
#include "core/config/format/table_file.h"

namespace orv::SerilizationTool {
namespace {

constexpr char kItems[] = "items";

std::string XmlPath(const std::string& fileName, const std::string& path) {
  return path + '/' + fileName + ".xml";
}

// The argument's value is ignored; its type picks the overload and so the name of a list element.
const char* ElementName(int) {
  return "int";
}
const char* ElementName(float) {
  return "float";
}
const char* ElementName(const std::string&) {
  return "string";
}

template <class Value>
void WriteValue(pugi::xml_node node, const Value& value) {
  node.text().set(fmt::to_string(value).c_str());
}

// An empty list leaves the field's element without children, and reading that appends nothing.
template <class Element>
void WriteValue(pugi::xml_node node, const std::vector<Element>& array) {
  for (const Element& element : array) WriteValue(node.append_child(ElementName(element)), element);
}

template <class Value>
void ReadValue(pugi::xml_node node, Value& value) {
  // Value{} is there only to ask TypeOf for the matching field type, so that std::get finds the
  // alternative it expects.
  value = std::get<Value>(ExcelProcess::CellDataToObject(node.text().get(), TypeOf(Value{})));
}

template <class Element>
void ReadValue(pugi::xml_node node, std::vector<Element>& array) {
  for (const pugi::xml_node child : node.children(ElementName(Element{})))
    ReadValue(child, array.emplace_back());
}

}  // namespace

void BinarySerilize(const TableData& table, const std::string& fileName, const std::string& path) {
  WriteTableFile(path + '/' + fileName + kDataFileExtension, nrbf::Write(table));
}

void XmlSerilize(const TableData& table, const std::string& fileName, const std::string& path) {
  const TableSchema& schema = table.schema;
  pugi::xml_document document;
  pugi::xml_node parent = document.root();
  // With a holder the nesting is holder, items, record; without one the record itself becomes the
  // root element.
  if (schema.HasHolder()) parent = parent.append_child(schema.holderClass.c_str()).append_child(kItems);
  for (const TableRow& row : table.rows) {
    pugi::xml_node record = parent.append_child(schema.recordClass.c_str());
    for (std::size_t i = 0; i < row.size(); ++i) {
      const pugi::xml_node field = record.append_child(schema.fields[i].name.c_str());
      // Values and fields are matched by position, so a row may not hold more values than the
      // schema has fields.
      std::visit([field](const auto& value) { WriteValue(field, value); }, row[i]);
    }
  }
  std::ostringstream text;
  document.save(text, "  ");
  WriteTableFile(XmlPath(fileName, path), text.view());
}

TableData XmlDeserilize(const TableSchema& schema, const std::string& fileName, const std::string& path) {
  const std::string file = XmlPath(fileName, path);
  pugi::xml_document document;
  // ws_pcdata_single keeps a text made only of blanks when it is its element's sole child; by
  // default it would be dropped.
  const auto result = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) throw TableError(file + ": " + result.description());
  const pugi::xml_node root = document.child(schema.RootClass().c_str());
  if (!root) throw TableError(file + ": the root is not " + schema.RootClass());

  TableData table{schema};
  // Without a holder the root is itself the record, so the search starts one level up, at the
  // document.
  const pugi::xml_node parent = schema.HasHolder() ? root.child(kItems) : root.parent();
  for (const pugi::xml_node record : parent.children(schema.recordClass.c_str())) {
    TableRow& row = table.rows.emplace_back();
    for (const TableField& field : schema.fields) {
      // Converting an empty text yields a value of the field's type, by which std::visit then
      // picks the right ReadValue.
      row.push_back(ExcelProcess::CellDataToObject({}, field.type));
      std::visit([&](auto& value) { ReadValue(record.child(field.name.c_str()), value); }, row.back());
    }
  }
  return table;
}

}  // namespace orv::SerilizationTool
