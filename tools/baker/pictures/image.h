// Pixels with premultiplied alpha, and their ways in and out: SVG, PNG and WebP.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "baker/support.h"

namespace orv::baker {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB

  Image(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  Image Cropped(Rect rect) const;
  // What is drawn on, and one clear texel round it for filtering to fade into.
  Rect InkBounds() const;
};

// Draws on an image.
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
Canvas OpenCanvas(Image& image);

// `where` names the source in errors.
Image RenderSvg(std::string_view svg, int width, int height, const std::string& where);

// The channels are stored as they are, premultiplied.
enum class Compression { Fast, Small };
std::string EncodePng(const Image& image, Compression compression);
Image ReadPng(const fs::path& path);

// For the shipped pages, which as PNG would take twice the space. A page with any transparency is off by at
// most one level a channel; an opaque one is compressed as a photograph would be. `whole` is the picture
// that `image` is a part of, and decides which.
std::string EncodeWebp(const Image& image, const Image& whole);
Image ReadWebp(const fs::path& path);

}  // namespace orv::baker
