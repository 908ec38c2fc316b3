/*
 * Shows a bundle of rewards and hands it over once. OpenWindow stores the bundle in data and fills
 * the title and slots from it; closing the window, opening it for another bundle or the finish
 * callback registered in Init leads to Grant, which empties data before it pays out. A filled data
 * therefore means that a bundle is on show and still owed.
 */
#include "ui/framework/rewards/ui_collect_reward2_pop_out.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/lookups.h"
#include "core/helpers/text_helpers.h"
#include "core/text/localization_manager.h"
#include "engine/scene/scene.h"
#include "state/game_manager.h"
#include "state/rules/held_rewards.h"
#include "state/rules/rewards.h"
#include "state/save_load_manager.h"
#include "ui/framework/rewards/ui_anim_reward2_pop_out.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr int kRewardSound = 31;
constexpr Vec2 kRowSize{920, 300};

struct TutorialStep {
  int index, section;
};
// Every step of the tutorial that waits for a reward to be taken.
constexpr TutorialStep kWaitingSteps[] = {{0, 0}, {0, 4}, {1, 4}, {2, 4}, {5, 0}, {0, 6}};

std::string KindName(ItemType type) {
  return Const::itemTypeToItemName.Find(type).value_or("");
}

// Collections and shards take the name of the first entry for their id. Body parts get an empty
// name, and the rest fall back to the name of their kind.
std::string NameOf(ItemType type, int id) {
  if (type == ItemType::Collection || type == ItemType::CollectionShards) {
    return DBase::allCollectionsByType()[id].front()->name;
  }
  // Chinese calls a toy won a blind box, the word that English keeps for the boxes.
  if (type == ItemType::MH && !LocalizationManager::InChinese()) return DBase::AllMHs()[id].name;
  return type == ItemType::BodyPart ? "" : KindName(type);
}

}  // namespace

void UICollectReward2_PopOut::Build(Node& root) {
  theme::Veil(root, theme::Shade::Deep);
  auto& entrance = root.AddChild("Entrance").Add<UIAnim_Reward2PopOut>();
  anim = &entrance;

  // The hint is the button's face, but a tap anywhere outside the row will do.
  entrance.hintTxt = &theme::Label(root, "CloseBtn", "点击空白处领取", Style::Light);
  closeBtn = entrance.CloseBtn = &theme::Tappable(entrance.hintTxt->GetNode().At(0, -420), nullptr);
  // The margin stretches the hint's tap area far beyond its text, so a tap well away from the
  // words still closes the window.
  closeBtn->hitMargin = 3000;
  closeBtn->greysOut = false;
  theme::Pulse(closeBtn->GetNode());

  bg = &root.AddChild("BG");
  Image& rays = theme::Rays(*bg, "Rays", 1300, theme::ColorOf(Tone::Orange).WithAlpha(0.8f));
  rays.additive = true;
  rays.GetNode().At(0, 240);
  theme::Glow(*bg, "Glow", 900).GetNode().At(0, 280);
  theme::Sparkles(*bg, "Sparkles", {1000, 800}).GetNode().At(0, 160);

  entrance.itemsParent = &theme::Board(*bg, "Board", {kRowSize.x + 60, kRowSize.y + 130}).At(0, -30);
  Node& panel = theme::Panel(*entrance.itemsParent, "Panel", kRowSize).At(0, -22);
  rect = &theme::ScrollRow(panel, "Items", 28);
  rect->GetNode().Stretch();
  // The content is kept at least as wide as the row, even when a few slots would need less.
  rect->Content().Get<SizeFitter>()->minSize.x = kRowSize.x;
  rect->Content().Get<RowLayout>()->options.padding = {24, 0, 24, 40};
  entrance.itemsCg = &rect->GetNode().Add<Group>();
  slotPool.Init(rect->Content(), "Reward");

  entrance.title = &bg->AddChild("Title").At(0, 190);
  titleSprites = {RequireSprite("UI/crest_reward"), RequireSprite("UI/crest_parts")};
  titleImg = &theme::Picture(*entrance.title, "Crest", titleSprites[0], {676, 299});
  theme::Bob(titleImg->GetNode().At(0, 170), 5);
  titleTxt_ = &theme::Ribbon(*entrance.title, "Ribbon", "", Tone::Coral, 720);
}

