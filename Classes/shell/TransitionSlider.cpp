/*
 * Plays a door sequence between two scenes, moved on by the ends of slides and animations rather
 * than by one timer. onEnter builds the pieces and starts both doors closing; the end of the right
 * door's slide runs callBack, which enters setStatus. From there each finished emblem movement
 * returns through dragonCallBack and picks the next step, until TRANSLIDER_STEP4 brings the new
 * scene on top and openDoor slides the pieces apart and calls finish. The door widths measured in
 * initScenes are the distances of the slides, so it must run before closeDoor.
 */
#include "Classes/shell/TransitionSlider.h"

#include <algorithm>
#include <cstdio>

#include "Classes/shell/MusicUtils.h"
#include "Classes/state/GameConst.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseSineIn.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/AnimationData.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kDoorPictures[2] = {"Animation/door/door0.png", "Animation/door/door1.png"};
constexpr const char* kEmblemArmature = "men";
// Later pieces are drawn above earlier ones: the wings behind, the horns and eyes on top.
constexpr int kDragonDrawingOrder[4] = {2, 3, 0, 1};

// The menu has preloaded every picture of the doors; the cache loads one only when it has not.
engine::Sprite* spriteOfPicture(const std::string& path)
{
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
    return texture ? engine::Sprite::createWithTexture(texture) : nullptr;
}

engine::ActionInterval* slide(float seconds, float dx)
{
    // The move is relative: a positive dx goes right and a negative one left, from wherever the
    // node stands.
    return engine::MoveBy::create(seconds, engine::Vec2(dx, 0));
}

} // namespace

TransitionSlider* TransitionSlider::create(float duration, engine::Scene* scene)
{
    auto* transition = new TransitionSlider();
    if (transition->initWithDuration(duration, scene)) {
        // Autorelease comes only after a successful init; until then the transition is still owned
        // here, so the failure path deletes it.
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

void TransitionSlider::sceneOrder()
{
    m_isInSceneOnTop = false;  // the board stays in sight under the closing doors
}

engine::ActionInterval* TransitionSlider::action()
{
    // The doors do not follow m_duration: their slides take kCloseSeconds and kOpenSeconds.
    return engine::MoveTo::create(m_duration, engine::Vec2(0, 0));
}

engine::ActionInterval* TransitionSlider::easeActionWithAction(engine::ActionInterval* action)
{
    return engine::EaseIn::create(action, 2.0f);
}

void TransitionSlider::onEnter()
{
    engine::TransitionScene::onEnter();
    initScenes();
    closeDoor();
}

void TransitionSlider::onExit()
{
    engine::TransitionScene::onExit();
    MusicUtils::shareMusicUtil()->playMusic(MusicPaths::kStartBattle);
}

void TransitionSlider::initScenes()
{
    const GameConst* state = GameConst::shareConst();
    const float width = static_cast<float>(state->m_nDesignWidth);
    const float height = static_cast<float>(state->m_nDesignHeight);
    m_pDoor0 = spriteOfPicture(kDoorPictures[0]);
    m_pDoor1 = spriteOfPicture(kDoorPictures[1]);
    for (int piece = 0; piece < 4; ++piece) {
        char path[48];
        std::snprintf(path, sizeof path, "Animation/door/dragon%d.png", piece);
        m_pDragons[piece] = spriteOfPicture(path);
    }
    m_pMen = engine::Armature::create(kEmblemArmature);
    if (!m_pDoor0 || !m_pDoor1 || !m_pDragons[0] || !m_pDragons[1] || !m_pDragons[2] || !m_pDragons[3] || !m_pMen) {
        engine::log("TransitionSlider: the door pictures under Animation/door/ or the animation \"%s\" are missing; "
                    "the battle opens without the doors",
                    kEmblemArmature);
        finish();
        return;
    }
    addChild(m_pDoor0);
    addChild(m_pDoor1);
    for (int piece : kDragonDrawingOrder) {
        // The pieces wait hidden on the emblem's own spot, (480, 410) for a 960 x 720 design, so
        // that they can take its place in TRANSLIDER_STEP4.
        m_pDragons[piece]->setPosition(width / 2, height / 2 + 50);
        m_pDragons[piece]->setVisible(false);
        addChild(m_pDragons[piece]);
    }
    m_nDoorWidth0 = static_cast<int>(m_pDoor0->getTextureRect().size.width);
    m_nDoorWidth1 = static_cast<int>(m_pDoor1->getTextureRect().size.width);
    // Each door starts half its width outside its edge of a 960-wide picture and later moves by
    // its full width. For doors 480 wide, the left one goes from x = -240 to 240 and the right one
    // from 1200 to 720, so they meet at 480.
    m_pDoor0->setPosition(-m_nDoorWidth0 / 2.0f, height / 2);
    m_pDoor1->setPosition(m_nDoorWidth1 / 2.0f + 960, height / 2);

    m_pMen->setVisible(false);
    m_pMen->setPosition(width / 2, height / 2 + 50);
    addChild(m_pMen);
    // The sequence moves on when a movement reports COMPLETE, so both must play once and end
    // instead of repeating.
    for (const char* movement : {"loding1", "loding2"}) {
        if (engine::AnimationMovement* played = m_pMen->getAnimation()->getAnimationData()->getMovement(movement)) {
            played->loop = false;
        }
    }
    m_pMen->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
            dragonCallBack(armature, type, movement);
        });
}

