/*
 * Calls a stored function with the current target on update; an empty function is skipped.
 */
#include "engine/actions/CallFuncN.h"

#include "engine/base/RefPtr.h"

namespace engine {

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return createAutoreleased<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function)
{
    m_function = std::move(function);
    return true;
}

void CallFuncN::update(float t)
{
    if (m_function) {
        // This reference and the copy below outlive the call, even if it releases the action.
        RefPtr<CallFuncN> keep(this);
        auto function = m_function;
        function(m_target);
    }
}

CallFuncN* CallFuncN::clone() const
{
    return create(m_function);
}

} // namespace engine
