/*
 * Builds a menu item from picture paths by turning each path into a sprite and handing the sprites
 * to MenuItemSprite::init() as looks. The shorter create() passes an empty disabled path to the
 * longer one. A picture that fails to load ends init() before the base class is set up.
 */
#include "engine/2d/MenuItemImage.h"

#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Whether the picture could be had; an empty path asks for none and is fine.
bool loadLook(const std::string& path, const char* role, Sprite** out)
{
    *out = nullptr;
    // The null left in *out marks the look as absent, and showLookForState() then falls back to
    // the normal one.
    if (path.empty()) return true;
    *out = Sprite::create(path);
    if (*out == nullptr) log("engine: menu item: the %s picture '%s' cannot be loaded", role, path.c_str());
    return *out != nullptr;
}

} // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, Callback callback)
{
    return create(normal, pressed, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     const std::string& disabled, Callback callback)
{
    return createAutoreleased<MenuItemImage>(normal, pressed, disabled, std::move(callback));
}

bool MenuItemImage::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                         Callback callback)
{
    Sprite* normalLook = nullptr;
    Sprite* pressedLook = nullptr;
    Sprite* disabledLook = nullptr;
    // Checked here because loadLook() accepts an empty path, while the normal look gives the item
    // its size.
    if (normal.empty()) {
        log("engine: menu item: no normal picture given");
        return false;
    }
    if (!loadLook(normal, "normal", &normalLook) || !loadLook(pressed, "pressed", &pressedLook) ||
        !loadLook(disabled, "disabled", &disabledLook)) {
        return false;
    }
    return MenuItemSprite::init(normalLook, pressedLook, disabledLook, std::move(callback));
}

} // namespace engine
