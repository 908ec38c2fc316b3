#include "engine/render/texture.h"

#include <cmath>

#include "engine/base/math.h"

namespace orv {
namespace {

constexpr size_t kMostKept = 256;
// Nudges a level that is due by a hair up to it, since a quad at exactly half size lands a rounding short.
constexpr float kLevelLean = 0.05f;

}  // namespace

// Filtering between two levels costs the software renderer about twice what one bilinear look-up does, and
// most of the screen is drawn at one size: the interface at the window's scale, the park at the camera's.
// So each batch reads the single level nearest its own size, which for the common halving is the very
// picture that the larger level, filtered, would give.
int Texture::LevelFor(float texelsPerPixel) {
  return std::clamp(FloorToInt(std::log2(std::max(texelsPerPixel, 1.0f)) + kLevelLean), 0, kLastLevel);
}

void Texture::SetBlocks(std::span<const uint8_t> kinds) {
  const int across = BlocksAcross(), down = BlocksDown();
  for (auto [sums, kind] : {std::pair{&opaqueSums_, kOpaque}, std::pair{&clearSums_, kClear}}) {
    sums->assign(static_cast<size_t>(across + 1) * (down + 1), 0);
    for (int y = 0; y < down; ++y) {
      for (int x = 0; x < across; ++x) {
        (*sums)[(y + 1) * (across + 1) + x + 1] =
            ((kinds[y * across + x] & kind) != 0 ? 1 : 0) + (*sums)[y * (across + 1) + x + 1] +
            (*sums)[(y + 1) * (across + 1) + x] - (*sums)[y * (across + 1) + x];
      }
    }
  }
  largest_.clear();
}

bool Texture::Opaque(int x0, int y0, int x1, int y1) const {
  return All(opaqueSums_, std::max(x0, 0), std::max(y0, 0), std::min(x1, BlocksAcross()),
             std::min(y1, BlocksDown()));
}

bool Texture::Clear(int x0, int y0, int x1, int y1) const {
  if (x0 < 0 || y0 < 0 || x1 > BlocksAcross() || y1 > BlocksDown()) return false;
  return All(clearSums_, x0, y0, x1, y1);
}

bool Texture::All(const std::vector<int32_t>& sums, int x0, int y0, int x1, int y1) const {
  if (sums.empty() || x1 <= x0 || y1 <= y0) return false;
  const int across = BlocksAcross();
  const auto at = [&](int x, int y) { return sums[y * (across + 1) + x]; };
  return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == (x1 - x0) * (y1 - y0);
}

// Row by row, the opaque blocks above each column make a histogram, whose largest rectangle a rising stack of
// columns finds.
Texture::Blocks Texture::LargestOpaque(const Blocks& within) const {
  Blocks box{std::max(within.x0, 0), std::max(within.y0, 0), std::min(within.x1, BlocksAcross()),
             std::min(within.y1, BlocksDown())};
  if (opaqueSums_.empty() || box.Empty()) return {};
  for (const auto& [asked, answer] : largest_) {
    if (asked == box) return answer;
  }
  Blocks best{};
  int bestArea = 0;
  heights_.assign(static_cast<size_t>(box.x1 - box.x0), 0);
  for (int y = box.y0; y < box.y1; ++y) {
    for (int x = box.x0; x < box.x1; ++x) {
      int& height = heights_[x - box.x0];
      height = Opaque(x, y, x + 1, y + 1) ? height + 1 : 0;
    }
    rising_.clear();  // columns by where their height begins, and that height
    for (int x = box.x0; x <= box.x1; ++x) {
      const int height = x < box.x1 ? heights_[x - box.x0] : 0;
      int start = x;
      while (!rising_.empty() && rising_.back().second >= height) {
        const auto [from, tall] = rising_.back();
        rising_.pop_back();
        if (tall * (x - from) > bestArea) {
          bestArea = tall * (x - from);
          best = {from, y + 1 - tall, x, y + 1};
        }
        start = from;
      }
      if (height > 0) rising_.emplace_back(start, height);
    }
  }
  if (largest_.size() == kMostKept) largest_.erase(largest_.begin());
  largest_.emplace_back(box, best);
  return best;
}

std::array<Texture::Blocks, 5> Texture::OpaqueParts(const Blocks& within) const {
  const Blocks main = LargestOpaque(within);
  if (main.Empty()) return {};
  // Left and right of it whole, below and above it between them; each joins it where all between is opaque,
  // so that the rims kept inside each leave no gap between them.
  const Blocks left = LargestOpaque({within.x0, within.y0, main.x0, within.y1});
  const Blocks right = LargestOpaque({main.x1, within.y0, within.x1, within.y1});
  const Blocks below = LargestOpaque({main.x0, within.y0, main.x1, main.y0});
  const Blocks above = LargestOpaque({main.x0, main.y1, main.x1, within.y1});
  const auto across = [&](const Blocks& part, bool sideways) {
    if (part.Empty()) return part;
    const Blocks joined =
        sideways ? Blocks{std::min(part.x0, main.x0), part.y0, std::max(part.x1, main.x1), part.y1}
                 : Blocks{part.x0, std::min(part.y0, main.y0), part.x1, std::max(part.y1, main.y1)};
    return Opaque(joined.x0, joined.y0, joined.x1, joined.y1) ? joined : part;
  };
  return {main, across(left, true), across(right, true), across(below, false), across(above, false)};
}

}  // namespace orv
