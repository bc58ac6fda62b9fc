#pragma once

#include <cstdlib>
#include <string>

#include "Classes/shell/QualityMark.h"
#include "engine/ui/ImageView.h"

// The rank mark a frame shows, as its quality 1 to 5; 0 when it shows none (no mark, a hidden one
// or one without its picture).
inline int shownRank(const engine::Node* frame)
{
    const auto* mark = frame ? dynamic_cast<const engine::ui::ImageView*>(frame->getChildByTag(QualityMark::kTag)) : nullptr;
    if (!mark || !mark->isVisible() || !mark->hasPicture()) return 0;
    return std::atoi(mark->getName().c_str() + std::string("rank_").size());
}
