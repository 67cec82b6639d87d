#pragma once
#include <memory>

namespace engine {

/// Shared by an object or component and everything that refers to it; cleared when it is destroyed.
struct Life {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Life>;

}  // namespace engine
