/*
 * Parses each sheet once, applies its templates when it is first opened, and keeps it so that
 * pointers into it stay good. Open runs from Parsed through ApplyTemplates, which is given this
 * library, to the index of ids and sprites. Lookups ask Scopes which sheets to search, and in what
 * order, then take the first match.
 */
#include "baker/pictures/library.h"

#include "baker/pictures/templates.h"

namespace orv::baker {
namespace {

// "file#id", "#id" or "id", as file and id.
std::pair<std::string, std::string> SplitReference(const std::string& reference) {
  const size_t mark = reference.find('#');
  if (mark == reference.npos) return {"", reference};
  return {reference.substr(0, mark), reference.substr(mark + 1)};
}

void IndexElements(const Element& element, Sheet& sheet) {
  if (element.Find("id")) AddUnique(sheet.ids, element);
  if (element.Find("data-sprite")) sheet.sprites.push_back(&element);
  for (const auto& child : element.children) IndexElements(child, sheet);
}

}  // namespace

// Two passes, because opening a part applies templates that may stand in another part: the
// templates of all parts must be known before the first is opened.
Library::Library(const fs::path& partsFolder) {
  const auto files = FindFiles(partsFolder, ".svg");
  for (const auto& file : files) {
    const Sheet& part = Parsed(file);
    partSheets_.insert(&part);
    for (const auto& [id, element] : part.templates) AddUnique(parts_.templates, *element);
  }
  for (const auto& file : files) {
    for (const auto& [id, element] : Open(file).ids) AddUnique(parts_.ids, *element);
  }
}

const Sheet& Library::Open(const fs::path& path) {
  // The mutex is recursive because Parsed locks it again on this same thread.
  const std::lock_guard lock(mutex_);
  Sheet& sheet = Parsed(path);
  // A root with a tag marks a sheet already opened, which is why a failed opening empties the root
  // again below.
  if (!sheet.root.tag.empty()) return sheet;
  sheet.root = ApplyTemplates(sheet, *this);
  try {
    IndexElements(sheet.root, sheet);
  } catch (const BakeError&) {
    // Whoever opens it next must meet the same fault, not half an index.
    sheet.ids.clear();
    sheet.sprites.clear();
    sheet.root = {};
    throw;
  }
  return sheet;
}

const Element* Library::FindElement(const Element& user, const Attribute& attribute,
                                    const std::string& reference) {
  const auto [file, id] = SplitReference(reference);
  for (const Sheet* scope : Scopes(user, attribute, file)) {
    // Scopes merely parses a named sheet, and ids are filled in by Open. Templates are collected
    // while parsing, so FindTemplate needs no such step.
    if (!file.empty()) Open(scope->path);
    if (const auto found = scope->ids.find(id); found != scope->ids.end()) return found->second;
  }
  return nullptr;
}

const Element& Library::FindTemplate(const Element& apply) {
  const Attribute* name = apply.Find("template");
  if (!name) throw BakeError(apply.Where(), "<apply> names no template");
  const auto [file, id] = SplitReference(name->value);
  for (const Sheet* scope : Scopes(apply, *name, file)) {
    if (const auto found = scope->templates.find(id); found != scope->templates.end()) return *found->second;
  }
  throw BakeError(apply.Where(), "unknown template '" + name->value + "'");
}

Sheet& Library::Parsed(const fs::path& path) {
  const std::lock_guard lock(mutex_);
  // Normalised so that "faces/../eyes.svg" and "eyes.svg" share one entry, and thus one set of
  // element addresses.
  const fs::path key = fs::absolute(path).lexically_normal();
  auto& sheet = sheets_[key];
  // If parsing throws, the entry stays null and the next call tries again.
  if (!sheet) sheet = ParseSheet(key);
  return *sheet;
}

// A name means what it meant to whoever wrote it: a sheet's own "eye" never changes the shared faces.
std::vector<const Sheet*> Library::Scopes(const Element& user, const Attribute& attribute,
                                          const std::string& file) {
  // For markup pasted from a part into sheet A, a plain attribute searches the parts, then A; one
  // filled in by a parameter searches A first, then the part.
  const Sheet* first = attribute.filledIn ? user.owner : user.home;
  const Sheet* second = attribute.filledIn ? user.home : user.owner;
  if (file.empty()) return {partSheets_.contains(first) ? &parts_ : first, second, &parts_};
  for (const Sheet* base : {first, second}) {
    const fs::path path = base->path.parent_path() / file;
    if (fs::is_regular_file(path)) return {&Parsed(path)};
  }
  throw BakeError(user.Where(), "there is no sheet '" + file + "'");
}

}  // namespace orv::baker
