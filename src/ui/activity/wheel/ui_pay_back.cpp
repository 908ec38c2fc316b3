/*
 * Shows the day's watched advertisements as a filling bar with key rewards along it, and hands out
 * the rewards that have been reached. Build creates one mark per advertisement and one block per
 * threshold, and stores them in vectors whose order the later methods index. Opening the window
 * and claiming both run ShowWatched and ShowRewards, which redraw everything from the day's count
 * and from PayBack.
 */
#include "ui/activity/wheel/ui_pay_back.h"

#include "core/config/dbase.h"
#include "core/const/lookups.h"
#include "core/effects/image_extent.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/motion/puppet.h"
#include "state/features/pay_back.h"
#include "state/game_data.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

// The last threshold sets the length of the bar, so with a last threshold of 5 there would be five
// marks.
constexpr int kMarks = Const::paybackThreshold.back();

// Hangs a node from the point of the bar that so many advertisements reach.
Node& AtMark(Node& node, int watched, float height) {
  // Uses the same payBackFill curve as the fill amount in ShowWatched, so the filled part ends
  // exactly at the mark for that count. Changing only one of the two would pull them apart.
  return node.AnchorTo({Const::payBackFill.At(watched), 0.5f}, {0, height});
}

}  // namespace

void UIPayBack::Build(Node& root) {
  Node& bg = theme::Frame(root, "BG", {.title = "开发者回馈", .tone = Tone::Pink, .close = &closeBtn});
  Node& scene = theme::Picture(bg, "Scene", "Wheel/thanks").GetNode();
  scene.AddChild("Booth").At(0, -150).Scaled(1.15f).Add<Puppet>("gift_booth").Play("idle", true);
  theme::Sparkles(scene, "Sparkles", {700, 320});
  theme::Paragraph(bg, "Thanks", "谢谢你对乐园的支持！\n每天观看广告，就能领取幸运转盘的钥匙");

  Node& panel = theme::Wide(theme::Panel(bg, "Progress"), 460);
  ProgressBar& bar = theme::Bar(panel, "Bar", {690, 48}, Tone::Butter);
  fillBar = bar.fill;
  Node& track = bar.GetNode().At(-30, -22);
  // Marks count from 1 because they stand for advertisements watched, so the mark for number n
  // lands at index n - 1 of the vectors.
  for (int watched = 1; watched <= kMarks; ++watched) BuildMark(track, watched);
  for (int reward = 0; reward < std::ssize(Const::paybackThreshold); ++reward) BuildReward(track, reward);
  watchedTxt_ = &theme::Label(panel, "Watched", "", Style::Body);
  watchedTxt_->GetNode().At(0, -182);
  claimBtn = &theme::Button(bg, "ClaimBtn", "领取", [this] { OnClickClaimBtn(); });
}

void UIPayBack::BuildMark(Node& bar, int watched) {
  Node& icon = AtMark(bar.AddChild(Format("Ad{0}", watched)).Sized(Vec2(72)), watched, -80);
  adIconImg.push_back(&icon.Add<ImageExtent>("UI/video"));
  // Only sets the faded look; whether it applies is decided by toggleTint in ShowWatched.
  adIconImg.back()->tint = kWhite.WithAlpha(0.55f);
  Node& stud =
      AtMark(theme::Icon(bar, Format("Mark{0}", watched), "UI/round_cream", 54).GetNode(), watched, 0);
  theme::Label(stud, "Count", std::to_string(watched), Style::Small).GetNode().At(0, 3);
  checkMarks.push_back(&theme::Icon(stud, "Check", "UI/check_disc", 60).GetNode());
}

void UIPayBack::BuildReward(Node& bar, int reward) {
  Node& place = AtMark(bar.AddChild(Format("Reward{0}", reward)), Const::paybackThreshold[reward], 140);
  // This shows once the keys over it are gone.
  theme::Tag(place, "Claimed", "已领取", Tone::Leaf);
  // The keys get a node of their own above the tag, so hiding this block uncovers the tag beneath.
  Node& block = theme::Slot(place, "Keys", Tone::Lilac, 160).GetNode();
  theme::Icon(block, "Tip", "UI/more", 44).GetNode().AnchorTo(anchor::Bottom, {0, -12});
  theme::Cover(block, "Ready", "UI/highlight", Insets::All(-12));
  theme::Sway(theme::Icon(block, "Key", "Icons/钥匙", 112).GetNode().At(-6, 10), 6);
  // The number of keys is looked up by the threshold's index, so payBacknums needs an entry for
  // each threshold.
  theme::Label(block, "Num", Format("×{0}", DBase::SValue().payBacknums.at(reward)), Style::Light)
      .GetNode()
      .Pin(anchor::BottomRight, {-14, 12});
  rewardItems.push_back(&block);
}

int UIPayBack::openS() const {
  return UISound::kOpen;
}

void UIPayBack::OpenWindow() {
  WindowBase::OpenWindow();
  ShowWatched();
  ShowRewards();
}

void UIPayBack::ShowWatched() {
  // The clamp keeps the count within the marks: with five marks and eight advertisements watched,
  // bar and text stop at 5/5.
  const int watched = std::clamp(gd->dailyNums.watchAdTimesToday, 0, kMarks);
  fillBar->fillAmount = Const::payBackFill.At(watched);
  watchedTxt_->text = Format(AllExtension::ToLocal("今日已观看：{0}/{1}"), watched, kMarks);
  for (int i = 0; i < kMarks; ++i) {
    // With two watched, icons 0 and 1 lose the fade and get their check, while those from index 2
    // on stay faded and unchecked.
    adIconImg[i]->toggleTint = i >= watched;
    checkMarks[i]->SetActive(i < watched);
  }
}

void UIPayBack::ShowRewards() {
  // Holds indices of thresholds, the same numbering as rewardItems, which is why they can be
  // compared with i below.
  const std::vector<int> claimableItems = PayBack::CheckClaimable();
  for (int i = 0; i < std::ssize(rewardItems); ++i) {
    rewardItems[i]->SetActive(!PayBack::IsClaimed(i));
    // The highlight is found by the name given in BuildReward, so the two names must match.
    rewardItems[i]->FindChild("Ready")->SetActive(Contains(claimableItems, i));
  }
  claimBtn->interactable = !claimableItems.empty();
}

void UIPayBack::OnClickClaimBtn() {
  // Midnight may have passed since the window opened.
  if (!PayBack::CheckClaimable().empty()) SendEvent(EventCode::ShowCollectReward2PopOut, PayBack::Claim());
  // Redrawn even when there was nothing to claim, so a window left open past the change of day
  // shows the new count and disables the button.
  ShowWatched();
  ShowRewards();
}

}  // namespace orv
