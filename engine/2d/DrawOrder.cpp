/*
 * Decides draw order from the two nodes' paths down from the root: the first place where the paths
 * part settles it.
 */
#include "engine/2d/DrawOrder.h"

#include <algorithm>
#include <vector>

#include "engine/2d/Node.h"

namespace engine {

namespace {

// The node and its ancestors, root first.
std::vector<const Node*> chainFromRoot(const Node& node)
{
    std::vector<const Node*> chain;
    for (const Node* up = &node; up != nullptr; up = up->getParent()) chain.push_back(up);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

std::size_t drawIndexAmongSiblings(const Node& child)
{
    const std::vector<Node*>& siblings = child.getParent()->getOwnChildren();
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), &child) - siblings.begin());
}

} // namespace

bool isDrawnAfter(const Node& a, const Node& b)
{
    const std::vector<const Node*> chainA = chainFromRoot(a);
    const std::vector<const Node*> chainB = chainFromRoot(b);
    // A shared root makes `split` at least 1, so when neither path ends there, the two nodes at
    // the split are siblings with a parent to look them up in.
    if (&a == &b || chainA.front() != chainB.front()) return false;
    std::size_t split = 0;
    while (split < chainA.size() && split < chainB.size() && chainA[split] == chainB[split]) ++split;
    // Only the z of the branch directly under `a` counts: with that at -1, `b` is drawn before `a`
    // even if its own z is 5.
    if (split == chainA.size()) return chainB[split]->getLocalZOrder() < 0;  // `a` holds `b`
    if (split == chainB.size()) return chainA[split]->getLocalZOrder() >= 0;  // `b` holds `a`
    return drawIndexAmongSiblings(*chainA[split]) > drawIndexAmongSiblings(*chainB[split]);
}

bool isInSubtree(const Node& node, const Node& ancestor)
{
    for (const Node* up = &node; up != nullptr; up = up->getParent()) {
        if (up == &ancestor) return true;
    }
    return false;
}

} // namespace engine
