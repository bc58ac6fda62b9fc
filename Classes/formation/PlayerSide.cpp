/*
 * Draws the player's slots and lane sums from the board and plays the landing effects; it reads
 * the board and does not change it. The constructor sorts the group's buttons by slot, locks the
 * barred ones and makes the shared puff. After a change to the board, drawSlot or drawAllSlots
 * brings the pictures up to date, the lane sums being renewed by drawAllSlots or a separate
 * sumLanes. The selected frame follows the detail's shown button, so a new selection must be set
 * there before its slot is drawn.
 */
#include "Classes/formation/PlayerSide.h"

#include <string>

#include "Classes/formation/BoardPieces.h"
#include "Classes/formation/FormationBoard.h"
#include "Classes/formation/HeroDetail.h"
#include "Classes/heroes/HeroFrame.h"
#include "Classes/shell/QualityMark.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"

using engine::ui::Button;
using engine::ui::TextureResType;

PlayerSide::PlayerSide(engine::ui::Widget* root, engine::ui::Widget* group, const FormationBoard& board,
                       const HeroDetail& detail, const Touch& onSlot)
    : m_board(board), m_detail(detail), m_pGroup(group)
{
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        m_laneLabels[lane] = engine::ui::Helper::seekWidgetByPath<engine::ui::TextAtlas>(
            root, "panel_slate/heroLine" + std::to_string(lane + 1) + "/value");
    }
    // Indexed by slot, whatever the order of the file.
    m_slots.assign(formation::kSlots, nullptr);
    for (engine::Node* child : m_pGroup->getChildren()) {
        auto* slot = dynamic_cast<Button*>(child);
        // The group may have other children; those that are no button, or whose tag lies outside
        // the hero range, are left alone.
        if (!slot || slotOfTag(slot->getTag()) == -1) {
            continue;
        }
        // The button carries the board's record for its slot, which HeroDetail::show reads. The
        // link is made only here, so it holds as long as the board keeps the same record objects
        // in its slots.
        slot->setUserObject(m_board.slot(slotOfTag(slot->getTag())));
        BoardPieces::addSlotPictures(slot, false);
        slot->addTouchEventListener(onSlot);
        m_slots[static_cast<std::size_t>(slotOfTag(slot->getTag()))] = slot;
    }
    for (int s = 0; s < formation::kSlots; ++s) {
        if (m_board.isLocked(s) && slotButton(s)) {
            slotButton(s)->loadTextureNormal(BoardPieces::kLockedFrame, TextureResType::PLIST);
            // With touch off, a locked slot neither starts a drag nor counts as a target in
            // DragGhost::slotTagUnder.
            slotButton(s)->setTouchEnabled(false);
        }
    }
    createPuff();
}

int PlayerSide::slotOf(const engine::ui::Widget* widget) const
{
    for (int s = 0; s < formation::kSlots; ++s) {
        if (slotButton(s) == widget) {
            return s;
        }
    }
    return -1;
}

int PlayerSide::slotOfTag(int tag)
{
    // The range is half open: the first tag is slot 0, the first tag plus 19 is slot 19, and the
    // next one gives -1.
    return tag >= kFirstHeroTag && tag < kFirstHeroTag + formation::kSlots ? tag - kFirstHeroTag : -1;
}

bool PlayerSide::covers(const engine::Vec2& at) const
{
    // The test is on the group itself, not on its slots, so a point between two slots can count as
    // covered.
    return m_pGroup->hitTest(at);
}

