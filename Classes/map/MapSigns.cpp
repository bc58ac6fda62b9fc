/*
 * Keeps three button signs in step with the "new" marks of the player state. The constructor
 * starts the movement and shows the signs whose mark is set; after that, show only changes the
 * widget, while close also clears the mark, so a closed sign does not return on the next map.
 */
#include "Classes/map/MapSigns.h"

#include "Classes/state/GameConst.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Widget.h"

MapSigns::MapSigns(engine::ui::Widget* role, engine::ui::Widget* employ, engine::ui::Widget* task)
    : m_pRole(role), m_pEmploy(employ), m_pTask(task)
{
    for (engine::ui::Widget* sign : {m_pEmploy, m_pRole, m_pTask}) {
        // Up 10 and down 10 add up to zero, so a sign is back at its place after each second and
        // does not drift. The movement is started once, here.
        sign->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Vec2(0, 10)), engine::MoveBy::create(0.5f, engine::Vec2(0, -10)))));
        sign->setVisible(false);
    }
    const GameConst* state = GameConst::shareConst();
    if (state->isNewEmployMark()) show(Sign::Employ);
    if (state->isNewRoleMark()) show(Sign::Role);
    if (state->isNewTaskMark()) show(Sign::Task);
}

engine::ui::Widget* MapSigns::widgetOf(Sign sign) const
{
    switch (sign) {
    case Sign::Role: return m_pRole;
    case Sign::Employ: return m_pEmploy;
    case Sign::Task: return m_pTask;
    }
    // Reached only by a value outside the enum, since every named sign has returned above.
    return m_pRole;
}

void MapSigns::show(Sign sign)
{
    engine::ui::Widget* widget = widgetOf(sign);
    widget->setVisible(true);
    widget->setScale(0.8f);
}

void MapSigns::close(Sign sign)
{
    widgetOf(sign)->setVisible(false);
    GameConst* state = GameConst::shareConst();
    switch (sign) {
    case Sign::Role: state->setNewRoleMark(false); break;
    case Sign::Employ: state->setNewEmployMark(false); break;
    case Sign::Task: state->setNewTaskMark(false); break;
    }
}