void UICollectReward2_PopOut::Init() {
  // Both callbacks test data, so they do nothing once the bundle is granted. A bundle marked
  // isOfferedAgain is still counted as held, but finish leaves it ungranted and returns false.
  SaveLoadManager::HoldInTransit(*this, {.countAsHeld =
                                             [this](SavedData& saved) {
                                               if (data) HeldRewards::Hold(saved, *data);
                                             },
                                         .finish =
                                             [this] {
                                               if (!data || data->isOfferedAgain) return false;
                                               Grant(Report::None);
                                               return true;
                                             }});
}

void UICollectReward2_PopOut::OpenWindow(const CollectReward2Args& args) {
  // Copied first: granting the earlier bundle may change what the sender's refers to, or send yet another.
  CollectReward2Args next = args;
  while (data) Grant(Report::None);
  PopOutWindow::OpenWindow();
  // Set only after the loop has emptied data, so no ungranted bundle is overwritten. ShowPanel
  // reads it next.
  data = std::move(next);
  FunctionScript::PlaySAM(kRewardSound);
  ShowPanel();
}

void UICollectReward2_PopOut::ShowPanel() {
  anim->StartAnim();
  const bool hasParts = !data->bodyParts.empty();
  // The flag serves as the index: false picks the ordinary crest at 0, true the body parts crest
  // at 1.
  titleImg->sprite = titleSprites[hasParts];
  titleTxt_->text = AllExtension::ToLocal(hasParts ? "获得部件" : "获得奖励");
  // Slots are reused between bundles. After one with five rewards, a bundle with three fills slots
  // 0 to 2 and hides the rest from 3 on.
  slotPool.HideFrom(FillSlots());
  RebuildLayout(*bg);
  rect->SetProgress(1);
}

// Returns the number of slots filled, which is also the index of the first unused one. Plain items
// come first with id 0, then those that have an id of their own.
int UICollectReward2_PopOut::FillSlots() {
  int filled = 0;
  const auto show = [&](ItemType type, int id, int count, const std::string& name) {
    SingleRewardItem_Travel& slot = slotPool.Get(filled++);
    slot.SetItem(type, count, kWhite, id);
    slot.ShowName(AllExtension::ToLocal(name));
  };
  for (const auto& [type, count] : data->rewardItems) show(type, 0, count, KindName(type));
  Rewards::ForEachWithID(*data,
                         [&](ItemType type, int id, int count) { show(type, id, count, NameOf(type, id)); });
  return filled;
}

// The window closes before the grant because closeAct may open it again with a new bundle. In the
// other order, that new bundle would be closed and granted at once.
void UICollectReward2_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  Grant(Report::ToTutorial);
}

void UICollectReward2_PopOut::Grant(Report report) {
  // Emptying data first makes the grant happen once: a call that comes back here through closeAct
  // finds nothing, or only a newer bundle. The local copy stays valid even if data is filled again
  // meanwhile.
  const std::optional<CollectReward2Args> bundle = std::exchange(data, std::nullopt);
  if (!bundle) return;
  Rewards::Grant(*bundle, GetNode().WorldPosition());
  // Only a close by CloseWindow reports to the tutorial. A bundle pushed out by the next one, or
  // granted by finish, skips this.
  if (report == Report::ToTutorial) {
    for (const auto [index, section] : kWaitingSteps) {
      GameManager::Instance().tutorialManager->TryExcuteTutorialStep(index, section);
    }
  }
  // Runs last, when the rewards have been handed over, so the action can count on them.
  if (bundle->closeAct) bundle->closeAct();
}

}  // namespace orv
