#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace orv {

class LayoutEntry;
class SpriteRenderer;
class Text;
struct Sprite;

// The bubble over a visitor's head, with either a reward's icon or a line of chat in it.
class SpeechBubble : public Component {
 public:
  void Build(const LayoutEntry& visitor);

  // Back to front.
  std::vector<Graphic*> graphics;

  void ShowIcon(const Sprite* icon);
  void ShowChat(std::string line);
  void Hide();
  Vec2 IconPosition() const;

 private:
  void BuildChat(const LayoutEntry& chat);
  void PopUp(Node& shown);

  Node* bubbleTrans = nullptr;
  Node* chatTrans = nullptr;
  SpriteRenderer* bubbleImg = nullptr;
  Text* chatVisualTxt = nullptr;
  float iconSize_ = 0;
  float chatPadding_ = 0;
  float chatWidth_ = 0;
};

}  // namespace orv
