#pragma once

#include <string>

#include "engine/2d/Sprite.h"
#include "engine/base/Types.h"

namespace engine {
class LabelBMFont;
}

// The kinds of message the card shows.
enum MSG_TYPE {
    MSG_NO_COIN = 0,
    MSG_NO_DIAMOND = 1,
    MSG_LEVEL_UP = 2,
    MSG_GET_HERO = 3,
    MSG_TAX = 4,
    MSG_NO_FORMATION = 5,
    MSG_REWARD = 6,
    MSG_SAVE_FAILED = 7,  // progress could not be written: the game goes on without keeping it
};

// The two-faced card the map and the formation board flip over to tell the player something.
// The back face shows while the card rests; opening turns the back edge-on, then the front from
// edge-on to face-on, each half taking half of the flip time. The owning scene decides when the
// card shows and fades; the card only sets its kind and flips.
class CardMessage : public engine::Sprite {
public:
    static constexpr int kFrontTag = 1;
    static constexpr int kBackTag = 2;

    static CardMessage* create(const std::string& frontPicture, const std::string& backPicture, float flipTime);

    // Text, text position and badge of the kind; a value outside the kinds changes nothing.
    void initType(int kind);
    void openCard();
    void closeCard();

    engine::Sprite* getFront() const { return m_pFront; }
    engine::Sprite* getBack() const { return m_pBack; }
    engine::Sprite* getFrame() const { return m_pFrame; }
    engine::Sprite* getBadge() const { return m_pBadge; }
    engine::LabelBMFont* getText() const { return m_pText; }

protected:
    CardMessage() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init(const std::string& frontPicture, const std::string& backPicture, float flipTime);

private:
    // One face turns edge-on and hides; the other waits, shows and turns face-on.
    void flip(engine::Sprite* from, engine::Sprite* to);
    void putBadge(const std::string& frameName, float scale);
    // The kind's place for the text, raised where its lines would run past the face's bottom edge.
    engine::Vec2 textPlaceInsideTheFace(const engine::Vec2& place) const;

    float m_fFlipTime = 0.5f;
    engine::Sprite* m_pFront = nullptr;
    engine::Sprite* m_pBack = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelBMFont* m_pText = nullptr;
};
