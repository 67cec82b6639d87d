/*
 * Hands out sprites and text lines by clamped position or at random. Emptiness is tested before an
 * element is read, because clamping cannot help there: index 0 in a list of length 0 would come
 * out as -1. The random picks rely on Random::Range leaving out its upper bound.
 */
#include "core/asset_collection.h"

#include <set>

std::shared_ptr<engine::render::Sprite> SpriteCollection::GetAt(int index) const {
    if (sprites.empty()) {
        engine::Error("Trying to get an sprite of an empty collection");
        return nullptr;
    }
    // With 3 sprites, index 5 gives the last and -1 the first, each with a warning.
    return sprites[static_cast<size_t>(
        detail::ClampedIndex(index, Length(), "Trying to get an sprite out of the limit"))];
}

std::shared_ptr<engine::render::Sprite> SpriteCollection::GetRandom() const {
    return GetAt(engine::Random::Range(0, Length()));
}

std::string TextFile::GetLineAt(int index) const {
    if (lines.empty()) {
        engine::Error("Trying to get a line of the empty text {}", name);
        return {};
    }
    return lines[static_cast<size_t>(detail::ClampedIndex(index, Length(), "Trying to get a line out of the limit"))];
}

std::string TextFile::GetRandomLine() const {
    if (lines.empty()) {
        engine::Error("Trying to get a line of the empty text {}", name);
        return {};
    }
    return lines[static_cast<size_t>(engine::Random::Range(0, Length()))];
}

std::vector<std::string> TextFile::GetRandomNotEqualLines(int qttWanted) const {
    std::vector<std::string> out;
    if (qttWanted <= 0) return out;
    if (lines.empty()) {
        engine::Error("Trying to get lines of the empty text {}", name);
        return out;
    }
    if (qttWanted >= Length())
        engine::Error("Asked {} for {} different lines, but it holds {}", name.empty() ? "a text" : name, qttWanted,
                      Length());
    // Holds positions, not texts, so two equal lines in the file count as different.
    std::set<int> taken;
    out.reserve(static_cast<size_t>(qttWanted));
    for (int slot = 0; slot < qttWanted; ++slot) {
        int index = engine::Random::Range(0, Length());
        // The size test ends the redrawing once all positions are used; without it, asking for 5
        // of 3 lines would loop forever at the fourth.
        while (taken.count(index) && static_cast<int>(taken.size()) < Length())
            index = engine::Random::Range(0, Length());
        taken.insert(index);
        out.push_back(lines[static_cast<size_t>(index)]);
    }
    return out;
}
