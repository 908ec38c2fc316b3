#pragma once

#include "engine/base/signal.h"
#include "engine/motion/puppet_rig.h"
#include "engine/scene/graphic.h"

namespace orv {

// A cut-out figure that plays the clips of its rig, in the world or on a canvas. `color` tints all of it.
class Puppet : public Graphic {
 public:
  explicit Puppet(const std::string& rigName) : Puppet(PuppetRig::Load(rigName)) {}
  explicit Puppet(std::shared_ptr<const PuppetRig> rig);

  bool flipX = false;
  float speed = 1;
  // At the end of a one-shot clip, and of every cycle of a looping one.
  Signal<> onComplete;

  // An unknown name is logged and changes nothing.
  void SetSkin(std::string_view skin);
  void Play(std::string_view clip, bool loop);
  // Changes the clip and keeps its phase: for turning round in mid-stride.
  void Switch(std::string_view clip);

  const std::string& Skin() const { return skinName_; }
  const std::string& Clip() const { return clipName_; }
  float ClipLength(std::string_view clip) const;

  void Update() override;
  void Draw(const DrawContext& context) override;

 private:
  struct Joint {
    Affine toScreen;
    float alpha = 1;
  };

  bool Select(std::string_view clip);
  float Value(int part, PuppetRig::Channel channel, float rest) const;

  std::shared_ptr<const PuppetRig> rig_;
  const PuppetRig::Skin* skin_ = nullptr;
  const PuppetRig::Clip* clip_ = nullptr;
  std::string skinName_, clipName_;
  std::vector<Joint> joints_;
  float time_ = 0;
  bool loop_ = false;
  bool playing_ = false;
};

}  // namespace orv
