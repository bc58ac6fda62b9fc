/*
 * Checks how an SDL key, its modifiers and the repeat flag turn into a desktop command or a key
 * for the game. Both tests run a table of presses through static calls, so the order of the rows
 * does not matter. The two results exclude each other: a press that yields a game key yields no
 * command.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "DesktopKeys.h"

namespace {

TEST(DesktopKeysTest, EachKeyHasItsCommandAndARepeatDoesNothing)
{
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        DesktopCommand command;
    };
    // Enter toggles fullscreen with Alt held, left or right; alone or with Ctrl it is no command.
    const Case cases[] = {
        {SDLK_ESCAPE, KMOD_NONE, DesktopCommand::Back},
        {SDLK_AC_BACK, KMOD_NONE, DesktopCommand::Back},
        {SDLK_F11, KMOD_NONE, DesktopCommand::ToggleFullscreen},
        {SDLK_RETURN, KMOD_LALT, DesktopCommand::ToggleFullscreen},
        {SDLK_KP_ENTER, KMOD_RALT, DesktopCommand::ToggleFullscreen},
        {SDLK_RETURN, KMOD_NONE, DesktopCommand::None},
        {SDLK_RETURN, KMOD_LCTRL, DesktopCommand::None},
        {SDLK_F12, KMOD_NONE, DesktopCommand::Screenshot},
        {SDLK_a, KMOD_NONE, DesktopCommand::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopKeys::commandFor(c.key, c.modifiers, false), c.command) << SDL_GetKeyName(c.key);
        // Each row runs again as a repeat, so holding F11 cannot flip the screen back and forth.
        EXPECT_EQ(DesktopKeys::commandFor(c.key, c.modifiers, true), DesktopCommand::None) << SDL_GetKeyName(c.key);
    }
}

TEST(DesktopKeysTest, SpaceIsTheGameKeyAloneAndNotWithTheDesktopsModifiers)
{
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        bool repeat;
        std::optional<engine::KeyCode> gameKey;
    };
    // Shift and Num Lock leave Space to the game, while Ctrl, Alt and the GUI key take it away.
    const Case cases[] = {
        {SDLK_SPACE, KMOD_NONE, false, engine::KeyCode::Space},
        {SDLK_SPACE, KMOD_LSHIFT, false, engine::KeyCode::Space},
        {SDLK_SPACE, KMOD_NUM, false, engine::KeyCode::Space},
        {SDLK_SPACE, KMOD_NONE, true, std::nullopt},
        {SDLK_SPACE, KMOD_LCTRL, false, std::nullopt},
        {SDLK_SPACE, KMOD_RALT, false, std::nullopt},
        {SDLK_SPACE, KMOD_LGUI, false, std::nullopt},
        {SDLK_ESCAPE, KMOD_NONE, false, std::nullopt},
        {SDLK_a, KMOD_NONE, false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopKeys::gameKeyFor(c.key, c.modifiers, c.repeat), c.gameKey)
            << SDL_GetKeyName(c.key) << " modifiers " << c.modifiers << (c.repeat ? " repeating" : "");
        // Rows without a game key pass here whatever their command is, as with Escape and Back.
        EXPECT_EQ(DesktopKeys::commandFor(c.key, c.modifiers, c.repeat) == DesktopCommand::None || !c.gameKey, true)
            << "a game key is no desktop command";
    }
}

} // namespace
