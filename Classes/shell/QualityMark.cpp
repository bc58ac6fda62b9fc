/*
 * Reuses one child per frame, found again by its tag, so a frame that comes to show another hero
 * has its mark retextured, renamed and moved instead of gaining a second one.
 */
#include "Classes/shell/QualityMark.h"

#include "engine/ui/ImageView.h"

namespace {

constexpr float kInset = 16.0f;  // from the frame's top and right edges to the mark's centre

bool isQuality(int quality)
{
    return quality >= QualityMark::kLowest && quality <= QualityMark::kHighest;
}

} // namespace

std::string QualityMark::frameOf(int quality)
{
    return isQuality(quality) ? "heroBound/rank_" + std::to_string(quality) + ".png" : std::string();
}

void QualityMark::show(engine::ui::Widget* frame, int quality)
{
    // Null too when the child under this tag is no ImageView.
    auto* mark = dynamic_cast<engine::ui::ImageView*>(frame->getChildByTag(kTag));
    if (!isQuality(quality)) {
        if (mark) mark->setVisible(false);
        return;
    }
    if (!mark) {
        mark = engine::ui::ImageView::create();
        frame->addChild(mark, 2, kTag);
    }
    mark->loadTexture(frameOf(quality), engine::ui::TextureResType::PLIST);
    mark->setName("rank_" + std::to_string(quality));
    // Measured on each call, so a resized frame keeps its mark in the corner: 100 x 100 puts the
    // centre at (84, 84).
    const engine::Size size = frame->getContentSize();
    mark->setPosition(engine::Vec2(size.width - kInset, size.height - kInset));
    mark->setVisible(true);
}
