/*
 * Keeps words apart by collecting the boxes already taken and lifting each label until it meets
 * none of them. A new label is placed once in add, and keepClear places all of them again,
 * starting from the result words. Boxes are compared in world coordinates because labels can hang
 * under different parents.
 */
#include "Classes/battle/HitLabels.h"

#include <algorithm>
#include <cmath>

#include "engine/armature/ArmatureAnimation.h"

void HitLabels::add(engine::Node* label)
{
    // Collected before the label joins the list, or it would be found to overlap itself.
    std::vector<engine::Rect> taken = liveBoxes();
    liftClear(label, taken);
    m_labels.emplace_back(label);
}

void HitLabels::addResultWord(engine::Armature* word)
{
    m_resultWords.emplace_back(word);
}

void HitLabels::keepClear()
{
    // Must come first: a label without a parent has no place on the screen and would still push
    // others up.
    dropGone();
    std::vector<engine::Rect> taken = resultBoxes();
    for (const auto& label : m_labels) {
        liftClear(label.get(), taken);
    }
}

std::vector<engine::Rect> HitLabels::liveBoxes() const
{
    std::vector<engine::Rect> boxes = resultBoxes();
    for (const auto& label : m_labels) {
        if (label->getParent()) {
            boxes.push_back(worldBox(label.get()));
        }
    }
    return boxes;
}

bool HitLabels::overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

void HitLabels::dropGone()
{
    // A hit word removes itself once faded.
    std::erase_if(m_labels, [](const auto& label) { return label->getParent() == nullptr; });
}

engine::Rect HitLabels::inWorld(const engine::Node* parent, const engine::Rect& box)
{
    if (!parent) {
        return box;
    }
    const engine::Vec2 low = parent->convertToWorldSpace(engine::Vec2(box.getMinX(), box.getMinY()));
    const engine::Vec2 high = parent->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
    // A mirrored parent can swap the corners, so the smaller coordinate and the absolute size are
    // taken.
    return engine::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                        std::abs(high.y - low.y));
}

engine::Rect HitLabels::worldBox(const engine::Node* label)
{
    return inWorld(label->getParent(), label->getBoundingBox());
}

void HitLabels::liftClear(engine::Node* label, std::vector<engine::Rect>& taken)
{
    engine::Rect box = worldBox(label);
    const float height = box.size.height;
    // Also guarantees that the loop below ends, since a lift of zero would never clear a box.
    if (height <= 0.0f) {
        return;  // nothing shown, nothing to keep clear of
    }
    const auto covers = [&box](const engine::Rect& other) { return overlap(box, other); };
    float lift = 0.0f;
    // Every lift is tested against all boxes again. A label 20 high at y 110, with boxes at 100 to
    // 120 and 120 to 140, moves to 130 and then to 150.
    while (std::any_of(taken.begin(), taken.end(), covers)) {
        lift += height;
        box.origin.y += height;
    }
    if (lift > 0.0f) {
        // The word's rise is a relative move, which keeps a change made beside it.
        label->setPositionY(label->getPositionY() + lift);
    }
    // Later labels in the same pass must clear this one at its final place.
    taken.push_back(box);
}

std::vector<engine::Rect> HitLabels::resultBoxes() const
{
    std::vector<engine::Rect> boxes;
    for (const auto& word : m_resultWords) {
        if (word->isVisible() && word->getAnimation()->isPlaying()) {
            boxes.push_back(inWorld(word->getParent(), word->getBoundingBox()));
        }
    }
    return boxes;
}
