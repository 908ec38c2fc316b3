#pragma once

// The parts that windows keep pointers to, declared so that a window's header needs none of theirs.

namespace orv {

class AmountLabel;
class Animator;
class Button;
class CountdownLabel;
class DiyFigure;
class Group;
class Image;
class Node;
class Particles;
class ProgressBar;
class RedDotCtrl;
class RedDotsHandler;
class RowFlash;
class ScrollView;
class SlidingControl;
class StarRow;
class TabsPack_TuneFrame;
class Text;
class TextButton;
struct Sprite;

}  // namespace orv
