#pragma once

#include <vector>

#include "engine/2d/Node.h"
#include "engine/armature/Armature.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

// The words that pop up over a fight ("CRIT!", "DODGE") and each lane's result word ("WIN",
// "LOSE"), kept clear of each other so that neighbouring units' words stay readable. A result
// word stays where it is; a hit word that would cover a live word moves up by its own height
// until it is clear, older words first, and never moves back down. Drawing only: nothing of the
// fight reads these words.
class HitLabels {
public:
    // A hit word just added to a lane: placed clear of the live words at once.
    void add(engine::Node* label);
    // A lane's result word, a fixed place while its movement plays.
    void addResultWord(engine::Armature* word);
    // Once a step, after the words' moves: the words rise at different paces (a younger one
    // still rises under an older one that has stopped), so they are placed again.
    void keepClear();

    // The boxes of the live words on the screen, result words first, then hit words from the
    // oldest.
    std::vector<engine::Rect> liveBoxes() const;
    // Interiors meet; boxes that only touch are clear.
    static bool overlap(const engine::Rect& a, const engine::Rect& b);

private:
    void dropGone();
    static engine::Rect inWorld(const engine::Node* parent, const engine::Rect& box);
    static engine::Rect worldBox(const engine::Node* label);
    static void liftClear(engine::Node* label, std::vector<engine::Rect>& taken);
    std::vector<engine::Rect> resultBoxes() const;

    std::vector<engine::RefPtr<engine::Node>> m_labels;
    std::vector<engine::RefPtr<engine::Armature>> m_resultWords;
};
