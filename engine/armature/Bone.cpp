/*
 * Builds a bone's picture sprites once, then only switches which of them is visible and where they
 * are drawn. `init` makes every display a hidden child and shows the first; from then on `place`
 * takes over a placement's transform, opacity and display index. The stored armature transform is
 * the shared state: `getOffset`, `displayBox` and `visit` all read it, so they reflect the latest
 * `place`.
 */
#include "engine/armature/Bone.h"

#include <algorithm>

#include "engine/armature/Armature.h"
#include "engine/2d/PointBounds.h"

namespace engine {

namespace {

// A sheet frame name wins over a picture file when the display has both. The anchor and offset are
// set once here, as they belong to the picture and not to the pose.
Sprite* makeDisplay(const ArmatureDisplay& display)
{
    Sprite* sprite = display.frame.empty() ? Sprite::create(display.file)
                                           : Sprite::createWithSpriteFrameName(display.frame);
    if (sprite) {
        sprite->setAnchorPoint(display.anchor);
        sprite->setPosition(display.offset);
    }
    return sprite;
}

} // namespace

Bone* Bone::create(const ArmatureBone& data, int index, Bone* parentBone)
{
    return createAutoreleased<Bone>(data, index, parentBone);
}

bool Bone::init(const ArmatureBone& data, int index, Bone* parentBone)
{
    if (!Node::init()) {
        return false;
    }
    m_data = data;
    m_index = index;
    m_parentBone = parentBone;
    setName(data.name);
    for (const ArmatureDisplay& display : data.displays) {
        Sprite* sprite = makeDisplay(display);
        // Null is stored too: keyframes name displays by index, so leaving out a missing picture
        // would shift every later one.
        m_displays.emplace_back(sprite);
        if (sprite) {
            sprite->setVisible(false);
            addChild(sprite);
        }
    }
    // The index starts at -1, so asking for 0 counts as a change and makes the first picture
    // visible.
    changeDisplayByIndex(0);
    return true;
}

Armature* Bone::getArmature() const { return dynamic_cast<Armature*>(getParent()); }

Sprite* Bone::getDisplayRenderNode() const
{
    if (m_displayIndex < 0 || m_displayIndex >= static_cast<int>(m_displays.size())) {
        return nullptr;
    }
    return m_displays[static_cast<std::size_t>(m_displayIndex)].get();
}

void Bone::showDisplay(int index)
{
    // The old picture must be hidden before the index changes, because `getDisplayRenderNode()`
    // finds it through that index.
    if (Sprite* shown = getDisplayRenderNode()) {
        shown->setVisible(false);
    }
    m_displayIndex = index;
    if (Sprite* shown = getDisplayRenderNode()) {
        shown->setVisible(true);
    }
}

bool Bone::displayBox(Rect& box) const
{
    const Sprite* shown = getDisplayRenderNode();
    if (!shown || !isVisible()) {
        return false;
    }
    const Size size = shown->getContentSize();
    // The picture's own transform comes first, then the bone's, which takes the corners from
    // picture space through bone space into the armature's.
    box = PointBounds::ofTransformed(Rect(0, 0, size.width, size.height),
                                     shown->getNodeToParentTransform().concat(m_armatureTransform));
    return true;
}

void Bone::place(const BonePlacement& placement)
{
    // Stored first, since `getOffset()` on the next line reads its translation.
    m_armatureTransform = placement.armatureTransform;
    setPosition(getOffset());
    // The pictures' displayed opacity follows at once whenever any node above them changes, so
    // setting the same value again would only walk the pictures for nothing.
    const auto opacity = static_cast<std::uint8_t>(std::clamp(placement.pose.opacity, 0, 255));
    if (opacity != getOpacity()) {
        setOpacity(opacity);
    }
    changeDisplayByIndex(placement.pose.display);
}

void Bone::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty)
{
    if (!isVisible()) {
        return;
    }
    const AffineTransform transform = m_armatureTransform.concat(parentTransform);
    for (Node* child : getChildren()) {
        child->visit(renderer, transform, parentDirty);
    }
}

} // namespace engine
