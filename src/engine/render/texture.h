#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orv {

// A page of pixels: a baked file with premultiplied alpha, or a mask that is filled while the game runs. The
// renderer uploads it when it is first drawn, so it costs nothing without a screen.
class Texture {
 public:
  // What the renderer keeps of a texture.
  struct Upload {
    virtual ~Upload() = default;
  };

  Texture(std::string file, int width, int height) : file(std::move(file)), width(width), height(height) {}
  // A blank mask.
  Texture(int width, int height) : width(width), height(height), mask(static_cast<size_t>(width) * height) {}

  void MarkChanged(int fromRow, int toRow) {
    changedFrom = changedFrom == changedTo ? fromRow : std::min(changedFrom, fromRow);
    changedTo = std::max(changedTo, toRow);
  }

  // What its upload takes, with the smaller levels: an estimate, as the driver has the last word.
  int64_t UploadedBytes() const { return upload ? int64_t{width} * height * 4 * 4 / 3 : 0; }

  const std::string file;
  const int width;
  const int height;

  std::vector<uint8_t> mask;  // white's coverage, top row first
  // The rows of the mask that changed since the last upload.
  int changedFrom = 0;
  int changedTo = 0;

  int64_t lastDrawnFrame = 0;
  std::unique_ptr<Upload> upload;
};

}  // namespace orv
