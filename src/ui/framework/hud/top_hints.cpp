/*
 * Shows two kinds of passing message over the HUD. Both nodes start hidden; showing one sets its
 * text and activates the node, and the event at the end of its animation hides it again. TopHint
 * queues messages that arrive while one is on screen, and its end event brings up the next in
 * order of arrival.
 */
#include "ui/framework/hud/top_hints.h"

#include "engine/base/format.h"
#include "engine/motion/animator.h"
#include "ui/framework/theme/theme.h"

namespace orv {

void IncomeHint::OnAttach() {
  constexpr float kSeconds = 1.4f;
  Node& node = GetNode().Hidden();
  addHintTxt = &theme::Label(node, "Text", "", Style::Strong);
  addHintTxt->color = theme::kSunlight;
  node.Add<Animator>()
      .AddState("Rise", kSeconds)
      .Y(addHintTxt->GetNode(), {{0, -40}, {kSeconds, 20, Ease::OutCubic}})
      .Scale(addHintTxt->GetNode(), {{0, 0.4f}, {0.25f, 1, Ease::OutBack}})
      .Alpha(*addHintTxt, {{1, 1}, {kSeconds, 0}})
      .Event(kSeconds, [&node] { node.SetActive(false); });
}

void IncomeHint::Show(int coins) {
  addHintTxt->text = Format("+{0}", coins);
  GetNode().SetActive(true);
}

void TopHint::OnAttach() {
  constexpr float kSeconds = 3;
  Node& node = GetNode().Hidden();
  Node& board = theme::AsRow(theme::Board(node, "Board", {0, 112}), {.gap = 14, .padding = {28, 0, 40, 12}});
  theme::Sway(theme::Icon(board, "Icon", "UI/megaphone", 72).GetNode(), 8, 0.6f);
  topHintTxt = &theme::Label(board, "Text");
  node.Add<Animator>()
      .AddState("Show", kSeconds)
      .Y(board, {{0, 70}, {0.35f, 0, Ease::OutBack}, {2.7f, 0}, {kSeconds, 50}})
      .Alpha(board.Add<Group>(), {{0, 0}, {0.2f, 1}, {2.7f, 1}, {kSeconds, 0}})
      .Event(kSeconds, [this] { TryCloseTopHint(); });
}

void TopHint::ShowTopHint(std::string s) {
  if (GetNode().ActiveSelf()) return hintS.push_back(std::move(s));
  topHintTxt->text = std::move(s);
  GetNode().SetActive(true);
}

void TopHint::TryCloseTopHint() {
  // Hiding must come first: ShowTopHint queues whatever it gets while the node is active, so the
  // next message would go to the back of the queue instead of on screen.
  GetNode().SetActive(false);
  if (hintS.empty()) return;
  ShowTopHint(std::move(hintS.front()));
  hintS.pop_front();
}

}  // namespace orv
