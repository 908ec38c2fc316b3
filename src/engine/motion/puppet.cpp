/*
 * Plays the clips of a shared rig and paints the figure. Play and Switch choose a clip, Update
 * only advances the clock and reports each end, and Draw samples the tracks at that time. Drawing
 * takes two passes: joints are placed parents first, then sprites are painted in the order of the
 * parts.
 */
#include "engine/motion/puppet.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/paint.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace orv {

// The joints are counted through rig_, as the argument has been moved from by then; this relies on
// rig_ being declared before joints_.
Puppet::Puppet(std::shared_ptr<const PuppetRig> rig) : rig_(std::move(rig)), joints_(rig_->parts.size()) {
  if (!rig_->skins.empty()) SetSkin(rig_->skins.begin()->first);
}

void Puppet::SetSkin(std::string_view skin) {
  const auto found = rig_->skins.find(skin);
  if (found == rig_->skins.end()) return LogError(Format("{} has no skin \"{}\"", GetNode().Path(), skin));
  // Points into the rig, which rig_ keeps alive.
  skin_ = &found->second;
  skinName_ = skin;
}

bool Puppet::Select(std::string_view clip) {
  const auto found = rig_->clips.find(clip);
  if (found == rig_->clips.end()) {
    LogError(Format("{} has no clip \"{}\"", GetNode().Path(), clip));
    return false;
  }
  clip_ = &found->second;
  clipName_ = clip;
  return true;
}

void Puppet::Play(std::string_view clip, bool loop) {
  if (!Select(clip)) return;
  time_ = 0;
  loop_ = loop;
  playing_ = true;
}

void Puppet::Switch(std::string_view clip) {
  // Halfway through a clip of 1.2, at 0.6, the phase is 0.5; a new clip of 0.8 then goes on at
  // 0.4. Whether the puppet is playing does not change.
  const float phase = clip_ ? time_ / clip_->length : 0;
  if (Select(clip)) time_ = phase * clip_->length;
}

float Puppet::ClipLength(std::string_view clip) const {
  const auto found = rig_->clips.find(clip);
  return found == rig_->clips.end() ? 0 : found->second.length;
}

void Puppet::Update() {
  if (!playing_) return;
  time_ += Time().delta * speed;
  // A listener may start another clip, which resets the time and so ends the loop.
  while (playing_ && Live() && time_ >= clip_->length) {
    // A loop keeps the surplus: at length 1, a time of 2.3 completes twice and leaves 0.3. A
    // one-shot clip stops exactly at its end, and its last pose holds.
    time_ = loop_ ? time_ - clip_->length : clip_->length;
    // Set before the listeners run, so that a Play from one of them is not overwritten.
    playing_ = loop_;
    onComplete();
  }
}

// A channel without keys needs its rest value, since Sample gives 0 for an empty curve and would
// shrink a scale to nothing.
float Puppet::Value(int part, PuppetRig::Channel channel, float rest) const {
  return clip_ && !clip_->tracks[part][channel].empty() ? Sample(clip_->tracks[part][channel], time_) : rest;
}

void Puppet::Draw(const DrawContext& context) {
  // No rig reaches further from its origin, so one that is this far out need not be posed.
  constexpr Vec2 kReach{1600, 1600};
  if (!skin_ || !context.toScreen.Bounds(Rect::Around({0, 0}, kReach)).Overlaps(context.clip)) return;

  Joint origin{context.toScreen};
  // Every joint descends from this one, so turning its x axis round mirrors the whole figure.
  if (flipX) origin.toScreen.x = -origin.toScreen.x;
  for (const int i : rig_->poseOrder) {
    const PuppetRig::Part& part = rig_->parts[i];
    const Joint& parent = part.parent < 0 ? origin : joints_[part.parent];
    const Vec2 offset{Value(i, PuppetRig::X, 0), Value(i, PuppetRig::Y, 0)};
    const Vec2 stretch{Value(i, PuppetRig::ScaleX, 1), Value(i, PuppetRig::ScaleY, 1)};
    const float rotation = part.rotation + Value(i, PuppetRig::Rotation, 0);
    joints_[i] = {parent.toScreen * Affine::Of(part.at + offset, rotation, part.scale * stretch),
                  parent.alpha * Value(i, PuppetRig::Alpha, 1)};
  }

  const Color tint = color * context.tint;
  for (size_t i = 0; i < joints_.size(); ++i) {
    const Sprite* sprite = (*skin_)[i];
    // Alpha is multiplied down the tree, so a part that has faded out hides its children too.
    if (!sprite || joints_[i].alpha <= 0) continue;
    PaintSprite(*context.list, *sprite, joints_[i].toScreen, sprite->box,
                {.color = tint.WithAlpha(tint.a * joints_[i].alpha), .grey = context.grey});
  }
}

}  // namespace orv
