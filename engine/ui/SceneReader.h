#pragma once

#include <string>

#include "engine/formats/LayoutData.h"

namespace engine {
class Node;
}

namespace engine::ui {

class UiLayer;

// Builds the node tree of a layout file (docs/formats/layout.md). The node tagged 10000 is a
// ComponentNode carrying the component "GUIComponent", whose UiLayer holds the widget tree:
//   Node* root = SceneReader::createNodeWithSceneFile("publish/MenuScene.json");
//   UiLayer* ui = SceneReader::getUiLayer(root);   // or, step by step:
//   ComponentNode::componentOf(root->getChildByTag(10000), "GUIComponent")->getLayer();
class SceneReader {
public:
    // Null when the file is missing or damaged (the layout reader has logged which and why).
    // Every sprite sheet the file names is added to the sprite-frame cache before any widget is made.
    static Node* createNodeWithSceneFile(const std::string& path);
    // The same from data already read; `sourceName` names the file in later log lines.
    static Node* createNode(const LayoutData& data, const std::string& sourceName);
    // The UI layer of a tree made here: the "GUIComponent" of the node tagged 10000 below `root`
    // (or `root` itself). Null with a log line when there is none.
    static UiLayer* getUiLayer(Node* root);
};

} // namespace engine::ui
