/*
 * Builds an item slot on attach, fits its marks and count to the node's width at layout, and fills
 * it through ShowItem. The ShowItem overloads call one another, adding first the id and light,
 * then the frame. The toy slot moves the count to the top to make room for stars at the foot.
 */
#include "ui/framework/widgets/item_slot.h"

#include "core/audio/play_sam.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {

Image& AddSlotIcon(Node& slot) {
  Image& icon = theme::Cover(slot, "Icon", "");
  // The anchors are fractions of the slot: 0.74 of its width, about 133 in a slot of 180.
  icon.GetNode().anchorMin = {0.13f, 0.15f};
  icon.GetNode().anchorMax = {0.87f, 0.89f};
  return icon;
}

void SingleItemSlot_Common::OnAttach() {
  Node& node = GetNode();
  // A size set before attaching is kept.
  if (node.size == Vec2(0, 0)) node.Sized(kSize);
  frameImg = &node.Add<Image>("Icons/菜单_物品框_已解锁");
  winnerLight = &theme::Rays(node, "WinnerLight", 0, theme::ColorOf(Tone::Butter));
  winnerLight->GetNode().Stretch(Insets::All(-8)).Hidden();
  iconImg = &AddSlotIcon(node);
  numTxt = &theme::Well(node, "NumLab");
  numLabImg = &theme::Holder(*numTxt).Pin(anchor::BottomRight, {2, 2}).Hidden();
  numLabImg->Get<RowLayout>()->options.padding = {14, 0, 14, 3};
  numLabImg->Get<SizeFitter>()->minSize = {50, 46};
  shardMark = &theme::Icon(node, "ShardMark", "UI/shard", 58);
  shardMark->GetNode().Pin(anchor::TopLeft, {-2, 4}).Hidden();
  hiddenMark = &theme::Icon(node, "HiddenMark", "UI/hidden", 62).GetNode();
  hiddenMark->AnchorTo(anchor::TopLeft, {24, -18}).Rotated(18).Hidden();
  theme::Tappable(node, [this] { OnClick(); });
}

void SingleItemSlot_Common::PrepareLayout() {
  // A slot 90 wide has a zoom of 0.5, though its marks stop at 0.8. Above 180 the zoom stays at 1.
  const float zoom = std::min(1.0f, GetNode().Size().x / kSize.x);
  frameImg->sliceScale = zoom;
  for (Node* mark : {&shardMark->GetNode(), hiddenMark}) mark->Scaled(std::max(zoom, 0.8f));
  // The count shrinks far less than the frame, unless it would stick out of it.
  const float legible = std::min(zoom + 0.36f, 1.18f);
  // In a slot 90 wide legible is 0.86, but a count 120 wide gets (90 + 4) / 120, about 0.78. The
  // floor of 1 keeps an empty label from dividing by zero.
  numLabImg->Scaled(std::min(legible, (GetNode().Size().x + 4) / std::max(numLabImg->Size().x, 1.0f)));
}

void SingleItemSlot_Common::ShowItem(const Sprite* sp, int num) {
  GetNode().SetActive(true);
  numTxt->text = std::to_string(num);
  numLabImg->SetActive(num > 1);
  iconImg->sprite = sp;
  // SetToNull turns the icon off, so a reused slot needs it back on.
  iconImg->SetEnabled(true);
  if (winnerLight) winnerLight->GetNode().SetActive(false);
}

void SingleItemSlot_Common::ShowItem(int itemID, const Sprite* sp, int num, bool hasBgLight) {
  // Comes first because it puts out the light that is set below.
  ShowItem(sp, num);
  id = itemID;
  if (winnerLight) winnerLight->GetNode().SetActive(hasBgLight);
}

void SingleItemSlot_Common::ShowItem(int itemID, const Sprite* sp, int num, const Sprite* frameSprite,
                                     bool hasBgLight) {
  ShowItem(itemID, sp, num, hasBgLight);
  frameImg->sprite = frameSprite;
}

void SingleItemSlot_Common::OnClick() {
  if (id < 0) return;
  // Runs a copy, so the action may replace OnClickAct while it runs.
  if (const auto action = OnClickAct) action(id);
  FunctionScript::PlaySAM(UISound::kPick);
}

void SingleItemSlot_Common::SetToNull() {
  // A negative id is what makes OnClick return early. The ShowItem without an id leaves it so, and
  // the slot stays deaf to taps.
  id = kEmptyID;
  GetNode().SetActive(true);
  numLabImg->SetActive(false);
  iconImg->SetEnabled(false);
  hiddenMark->SetActive(false);
  frameImg->sprite = FunctionScript::GetItemFrameByType(ItemType::Null);
  if (winnerLight) winnerLight->GetNode().SetActive(false);
}

void SingleItemSlot_Toy::OnAttach() {
  SingleItemSlot_Common::OnAttach();
  numLabImg->Pin(anchor::TopRight, {4, 4});
  // Asks for as many stars as the array holds, because the copy below checks no bounds.
  StarRow& row = theme::Stars(GetNode(), "StarPack", 36, static_cast<int>(stars.size()), false);
  std::ranges::copy(row.stars, stars.begin());
  starPack = &row.GetNode().AnchorTo(anchor::Bottom, {0, 20}).Hidden();
}

// Not virtual: called through the common type, it would leave the stars showing.
void SingleItemSlot_Toy::SetToNull() {
  SingleItemSlot_Common::SetToNull();
  starPack->SetActive(false);
}

// ShowItem does not touch the stars, so a reused slot keeps its old ones until this or SetToNull
// is called.
void SingleItemSlot_Toy::SetStar(int lvl) {
  starPack->SetActive(true);
  starPack->Get<StarRow>()->Set(lvl);
}

}  // namespace orv
