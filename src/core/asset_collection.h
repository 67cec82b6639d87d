#pragma once
// Fixed lists of content (pictures, lines of text) handed out by position, clamped, or at random.
// The lists must not be empty; an empty one is logged and answers nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"
#include "engine/scene/codec.h"

namespace detail {
/// The index clamped to the list, with the warning when it was outside.
inline int ClampedIndex(int index, int length, const char* warning) {
    if (index < 0 || index > length - 1) engine::Warn("{}", warning);
    return index < 0 ? 0 : (index > length - 1 ? length - 1 : index);
}
}  // namespace detail

template <class T>
class AssetCollection {
public:
    virtual ~AssetCollection() = default;
    std::vector<T> collection;

    /// The name is spelled so.
    int Lenght() const { return static_cast<int>(collection.size()); }
    virtual T GetAt(int index) const {
        if (collection.empty()) {
            engine::Error("Trying to get an object of an empty collection");
            return T{};
        }
        return collection[static_cast<size_t>(
            detail::ClampedIndex(index, Lenght(), "Trying to get an object out of the limit"))];
    }
    virtual T GetRandom() const { return GetAt(engine::Random::Range(0, Lenght())); }

    static void Describe(engine::Type<AssetCollection>& t) { t.Field("collection", &AssetCollection::collection); }
};

class SpriteCollection {
public:
    std::vector<std::shared_ptr<engine::render::Sprite>> sprites;

    int Length() const { return static_cast<int>(sprites.size()); }
    std::shared_ptr<engine::render::Sprite> GetAt(int index) const;
    std::shared_ptr<engine::render::Sprite> GetRandom() const;

    static void Describe(engine::Type<SpriteCollection>& t) { t.Field("sprites", &SpriteCollection::sprites); }
};

class TextFile {
public:
    std::vector<std::string> lines;
    /// For messages: the content path it was read from.
    std::string name;

    int Length() const { return static_cast<int>(lines.size()); }
    std::string GetLineAt(int index) const;
    std::string GetRandomLine() const;
    /// qttWanted lines drawn at random, none twice while the file still has unused lines; asking for at
    /// least as many as the file holds is logged as an error, and lines then repeat once all are used.
    std::vector<std::string> GetRandomNotEqualLines(int qttWanted) const;

    static void Describe(engine::Type<TextFile>& t) { t.Field("lines", &TextFile::lines); }
};
