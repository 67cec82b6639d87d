#include "services/register.h"

#include "engine/scene/type.h"

void RegisterServiceTypes() {}
