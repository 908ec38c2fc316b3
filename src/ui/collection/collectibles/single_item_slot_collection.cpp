/*
 * Shows one collectible and replays what it has gained since it was last seen. Show first sets the
 * slot to the previous level and shards, then starts Replay if these differ from the present ones.
 * Replay fills the bar once for each level gained and once more for the shards left over, and
 * writes its progress to the player's record as it goes. Show and OnDisable both stop a running
 * replay.
 */
#include "ui/collection/collectibles/single_item_slot_collection.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/effects/image_extent.h"
#include "core/helpers/text_helpers.h"
#include "core/helpers/tween_effects.h"
#include "engine/base/format.h"
#include "state/game_data.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr float kFillTime = 0.5f;
// A little longer than kFillTime, so that a fill can reach its end before the next step.
constexpr float kFillWait = 0.51f;
constexpr Vec2 kShowpiece{0, 26};

std::string Count(int shards, float target) {
  return Format("{0}/{1}", shards, AllExtension::ToText(target));
}

}  // namespace

void SingleItemSlot_Collection::OnAttach() {
  Node& node = GetNode().Sized(kSize);
  frameSprites = {RequireSprite("Collections/niche"), RequireSprite("Collections/niche_gilded")};
  frameImg = &node.Add<Image>(frameSprites[0]);
  vacancy_ = &theme::Prop(node, "Vacancy", "Collections/vacancy", kShowpiece).GetNode();
  flash_ = &theme::Rays(node, "Flash", 380);
  flash_->GetNode().At(kShowpiece);
  flash_->color.a = 0;
  itemImg = &node.AddChild("Item").Sized(160, 160).At(kShowpiece).Add<ImageExtent>();
  // Only sets the colour; ShowLevel turns the tint on at level 0 and off above it.
  itemImg->tint = theme::ColorOf(Tone::Stone);

  slider = &theme::Bar(node, "Shards", {196, 46}, Tone::Mint);
  slider->GetNode().Pin(anchor::Bottom, {0, 4});
  numTxt = slider->label;
  shardImg = &theme::Icon(node, "ShardMark", "UI/shard", 62).GetNode().Pin(anchor::TopLeft, {0, -6});
  levelTxt = &theme::Tag(node, "Level", "", Tone::Coral);
  levelBG = &theme::Holder(*levelTxt).Pin(anchor::TopLeft, {-4, 0}).Scaled(0.86f);
  frameBtn = &theme::Tappable(node, [this] { OnClickButton(); });
  frameBtn->greysOut = false;
}

void SingleItemSlot_Collection::Show(const CollectionStruct* cStruct) {
  // Must come before anything changes. Replay reads collectionTypeId as it runs, so a replay left
  // over from the last showing would carry on with the new collectible.
  StopReplay();
  const bool held = cStruct != nullptr;
  const bool whole = held && cStruct->level > 0;
  // The flag serves as the index: 0 is plain, 1 is gilded. It goes by the present level, so a
  // collectible that has just reached level 1 has its gilded frame while the replay still starts
  // from Lv0 in grey.
  frameImg->sprite = frameSprites[whole];
  frameBtn->interactable = held;
  vacancy_->SetActive(!held);
  itemImg->SetEnabled(held);
  slider->GetNode().SetActive(held);
  shardImg->SetActive(held && !whole);
  levelBG->SetActive(whole);
  if (!held) return;

  collectionTypeId = cStruct->id;
  itemImg->sprite = FunctionScript::GetItemIconByType(ItemType::Collection, collectionTypeId);
  // At the top level there is nothing left to count, so the bar is simply full and no replay
  // starts.
  if (cStruct->level >= CollectionStruct::kTopLevel) {
    ShowLevel(CollectionStruct::kTopLevel);
    slider->Set(1.0f);
    numTxt->text = "MAX";
    return;
  }
  ShowLevel(cStruct->previousLvl);
  ShowShards(cStruct->previousSharNumbers, cStruct->previousLvl);
  if (cStruct->previousLvl != cStruct->level || cStruct->previousSharNumbers != cStruct->shardNumbers) {
    StartRoutine(Replay());
  }
}

void SingleItemSlot_Collection::ShowLevel(int level) {
  levelTxt->text = Format(AllExtension::ToLocal("Lv{0}"), level);
  itemImg->toggleTint = level == 0;
}

void SingleItemSlot_Collection::ShowShards(int shards, int level) {
  numTxt->text = Count(shards, Target(level));
  slider->Set(static_cast<float>(shards) / Target(level));
}

// The rows count from 0, so level 0 reads the first one. The cap keeps the top level on the last
// row and not past the end.
float SingleItemSlot_Collection::Target(int level) const {
  return DBase::allCollectionsByType()[collectionTypeId]
      .at(std::min(level, CollectionStruct::kTopLevel - 1))
      ->number;
}

// The text follows the moving bar, rounded down: at 0.37 of a target of 10 it reads 3/10. The
// clamp stops the bar at full when there are more shards than the target.
void SingleItemSlot_Collection::FillTo(float fraction, int level) {
  tween::FillAmount(*slider->fill, Clamp01(fraction), kFillTime).OnUpdate([this, target = Target(level)] {
    numTxt->text = Count(TruncToInt(target * slider->fill->fillAmount), target);
  });
}

// The record keeps how far the replay has come, so one that is cut short goes on at the next showing.
Routine SingleItemSlot_Collection::Replay() {
  // Looks the record up at each use, so that no reference is held across a wait.
  const auto record = [this]() -> CollectionStruct& { return Game().baseInfo.collections[collectionTypeId]; };
  while (record().previousLvl < record().level) {
    FillTo(1, record().previousLvl);
    co_await Seconds(kFillWait);
    // Stops the fill first, or its updates could write over the text that ShowShards is about to
    // set.
    tween::Kill(*slider->fill);
    record().previousSharNumbers = 0;
    ShowLevel(++record().previousLvl);
    ShowShards(0, record().previousLvl);
    Celebrate();
  }
  FillTo(static_cast<float>(record().shardNumbers) / Target(record().level), record().level);
  co_await Seconds(kFillWait);
  tween::Kill(*slider->fill);
  ShowShards(record().shardNumbers, record().level);
  // Reached only after the last fill. A replay stopped sooner leaves its previous values for the
  // next Show to compare.
  record().ResetPreviouseCache();
}

void SingleItemSlot_Collection::Celebrate() {
  AllExtension::BuffHint(*levelTxt);
  // Takes an unfinished punch to its end, so that the new one starts from the proper size.
  tween::Kill(itemImg->GetNode(), /*complete=*/true);
  tween::PunchScale(itemImg->GetNode(), {0.3f, 0.3f}, kFillTime, 5);
  tween::Kill(*flash_);
  flash_->color.a = 1;
  tween::Fade(*flash_, 0, 2 * kFillTime).SetEase(Ease::InQuad);
}

void SingleItemSlot_Collection::StopReplay() {
  StopAllRoutines();
  // Stopping the routine alone would leave the fill running, still writing to the bar and its
  // text.
  tween::Kill(*slider->fill);
}

void SingleItemSlot_Collection::OnClickButton() {
  if (onClickAct) onClickAct(*this);
  FunctionScript::PlaySAM(UISound::kPick);
}

}  // namespace orv