void TransitionSlider::closeDoor()
{
    if (!m_pMen) {
        return;  // nothing to close: initScenes has already finished the transition
    }
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kCloseDoor);
    m_pDoor0->runAction(engine::EaseSineIn::create(slide(kCloseSeconds, static_cast<float>(m_nDoorWidth0))));
    // Both slides last kCloseSeconds, so a single callback on the right door marks the moment when
    // both are shut.
    m_pDoor1->runAction(engine::Sequence::create(
        engine::EaseSineIn::create(slide(kCloseSeconds, -static_cast<float>(m_nDoorWidth1))),
        engine::CallFunc::create([this] { callBack(); })));
    // Drawing the waiting battle under the board would cost as much as the board itself every
    // frame and show nothing.
    hideScene(getInScene());
}

void TransitionSlider::callBack()
{
    hideScene(getOutScene());  // behind the shut doors
    setStatus(TRANSLIDER_STEP1);
}

// The usual route is step 1, then 3, then 4, with a wait for the emblem after each of the first
// two. When a movement is missing, playOrSkipTo calls back in here at once, so without either
// movement a single call with TRANSLIDER_STEP1 runs straight through to the opening doors.
void TransitionSlider::setStatus(int status)
{
    switch (status) {
    case TRANSLIDER_STEP1:
        m_pMen->setVisible(true);
        MusicUtils::shareMusicUtil()->playSound(SoundPaths::kDragonDoor);
        playOrSkipTo("loding1", TRANSLIDER_STEP3);
        break;
    case TRANSLIDER_STEP2:
    case TRANSLIDER_STEP3:
        playOrSkipTo("loding2", TRANSLIDER_STEP4);
        break;
    case TRANSLIDER_STEP4:
        // The armature gives way to four separate sprites, because each half of the emblem has to
        // travel with its own door.
        m_pMen->setVisible(false);
        for (engine::Sprite* dragon : m_pDragons) {
            dragon->setVisible(true);
        }
        // Behind the shut doors the battle goes on top, and the board it covers is drawn no more.
        setInSceneOnTop(true);
        // closeDoor may have hidden this scene, and it has to be visible again before the doors
        // part.
        getInScene()->setVisible(true);
        hideScene(getOutScene());
        finishEntry();
        openDoor();
        break;
    default:
        break;
    }
}

// The widths are added because the doors stand side by side, while the shorter door decides the
// height. Two doors of 480 x 720 cover a 960 x 720 design (960 >= 960, 720 >= 720) but not one
// 1280 wide.
bool TransitionSlider::doorsCoverTheScreen() const
{
    const GameConst* state = GameConst::shareConst();
    const engine::Size door0 = m_pDoor0->getContentSize();
    const engine::Size door1 = m_pDoor1->getContentSize();
    return door0.width + door1.width >= static_cast<float>(state->m_nDesignWidth) &&
           std::min(door0.height, door1.height) >= static_cast<float>(state->m_nDesignHeight);
}

// Where the doors leave part of the screen open, the scene stays visible, since hiding it would
// show a gap beside them. Nothing here shows a scene again; that is left to TRANSLIDER_STEP4.
void TransitionSlider::hideScene(engine::Scene* scene) const
{
    if (doorsCoverTheScreen()) {
        scene->setVisible(false);
    }
}

void TransitionSlider::playOrSkipTo(const char* movement, int nextStatus)
{
    // Only the end of a movement moves the sequence on: without the movement the doors would
    // stay shut over the battle for good.
    if (!m_pMen->getAnimation()->getAnimationData()->getMovement(movement)) {
        engine::log("TransitionSlider: the animation \"%s\" has no movement \"%s\"; the doors go on without it",
                    kEmblemArmature, movement);
        setStatus(nextStatus);
        return;
    }
    m_pMen->getAnimation()->play(movement);
}

void TransitionSlider::dragonCallBack(engine::Armature*, engine::MovementEventType type, const std::string& movementName)
{
    if (type != engine::MovementEventType::COMPLETE) {
        return;
    }
    // These names must stay the same as those given to playOrSkipTo in setStatus; an unmatched
    // name is ignored and the doors would stay shut.
    if (movementName == "loding1") {
        setStatus(TRANSLIDER_STEP3);
    } else if (movementName == "loding2") {
        setStatus(TRANSLIDER_STEP4);
    }
}

void TransitionSlider::openDoor()
{
    MusicUtils::shareMusicUtil()->playSound(SoundPaths::kOpenDoor);
    const float left = -static_cast<float>(m_nDoorWidth0);
    const float right = static_cast<float>(m_nDoorWidth1);
    // Pieces 0 and 2 leave with the left door, 1 and 3 with the right. Each node gets a newly made
    // action, because a running action keeps the state of one target.
    for (engine::Sprite* node : {m_pDoor0, m_pDragons[0], m_pDragons[2]}) {
        node->runAction(engine::EaseSineOut::create(slide(kOpenSeconds, left)));
    }
    m_pDragons[1]->runAction(engine::EaseSineOut::create(slide(kOpenSeconds, right)));
    m_pDragons[3]->runAction(engine::EaseSineOut::create(slide(kOpenSeconds, static_cast<float>(m_nDoorWidth0))));
    // Every slide here lasts kOpenSeconds, so the end of this one is the end of all, and finish is
    // called once.
    m_pDoor1->runAction(engine::Sequence::create(engine::EaseSineOut::create(slide(kOpenSeconds, right)),
                                                 engine::CallFunc::create([this] { finish(); })));
}
