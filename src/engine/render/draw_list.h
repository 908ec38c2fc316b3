#pragma once

#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace orv {

class Texture;

// A vertex colour: premultiplied, so that a zero alpha adds light in the same batch as everything else.
struct Ink {
  uint8_t r, g, b, a;

  static Ink Of(Color color, bool additive = false) {
    const float alpha = Clamp01(color.a) * 255;
    const auto byte = [alpha](float channel) {
      return static_cast<uint8_t>(std::lround(Clamp01(channel) * alpha));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0.0f : 1.0f)};
  }
  bool operator==(const Ink&) const = default;
};

// Corners go round from the bottom left, anticlockwise. A triangle repeats its last corner.
struct Quad {
  std::array<Vec2, 4> corners;  // screen pixels, y up
  std::array<Vec2, 4> uv;
  Ink ink;

  bool operator==(const Quad&) const = default;
};

// What quads are painted with.
struct Brush {
  Texture* texture = nullptr;  // null is plain white
  bool grey = false;

  bool operator==(const Brush&) const = default;
};

// One frame's drawing, in order, as runs of quads that the renderer draws with one call each. It keeps its
// memory from frame to frame and needs no screen.
class DrawList {
 public:
  struct Batch {
    enum class Kind { Quads, Light } kind;  // the quads of a light batch are its glows
    Brush brush;
    Rect clip;
    Color ambient;
    size_t first;
    size_t count;
    // How many texels of the page its least shrunk quad spans a pixel, along its more shrunk side, as a
    // sampler measures it; 0 while none shows. It chooses the mipmap level that all its quads read, so that
    // a quad reads the same level however the renderer cuts the batch up.
    float texelsPerPixel = 0;
  };

  // Empties the list for a screen of that size, and lifts the clip.
  void Begin(Vec2 screenSize);

  void DropQueued() {
    quads_.clear();
    joined_.clear();
    batches_.clear();
    lightParts_.clear();
  }

  void SetClip(const Rect& screenRect) { clip_ = screenRect.Intersection(screen_); }
  bool Visible(const Rect& screenRect) const { return !clip_.Empty() && clip_.Overlaps(screenRect); }

  // A quad that is a further part of the picture that the last one belongs to stays with it in whatever batch
  // it joins, so that all the parts read the level that the picture would read whole.
  void Add(const Brush& brush, const Quad& quad, bool partOfLast = false) {
    if (!Continues(brush)) batches_.push_back({Batch::Kind::Quads, brush, clip_, kWhite, quads_.size(), 0});
    Measure(batches_.back(), quad);
    Append(quad);
    joined_.back() = partOfLast;
  }
  // Starts a light batch; `AddGlow` fills it.
  void BeginLight(Color ambient);
  void AddGlow(const Quad& quad) { Append(quad); }

  // Draws the same picture with fewer calls: a quad joins an earlier batch of its brush when nothing in
  // between lies where it does.
  void Regroup();
  // Becomes the part of another list from that quad on.
  void CopyFrom(const DrawList& list, size_t fromQuad);
  // Draws the same picture with fewer pixels: leaves out what a later opaque quad hides, and cuts the hidden
  // middle out of a large quad. Only pages already loaded are known to be opaque.
  void DropHidden();
  // The parts of a quad beneath all of the list that the opaque quads found by DropHidden leave shown.
  void Uncovered(const Quad& quad, std::vector<Quad>& parts) const { CutOut(quad, screen_, parts); }
  // What DropHidden leaves shown of the screen under the light batch of that order, as parts of a quad over
  // the screen whose uv is the place on it; all of it before DropHidden.
  std::span<const Quad> LightShown(size_t light) const;

  const Rect& Screen() const { return screen_; }
  std::span<const Batch> Batches() const { return batches_; }
  std::span<const Quad> Quads() const { return quads_; }
  size_t DrawCalls() const { return batches_.size(); }
  // Pixels of the screen that the first quads paint within their clips, overlaps counted each time.
  float PaintedArea(size_t quads) const;

  Color background = kBlack;

 private:
  bool Continues(const Brush& brush) const {
    if (batches_.empty()) return false;
    const Batch& last = batches_.back();
    return last.kind == Batch::Kind::Quads && last.brush == brush && last.clip == clip_;
  }
  static void Measure(Batch& batch, const Quad& quad);
  void Append(const Quad& quad) {
    quads_.push_back(quad);
    joined_.push_back(false);
    ++batches_.back().count;
  }
  void MoveQuadsHome();
  void SetScreen(const Rect& screen);

  Rect screen_;
  Rect clip_;
  std::vector<Quad> quads_;
  std::vector<Batch> batches_;
  std::vector<uint8_t> joined_;  // by quad as added: whether it is a further part of the last one's picture

  // Regroup's working memory. A footprint is a grid over the screen, a bit a cell.
  using Footprint = std::array<uint64_t, 64>;
  std::vector<Quad> regroupedQuads_;
  std::vector<uint8_t> regroupedJoined_;
  std::vector<Batch> regrouped_;
  std::vector<Footprint> footprints_;
  std::vector<size_t> homes_;  // by quad

  // DropHidden's: the screen rectangles that opaque quads paint, largest first.
  // Adds what the occluders leave shown of a quad within its clip: one that is not upright, where given
  // boxes, may instead be shown in boxes of the screen.
  void CutOut(const Quad& quad, const Rect& clip, std::vector<Quad>& parts,
              std::vector<Rect>* boxes = nullptr) const;
  void AddOccluder(const Batch& batch, const Quad& quad);
  void AddOccluder(const Rect& cover);
  std::vector<Rect> occluders_;
  std::vector<Rect> boxes_;
  std::vector<Quad> lightParts_;
  std::vector<std::pair<size_t, size_t>> lightRanges_;  // by light batch: first part and count
  Quad wholeScreen_;
};

inline std::array<Vec2, 4> CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

}  // namespace orv
