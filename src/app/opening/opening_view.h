#pragma once

namespace orv {

class Node;
class StartScene;

// Builds the look of the splash and title screens on `screen`, and hands the controller its parts.
void BuildOpeningView(Node& screen, StartScene& controller);

}  // namespace orv
