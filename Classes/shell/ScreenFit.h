#pragma once

namespace engine {
class Node;
}

// The front-end screens are drawn for 960 x 720. On a screen of another shape (the design height
// follows the screen's aspect) a screen is shrunk to fit the visible height and centred, so that
// no button falls off a wide screen; on a tall screen it is centred as it is.
class ScreenFit {
public:
    static constexpr float kLayoutWidth = 960.0f;
    static constexpr float kLayoutHeight = 720.0f;

    static float scale();
    // For a node whose origin is the screen's bottom-left corner (a layout's root).
    static void fitFromCorner(engine::Node* node);
    // For a node already placed at the centre of the screen (a background picture).
    static void fitAtCentre(engine::Node* node);
    // For a whole scene laid out for 960 x 720 (the map, the board, the battle): shrunk and centred
    // across like a front-end screen, but kept on the bottom edge, so that inside it the screen is
    // 960 wide and sceneHeight() high.
    static void fitScene(engine::Node* layer);
    static float sceneHeight();

private:
    static float sideMargin();
};
