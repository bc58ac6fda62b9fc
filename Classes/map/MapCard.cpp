/*
 * Keeps one message card on the scene and shows it anew for each message. show() sets the kind,
 * restarts the card from transparent and calls its step after the rest; fadeOut() then closes the
 * card and calls its own step at the end. Neither tests the pointer, so isMade() must hold before
 * either is called.
 */
#include "Classes/map/MapCard.h"

#include <utility>

#include "Classes/shell/InterFace.h"
#include "Classes/state/GameConst.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"

MapCard::MapCard(engine::Node* scene)
{
    m_pCard = CardMessage::create("UI/dialog/bound0.png", "UI/dialog/bound1.png", 0.5f);
    if (!m_pCard) {
        return;
    }
    m_pCard->setPosition(GameConst::shareConst()->m_nDesignWidth / 2.0f, 100.0f);
    scene->addChild(m_pCard, 10);
    m_pCard->setCascadeOpacityEnabled(true);
    m_pCard->setVisible(false);
}

void MapCard::show(MSG_TYPE kind, Step fading)
{
    m_pCard->initType(kind);
    // A sequence left from the previous message would go on changing the opacity and still call
    // its old step.
    m_pCard->stopAllActions();
    m_pCard->setVisible(true);
    m_pCard->setOpacity(0);
    m_pCard->openCard();
    // `fading` runs 0.3 + 1.5 = 1.8 s after the card is shown.
    m_pCard->runAction(engine::Sequence::create(engine::FadeIn::create(0.3f), engine::DelayTime::create(1.5f),
                                                engine::CallFunc::create(std::move(fading))));
    if (kind == MSG_NO_COIN) {
        InterFace::shareInterFace()->setTrackEvent("msg", "coin_noenough");
    } else if (kind == MSG_NO_DIAMOND) {
        InterFace::shareInterFace()->setTrackEvent("msg", "diamond_noenough");
    }
}

void MapCard::fadeOut(Step gone)
{
    m_pCard->closeCard();
    m_pCard->runAction(engine::Sequence::create(engine::FadeOut::create(0.6f), engine::CallFunc::create(std::move(gone))));
}
