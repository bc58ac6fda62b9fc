/*
 * Supplies the factory and the trivial init of the roster record.
 */
#include "Classes/data/TableHeropackage.h"

TableHeropackage* TableHeropackage::create()
{
    return engine::createAutoreleased<TableHeropackage>();
}

bool TableHeropackage::init()
{
    return true;
}
