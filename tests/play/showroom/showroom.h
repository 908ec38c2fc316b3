#pragma once

namespace orv {

class Node;

// A small scene with one of everything that the engine draws. Tapping the house opens a window.
void BuildShowroom(Node& root);

}  // namespace orv
