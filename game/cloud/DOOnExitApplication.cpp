/*
 * Registers nothing, as this base has no fields of its own.
 */
#include "game/cloud/DOOnExitApplication.h"

void DOOnExitApplication::describe(engine::TypeBuilder<DOOnExitApplication>&) {}
