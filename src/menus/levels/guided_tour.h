#pragma once
// The world map's guided tours: the opening tour, which enters world 0 by itself, and the store tour,
// which walks the player round the store, the character choice and the camera choice with the king's
// voice. WaitTillPress is the message window that the store tour polls.
#include "engine/scene/component.h"
#include "engine/scene/type.h"

class GuidedTour : public engine::Component {
public:
    /// The map's tour component, or none.
    static GuidedTour* Instance();
    /// Whether a tour runs (false without a tour component).
    static bool Touring();

    bool IsTouring() const { return isTouring; }
    /// Also sets the map's input block and makes the tab buttons inert while touring.
    void SetIsTouring(bool v);
    void PlayKingSound();

    static void Describe(engine::Type<GuidedTour>& t);

private:
    bool isTouring = false;
};
