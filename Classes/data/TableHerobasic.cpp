/*
 * Supplies the factory and the trivial init of the hero type record.
 */
#include "Classes/data/TableHerobasic.h"

TableHerobasic* TableHerobasic::create()
{
    return engine::createAutoreleased<TableHerobasic>();
}

bool TableHerobasic::init()
{
    return true;
}
