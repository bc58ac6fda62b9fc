/*
 * Checks how SDL key codes, modifier masks and wheel movement become desktop commands, game keys
 * and scroll amounts. The DesktopKeys functions are called directly with plain values, so no
 * window or event queue is needed. Each table row pairs an input with its expected answer, and the
 * loop below the table runs the rows. commandFor() and gameKeyFor() have to share the keyboard
 * without overlap, so the second test asks both about the same press.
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
    // Enter is a desktop command only together with Alt, whether on the main key or the keypad.
    // Alone it must give None, because the game takes that press as its own Enter, and Ctrl does
    // not stand in for Alt.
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
        // The same press sent as a repeat gives None in every row; otherwise holding F11 would
        // keep switching fullscreen on and off.
        EXPECT_EQ(DesktopKeys::commandFor(c.key, c.modifiers, true), DesktopCommand::None) << SDL_GetKeyName(c.key);
    }
}

TEST(DesktopKeysTest, TheGameKeysAloneAndNotWithTheDesktopsModifiers)
{
    struct Case {
        SDL_Keycode key;
        Uint16 modifiers;
        bool repeat;
        std::optional<engine::KeyCode> gameKey;
    };
    // Shift and Num Lock leave a game key as it is, while Ctrl, Alt and the GUI key take it from
    // the game. Enter with KMOD_LALT is therefore nullopt here and ToggleFullscreen in the table
    // above.
    const Case cases[] = {
        {SDLK_SPACE, KMOD_NONE, false, engine::KeyCode::Space},
        {SDLK_SPACE, KMOD_LSHIFT, false, engine::KeyCode::Space},
        {SDLK_SPACE, KMOD_NUM, false, engine::KeyCode::Space},
        {SDLK_SPACE, KMOD_NONE, true, std::nullopt},
        {SDLK_SPACE, KMOD_LCTRL, false, std::nullopt},
        {SDLK_SPACE, KMOD_RALT, false, std::nullopt},
        {SDLK_SPACE, KMOD_LGUI, false, std::nullopt},
        {SDLK_ESCAPE, KMOD_NONE, false, std::nullopt},
        {SDLK_b, KMOD_NONE, false, std::nullopt},
        {SDLK_RETURN, KMOD_NONE, false, engine::KeyCode::Enter},
        {SDLK_KP_ENTER, KMOD_NONE, false, engine::KeyCode::Enter},
        {SDLK_RETURN, KMOD_LALT, false, std::nullopt},
        {SDLK_p, KMOD_NONE, false, engine::KeyCode::P},
        {SDLK_p, KMOD_LCTRL, false, std::nullopt},
        {SDLK_PAUSE, KMOD_NONE, false, engine::KeyCode::Pause},
        {SDLK_F1, KMOD_NONE, false, engine::KeyCode::F1},
        {SDLK_LEFT, KMOD_NONE, false, engine::KeyCode::Left},
        {SDLK_RIGHT, KMOD_LSHIFT, false, engine::KeyCode::Right},
        {SDLK_UP, KMOD_NONE, false, engine::KeyCode::Up},
        {SDLK_DOWN, KMOD_NONE, false, engine::KeyCode::Down},
        {SDLK_w, KMOD_NONE, false, engine::KeyCode::W},
        {SDLK_a, KMOD_NONE, false, engine::KeyCode::A},
        {SDLK_s, KMOD_NONE, false, engine::KeyCode::S},
        {SDLK_d, KMOD_NONE, false, engine::KeyCode::D},
        {SDLK_d, KMOD_NONE, true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopKeys::gameKeyFor(c.key, c.modifiers, c.repeat), c.gameKey)
            << SDL_GetKeyName(c.key) << " modifiers " << c.modifiers << (c.repeat ? " repeating" : "");
        // An implication: a row that expects a game key must have no command. Escape passes
        // through its empty gameKey, Space through the command None.
        EXPECT_EQ(DesktopKeys::commandFor(c.key, c.modifiers, c.repeat) == DesktopCommand::None || !c.gameKey, true)
            << "a game key is no desktop command";
    }
}

// A key lets go whatever modifiers are held by the time it comes up, so that no key stays held.
TEST(DesktopKeysTest, AGameKeyLetsGoWhateverTheModifiers)
{
    EXPECT_EQ(DesktopKeys::releasedKeyFor(SDLK_LEFT), engine::KeyCode::Left);
    EXPECT_EQ(DesktopKeys::releasedKeyFor(SDLK_d), engine::KeyCode::D);
    EXPECT_EQ(DesktopKeys::releasedKeyFor(SDLK_ESCAPE), std::nullopt);
    EXPECT_EQ(DesktopKeys::releasedKeyFor(SDLK_F12), std::nullopt);
}

// The wheel: up asks for what lies above, Shift turns it sideways (down to the right), a
// horizontal wheel goes its own way, and a flipped wheel the other way round.
TEST(DesktopKeysTest, TheWheelAsksForWhatLiesThatWay)
{
    const float step = DesktopKeys::kWheelStep;
    struct Case {
        float x, y;
        Uint16 modifiers;
        bool flipped;
        engine::Vec2 amount;
    };
    // Amounts grow in proportion to the movement: -2 gives -2 * step and 0.5 gives step / 2, so a
    // fraction of a notch is not rounded away.
    const Case cases[] = {
        {0, 1, KMOD_NONE, false, {0, step}},
        {0, -2, KMOD_NONE, false, {0, -2 * step}},
        {0, -1, KMOD_LSHIFT, false, {step, 0}},
        {0, 1, KMOD_RSHIFT, false, {-step, 0}},
        {1, 0, KMOD_NONE, false, {step, 0}},
        {1, 0, KMOD_LSHIFT, false, {step, 0}},
        {0, 1, KMOD_NONE, true, {0, -step}},
        {0, 0.5f, KMOD_NONE, false, {0, step / 2}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 amount = DesktopKeys::wheelAmount(c.x, c.y, c.modifiers, c.flipped);
        // Exact comparison works because the factors are powers of two, and a result of -0.0 still
        // equals 0.
        EXPECT_EQ(amount.x, c.amount.x) << c.x << "," << c.y << " modifiers " << c.modifiers;
        EXPECT_EQ(amount.y, c.amount.y) << c.x << "," << c.y << " modifiers " << c.modifiers;
    }
}

} // namespace
