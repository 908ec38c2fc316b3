#pragma once

namespace orv {

class DrawList;
class Node;
struct DrawContext;

// Queues the whole screen: the world and its light, the canvases, and the world's lifted layer among them.
void DrawScene(DrawList& list);

// Queues a node and all below it, back to front.
void DrawInTreeOrder(const Node& node, const DrawContext& parent);

}  // namespace orv