void PlayerSide::drawHero(Button* button, const HeroInfo* hero)
{
    // An empty record only hides the pictures. Their old texture and number stay loaded and are
    // replaced before they are shown again.
    const bool filled = hero->isInit();
    auto* portrait = static_cast<engine::ui::ImageView*>(button->getChildByTag(BoardPieces::kPortraitTag));
    auto* value = static_cast<engine::ui::TextAtlas*>(button->getChildByTag(BoardPieces::kValueTag));
    if (filled) {
        portrait->loadTexture(GameConst::shareConst()->getStringByHeroId(hero->getHeroID(), hero->getQuality()),
                              TextureResType::PLIST);
        value->setString(std::to_string(hero->getBattleValue()));
    }
    portrait->setVisible(filled);
    value->setVisible(filled);
    button->getChildByTag(BoardPieces::kPlateTag)->setVisible(filled);
    const bool selected = button == m_detail.shown();
    const std::string frame = filled ? HeroFrame::pictureOf(hero->getQuality(), selected) : HeroFrame::kEmpty;
    button->loadTextureNormal(frame, TextureResType::PLIST);
    QualityMark::show(button, filled ? hero->getQuality() : -1);
}

void PlayerSide::drawSlot(int slot)
{
    Button* button = slotButton(slot);
    // A locked slot keeps the locked frame from the constructor; drawing it would put the empty
    // frame over it.
    if (!button || m_board.isLocked(slot)) {
        return;
    }
    // A drop-in still running would draw what the slot held a moment ago.
    button->stopAllActions();
    // A drop-in stopped halfway may have left the button enlarged, at up to 1.2.
    button->setScale(1.0f);
    drawHero(button, m_board.slot(slot));
}

void PlayerSide::drawAllSlots()
{
    for (int s = 0; s < formation::kSlots; ++s) {
        drawSlot(s);
    }
    sumLanes();
}

void PlayerSide::sumLanes()
{
    for (int lane = 0; lane < formation::kLanes; ++lane) {
        if (m_laneLabels[lane]) {
            m_laneLabels[lane]->setString(std::to_string(m_board.laneSum(lane)));
        }
    }
}

// Every filled slot blanks, then drops in with a puff. The redraw takes what the slot holds when
// it happens, and any change to a slot stops its drop-in (drawSlot).
void PlayerSide::dropIn()
{
    for (int s = 0; s < formation::kSlots; ++s) {
        Button* button = slotButton(s);
        if (!button || !m_board.slot(s)->isInit()) {
            continue;
        }
        // A new record has no hero in it, so the slot looks empty while the board still holds its
        // hero.
        drawHero(button, HeroInfo::create());
        auto* smoke = static_cast<engine::Sprite*>(button->getChildByTag(BoardPieces::kSmokeTag));
        // After 0.2 seconds the hero is drawn, and the button jumps up by 100 and to 1.2 in next
        // to no time. It then falls by 100 and shrinks to 1.0 in 0.1 seconds, and the puff starts
        // at about 0.3. The two moves cancel out, so a change to one needs the same change to the
        // other.
        button->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f),
            engine::CallFunc::create([this, button, s] { drawHero(button, m_board.slot(s)); }),
            engine::Spawn::create(engine::MoveBy::create(0.0001f, engine::Vec2(0, 100)),
                                  engine::ScaleBy::create(0.00001f, 1.2f)),
            engine::Spawn::create(engine::EaseSineIn::create(engine::MoveBy::create(0.1f, engine::Vec2(0, -100))),
                                  engine::ScaleTo::create(0.1f, 1.0f)),
            engine::CallFunc::create([smoke] { BoardPieces::puff(smoke); })));
    }
}

void PlayerSide::createPuff()
{
    m_pPuff = engine::Sprite::createWithSpriteFrameName("ss01.png");
    if (m_pPuff) {
        m_pPuff->setVisible(false);
        m_pPuff->setOpacity(80);
        // A z order of 10 draws the puff over slots of a lower order. It belongs to the group and
        // not to a slot, so stopping a slot's actions does not end it.
        m_pGroup->addChild(m_pPuff, 10);
    }
}

// One puff for the side, moved to where a hero lands.
void PlayerSide::puffAt(int slot)
{
    if (!m_pPuff) {
        return;
    }
    // The slot must have a button, as its position is read unchecked. That position is in the
    // group's space, which is also the puff's.
    const engine::Vec2 point = m_pGroup->convertToWorldSpace(slotButton(slot)->getPosition());
    m_pPuff->setPosition(m_pGroup->convertToNodeSpace(point));
    BoardPieces::puff(m_pPuff);
}
