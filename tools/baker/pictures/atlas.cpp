/*
 * Groups sprites by atlas and packs each group with stb_rect_pack, counting in blocks rather than
 * texels. PackPages keeps filling pages until nothing of a group is waiting; sprites of the atlas
 * "none", or too large for a shared page, get a page of their own. PaintPage then copies the
 * texels from the cache to the places chosen. Placements point into the vector given to PackPages,
 * so that vector must outlive the pages and stay unchanged.
 */
#include "baker/pictures/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace orv::baker {
namespace {

// Sprites get whole blocks, so that down to the third mip level no texel mixes two of them.
constexpr int kBlock = 8;
constexpr int kPadding = 4;
constexpr int kPageBlocks = 2048 / kBlock;
constexpr double kSlack = 1.15;  // the room that packing is expected to waste

using Group = std::vector<const DrawnSprite*>;

// Adds the padding on both sides and rounds up to whole blocks: 56 texels take (56 + 8 + 7) / 8 =
// 8 blocks, 57 take 9.
int Blocks(int texels) {
  return (texels + 2 * kPadding + kBlock - 1) / kBlock;
}

void Put(Page& page, const DrawnSprite& drawn, int column, int row) {
  const Rect& ink = drawn.ink;
  page.placements.push_back(
      {&drawn, {column * kBlock + kPadding, row * kBlock + kPadding, ink.width, ink.height}});
  // The page grows only as far as its blocks reach, so both sides stay multiples of kBlock.
  page.width = std::max(page.width, (column + Blocks(ink.width)) * kBlock);
  page.height = std::max(page.height, (row + Blocks(ink.height)) * kBlock);
}

// Fills one page, about square if it is not full, and leaves in `waiting` what did not fit.
Page FillPage(Group& waiting) {
  std::vector<stbrp_rect> rects;
  int area = 0, widest = 0;
  for (const DrawnSprite* drawn : waiting) {
    rects.push_back({.w = Blocks(drawn->ink.width), .h = Blocks(drawn->ink.height)});
    area += rects.back().w * rects.back().h;
    widest = std::max(widest, rects.back().w);
  }
  // A multiple of the widest sprite, near the side of a square of the same area. For 100 blocks of
  // area and a widest sprite of 4, sqrt(115) / 4 = 2.68 rounds up to 3, which gives 12 columns.
  // The cap still leaves room for the widest, since PackPages keeps larger sprites out.
  const int width =
      std::min(kPageBlocks, static_cast<int>(std::ceil(std::sqrt(area * kSlack) / widest)) * widest);
  stbrp_context packer;
  std::vector<stbrp_node> nodes(width);
  // With as many nodes as columns, stb_rect_pack need not round widths up or run out of nodes.
  stbrp_init_target(&packer, width, kPageBlocks, nodes.data(), width);
  stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()));

  Page page;
  Group left;
  // The packer gives the rectangles back in their original order, so index i still belongs to
  // waiting[i]. Each sprite fits an empty page, so every call places at least one and the loop in
  // PackPages ends.
  for (size_t i = 0; i < rects.size(); ++i) {
    if (rects[i].was_packed) {
      Put(page, *waiting[i], rects[i].x, rects[i].y);
    } else {
      left.push_back(waiting[i]);
    }
  }
  waiting = std::move(left);
  return page;
}

}  // namespace

std::vector<Page> PackPages(const std::vector<DrawnSprite>& sprites) {
  std::vector<Page> pages;
  std::map<std::string, int> taken;
  const auto add = [&](Page page, std::string name) {
    // A slash would put the page's files in a subfolder. Counting after the replacement keeps
    // "a/b" and "a-b" apart, as a-b.0 and a-b.1.
    std::ranges::replace(name, '/', '-');
    page.name = fmt::format("{}.{}", name, taken[name]++);
    pages.push_back(std::move(page));
  };

  std::map<std::string, Group> atlases;
  for (const auto& drawn : sprites) {
    if (drawn.sprite.atlas == "none" || Blocks(std::max(drawn.ink.width, drawn.ink.height)) > kPageBlocks) {
      Page own;
      Put(own, drawn, 0, 0);
      add(std::move(own), drawn.sprite.name);
    } else {
      atlases[drawn.sprite.atlas].push_back(&drawn);
    }
  }
  for (auto& [name, waiting] : atlases) {
    while (!waiting.empty()) add(FillPage(waiting), name);
  }
  return pages;
}

Image PaintPage(const Page& page, const Cache& cache) {
  Image image(page.width, page.height);
  for (const auto& [drawn, rect] : page.placements) {
    const Image texels = ReadTexels(*drawn, cache);
    // The edge texels are repeated out to the end of the sprite's blocks.
    for (int y = -kPadding; y < Blocks(rect.height) * kBlock - kPadding; ++y) {
      // For a sprite 50 texels wide, 8 blocks or 64 texels, x runs from -4 to 59, and whatever
      // lies past 49 repeats column 49.
      for (int x = -kPadding; x < Blocks(rect.width) * kBlock - kPadding; ++x) {
        image.At(rect.x + x, rect.y + y) =
            texels.At(std::clamp(x, 0, rect.width - 1), std::clamp(y, 0, rect.height - 1));
      }
    }
  }
  return image;
}

}  // namespace orv::baker
