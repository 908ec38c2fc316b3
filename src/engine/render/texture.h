#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orv {

// A page of pixels: baked files with premultiplied alpha, or a mask that is filled while the game runs. The
// renderer uploads it when it is first drawn, so it costs nothing without a screen. A baked page comes in
// bands of whole rows, one file each, so that its decoding can be shared out.
class Texture {
 public:
  // What the renderer keeps of a texture.
  struct Upload {
    virtual ~Upload() = default;
  };

  Texture(std::vector<std::string> bands, int width, int height, int bandRows)
      : bands(std::move(bands)), width(width), height(height), bandRows(bandRows) {}
  // A blank mask.
  Texture(int width, int height) : width(width), height(height), mask(static_cast<size_t>(width) * height) {}

  void MarkChanged(int fromRow, int toRow) {
    changedFrom = changedFrom == changedTo ? fromRow : std::min(changedFrom, fromRow);
    changedTo = std::max(changedTo, toRow);
  }

  // What its upload takes, with the smaller levels: an estimate, as the driver has the last word.
  int64_t UploadedBytes() const { return upload ? int64_t{width} * height * 4 * 4 / 3 : 0; }

  int BandTop(size_t band) const { return static_cast<int>(band) * bandRows; }
  int BandRows(size_t band) const { return std::min(bandRows, height - BandTop(band)); }

  // Tells this texture from any made before it, at the same address or not.
  const uint64_t serial = NextSerial();
  const std::vector<std::string> bands;  // files, top first; every band but the last has bandRows rows
  const int width;
  const int height;
  const int bandRows = 0;

  std::vector<uint8_t> mask;  // white's coverage, top row first
  // The rows of the mask that changed since the last upload.
  int changedFrom = 0;
  int changedTo = 0;

  // Blocks of kBlock texels a side that are wholly opaque, or wholly clear (every channel nought), by rows
  // from the top; unknown until the page is decoded. `Opaque` and `Clear` then tell whether all blocks from
  // (x0, y0) up to (x1, y1), exclusive, are; `Clear` only of blocks that the page has.
  static constexpr int kBlock = 8;
  static constexpr uint8_t kOpaque = 1, kClear = 2;
  void SetBlocks(std::span<const uint8_t> kinds);
  bool Opaque(int x0, int y0, int x1, int y1) const;
  bool Clear(int x0, int y0, int x1, int y1) const;
  // Blocks from (x0, y0) up to (x1, y1), exclusive.
  struct Blocks {
    int x0, y0, x1, y1;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const Blocks&) const = default;
  };
  // The largest run of opaque blocks within those, upright; empty where there is none.
  Blocks LargestOpaque(const Blocks& within) const;
  // The largest, and beside each of its sides the largest in what is left, reaching into it where that stays
  // opaque: a disc or a rounded panel is mostly covered so. Some may be empty.
  std::array<Blocks, 5> OpaqueParts(const Blocks& within) const;
  int BlocksAcross() const { return width / kBlock; }
  int BlocksDown() const { return (height + kBlock - 1) / kBlock; }

  // Pages whose sizes allow it are drawn from smaller copies too, each half the last, down to this level:
  // smaller ones would bleed across the gaps between the sprites of a page.
  static constexpr int kLastLevel = 3;
  // The level to read for a batch whose least shrunk quad spans that many texels a pixel.
  static int LevelFor(float texelsPerPixel);

  int64_t lastDrawnFrame = 0;
  std::unique_ptr<Upload> upload;

 private:
  // Summed-area tables of each kind of block, with a row and a column of zeros first.
  std::vector<int32_t> opaqueSums_;
  std::vector<int32_t> clearSums_;
  bool All(const std::vector<int32_t>& sums, int x0, int y0, int x1, int y1) const;
  // The last answers of LargestOpaque, as a picture is drawn from the same part of its page frame after
  // frame.
  mutable std::vector<std::pair<Blocks, Blocks>> largest_;
  mutable std::vector<int> heights_;
  mutable std::vector<std::pair<int, int>> rising_;

  static uint64_t NextSerial() {
    static std::atomic<uint64_t> made = 0;
    return ++made;
  }
};

}  // namespace orv
