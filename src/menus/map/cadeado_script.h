#pragma once
// A world's padlock. Too few stars: it shakes, and a second later the king's notice says the world is
// not ready. Enough: it opens, dissolves (the dissolve enters the world when done) and is remembered
// as open, so it is gone when the map next loads.
#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class WorldMove;

class CadeadoScript : public engine::Component {
public:
    /// The padlock's number in its saved key ("lock1" for padlock 1).
    int32_t index = 0;
    /// Where the dissolve request starts; it climbs to the first DissolveOnClick.
    engine::Ref<engine::Object> son;
    engine::Ref<engine::Animation> anim;
    std::string shake = "shake", open = "open";
    engine::Ref<WorldMove> wm;
    std::shared_ptr<engine::AudioClip> shakeShoud, openSound;

    std::string Key() const { return "lock" + std::to_string(index); }

    void Shake();
    void Open();

    static void Describe(engine::Type<CadeadoScript>& t);

protected:
    void OnCreate() override;

private:
    void Notice();
};
