// The shared parts and the sheets opened so far. Answers what a reference or a template's name means.
// May be used from several threads.
#pragma once

#include <mutex>

#include "baker/pictures/sheet.h"

namespace orv::baker {

class Library {
 public:
  explicit Library(const fs::path& partsFolder);

  // The sheet, with its templates applied.
  const Sheet& Open(const fs::path& path);

  // What "#id" or "other.svg#id", found in an attribute of `user`, points at; null if nothing.
  const Element* FindElement(const Element& user, const Attribute& attribute, const std::string& reference);
  const Element& FindTemplate(const Element& apply);

 private:
  Sheet& Parsed(const fs::path& path);
  std::vector<const Sheet*> Scopes(const Element& user, const Attribute& attribute, const std::string& file);

  std::recursive_mutex mutex_;
  std::map<fs::path, std::unique_ptr<Sheet>> sheets_;
  std::set<const Sheet*> partSheets_;
  Sheet parts_;  // the ids and templates of all the parts together
};

}  // namespace orv::baker
