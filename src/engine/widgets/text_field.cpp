#include "engine/widgets/text_field.h"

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

bool StartsCharacter(char byte) {
  return (byte & 0xC0) != 0x80;
}

}  // namespace

void TextField::OnAttach() {
  style_.rich = style_.wrap = false;
  style_.minSize = 0;
  style_.align = Align::Start;
  Node& view = GetNode().AddChild("View").Stretch(Insets::Sides(padding_, 0));
  view.Add<Clip>();
  label_ = &view.AddChild("Text").Stretch().Add<Text>("", style_);
  ruler_ = &view.AddChild("Ruler").Hidden().Add<Text>("", style_);
  caret_ = &view.AddChild("Caret").Pin(anchor::Left).Sized(kCaretWidth, style_.size * 1.15f).Hidden();
  caret_->Add<Image>(style_.color);
}

void TextField::SetValue(std::string value) {
  value_ = std::move(value);
  caretOffset_ = value_.size();
}

void TextField::Focus() {
  focused_ = true;
  caretOffset_ = value_.size();
  lastEdit_ = Time().unscaledTime;
}

void TextField::Blur() {
  if (std::exchange(focused_, false)) TheInput().textEntryArea.reset();
}

void TextField::Update() {
  const Input& input = TheInput();
  for (const Pointer& pointer : input.Pointers()) {
    if (pointer.began && PressTarget(Hit(pointer.position)) != &GetNode()) Blur();
  }
  if (!focused_) return;
  const std::string before = value_;
  Insert(input.Typed());
  // While it composes, the keys belong to the input method.
  if (input.Composition().empty()) {
    for (const std::string& key : input.Keys()) HandleKey(key);
  }
  if (value_ != before || !input.Keys().empty()) lastEdit_ = Time().unscaledTime;
  if (value_ != before) onChanged(value_);
}

void TextField::Insert(std::string_view typed) {
  auto length = std::count_if(value_.begin(), value_.end(), StartsCharacter);
  for (const char byte : typed) {
    if (static_cast<unsigned char>(byte) < ' ') continue;
    if (StartsCharacter(byte) && maxLength > 0 && ++length > maxLength) return;
    value_.insert(caretOffset_++, 1, byte);
  }
}

void TextField::HandleKey(std::string_view key) {
  if (key == "Backspace") {
    const size_t end = std::exchange(caretOffset_, Before(caretOffset_));
    value_.erase(caretOffset_, end - caretOffset_);
  } else if (key == "Delete") {
    value_.erase(caretOffset_, After(caretOffset_) - caretOffset_);
  } else if (key == "Left" || key == "Right") {
    caretOffset_ = key == "Left" ? Before(caretOffset_) : After(caretOffset_);
  } else if (key == "Home" || key == "End") {
    caretOffset_ = key == "Home" ? 0 : value_.size();
  } else if (key == "Return" || key == "Escape") {
    Blur();
    if (key == "Return") onSubmit(value_);
  }
}

size_t TextField::Before(size_t offset) const {
  while (offset > 0 && !StartsCharacter(value_[--offset])) continue;
  return offset;
}

size_t TextField::After(size_t offset) const {
  while (offset < value_.size() && !StartsCharacter(value_[++offset])) continue;
  return offset;
}

void TextField::LateUpdate() {
  const std::string head = value_.substr(0, caretOffset_) + (focused_ ? TheInput().Composition() : "");
  const std::string shown = head + value_.substr(caretOffset_);
  label_->text = shown.empty() ? placeholder : shown;
  label_->color.a = shown.empty() ? kPlaceholderAlpha : 1;
  caret_->SetActive(focused_ &&
                    std::fmod(Time().unscaledTime - lastEdit_, kBlinkSeconds) < kBlinkSeconds / 2);
  PlaceCaret(focused_ ? head : "");
  if (focused_) TheInput().textEntryArea = TheScreen().CanvasToPixels().Bounds(GetNode().WorldRect());
}

// A long text slides left to keep the caret in view.
void TextField::PlaceCaret(const std::string& textBefore) {
  ruler_->text = textBefore;
  const float x = ruler_->PreferredSize()->x;
  const float slide = std::min(0.0f, caret_->Parent()->Size().x - kCaretWidth - x);
  label_->GetNode().position.x = slide;
  caret_->position.x = x + slide;
}

}  // namespace orv
