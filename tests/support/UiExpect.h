#pragma once

#include <gtest/gtest.h>

#include "engine/ui/UiCheck.h"

// A UI driver step as a gtest assertion, so that a failed step prints its reason:
// EXPECT_TRUE(passes(ui().tap("btn_ok"))).
inline ::testing::AssertionResult passes(const engine::ui::UiCheck& check)
{
    if (check) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << check.reason();
}
