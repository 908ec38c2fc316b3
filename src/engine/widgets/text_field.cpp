/*
 * Edits one line of text held as code points, with caretIndex_ between 0 and their count. Update()
 * takes typed text and keys while the field has focus and reports a change once a frame.
 * LateUpdate() then rebuilds the label from the characters and the unfinished composition, and
 * places the caret. The label is only output: the value is read from characters_.
 */
#include "engine/widgets/text_field.h"

#include "engine/base/utf8.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace orv {
namespace {

constexpr float kCaretWidth = 4;
constexpr float kPlaceholderAlpha = 0.4f;
constexpr double kBlinkSeconds = 1;

}  // namespace

void TextField::OnAttach() {
  style_.rich = style_.wrap = false;
  style_.minSize = 0;
  style_.align = Align::Start;
  Node& view = GetNode().AddChild("View").Stretch(Insets::Sides(padding_, 0));
  view.Add<Clip>();
  label_ = &view.AddChild("Text").Stretch().Add<Text>("", style_);
  // Stays hidden and serves to measure the text before the caret, so it needs the label's style.
  ruler_ = &view.AddChild("Ruler").Hidden().Add<Text>("", style_);
  caret_ = &view.AddChild("Caret").Pin(anchor::Left).Sized(kCaretWidth, style_.size * 1.15f).Hidden();
  caret_->Add<Image>(style_.color);
}

std::string TextField::Value() const {
  return EncodeUtf8(characters_);
}

void TextField::SetValue(std::string_view value) {
  characters_ = DecodeUtf8(value);
  caretIndex_ = characters_.size();
}

void TextField::Focus() {
  focused_ = true;
  caretIndex_ = characters_.size();
  // Restarts the blink, so the caret shows at once.
  lastEdit_ = Time().unscaledTime;
}

void TextField::Blur() {
  // The entry area is shared by all fields, so one without focus must leave it alone.
  if (std::exchange(focused_, false)) TheInput().textEntryArea.reset();
}

void TextField::Update() {
  const Input& input = TheInput();
  for (const Pointer& pointer : input.Pointers()) {
    if (pointer.began && PressTarget(Hit(pointer.position)) != &GetNode()) Blur();
  }
  if (!focused_) return;
  const std::u32string before = characters_;
  Insert(input.Typed());
  // While it composes, the keys belong to the input method.
  if (input.Composition().empty()) {
    for (const std::string& key : input.Keys()) HandleKey(key);
  }
  // Keys count even when the text stays the same, which keeps the caret visible while it moves.
  if (characters_ != before || !input.Keys().empty()) lastEdit_ = Time().unscaledTime;
  if (characters_ != before) onChanged(Value());
}

void TextField::Insert(std::string_view typed) {
  for (const char32_t character : DecodeUtf8(typed)) {
    const bool full = maxLength > 0 && std::ssize(characters_) >= maxLength;
    // Control characters are dropped, and so is whatever exceeds the limit; the caret advances
    // past each character inserted.
    if (character >= U' ' && !full) characters_.insert(caretIndex_++, 1, character);
  }
}

void TextField::HandleKey(std::string_view key) {
  if (key == "Backspace" && caretIndex_ > 0) characters_.erase(--caretIndex_, 1);
  // At the end of the text this erases nothing, but an index beyond the end would throw.
  if (key == "Delete") characters_.erase(caretIndex_, 1);
  if (key == "Left" && caretIndex_ > 0) --caretIndex_;
  if (key == "Right" && caretIndex_ < characters_.size()) ++caretIndex_;
  if (key == "Home") caretIndex_ = 0;
  if (key == "End") caretIndex_ = characters_.size();
  if (key == "Return" || key == "Escape") Blur();
  // Sent after Blur(), so a handler can call Focus() again and keep it.
  if (key == "Return") onSubmit(Value());
}

void TextField::LateUpdate() {
  // The composition is shown at the caret without entering characters_, and the caret stands
  // behind it.
  const std::string head =
      EncodeUtf8(characters_.substr(0, caretIndex_)) + (focused_ ? TheInput().Composition() : "");
  const std::string shown = head + EncodeUtf8(characters_.substr(caretIndex_));
  label_->text = shown.empty() ? placeholder : shown;
  label_->color.a = shown.empty() ? kPlaceholderAlpha : 1;
  // Visible for the first half of each blink: 1.2 seconds after an edit it shows, after 1.7 it
  // does not.
  caret_->SetActive(focused_ &&
                    std::fmod(Time().unscaledTime - lastEdit_, kBlinkSeconds) < kBlinkSeconds / 2);
  // Without focus the empty text brings the label back to its start.
  PlaceCaret(focused_ ? head : "");
  if (focused_) TheInput().textEntryArea = TheScreen().CanvasToPixels().Bounds(GetNode().WorldRect());
}

// A long text slides left to keep the caret in view.
void TextField::PlaceCaret(const std::string& textBefore) {
  ruler_->text = textBefore;
  const float x = ruler_->PreferredSize()->x;
  // In a view 200 wide, a caret at 250 gives 200 - 4 - 250 = -54, which puts it at 196, just
  // inside the right edge. Short text gives 0.
  const float slide = std::min(0.0f, caret_->Parent()->Size().x - kCaretWidth - x);
  label_->GetNode().position.x = slide;
  caret_->position.x = x + slide;
}

}  // namespace orv
