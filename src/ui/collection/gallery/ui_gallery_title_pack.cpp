/*
 * Shows the heading above the book and, for jigsaws, a progress bar with a mark at the toy count
 * each reward needs. InitProgress stores the series in toyType, and the bar, the marks and the
 * claims all read it from there. A tap on a gift claims through GalleryRewards, redraws that mark
 * from the new state and sends the prize to a pop-out. Claiming the hidden toy also refreshes the
 * bar and the jigsaw once that pop-out closes.
 */
#include "ui/collection/gallery/ui_gallery_title_pack.h"

#include "core/events/event_manager.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "state/rules/item_sprites.h"
#include "ui/collection/gallery/ui_gallery.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

// The bar runs from -470 to 430, so its centre is at -20. OnAttach places the bar and ShowMark
// places the marks from the same two numbers; changing them in one place only would shift the
// marks off the fill.
constexpr float kBarLeft = -470;
constexpr float kBarLength = 900;
constexpr float kFillTime = 0.5f;

const Sprite* IconOf(ItemType type) {
  // Which toy or collectible it will be is a surprise.
  if (type == ItemType::MH) return RequireSprite("UI/hidden");
  if (type == ItemType::CollectionShards) return RequireSprite("UI/shard");
  return FunctionScript::GetItemIconByType(type);
}

Animator& AddWiggle(Node& gift) {
  auto& animator = gift.Add<Animator>();
  // The last keys stand at 0.58 in a state of length 1.3, so the gift rests for 0.72 before the
  // loop starts again.
  animator.AddState("Wiggle", 1.3f)
      .Rotation(gift, {{0, 0}, {0.1f, 12}, {0.22f, -12}, {0.34f, 9}, {0.46f, -6}, {0.58f, 0}})
      .Scale(gift, {{0, 1}, {0.16f, 1.14f}, {0.58f, 1}})
      .Loop();
  return animator;
}

}  // namespace

void UIGallery_TitlePack::OnAttach() {
  Node& pack = GetNode();
  bunting_ = &theme::Prop(pack, "Bunting", "Gallery/bunting", {0, -250}).GetNode();
  titleSprites = {RequireSprite("Gallery/title_toys"), RequireSprite("Gallery/title_badges")};
  titleImg = &theme::Localized(theme::Prop(pack, "TitleImg", "Gallery/title_toys", {0, -84}));

  progressPack = &pack.AddChild("ProgressPack").At(0, -352);
  ProgressBar& bar = theme::Bar(*progressPack, "Bar", {kBarLength, 48}, Tone::Butter);
  bar.GetNode().At(kBarLeft + kBarLength / 2, 0);
  progressFill = bar.fill;
  for (int i = 0; i < GalleryRewards::kCount; ++i) rewardMarks[i] = BuildMark(i);

  collectionNumTxt = &theme::Well(pack, "CollectionNum");
  collectionNumPack = &theme::Holder(*collectionNumTxt).At(0, -178);
}

UIGallery_TitlePack::RewardMarkStruct UIGallery_TitlePack::BuildMark(int index) {
  RewardMarkStruct mark;
  // The tick is a sibling of the mark's node, not a child, because ShowMark hides that node as
  // soon as the reward is claimed.
  mark.tick = &theme::Icon(*progressPack, Format("Claimed{0}", index), "UI/check_disc", 68).GetNode();
  mark.parentTrans = &progressPack->AddChild(Format("RewardMark{0}", index));
  mark.rays = &theme::Rays(*mark.parentTrans, "Rays", 240).GetNode().At(0, 84);
  Node& knob = theme::Icon(*mark.parentTrans, "Needed", "UI/round_cream", 64).GetNode();
  mark.rewardConditionNum = &theme::Label(knob, "Text");
  mark.rewardConditionNum->GetNode().At(0, 3);

  Node& gift = theme::Icon(*mark.parentTrans, "RewardBtn", "Gallery/gift", 124).GetNode().At(0, 84);
  mark.icon = &theme::Icon(gift, "Icon", "", 74);
  mark.icon->GetNode().At(0, 10);
  mark.amount = &theme::Label(gift, "Amount", "", Style::Caption);
  mark.amount->GetNode().At(0, -24);
  // Captures the index rather than the mark, which is a local here and is returned by value.
  mark.rewardBtn = &theme::Tappable(gift, [this, index] { OnClickGetReward(index); });
  // A gift that cannot be claimed yet ignores taps but keeps its normal colours; its picture, rays
  // and wiggle tell the two states apart.
  mark.rewardBtn->greysOut = false;
  mark.rewardBtnAnimator = &AddWiggle(gift);
  return mark;
}

