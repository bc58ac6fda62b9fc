#include "engine/actions/ActionInstant.h"

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"

namespace engine {

Show* Show::create()
{
    return createAutoreleased<Show>();
}

void Show::update(float t)
{
    if (m_target) m_target->setVisible(true);
}

Show* Show::clone() const
{
    return create();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

Hide* Hide::create()
{
    return createAutoreleased<Hide>();
}

void Hide::update(float t)
{
    if (m_target) m_target->setVisible(false);
}

Hide* Hide::clone() const
{
    return create();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

ToggleVisibility* ToggleVisibility::create()
{
    return createAutoreleased<ToggleVisibility>();
}

void ToggleVisibility::update(float t)
{
    if (m_target) m_target->setVisible(!m_target->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const
{
    return create();
}

RemoveSelf* RemoveSelf::create(bool cleanup)
{
    return createAutoreleased<RemoveSelf>(cleanup);
}

bool RemoveSelf::init(bool cleanup)
{
    m_cleanup = cleanup;
    return true;
}

void RemoveSelf::update(float t)
{
    if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}

RemoveSelf* RemoveSelf::clone() const
{
    return create(m_cleanup);
}

Place* Place::create(const Vec2& position)
{
    return createAutoreleased<Place>(position);
}

bool Place::init(const Vec2& position)
{
    m_position = position;
    return true;
}

void Place::update(float t)
{
    if (m_target) m_target->setPosition(m_position);
}

Place* Place::clone() const
{
    return create(m_position);
}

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
