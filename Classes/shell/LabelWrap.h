#pragma once

#include <string>

namespace engine::ui {
class TextBMFont;
}

// A label's text wrapped to the room it has where it is drawn. The wrap measures in the font's own
// units (scale 1) while labels are drawn smaller, so the room on screen is divided by the label's
// scale: a room measured at scale 1 would fill only the scale's share of the plate.
class LabelWrap {
public:
    // `room` is in the units of the label's parent; minRoom in the font's own units, as the wrap takes it.
    static void setWrapped(engine::ui::TextBMFont& label, const char* text, float room, int minRoom);
    // The same wrap, returned instead of shown: for a label that shows several texts, each wrapped.
    static std::string wrapped(const engine::ui::TextBMFont& label, const char* text, float room, int minRoom);
    // The room of a label set at a margin from the left edge of its box, with the same margin on the right.
    static float roomInParent(const engine::ui::TextBMFont& label);
};
