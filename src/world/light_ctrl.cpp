/*
 * Blends the park between day and night with one darkness value from 0 to 1. Build reads the
 * lights at their night strength, Init saves those strengths and picks the starting state, and
 * SwitchLight flips it later. Each change also sets how many visitors may walk about and, when
 * animated, may change the music.
 */
#include "world/light_ctrl.h"

#include "core/audio/play_sam.h"
#include "core/const/tuning.h"
#include "core/helpers/containers.h"
#include "engine/base/dice.h"
#include "engine/scene/light.h"
#include "engine/widgets/group.h"
#include "state/game_data.h"
#include "world/park_sounds.h"
#include "world/scene/pieces.h"
#include "world/visitors/oh_man_manager.h"
#include "world/world_manager.h"

namespace orv {

namespace {

constexpr float kDay = 0, kNight = 1;
constexpr float kTwilightSeconds = 5;
constexpr float kHaloScale = 0.55f, kHaloAlpha = 0.6f;

bool MusicFollowsTheLight() {
  return Game().pickedMusicIndex == 0;
}

}  // namespace

int PickDayTune() {
  const float draw = Random().Value();
  // The first two tunes get 0.33 each and the third the remaining 0.34; a draw of 0.5 gives the
  // second.
  if (draw < 0.33f) return ParkSound::FirstDayTune;
  return draw < 0.66f ? ParkSound::SecondDayTune : ParkSound::ThirdDayTune;
}

void LightCtrl::Build(const LayoutEntry& layout) {
  Node& node = GetNode();
  globleLight = &node.Add<AmbientLight>();
  globleLight->intensity = layout["night"]["intensity"].Number();
  globleLight->darkest = layout["night"]["color"].Tint();
  nightOnly = &node.AddChild("NightOnly").Add<Group>();

  const LayoutEntry lamp = layout["lamp"];
  const Color color = lamp["color"].Tint();
  const auto addLight = [&](Node& bulb, float intensity, float radius) {
    // Every lamp and glow joins pointLights, which is the list that SetDarkness dims.
    PointLight& light = *pointLights.emplace_back(&bulb.Add<PointLight>());
    light.intensity = intensity;
    light.color = color;
    light.radius = Vec2(radius);
  };
  for (const LayoutEntry& entry : layout["lamps"].Items()) {
    const std::vector<float> place = entry.Numbers(3, 3);
    Node& post = node.AddChild("Lamp").At(place[0], place[1]);
    SortAt(post.Add<SpriteRenderer>(lamp["sprite"].Picture()), post);
    // A lamp's entry holds x, y and intensity, and the radius is shared by all lamps. A glow below
    // carries its own radius as a fourth number.
    addLight(post, place[2], lamp["radius"].Number());

    SpriteRenderer& halo = AddPicture(nightOnly->GetNode(), "Halo", lamp["glow"].Picture());
    // The halo hangs under nightOnly, not under its post, so that it fades with the group; the
    // post's position therefore has to be added.
    halo.GetNode().At(post.position + lamp["bulbAt"].Point()).Scaled(kHaloScale);
    halo.color = color.WithAlpha(kHaloAlpha);
    halo.additive = true;
    PutOnOverlay(halo, kHaloOrder);
  }
  for (const LayoutEntry& entry : layout["glows"].Items()) {
    const std::vector<float> place = entry.Numbers(4, 4);
    addLight(node.AddChild("Glow").At(place[0], place[1]), place[2], place[3]);
  }
}

void LightCtrl::Init() {
  // Must run once, after Build and before any change of light, because SetDarkness overwrites
  // these intensities. The saved values match pointLights by index, so no light may be added
  // afterwards.
  globalLightValue_night = globleLight->intensity;
  for (const PointLight* light : pointLights) PtLightValues_night.push_back(light->intensity);
  // The switch turns this round: a new player always starts by day.
  isNight = Random().Value() < 0.5f || !Contains(Game().progress.finishTutorials, 0);
  SwitchLight(false);
}

void LightCtrl::SwitchLight(bool isAnim) {
  isNight = !isNight;
  isNight ? ChangeToNight(isAnim) : ChangeToDay(isAnim);
}

void LightCtrl::ChangeToNight(bool isAnim) {
  // The new limit holds from the start of twilight, not from its end.
  Park().ohManManager->maxWalkingNormalOhMan = Const::minWalkingOhMan;
  Change(kDay, kNight, isAnim);
  // The first setup is not animated and so starts no tune. A track picked by the player is left
  // playing.
  if (isAnim && MusicFollowsTheLight()) FunctionScript::PlaySAM(ParkSound::NightTune);
}

void LightCtrl::ChangeToDay(bool isAnim) {
  Park().ohManManager->maxWalkingNormalOhMan = Const::maxWalkingOhMan;
  Change(kNight, kDay, isAnim);
  if (isAnim && MusicFollowsTheLight()) FunctionScript::PlaySAM(PickDayTune());
}

void LightCtrl::Change(float fromDarkness, float toDarkness, bool isAnim) {
  // A twilight still running would go on writing its own darkness over the new one.
  changeTween.Kill();
  if (!isAnim) return SetDarkness(toDarkness);
  changeTween = tween::Value(*this, fromDarkness, toDarkness, kTwilightSeconds,
                             [this](float darkness) { SetDarkness(darkness); });
}

void LightCtrl::SetDarkness(float darkness) {
  // Full daylight is 1. With a night value of 0.4, a darkness of 0.5 gives 0.7, while a lamp of
  // strength 2 stands at 1.
  globleLight->intensity = std::lerp(1.0f, globalLightValue_night, darkness);
  for (size_t i = 0; i < pointLights.size(); ++i)
    pointLights[i]->intensity = PtLightValues_night[i] * darkness;
  nightOnly->alpha = darkness;
  // At full day the group is switched off altogether, not just made transparent.
  nightOnly->GetNode().SetActive(darkness > 0);
}

}  // namespace orv
