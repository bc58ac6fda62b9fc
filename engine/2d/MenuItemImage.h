#pragma once

#include <string>

#include "engine/2d/MenuItemSprite.h"

namespace engine {

// A menu item of pictures: normal, pressed and (optionally) disabled, each a picture file loaded
// through the texture cache (a picture already in the cache is taken from it).
class MenuItemImage : public MenuItemSprite {
public:
    // Null, with a log line naming the picture, when one of the pictures cannot be loaded.
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, Callback callback);
    // An empty `disabled` means none: the disabled item shows its normal picture.
    static MenuItemImage* create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                 Callback callback);

protected:
    MenuItemImage() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    using MenuItemSprite::init;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled, Callback callback);
};

} // namespace engine
