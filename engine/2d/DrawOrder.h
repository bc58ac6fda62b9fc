#pragma once

namespace engine {

class Node;

// Whether `a` is drawn after (so above) `b` in their common tree: children with z < 0 before
// their parent, the parent, then the children with z >= 0, siblings in their sorted order. False
// when they are the same node or lie in different trees.
bool isDrawnAfter(const Node& a, const Node& b);

// Whether `node` is `ancestor` or lies under it.
bool isInSubtree(const Node& node, const Node& ancestor);

} // namespace engine
