#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orv {

class Group;
class LayoutEntry;
class Text;

// A line of text on a plate that grows with it. Labels stay bright at night, and all plates are drawn before
// all texts, so that together they cost two draw calls.
class NameLabel : public Component {
 public:
  // The plates' looks, from the layout.
  static void LoadStyles(const LayoutEntry& fixtures);
  static NameLabel& AddName(Node& parent, const LayoutEntry& at);
  static NameLabel& AddTimer(Node& parent, const LayoutEntry& at);

  void SetText(std::string content);
  void Fade(bool isShow);
  void FadeIn();

 private:
  struct Style;
  struct Styles;

  static NameLabel& Add(Node& node, const Style& style, std::string textName);
  void Fade(float from, float to);

  Group* group_ = nullptr;
  Node* plate_ = nullptr;
  Text* text_ = nullptr;
  float padding_ = 0;
};

}  // namespace orv
