#pragma once

#include <vector>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Helpers of the actions made of parts (sequences, spawns); not for use outside the actions.

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions);

std::vector<FiniteTimeAction*> clonesOf(const std::vector<RefPtr<FiniteTimeAction>>& actions);

} // namespace engine
