/*
 * Reads an XML file into a tree of elements that know their sheet and line, and offers the lookups
 * other code makes on them. ParseSheet fills the source tree first and then collects templates as
 * pointers into it, so that tree must not be moved or altered afterwards. Errors name the place
 * through Where.
 */
#include "baker/pictures/sheet.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace orv::baker {
namespace {

// Copies the parser's tree. Nodes come in file order, so lines are counted in one pass.
class TreeReader {
 public:
  TreeReader(Sheet& sheet, std::string_view text) : sheet_(sheet), text_(text) {}

  Element Read(pugi::xml_node node) {
    const auto offset = static_cast<size_t>(node.offset_debug());
    // LineAt counts from 1, so a stretch without a line break adds nothing. Offsets must never go
    // backwards, or the unsigned difference would wrap.
    line_ += LineAt(text_.substr(offset_), offset - offset_) - 1;
    offset_ = offset;
    Element element{
        .tag = node.name(), .text = node.value(), .home = &sheet_, .owner = &sheet_, .line = line_};
    for (const auto attribute : node.attributes()) {
      // Both spellings become "href", the one name MapReferences looks for; an element that
      // carries both is refused as a duplicate.
      const std::string name = attribute.name() == std::string_view("xlink:href") ? "href" : attribute.name();
      if (element.Find(name)) throw BakeError(element.Where(), "attribute '" + name + "' is given twice");
      element.attributes.push_back({name, attribute.value()});
    }
    for (const auto child : node.children()) element.children.push_back(Read(child));
    return element;
  }

 private:
  Sheet& sheet_;
  std::string_view text_;
  size_t offset_ = 0;
  int line_ = 1;
};

void CollectTemplates(const Element& element, Sheet& sheet) {
  // The search stops at a template, so one nested inside another isn't registered.
  if (element.tag == "template") return AddUnique(sheet.templates, element);
  for (const auto& child : element.children) CollectTemplates(child, sheet);
}

}  // namespace

// The pointer leads into the attribute list and is invalid once Set has changed that list.
const Attribute* Element::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string Element::Get(std::string_view name, std::string_view fallback) const {
  const Attribute* attribute = Find(name);
  return attribute ? attribute->value : std::string(fallback);
}

// The attribute moves to the end of the list and loses its filledIn mark, so its references are
// read as the home sheet's.
void Element::Set(const std::string& name, std::string value) {
  std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
  attributes.push_back({name, std::move(value)});
}

std::vector<double> Element::Numbers(std::string_view name, size_t count, std::string_view fallback) const {
  std::string value = Get(name, fallback);
  std::ranges::replace(value, ',', ' ');
  std::istringstream stream(value);
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  // "0,0 10 10" reads as four numbers. "5px" stops at the "p" before the end of the stream and is
  // refused, as is an empty value when a number is due.
  if (!stream.eof() || numbers.size() != count) {
    throw BakeError(
        Where(), std::string(name) + " needs " + std::to_string(count) + " number(s), not '" + value + "'");
  }
  return numbers;
}

std::string Element::Where() const {
  // The home sheet, not the owner: line counts within the file where the element was written, even
  // after a template is pasted elsewhere.
  return Place(home->path, line);
}

std::unique_ptr<Sheet> ParseSheet(const fs::path& path) {
  const std::string text = ReadFile(path);
  pugi::xml_document document;
  if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
    throw BakeError(Place(path, LineAt(text, result.offset)),
                    std::string("malformed XML: ") + result.description());
  }
  auto sheet = std::make_unique<Sheet>();
  // Set before the tree is read, because an error on the way asks the home sheet for its path.
  sheet->path = path;
  sheet->source = TreeReader(*sheet, text).Read(document.document_element());
  CollectTemplates(sheet->source, *sheet);
  return sheet;
}

void AddUnique(std::map<std::string, const Element*>& index, const Element& element) {
  const auto [entry, added] = index.emplace(element.Get("id"), &element);
  if (!added) {
    throw BakeError(element.Where(),
                    "id '" + entry->first + "' is already defined at " + entry->second->Where());
  }
}

std::string MapReferences(const Attribute& attribute,
                          const std::function<std::string(const std::string&)>& replace) {
  if (attribute.name == "href") return replace(attribute.value);
  constexpr std::string_view kOpening = "url(";
  std::string value = attribute.value;
  for (size_t at = value.find(kOpening); at != value.npos; at = value.find(kOpening, at)) {
    at += kOpening.size();
    // In "url(#glow)", at is 4 and the length 5, so "#glow" alone is replaced. The search then
    // resumes at the new text, which lets several references in one value be handled.
    const size_t length = value.find(')', at) - at;
    value.replace(at, length, replace(value.substr(at, length)));
  }
  return value;
}

}  // namespace orv::baker
