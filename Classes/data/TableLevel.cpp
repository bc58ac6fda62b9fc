/*
 * Supplies the factory and the trivial init of the enemy record.
 */
#include "Classes/data/TableLevel.h"

TableLevel* TableLevel::create()
{
    return engine::createAutoreleased<TableLevel>();
}

bool TableLevel::init()
{
    return true;
}
