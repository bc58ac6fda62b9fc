/*
 * Keeps one hidden button as the drag picture and reuses it for every drag: pickUp dresses it as
 * the hero and shows it, follow moves it, drop hides it. Positions arrive in world space and are
 * stored in the root's space, so slotTagUnder converts back before testing slots. It reads the
 * ghost's last position, which hiding leaves alone, so it works before or after drop.
 */
#include "Classes/formation/DragGhost.h"

#include "Classes/formation/BoardPieces.h"
#include "Classes/heroes/HeroFrame.h"
#include "Classes/heroes/HeroInfo.h"
#include "Classes/shell/QualityMark.h"
#include "Classes/state/GameConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

using engine::ui::Button;
using engine::ui::ImageView;
using engine::ui::TextureResType;

namespace {

constexpr int kGhostZ = 100;
constexpr int kSeeThrough = 200;

} // namespace

DragGhost::DragGhost(engine::ui::Widget* root) : m_pRoot(root)
{
    m_pGhost = Button::create(HeroFrame::kEmpty, "", "", TextureResType::PLIST);
    m_pGhost->setVisible(false);
    // With touch off, the ghost does not take the touches meant for the buttons beneath it.
    m_pGhost->setTouchEnabled(false);
    m_pGhost->setOpacity(kSeeThrough);
    ImageView* portrait = BoardPieces::addPicture(m_pGhost, GameConst::shareConst()->getStringByHeroId(100, 1),
                                                  engine::Vec2(), BoardPieces::kPortraitTag);
    portrait->setOpacity(kSeeThrough);
    m_pGhost->setUserObject(HeroInfo::create());
    m_pRoot->addChild(m_pGhost, kGhostZ);
}

void DragGhost::pickUp(const HeroInfo* hero, const engine::Vec2& at)
{
    m_pGhost->loadTextureNormal(HeroFrame::pictureOf(hero->getQuality(), false), TextureResType::PLIST);
    QualityMark::show(m_pGhost, hero->getQuality());
    static_cast<ImageView*>(m_pGhost->getChildByTag(BoardPieces::kPortraitTag))
        ->loadTexture(GameConst::shareConst()->getStringByHeroId(hero->getHeroID(), hero->getQuality()),
                      TextureResType::PLIST);
    static_cast<HeroInfo*>(m_pGhost->getUserObject())->copyContent(const_cast<HeroInfo*>(hero));
    // Placed before it is shown, so the ghost does not appear where the last drag ended.
    follow(at);
    m_pGhost->setVisible(true);
}

void DragGhost::follow(const engine::Vec2& at)
{
    m_pGhost->setPosition(m_pRoot->convertToNodeSpace(at));
}

void DragGhost::drop()
{
    m_pGhost->setVisible(false);
}

int DragGhost::slotTagUnder(engine::ui::Widget* group) const
{
    const engine::Vec2 at = m_pRoot->convertToWorldSpace(m_pGhost->getPosition());
    for (engine::Node* child : group->getChildren()) {
        auto* slot = dynamic_cast<Button*>(child);
        // PlayerSide turns touch off on locked slots, so this check passes them over as targets.
        if (slot && slot->isTouchEnabled() && slot->hitTest(at)) {
            // This is the button's tag, not its slot index; PlayerSide::slotOfTag turns one into
            // the other.
            return slot->getTag();
        }
    }
    return -1;
}
