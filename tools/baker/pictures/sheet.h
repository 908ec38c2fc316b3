// A picture source in memory: a tree of elements, each of which remembers where it was written.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "baker/support.h"

namespace orv::baker {

struct Sheet;

struct Attribute {
  std::string name;
  std::string value;
  bool filledIn = false;  // holds a template parameter, so its references are the applying sheet's
};

struct Element {
  std::string tag;  // empty for a run of text
  std::string text;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  const Sheet* home = nullptr;   // where it was written
  const Sheet* owner = nullptr;  // where it stands: another sheet once a template is pasted there
  int line = 0;

  const Attribute* Find(std::string_view name) const;
  std::string Get(std::string_view name, std::string_view fallback = "") const;
  void Set(const std::string& name, std::string value);
  // An attribute that must hold exactly `count` numbers.
  std::vector<double> Numbers(std::string_view name, size_t count, std::string_view fallback = "") const;
  std::string Where() const;
};

struct Sheet {
  fs::path path;
  Element source;
  std::map<std::string, const Element*> templates;

  // Filled when the templates are applied.
  Element root;
  std::map<std::string, const Element*> ids;
  std::vector<const Element*> sprites;
  std::set<const Sheet*> templateSources;
};

std::unique_ptr<Sheet> ParseSheet(const fs::path& path);

// Registers an element under its id; a second one of that id is an error.
void AddUnique(std::map<std::string, const Element*>& index, const Element& element);

// The attribute's value, with each reference in it (an href, or what url() holds) put through `replace`.
std::string MapReferences(const Attribute& attribute,
                          const std::function<std::string(const std::string&)>& replace);

}  // namespace orv::baker
