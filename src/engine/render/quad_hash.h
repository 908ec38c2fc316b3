/*
 * Boils down what decides a quad's look to 64 bits. The batch is hashed once, and its hash then
 * seeds that of each of its quads, so the same quad under another page, clip or level hashes
 * differently.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace orv {

// Tells quads apart from frame to frame: alike, they paint alike.
inline uint64_t Mix(uint64_t seed, uint64_t value) {
  seed ^= value + 0x9E3779B97F4A7C15u + (seed << 6) + (seed >> 2);
  return seed * 0x100000001B3u;
}

inline uint64_t Mix(uint64_t seed, float value) {
  // Goes by the bits, so 0 and -0 count as different.
  return Mix(seed, uint64_t{std::bit_cast<uint32_t>(value)});
}

inline uint64_t Mix(uint64_t seed, Vec2 value) {
  return Mix(Mix(seed, value.x), value.y);
}

inline uint64_t HashOf(const DrawList::Batch& batch) {
  const Texture* page = batch.brush.texture;
  uint64_t hash = Mix(uint64_t{0xCBF29CE484222325u}, uint64_t(batch.kind));
  hash = Mix(hash, page ? page->serial : 0);
  hash = Mix(hash, uint64_t{batch.brush.grey});
  // Only the level counts, so a change of scale that stays within one leaves the hash alone.
  hash = Mix(hash, uint64_t(Texture::LevelFor(batch.texelsPerPixel)));
  return Mix(Mix(hash, batch.clip.min), batch.clip.max);
}

inline uint64_t HashOf(uint64_t batch, const Quad& quad) {
  uint64_t hash = batch;
  for (size_t i = 0; i < quad.corners.size(); ++i) hash = Mix(Mix(hash, quad.corners[i]), quad.uv[i]);
  return Mix(hash, uint64_t{std::bit_cast<uint32_t>(quad.ink)});
}

}  // namespace orv
