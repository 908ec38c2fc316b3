#pragma once

// What a window or pop-out stands in: a frame over the dimmed park, or a page that fills the screen.

#include <string>
#include <string_view>

#include "engine/widgets/button.h"
#include "ui/framework/theme/text.h"
#include "ui/framework/theme/tone.h"

namespace orv::theme {

inline constexpr float kFrameWidth = 960;
inline constexpr float kFramePadding = 68;  // at the sides: 824 are left inside
inline constexpr float kPageHeader = 170;

enum class Shade { Dim, Deep, Clear };

// Covers the screen behind a window and stops every press. It fades in, and does not grow with the window.
Node& Veil(Node& root, Shade shade = Shade::Dim);
// The same, opaque: a wash of colour with a drifting pattern. Stone is a night blue.
Node& Backdrop(Node& root, Tone tone);

struct FrameOptions {
  std::string_view title;  // no ribbon when this is empty and `titleText` is not asked for
  Tone tone = Tone::Coral;
  Vec2 size{kFrameWidth, 0};  // a height of 0 follows the content; 1560 is the most that fits
  // Each of these is made only when there is somewhere to put it.
  orv::Button** close = nullptr;
  orv::Button** help = nullptr;
  Text** titleText = nullptr;
  std::string_view crest;  // a picture that looks over the ribbon: "UI/guide_peek", an icon...
  Shade shade = Shade::Dim;
  bool veiled = true;  // false for a frame inside a window that has its veil already
  bool stacks = true;  // lays its children out in a centred column; false leaves them to their anchors
};

// The wooden frame, centred. Content goes straight under the node returned.
Node& Frame(Node& root, std::string name, const FrameOptions& options);

struct PageOptions {
  std::string_view title;
  Tone tone = Tone::Lilac;  // of the backdrop
  Tone ribbon = Tone::Coral;
  orv::Button** close = nullptr;  // "BackBtn", with the child "MarkIcon", at the top left
  orv::Button** help = nullptr;
  Text** titleText = nullptr;
};

// A backdrop with a header, clear of the notch. Returns the room below the header, 1080 wide on every screen.
Node& Page(Node& root, const PageOptions& options);

// For frames with a picture of their own: the same two buttons, on its upper corners.
orv::Button& CloseCorner(Node& frame);
orv::Button& HelpCorner(Node& frame);

// For pages with a scene of their own. The two buttons go straight under the root, below the notch.
orv::Button& BackButton(Node& root);
orv::Button& HelpButton(Node& root);
// What the notch and the screen's lower edge hide, in design pixels.
float TopInset();
float BottomInset();

}  // namespace orv::theme
