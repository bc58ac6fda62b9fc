#include "engine/actions/CallFunc.h"

#include "engine/base/RefPtr.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function)
{
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function)
{
    m_function = std::move(function);
    return true;
}

void CallFunc::update(float t)
{
    if (m_function) {
        RefPtr<CallFunc> keep(this);  // the call may stop the action that holds this one
        auto function = m_function;
        function();
    }
}

CallFunc* CallFunc::clone() const
{
    return create(m_function);
}

} // namespace engine
