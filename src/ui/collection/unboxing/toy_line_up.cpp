/*
 * Builds a row of five toy figures once and refills it for each series. OnAttach lays out the
 * pictures and keeps pointers to them, and Show swaps their sprites and tints and replays the
 * pop-up, so it needs OnAttach to have run.
 */
#include "ui/collection/unboxing/toy_line_up.h"

#include "core/config/dbase.h"
#include "core/resources/resource_manager.h"
#include "engine/motion/tween.h"
#include "state/game_data.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr float kSpacing = 148;
constexpr Vec2 kToySize{177, 189};

}  // namespace

void ToyLineUp::OnAttach() {
  // Five toys get the places -2 to 2, so they stand at x = -296, -148, 0, 148 and 296, centred on
  // the node.
  float place = -static_cast<float>(toys_.size() - 1) / 2;
  for (Image*& toy : toys_) {
    Node& feet = GetNode().AddChild("Toy").At(place * kSpacing, 0);
    theme::Picture(feet, "Shadow", "UI/shadow", {90, 22});
    toy = &theme::Picture(feet, "Figure", "", kToySize);
    toy->GetNode().pivot.y = 1 / 16.0f;
    theme::Sway(toy->GetNode(), 2.5f, 2.4f + place * 0.23f);
    ++place;
  }
  secret_ = &theme::Icon(theme::Holder(*toys_.back()), "Secret", "UI/question", 76).GetNode().At(0, 78);
}

void ToyLineUp::Show(int series) {
  const auto& all = DBase::AllMHs_Series()[series];
  for (size_t i = 0; i < toys_.size(); ++i) {
    const bool isLast = i + 1 == toys_.size();
    // The other slots wrap round a short series: with three entries, slots 0 to 3 show entries 0,
    // 1, 2 and 0. The series must have at least one entry.
    const MHInfo& toy = isLast ? *all.back() : *all[i % all.size()];
    const bool isSecret = toy.special > 0 && !Game().baseInfo.lootedMH.contains(toy.id);
    toys_[i]->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHInWorld, toy.mhobjname);
    toys_[i]->color = isSecret ? theme::kSilhouette.WithAlpha(0.8f) : kWhite;
    if (isLast) secret_->SetActive(isSecret);
    Node& feet = theme::Holder(*toys_[i]);
    // A pop-up still running from the last series would fight the new one over the same scale.
    tween::Kill(feet);
    tween::Scale(feet.Scaled(0), 1, 0.3f).SetEase(Ease::OutBack).SetDelay(0.06f * static_cast<float>(i));
  }
}

}  // namespace orv