void UIGallery_TitlePack::SetTitleImg(bool isGallery) {
  // The index follows the order in titleSprites: 0 for jigsaws, 1 for badges. The bunting fills
  // the space that the progress leaves on the badge page.
  titleImg->sprite = titleSprites[isGallery ? 0 : 1];
  collectionNumPack->SetActive(isGallery);
  progressPack->SetActive(isGallery);
  bunting_->SetActive(!isGallery);
}

float UIGallery_TitlePack::ShareOfBar(int toys) const {
  // The whole bar stands for the toys needed for the hidden toy. If that were 12, 3 toys would
  // give 0.25 and a mark at -470 + 225 = -245. The minimum of 1 prevents a division by zero, and
  // the clamp holds larger counts at the end of the bar.
  const int all = std::max(1, GalleryRewards::Needed(toyType, GalleryRewards::kHiddenToy));
  return Clamp01(static_cast<float>(toys) / static_cast<float>(all));
}

void UIGallery_TitlePack::InitProgress(int series) {
  // Set before anything else, since ShareOfBar and ShowMark read it.
  toyType = series;
  const int held = GalleryRewards::Held(series);
  collectionNumTxt->text = Format(AllExtension::ToLocal("不同玩偶收集数: {0}"), held);
  // Without this, a quick change of tabs would leave two tweens writing the same fill.
  tween::Kill(*progressFill);
  tween::FillAmount(*progressFill, ShareOfBar(held), kFillTime);
  for (int i = 0; i < GalleryRewards::kCount; ++i) ShowMark(i);
}

void UIGallery_TitlePack::ShowMark(int index) {
  const RewardMarkStruct& mark = rewardMarks[index];
  const int needed = GalleryRewards::Needed(toyType, index);
  const bool claimed = GalleryRewards::IsClaimed(toyType, index);
  const bool claimable = GalleryRewards::IsClaimable(toyType, index);
  const auto [type, amount] = GalleryRewards::PrizeOf(toyType, index);

  // Mark and tick share one position, so the tick appears just where the mark was.
  mark.parentTrans->position.x = mark.tick->position.x = kBarLeft + kBarLength * ShareOfBar(needed);
  mark.parentTrans->SetActive(!claimed);
  mark.tick->SetActive(claimed);
  mark.rewardConditionNum->text = std::to_string(needed);
  mark.icon->sprite = IconOf(type);
  mark.amount->text = type == ItemType::MH ? AllExtension::ToLocal("隐藏款") : std::to_string(amount);
  mark.rays->SetActive(claimable);
  mark.rewardBtn->interactable = claimable;
  mark.rewardBtnAnimator->SetEnabled(claimable);
  // Switching the animator off can leave the gift in mid-wiggle, so its rotation and scale are put
  // back.
  Node& gift = mark.rewardBtn->GetNode().Rotated(0).Scaled(1);
  gift.Get<Image>()->SetSprite(claimable ? "Gallery/gift_ready" : "Gallery/gift");
}

void UIGallery_TitlePack::OnClickGetReward(int rewardIndex) {
  auto bundle = GalleryRewards::Claim(toyType, rewardIndex);
  // Redrawn even if nothing was claimed, so the mark agrees with the stored state either way.
  ShowMark(rewardIndex);
  if (!bundle) return;
  // The hidden toy changes what the series holds, so bar and jigsaw must be shown anew. This waits
  // for the pop-out to close, and WhileAlive drops the call if this component is gone by then. It
  // has to be attached before the event hands the bundle over.
  if (rewardIndex == GalleryRewards::kHiddenToy) {
    bundle->closeAct = WhileAlive(*this, [this] {
      InitProgress(toyType);
      uiGallery->currentShownBook->ShowGalleryJigSaws(toyType);
    });
  }
  EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, *bundle);
}

}  // namespace orv
