#pragma once

#include <vector>

#include "engine/scene/graphic.h"

namespace orv {

struct Sprite;

// Each particle draws its own value between the two.
struct Spread {
  Spread(float only) : low(only), high(only) {}
  Spread(float from, float to) : low(from), high(to) {}

  float low, high;
};

// Lengths are design pixels, in the world too; angles are degrees anticlockwise from the x axis.
struct ParticleStyle {
  std::vector<const Sprite*> sprites;
  std::vector<Color> colors;  // none: as drawn
  bool additive = false;

  int burst = 0;       // at the start of each cycle
  float rate = 0;      // a second
  float duration = 0;  // of a cycle
  bool loop = false;
  bool playOnEnable = true;

  Vec2 area{0, 0};  // the box they are born in
  Spread lifetime = 1;
  Spread speed = 0;
  Spread direction{0, 360};
  Vec2 gravity{0, 0};
  float drag = 0;  // how fast they slow down, a second
  Spread scale = 1;
  float endScale = 1;  // times their own scale
  Spread rotation = 0;
  Spread spin = 0;
  float flutter = 0;    // turns a second about their own axis, like paper
  float growIn = 0.1f;  // shares of their life
  float fadeOut = 0.3f;
  bool leaveBehind = false;  // they stay where they were born when the node moves
};

// Sparks, smoke and confetti, in the world or on a canvas.
class Particles : public Graphic {
 public:
  explicit Particles(ParticleStyle look) : style(std::move(look)) {}

  ParticleStyle style;

  // Starts from the beginning.
  void Play();
  // Those in the air live out their time.
  void StopEmitting() { emitting_ = false; }
  bool Emitting() const { return emitting_; }
  int Count() const { return static_cast<int>(particles_.size()); }
  // From Play until the last particle of a single cycle is gone.
  float TotalDuration() const { return style.duration + style.lifetime.high; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(const DrawContext& context) override;

 private:
  struct Particle {
    const Sprite* sprite;
    Color color;
    Vec2 position, velocity;
    float scale, rotation, spin, lifetime;
    float age = 0;
  };

  void Emit(float seconds);
  void Spawn(int count);
  void UndoNodeMovement();

  std::vector<Particle> particles_;
  Vec2 lastWorldPosition_{0, 0};
  float cycleTime_ = 0;
  float owed_ = 0;
  bool burstDue_ = false;
  bool emitting_ = false;
};

}  // namespace orv
