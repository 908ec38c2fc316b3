/*
 * Turns a stream into table rows in two steps: ParseGraph checks the classes and gathers the
 * objects, then a RowCollector walks from the root to the rows and copies out their values. The
 * walk has a fixed path through holder, list, array, record and field, and Follow checks the kind
 * of each object on it, so references that form a circle cannot make it loop. Spend keeps one
 * total for the whole table, because an object may be referenced, and so copied, many times.
 */
#include <string>

#include "core/config/format/nrbf.h"
#include "core/config/format/nrbf_graph.h"
#include "core/config/format/table_error.h"

namespace orv::nrbf {
namespace {

// References and null runs let a small stream describe a huge table; no real one comes near this.
constexpr std::size_t kMaxTableBytes = 64 << 20;

// Follows the references of a graph from its root and copies out the rows.
class RowCollector {
 public:
  RowCollector(const Graph& graph, const TableSchema& schema) : graph_(graph), schema_(schema) {}

  std::vector<TableRow> Collect() {
    const Slot root = Reference{graph_.rootId};
    if (!schema_.HasHolder()) return {ReadRow(Follow(root, Object::Kind::Record, "the root"))};
    const Object& holder = Follow(root, Object::Kind::Holder, "the root");
    // Fixed slot indexes are in range here, as ParseGraph gives a holder one slot and a list
    // three.
    const Object& list = Follow(holder.slots[0], Object::Kind::List, kHolderItems);
    const Object& array = Follow(list.slots[0], Object::Kind::Array, kListItems);
    const int size = Read<int>(list.slots[1], kListSize);
    // Slots may be fewer than the array's length, since a null run is one slot. Rows do not shift
    // by that: a run before the size is an absent row and fails anyway.
    if (size < 0 || static_cast<std::size_t>(size) > array.slots.size()) {
      throw TableError("the list's size does not match its rows");
    }
    // Whatever lies past the size is the list's spare capacity.
    std::vector<TableRow> rows;
    rows.reserve(size);
    for (int i = 0; i < size; ++i)
      rows.push_back(ReadRow(Follow(array.slots[i], Object::Kind::Record, "a row")));
    return rows;
  }

 private:
  [[noreturn]] void FailType(std::string_view what) const {
    throw TableError(std::string(what) + " has the wrong type for " + schema_.RootClass());
  }

  // A null and an id that no object has both count as absent; a number in place of a reference is
  // a wrong type.
  const Object& Follow(const Slot& slot, Object::Kind kind, std::string_view what) const {
    const Reference* reference = std::get_if<Reference>(&slot);
    if (!reference && !std::holds_alternative<Nulls>(slot)) FailType(what);
    const auto found = reference ? graph_.objects.find(reference->id) : graph_.objects.end();
    if (found == graph_.objects.end()) throw TableError(std::string(what) + " is absent");
    if (found->second.kind != kind) FailType(what);
    return found->second;
  }

  void Spend(std::size_t bytes) {
    spent_ += bytes;
    if (spent_ > kMaxTableBytes) throw TableError("the table is unreasonably large");
  }

  template <class Value>
  Value Read(const Slot& slot, std::string_view field) {
    if constexpr (std::is_same_v<Value, std::string>) {
      if (std::holds_alternative<Nulls>(slot)) return {};
      const std::string_view text = Follow(slot, Object::Kind::Text, field).text;
      Spend(text.size());
      return std::string(text);
    } else {
      // Nothing is converted: an int in a Float field fails, and so does a null in place of a
      // number.
      if (!std::holds_alternative<Value>(slot)) FailType(field);
      return std::get<Value>(slot);
    }
  }

  template <class Element>
  std::vector<Element> ReadArray(const Slot& slot, std::string_view field) {
    std::vector<Element> elements;
    if (std::holds_alternative<Nulls>(slot)) return elements;
    for (const Slot& element : Follow(slot, Object::Kind::Array, field).slots) {
      const Nulls* nulls = std::get_if<Nulls>(&element);
      const std::size_t count = nulls ? nulls->count : 1;
      // Charged before the insert allocates, so a run that claims two billion texts fails here.
      Spend(count * sizeof(Element));
      // A run of 3 nulls becomes 3 empty texts in a text array; in a number array Read rejects it.
      elements.insert(elements.end(), count, Read<Element>(element, field));
    }
    return elements;
  }

  FieldValue ReadField(const Slot& slot, const TableField& field) {
    switch (field.type) {
      case FieldType::Int:
        return Read<int>(slot, field.name);
      case FieldType::Float:
        return Read<float>(slot, field.name);
      case FieldType::String:
        return Read<std::string>(slot, field.name);
      case FieldType::IntArray:
        return ReadArray<int>(slot, field.name);
      case FieldType::FloatArray:
        return ReadArray<float>(slot, field.name);
      case FieldType::StringArray:
        return ReadArray<std::string>(slot, field.name);
    }
    FailType(field.name);
  }

  TableRow ReadRow(const Object& record) {
    Spend(record.slots.size() * sizeof(FieldValue));
    TableRow row;
    row.reserve(record.slots.size());
    // row.size() is the index of the next field, and the slots are in schema order.
    for (const TableField& field : schema_.fields) row.push_back(ReadField(record.slots[row.size()], field));
    return row;
  }

  const Graph& graph_;
  const TableSchema& schema_;
  std::size_t spent_ = 0;
};

}  // namespace

// The rows hold copies of the texts, so they need neither graph nor stream afterwards.
std::vector<TableRow> Read(std::string_view stream, const TableSchema& schema) {
  const Graph graph = ParseGraph(stream, schema);
  return RowCollector(graph, schema).Collect();
}

}  // namespace orv::nrbf
