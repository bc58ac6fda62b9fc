/*
 * Carries the window's size, position and fullscreen state between runs through the settings
 * store. Both directions use the same keys, so a change to one needs the other.
 */
#include "WindowPlacement.h"

#include "engine/base/UserDefault.h"

namespace {

constexpr const char* kWidth = "window_width";
constexpr const char* kHeight = "window_height";
constexpr const char* kX = "window_x";
constexpr const char* kY = "window_y";
constexpr const char* kPlaced = "window_placed";
constexpr const char* kFullscreen = "window_fullscreen";

bool usableSize(int width, int height)
{
    // Width and height are judged together: a stored 3000 x 100 is dropped whole, not mixed with a
    // default height.
    return width >= WindowPlacement::kSmallest && height >= WindowPlacement::kSmallest &&
           width <= WindowPlacement::kLargest && height <= WindowPlacement::kLargest;
}

} // namespace

WindowPlacement WindowPlacement::restore(const LaunchOptions& options)
{
    auto* store = engine::UserDefault::getInstance();
    WindowPlacement placement;
    placement.width = options.windowWidth;
    placement.height = options.windowHeight;
    // An explicit window size sets aside the remembered position and fullscreen state as well as
    // the size.
    if (!options.windowGiven) {
        const int width = store->getIntegerForKey(kWidth, options.windowWidth);
        const int height = store->getIntegerForKey(kHeight, options.windowHeight);
        if (usableSize(width, height)) {
            placement.width = width;
            placement.height = height;
        }
        if (store->getBoolForKey(kPlaced)) {
            placement.x = store->getIntegerForKey(kX, kCentred);
            placement.y = store->getIntegerForKey(kY, kCentred);
        }
        placement.fullscreen = store->getBoolForKey(kFullscreen);
    }
    // The option can only switch fullscreen on; without it the remembered state stands.
    placement.fullscreen = placement.fullscreen || options.fullscreen;
    return placement;
}

void WindowPlacement::remember() const
{
    auto* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kWidth, width);
    store->setIntegerForKey(kHeight, height);
    // One coordinate of -1 is still a real position as long as the other differs.
    store->setBoolForKey(kPlaced, x != kCentred || y != kCentred);
    store->setIntegerForKey(kX, x);
    store->setIntegerForKey(kY, y);
    store->setBoolForKey(kFullscreen, fullscreen);
    store->flush();
}
