#include "driver.h"

namespace playtest {

std::vector<VisibleText> VisibleTexts() { return {}; }

}  // namespace playtest
