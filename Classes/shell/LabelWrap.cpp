/*
 * Converts a label's room on screen into the wrap's units and has GameConst break the text.
 */
#include "Classes/shell/LabelWrap.h"

#include <string>

#include "Classes/state/GameConst.h"
#include "engine/ui/TextBMFont.h"

void LabelWrap::setWrapped(engine::ui::TextBMFont& label, const char* text, float room, int minRoom)
{
    label.setString(wrapped(label, text, room, minRoom));
}

std::string LabelWrap::wrapped(const engine::ui::TextBMFont& label, const char* text, float room, int minRoom)
{
    const float scale = label.getScaleX() > 0.0f ? label.getScaleX() : 1.0f;
    // A room of 300 at scale 0.5 gives 600; a scale not above zero counts as 1.
    const int width = static_cast<int>(room / scale);
    return GameConst::shareConst()->getStringMultiline(text, width, minRoom);
}

float LabelWrap::roomInParent(const engine::ui::TextBMFont& label)
{
    // Box width 400 and x 20 leave 360; no parent gives 0.
    const engine::Node* box = label.getParent();
    return box ? box->getContentSize().width - 2.0f * label.getPositionX() : 0.0f;
}
