#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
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

  const std::vector<std::string> bands;  // files, top first; every band but the last has bandRows rows
  const int width;
  const int height;
  const int bandRows = 0;

  std::vector<uint8_t> mask;  // white's coverage, top row first
  // The rows of the mask that changed since the last upload.
  int changedFrom = 0;
  int changedTo = 0;

  int64_t lastDrawnFrame = 0;
  std::unique_ptr<Upload> upload;
};

}  // namespace orv
