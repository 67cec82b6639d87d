#pragma once
// A sound for a prop: it plays through the sound hub, at a slightly random pitch, whenever the prop
// touches something tagged tagTohit, and when asked (VictorySound, for bindings and animation events).
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class AudioScript : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> sound;
    std::string tagTohit = "ground";
    /// Heard by how far it is from the listener (a bomb going off down the track is quieter), with the
    /// distances of engine::AudioSource.
    bool spatial = false;
    float minDistance = 16, maxDistance = 40;

    static void Describe(engine::Type<AudioScript>& t);
    void VictorySound();

protected:
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider& other) override;
};
