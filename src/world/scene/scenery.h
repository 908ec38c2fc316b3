#pragma once

// The parts of the park that only stand there.

namespace orv {

class LayoutEntry;
class Node;

void BuildGround(Node& park, const LayoutEntry& ground);
// `life` says which of the props stir.
void BuildScenery(Node& park, const LayoutEntry& scenery, const LayoutEntry& life);
// Chimney smoke, spray, petals and the like. Each hangs from an object, and shows while that does.
void BuildEmitters(Node& park, const LayoutEntry& life);

}  // namespace orv
