#pragma once

namespace orv {

class Node;

// Whether the bot plays; the command line sets it before the main scene is built.
struct DeveloperToolsOptions {
  bool isSimulate = false;
};

// The cheat panel and the bot, for a main scene whose profile allows them.
void AddDeveloperTools(Node& root);

}  // namespace orv
