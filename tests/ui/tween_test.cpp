#include "ui/animations.h"
#include "ui_fixture.h"
