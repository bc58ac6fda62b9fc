#pragma once

#include <gtest/gtest.h>

#include "engine/2d/Director.h"
#include "engine/2d/Node.h"
#include "engine/ui/UiCheck.h"

// A UI driver step as a gtest assertion, so that a failed step prints its reason:
// EXPECT_TRUE(passes(ui().tap("btn_ok"))).
inline ::testing::AssertionResult passes(const engine::ui::UiCheck& check)
{
    if (check) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << check.reason();
}

// A node a player can reach: it exists and its centre lies on the visible screen.
inline ::testing::AssertionResult isOnTheScreen(const engine::Node* node)
{
    if (node == nullptr) return ::testing::AssertionFailure() << "there is no such node";
    const engine::Vec2 centre = node->getWorldCenter();
    if (engine::Director::getInstance()->isOnScreen(centre)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "its centre (" << centre.x << ", " << centre.y << ") is off the screen";
}
