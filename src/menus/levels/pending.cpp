// Stand-ins until the world map lands; removed with it.
#include "menus/map/world_move.h"
#include "ui/paginator_control.h"

void World::Describe(engine::Type<World>&) {}
void WorldMove::Describe(engine::Type<WorldMove>&) {}
void PaginatorControl::Describe(engine::Type<PaginatorControl>&) {}
