#pragma once
// Content forms of the game's own: fixed-size lists.
#include <array>

#include "engine/scene/codec.h"

namespace engine {

/// A list of at most N values; the slots not written keep their defaults.
template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const YAML::Node& n, std::array<T, N>& out, LoadContext& ctx) {
        if (n.IsNull()) return;
        if (!n.IsSequence() || n.size() > N) ctx.Fail(fmt::format("expected a list of at most {} values", N));
        for (size_t i = 0; i < n.size(); ++i) ReadValue(n[i], out[i], ctx);
    }
};

}  // namespace engine
