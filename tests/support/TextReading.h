#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {
class Node;
class OffscreenRenderer;
class Scene;
}

// What a player meets in the game's texts, checked as the screen shows them: each text inside its
// box, its line breaks readable, and every text standing out from what is drawn behind it.

// A node's content rectangle in the scene's (design) coordinates.
engine::Rect worldRect(const engine::Node& node);
std::string describe(const engine::Rect& rect);

// The line breaks of a wrapped text, one fault a line: a line that begins with a punctuation mark,
// or a word split with fewer than three letters on one side of its hyphen.
std::vector<std::string> lineBreakFaults(const std::string& text);

// The labels a check looks at: those the player sees now, or every one a layout holds, shown or not.
enum class TextsToCheck { kShown, kAll };

// Every label (bitmap-font or digits) under `root` inside the box it stands in (the nearest drawn
// parent that covers its centre, and so on up to the screen), its line breaks without fault, and
// clear of the labels and pictures beside it. `what` names the screen in the messages.
void expectTextsFit(const engine::Node& root, const std::string& what, TextsToCheck which = TextsToCheck::kShown);

// The contrast of a text against what is behind it, as the relative luminances of the two colours
// give it: 1 for the same, 21 for black on white.
double contrastRatio(const engine::Color4B& a, const engine::Color4B& b);

// Every label shown under `root`, measured on the frame: `scene` is drawn without the label and
// with it; the pixels it changes that come nearest its own colour are its letters, the frame
// without it is what lies behind. Each needs a contrast of at least 4.5 : 1 (median letters
// against median background).
void expectTextsReadable(engine::OffscreenRenderer& renderer, engine::Scene& scene, engine::Node& root,
                         const std::string& what);
