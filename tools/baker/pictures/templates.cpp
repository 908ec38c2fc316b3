/*
 * Expands every use of a template in a copy of the sheet's source. Expander walks the tree and
 * makes one Paste per use: the paste works out new ids first, then fills in a copy of the
 * template's children, and only then are the applies among those expanded, so an inner apply
 * already carries finished values. The set of templates seen and the paste counter last for the
 * whole sheet, which keeps the ids of different pastes apart.
 */
#include "baker/pictures/templates.h"

#include <algorithm>

namespace orv::baker {
namespace {

constexpr int kMaxDepth = 32;
// Set on an <apply> whose template has no such parameter, these go on a group round the paste.
constexpr std::string_view kGroupAttributes[] = {"id", "transform", "color", "opacity", "clip-path"};

// One use of a template.
class Paste {
 public:
  Paste(const Element& apply, const Element& pattern) : apply_(apply), pattern_(pattern) {}

  // Gives the template's fixed ids a suffix, so that its pastes do not collide.
  void RenameIds(const Element& element, const std::string& suffix) {
    for (const auto& child : element.children) {
      const std::string id = child.Get("id");
      // An id with a parameter in it is left alone, since its value is known only once it is
      // filled in.
      if (!id.empty() && id.find('{') == id.npos)
        renamed_["#" + id] = std::string("#").append(id).append(suffix);
      RenameIds(child, suffix);
    }
  }

  void FillIn(Element& element) {
    element.owner = apply_.owner;
    element.text = Substitute(element.text, element);
    for (auto& attribute : element.attributes) {
      // A value takes one path or the other: with a '{' it is only substituted, without one it is
      // only checked for renamed ids.
      attribute.filledIn = attribute.value.find('{') != attribute.value.npos;
      attribute.value = attribute.filledIn ? Substitute(attribute.value, element) : Renamed(attribute);
    }
    for (auto& child : element.children) FillIn(child);
  }

  bool Used(const std::string& parameter) const { return used_.contains(parameter); }

 private:
  std::string Renamed(const Attribute& attribute) const {
    const auto rename = [&](const std::string& reference) {
      const auto found = renamed_.find(reference);
      return found == renamed_.end() ? reference : found->second;
    };
    return attribute.name == "id" ? rename("#" + attribute.value).substr(1)
                                  : MapReferences(attribute, rename);
  }

  std::string Substitute(std::string text, const Element& user, int depth = 0) {
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open)) {
      const size_t close = text.find('}', open);
      if (close == text.npos) throw BakeError(user.Where(), "'{' is never closed");
      const std::string value = Value(text.substr(open + 1, close - open - 1), user, depth);
      text.replace(open, close - open + 1, value);
      // Steps over the inserted value, so braces in it are not read as parameters. With x given as
      // 10, "a{x}b" becomes "a10b" and the search goes on at index 3.
      open += value.size();
    }
    return text;
  }

  std::string Value(const std::string& parameter, const Element& user, int depth) {
    used_.insert(parameter);
    if (const Attribute* given = apply_.Find(parameter)) return given->value;
    // The template's own id is no default for {id}. A default may hold parameters itself; one that
    // leads back to itself runs into the depth limit and ends in the error below.
    const Attribute* fallback = parameter == "id" ? nullptr : pattern_.Find(parameter);
    if (fallback && depth < kMaxDepth) return Substitute(fallback->value, user, depth + 1);
    throw BakeError(apply_.Where(), "no value for parameter '" + parameter + "', used at " + user.Where());
  }

  const Element& apply_;
  const Element& pattern_;
  std::map<std::string, std::string> renamed_;
  std::set<std::string> used_;
};

class Expander {
 public:
  Expander(Sheet& sheet, Library& library) : sheet_(sheet), library_(library) {}

  void ExpandChildren(Element& parent, int depth) {
    std::vector<Element> children;
    for (auto& child : parent.children) {
      if (child.tag == "apply") {
        std::ranges::move(Apply(child, depth), std::back_inserter(children));
      } else if (child.tag != "template") {
        ExpandChildren(child, depth);
        children.push_back(std::move(child));
      }
    }
    parent.children = std::move(children);
  }

 private:
  std::vector<Element> Apply(const Element& apply, int depth) {
    if (depth > kMaxDepth)
      throw BakeError(apply.Where(), "template '" + apply.Get("template") + "' applies itself");
    if (!apply.children.empty()) throw BakeError(apply.Where(), "<apply> takes no children");
    const Element& pattern = library_.FindTemplate(apply);
    sheet_.templateSources.insert(pattern.home);

    Paste paste(apply, pattern);
    // Only the first paste of a template from this very sheet keeps its ids. Any other gets a
    // numbered suffix: in ui.svg the third such paste turns #glow into #glow~ui3.
    const bool firstAtHome = applied_.insert(&pattern).second && pattern.home == &sheet_;
    if (!firstAtHome) paste.RenameIds(pattern, "~" + sheet_.path.stem().string() + std::to_string(++pastes_));
    Element group{.tag = "g", .children = pattern.children, .home = apply.home, .line = apply.line};
    paste.FillIn(group);
    ExpandChildren(group, depth + 1);

    // Has to follow FillIn, because Used knows a parameter only once it was looked up. What the
    // template consumed is not set again on the group.
    for (const auto name : kGroupAttributes) {
      const Attribute* attribute = apply.Find(name);
      if (attribute && !paste.Used(attribute->name)) group.attributes.push_back(*attribute);
    }
    if (group.attributes.empty()) return std::move(group.children);
    return {std::move(group)};
  }

  Sheet& sheet_;
  Library& library_;
  std::set<const Element*> applied_;
  int pastes_ = 0;
};

}  // namespace

Element ApplyTemplates(Sheet& sheet, Library& library) {
  Element root = sheet.source;
  Expander(sheet, library).ExpandChildren(root, 0);
  return root;
}

}  // namespace orv::baker
