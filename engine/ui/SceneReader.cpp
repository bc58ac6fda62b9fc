/*
 * Turns layout data into a node tree in which an entry with gui data becomes a ComponentNode
 * around a UiLayer, and other entries become plain nodes. Reading from a file ends in createNode,
 * which adds the sprite sheets and then builds the tree recursively from the root. getUiLayer goes
 * the opposite way: it finds the UI node in a finished tree by its tag and takes the layer out of
 * its component.
 */
#include "engine/ui/SceneReader.h"

#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/formats/LayoutReader.h"
#include "engine/ui/ComponentNode.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetReader.h"

namespace engine::ui {

namespace {

Node* createSceneNode(const LayoutNode& data, const std::string& sourceName)
{
    Node* node = nullptr;
    if (data.gui) {
        UiLayer* layer = UiLayer::create();
        // Helper::sourceFileOf reads this name back when it logs about a widget in the layer.
        layer->setSourceFile(sourceName);
        layer->addWidget(WidgetReader::createWidget(*data.gui));
        ComponentNode* holder = ComponentNode::create();
        // The new layer has no parent yet, so addComponent also makes it a child of the holder.
        holder->addComponent(UiComponent::create(UiComponent::kGuiComponentName, layer));
        node = holder;
    } else {
        node = Node::create();
    }
    node->setName(data.name);
    node->setTag(data.tag);
    node->setPosition(data.position);
    node->setScaleX(data.scale.x);
    node->setScaleY(data.scale.y);
    node->setRotation(data.rotation);
    node->setVisible(data.visible);
    for (const LayoutNode& child : data.children) {
        // The child arrives with its own subtree complete, and its z order comes from its own
        // entry.
        node->addChild(createSceneNode(child, sourceName), child.zOrder);
    }
    return node;
}

Node* findUiNode(Node* node)
{
    // Only the tag is compared here; whether the node really carries components is left to
    // componentOf.
    if (node->getTag() == kLayoutUiNodeTag) return node;
    for (Node* child : node->getChildren()) {
        if (Node* found = findUiNode(child)) return found;
    }
    return nullptr;
}

} // namespace

Node* SceneReader::createNodeWithSceneFile(const std::string& path)
{
    const LayoutData data = LayoutReader::readFile(path);
    // Returning here keeps createNode from logging a second line about the same file.
    if (data.empty()) return nullptr;
    return createNode(data, path);
}

Node* SceneReader::createNode(const LayoutData& data, const std::string& sourceName)
{
    if (data.empty()) {
        log("ui: layout '%s' has no widget tree; no scene made", sourceName.c_str());
        return nullptr;
    }
    for (const std::string& sheet : data.sheets) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
    return createSceneNode(data.root, sourceName);
}

UiLayer* SceneReader::getUiLayer(Node* root)
{
    Node* uiNode = root ? findUiNode(root) : nullptr;
    if (uiNode == nullptr) {
        log("ui: no node tagged %d below '%s'", kLayoutUiNodeTag, root ? root->getName().c_str() : "(none)");
        return nullptr;
    }
    UiComponent* component = ComponentNode::componentOf(uiNode, UiComponent::kGuiComponentName);
    return component ? component->getLayer() : nullptr;
}

} // namespace engine::ui
