#pragma once

namespace orv {

class Node;

// Puts the main scene together. The tables and the game state are ready by then; GameManager starts the
// pieces afterwards, in the order of its MainSceneStart.
void BuildMainScene(Node& root);

}  // namespace orv
