/*
 * Finds nodes and widgets in a loaded layout by depth-first search, testing a parent before its
 * children; results point into the searched tree and are null when nothing matches.
 */
#include "engine/formats/LayoutData.h"

namespace engine {

namespace {

const LayoutNode* findUiNode(const LayoutNode& node)
{
    // A tagged node without a widget does not end the search; its children are still tried.
    if (node.tag == kLayoutUiNodeTag && node.gui) {
        return &node;
    }
    for (const LayoutNode& child : node.children) {
        if (const LayoutNode* found = findUiNode(child)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

const LayoutWidget* LayoutWidget::findByName(std::string_view widgetName) const
{
    if (name == widgetName) {
        return this;
    }
    for (const LayoutWidget& child : children) {
        if (const LayoutWidget* found = child.findByName(widgetName)) {
            return found;
        }
    }
    return nullptr;
}

const LayoutWidget* LayoutData::uiRoot() const
{
    const LayoutNode* node = findUiNode(root);
    return node ? &*node->gui : nullptr;
}

} // namespace engine
