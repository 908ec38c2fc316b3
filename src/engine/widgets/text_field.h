#pragma once

#include <string>

#include "engine/input/pointer_handler.h"
#include "engine/text/text_block.h"

namespace orv {

class Text;

// One line of text that the player types, with a caret and the input method's unfinished syllables. What is
// typed is never read as tags.
class TextField : public PointerHandler {
 public:
  explicit TextField(const TextStyle& style, float padding = 24) : style_(style), padding_(padding) {}

  std::string placeholder;
  int maxLength = 0;  // in characters; 0 is no limit
  Signal<const std::string&> onChanged, onSubmit;

  std::string Value() const;
  void SetValue(std::string_view value);

  void Focus();
  void Blur();
  bool Focused() const { return focused_; }

  void OnAttach() override;
  void OnDisable() override { Blur(); }
  void OnPointerDown(const PointerEvent&) override { Focus(); }
  void Update() override;
  void LateUpdate() override;

 private:
  void Insert(std::string_view typed);
  void HandleKey(std::string_view key);
  void PlaceCaret(const std::string& textBefore);

  TextStyle style_;
  float padding_;
  Text* label_ = nullptr;
  Text* ruler_ = nullptr;
  Node* caret_ = nullptr;
  std::u32string characters_;
  size_t caretIndex_ = 0;
  double lastEdit_ = 0;
  bool focused_ = false;
};

}  // namespace orv
