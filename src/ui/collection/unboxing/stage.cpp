/*
 * Small builders and lookups for the scenery that several screens share. The builders wrap the
 * theme's pictures and set what this stage needs: native size, additive light, or a surface that
 * takes presses. Burst places an effect in the scene, and the last two functions find the pictures
 * of a series.
 */
#include "ui/collection/unboxing/stage.h"

#include "core/config/dbase.h"
#include "core/effects/vfx_manager.h"
#include "core/resources/resource_manager.h"
#include "state/game_manager.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"

namespace orv::stage {
namespace {

// Drops the click if the pointer moved during the press, so a swipe up doesn't also close the
// window.
class TapOnlyButton : public Button {
 public:
  void OnClick(const PointerEvent& event) override {
    if (!event.moved) Button::OnClick(event);
  }
};

}  // namespace

Image& Piece(Node& parent, std::string name, std::string_view sprite) {
  Image& piece = theme::Picture(parent, std::move(name), sprite);
  piece.SetNativeFrame();
  return piece;
}

Image& Light(Node& parent, std::string name, std::string_view sprite, float side) {
  Image& light = theme::Icon(parent, std::move(name), sprite, side);
  // A starting colour; callers may replace it, as ResetBox does for aura, rays and pull.
  light.color = theme::kSunlight;
  light.additive = true;
  return light;
}

Image& Darkness(Node& root) {
  // The negative insets push the picture 4 units past each edge, so no bright line is left at the
  // border.
  Image& dark = theme::Cover(root, "Mask", "Unboxing/dark", Insets::All(-4));
  dark.fit = Image::Fit::Stretch;
  dark.takesHits = true;
  return dark;
}

void Spotlight(Node& parent) {
  Image& spot = Piece(parent, "Spot", "Unboxing/spot");
  spot.GetNode().At(0, 1300).Scaled(1.35f);
  spot.color = theme::ColorOf(Tone::Lilac).WithAlpha(0.45f);
  spot.additive = true;
}

Button& TapAnywhere(Node& root) {
  return root.AddChild("CloseBtn").Stretch().Add<TapOnlyButton>();
}

Text& ContinueHint(Node& root) {
  Text& hint = theme::Label(root, "HintTxt", "点击任意处继续", Style::Light);
  hint.GetNode().AnchorTo(anchor::Bottom, {0, theme::BottomInset() + 90});
  return hint;
}

void Burst(const Node& popOut, const Node& spot) {
  // Without a manager or an effect nothing happens, and the opening goes on. The effect becomes a
  // sibling of the pop-out, which must therefore have a parent. It is placed by world position
  // because `spot` sits under other nodes.
  VFXManager* effects = GameManager::Instance().vfxManager.Get();
  VFXController* burst = effects ? effects->CreateVFX(*popOut.Parent(), VFXName::BoomVFX_UI) : nullptr;
  if (burst) burst->GetNode().SetWorldPosition(spot.WorldPosition());
}

const Sprite* SeriesBox(int series) {
  return FunctionScript::GetItemIconByType(ItemType::MHBox, series);
}

const Sprite* SeriesTitle(int series) {
  // Title pictures are filed under the series' name, so a renamed series needs a renamed picture.
  return ResourceManager::LoadSprite(LoadedResourceType::TitleImg, DBase::allMHStories()[series].name);
}

}  // namespace orv::stage
