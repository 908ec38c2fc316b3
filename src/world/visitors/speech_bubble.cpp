/*
 * Builds a visitor's two bubbles from its layout and shows one of them at a time. Build comes
 * first, since every other method uses the nodes it makes. ShowIcon and ShowChat fill their bubble
 * and pass it to PopUp, which hides both, activates the one and scales up the node they share.
 */
#include "world/visitors/speech_bubble.h"

#include "engine/motion/tween.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "world/scene/pieces.h"

namespace orv {

void SpeechBubble::Build(const LayoutEntry& visitor) {
  const LayoutEntry reward = visitor["rewardBubble"];
  SpriteRenderer& frame = AddPicture(GetNode(), "RewardBubble", reward["sprite"].Picture());
  bubbleTrans = &frame.GetNode();
  bubbleImg = &AddPicture(*bubbleTrans, "Icon", nullptr);
  bubbleImg->GetNode().At(reward["iconAt"].Point());
  iconSize_ = reward["iconSize"].Number();
  // This assignment replaces the whole list, so it stays ahead of BuildChat, which appends the
  // chat's canvas and tail.
  graphics = {&frame, bubbleImg};
  BuildChat(visitor["chatBubble"]);
  Hide();
}

void SpeechBubble::BuildChat(const LayoutEntry& chat) {
  // The layout gives world units, while the canvas counts in pixels.
  const auto pixels = [&](const char* key) { return chat[key].Number() * kPixelsPerWorldUnit; };
  chatPadding_ = pixels("padding");
  // The layout's width includes the padding on both sides: a maxWidth of 3 with a padding of 0.25
  // leaves 2.5 units for the text.
  chatWidth_ = pixels("maxWidth") - 2 * chatPadding_;

  chatTrans = &GetNode().AddChild("ChatBubble");
  // Wider than the visitor's own tap shape; its size follows the line.
  chatTrans->Add<Collider>(Rect{}).depth = SortKey{SortingLayer::Sky};
  auto& canvas = chatTrans->AddChild("Canvas").Add<WorldCanvas>();
  Node& frame = canvas.GetNode().AddChild("Frame").Pin(anchor::Bottom, {0, pixels("bottom")});
  frame.Add<Image>(chat["sprite"].Picture());
  const TextStyle style{.size = pixels("fontSize"), .color = kParkInk, .wrap = true};
  chatVisualTxt = &frame.AddChild("ChatTxt").Add<Text>("", style);
  graphics.push_back(&canvas);
  graphics.push_back(&AddPicture(*chatTrans, "Tail", chat["tail"].Picture()));
}

void SpeechBubble::ShowIcon(const Sprite* icon) {
  bubbleImg->sprite = icon;
  FitPicture(*bubbleImg, iconSize_);
  PopUp(*bubbleTrans);
}

void SpeechBubble::ShowChat(std::string line) {
  Node& text = chatVisualTxt->GetNode();
  chatVisualTxt->text = std::move(line);
  // The wrapping width is set before the line is measured below.
  text.size.x = chatWidth_;
  Node& frame = *text.Parent();
  // A line of 200 by 40 with a padding of 10 gets a frame of 220 by 60.
  frame.size = *chatVisualTxt->PreferredSize() + Vec2(2 * chatPadding_);
  // The tap shape is worked out in canvas pixels and divided back into world units, which the
  // collider uses.
  const Vec2 middle = frame.position + frame.LocalRect().Center();
  chatTrans->Get<Collider>()->shape =
      Rect::Around(middle / kPixelsPerWorldUnit, frame.size / kPixelsPerWorldUnit);
  PopUp(*chatTrans);
}

void SpeechBubble::PopUp(Node& shown) {
  constexpr float kSeconds = 0.5f;
  Hide();
  shown.SetActive(true);
  tween::Scale(GetNode().Scaled(0), 1, kSeconds).SetEase(Ease::OutBounce);
}

void SpeechBubble::Hide() {
  bubbleTrans->SetActive(false);
  chatTrans->SetActive(false);
}

Vec2 SpeechBubble::IconPosition() const {
  return bubbleImg->GetNode().WorldPosition();
}

}  // namespace orv
