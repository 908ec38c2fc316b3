/*
 * Builds one shelf of the trophy wall and shows an achievement on it. OnAttach creates the widgets
 * once and keeps pointers to them, so it must run before SetAchievement, which can rebind the same
 * shelf as often as needed. Binding works out the status from the count and the claims, and the
 * look follows from that status. A click claims the reward, tells the owner through
 * OnClickRewardAct and then gives sound and flash.
 */
#include "ui/activity/achievements/single_achievement_item.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/interface.h"
#include "core/const/lookups.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/features/achievement_claims.h"
#include "state/rules/achievement_system.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/row_flash.h"

namespace orv {
namespace {

constexpr int kClaimSound = 14;
constexpr int kCups = 5;  // one metal a tier

constexpr auto kEmblems = MakeLookup<int, const char*>({
    {AchieveType::Draws, "Icons/盲盒"},
    {AchieveType::Houses, "Achievements/house"},
    {AchieveType::HouseUpgrades, "UI/rise"},
    {AchieveType::DistinctToys, "UI/portrait_default"},
    {AchieveType::Travels, "UI/icon_travel"},
    {AchieveType::Days, "UI/icon_signin"},
    {AchieveType::CollectionUpgrades, "UI/icon_collections"},
    {AchieveType::BalloonTaps, "Achievements/balloon"},
    {AchieveType::Ads, "UI/video"},
    {AchieveType::Recruits, "UI/icon_staff"},
    {AchieveType::RandomEvents, "Icons/事件"},
    {AchieveType::DealerBoxes, "UI/icon_dealer"},
    {AchieveType::Capsules, "UI/icon_gacha"},
    {AchieveType::AssembledToys, "UI/icon_handyman"},
    {AchieveType::TrainRuns, "UI/icon_train"},
    {AchieveType::CoinBubbles, "Icons/金币"},
    {AchieveType::CompleteSeries, "UI/icon_gallery"},
    {AchieveType::MerchantTrades, "UI/icon_merchant"},
    {AchieveType::FamousVisitors, "UI/icon_famous"},
    {AchieveType::FactoryRuns, "Icons/扳手"},
    {AchieveType::DistinctBadges, "Icons/徽章币"},
    {AchieveType::LuckBubbles, "Icons/欧气"},
});

}  // namespace

void SingleAchievementItem::OnAttach() {
  Node& shelf = theme::Wide(GetNode(), 256);
  theme::Cover(shelf, "Shelf", "Achievements/shelf");
  BuildTrophy(shelf);
  des = &theme::TextBox(shelf, "Description", "", Style::Light, {440, 108}, Align::Start);
  des->color = theme::kSunlight;
  des->GetNode().Pin(anchor::TopLeft, {232, -26});
  progressFill = &theme::Bar(shelf, "Progress", {430, 42}, Tone::Butter);
  progressFill->GetNode().Pin(anchor::BottomLeft, {230, 68});
  BuildRewardBtn(shelf);
  flash_ = &shelf.Add<RowFlash>();
}

void SingleAchievementItem::BuildTrophy(Node& shelf) {
  Node& trophy = shelf.AddChild("Trophy").AnchorTo(anchor::Left, {122, 12});
  rays_ = &theme::Rays(trophy, "Rays", 270).GetNode();
  cup_ = &theme::Icon(trophy, "Cup", "", 210);
  emblem_ = &theme::Icon(trophy, "Emblem", "", 84);
  emblem_->GetNode().At(0, 34);
}

void SingleAchievementItem::BuildRewardBtn(Node& shelf) {
  rewardBtn = &theme::Button(shelf, "RewardBtn", "", [this] { OnClickRewardBtn(); }, {.size = {196, 164}});
  // The button's own greying is off because SetAppearence shows the disabled state by swapping the
  // face.
  rewardBtn->greysOut = false;
  Node& button = rewardBtn->GetNode().AnchorTo(anchor::Right, {-124, 12});
  pulse_ = &theme::Pulse(button);
  rewardIconImg = &theme::Icon(button, "Icon", "", 84);
  rewardIconImg->GetNode().At(0, 28);
  rewardNumTxt = &theme::Line(button, "Amount", "", Style::Body, 160);
  rewardNumTxt->GetNode().At(0, -32);
  claimTag_ =
      &theme::Float(theme::Holder(theme::Tag(button, "Tag", "领取", Tone::Coral)), anchor::Top, {0, 6});
  // Lies almost where the reward icon does, so SetAppearence hides the icon whenever this stamp is
  // shown.
  finishTxtTrans =
      &theme::Localized(theme::Picture(button, "Finished", "Achievements/finished")).GetNode().At(0, 24);
}

void SingleAchievementItem::SetAchievement(const AchiveOnUI& achievement) {
  info = achievement.info;
  // Must come before SetAppearence, which reads the m_Status worked out here. Both need info, so
  // it is set first.
  SetBaseInfos(achievement.progressNum);
  SetAppearence();
}

void SingleAchievementItem::SetBaseInfos(int currentNum) {
  // The inner Format puts the target into the translated sentence, and the outer one adds the
  // count. With 4 of 10 the text ends in "(4/10)", the 4 wrapped in white.
  des->text = Format("{0} ({1}/{2})", Format(AllExtension::ToLocal(info->content), info->number),
                     AllExtension::WrapColorDeco(std::to_string(currentNum), "FFFFFF"), info->number);
  // The casts keep the fraction: 4 of 10 gives 0.4, where integer division would give 0. A count
  // past the target gives more than 1.
  progressFill->Set(static_cast<float>(currentNum) / static_cast<float>(info->number));
  rewardIconImg->sprite = FunctionScript::GetItemIconByType(static_cast<ItemType>(info->rewardType));
  rewardNumTxt->text = std::to_string(info->reward);
  // Areas outside the five cups use the nearest one: 7 shows cup_5 and 0 shows cup_1.
  cup_->SetSprite(Format("Achievements/cup_{0}", std::clamp(info->area, 1, kCups)));
  // A type without an entry in kEmblems gets the star.
  const auto emblem = kEmblems.Find(info->achieveType);
  emblem_->SetSprite(emblem ? *emblem : "UI/star");

  using enum AchievementStatus;
  // The target is tested first, so IsFinished is asked only once it is reached. A count of 4 out
  // of 10 is Going; 12 out of 10 is Finished if the type is finished, and otherwise waits to be
  // claimed.
  m_Status = currentNum < info->number                     ? Going
             : Achievements::IsFinished(info->achieveType) ? Finished
                                                           : TobeClaimed;
}

void SingleAchievementItem::SetAppearence() {
  const bool claimable = m_Status == AchievementStatus::TobeClaimed;
  const bool finished = m_Status == AchievementStatus::Finished;
  rewardBtn->interactable = claimable;
  rewardBtn->SetFace(claimable ? theme::Toned("button", Tone::Butter) : RequireSprite("Achievements/niche"));
  finishTxtTrans->SetActive(finished);
  rewardIconImg->SetEnabled(!finished);
  rewardNumTxt->color = claimable ? Const::brownTxtCol : kWhite;
  claimTag_->SetActive(claimable);
  pulse_->SetEnabled(claimable);
  // The rays mark a reached tier, claimed or not, while the tag and the pulse appear only when
  // there is something to claim.
  rays_->SetActive(claimable || finished);
  // Stops a flash left from the shelf's previous content from carrying over to the new one.
  flash_->Reset();
}

void SingleAchievementItem::OnClickRewardBtn() {
  // A refused claim ends here, with no callback, sound or flash. The button's position is passed
  // along with the claim.
  if (!Achievements::Claim(info->achieveType, rewardBtn->GetNode().WorldPosition())) return;
  // The owner must have set this callback, as calling an empty std::function throws.
  OnClickRewardAct(*this);
  FunctionScript::PlaySAM(kClaimSound);
  // Comes after the callback: if the owner rebinds this shelf there, SetAppearence resets the
  // flash and would cut off one already started.
  flash_->Play();
}

}  // namespace orv
