#pragma once

namespace orv {

class Node;
class WorldManager;

// Builds the park under the main scene's root from the layout files, with its camera, and
// connects it to the game manager, which sets it up when the scene starts. A fault in the layout
// is thrown as a runtime error that names the file and the place.
WorldManager& BuildPark(Node& root);

}  // namespace orv
