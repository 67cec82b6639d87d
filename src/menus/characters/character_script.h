#pragma once
// A character figure on the map's stand (tag "Char"): a tap makes him the active character. A figure
// whose character is not the player's yet opens the cards on his page instead, where his lock tells
// how to get him.
#include <cstdint>

#include "core/interactable.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"

class CharacterChange;
class CharSelectionVisual;

class CharacterScript : public engine::Component, public IInteractable {
public:
    /// The scene's owner of the character when not set.
    engine::Ref<CharacterChange> change;
    int32_t charNumber = 0;
    /// The cards, opened for a character not owned yet; the scene's cards when not set.
    engine::Ref<CharSelectionVisual> cards;

    void Interact() override;
    CharSelectionVisual* Cards() const;

    static void Describe(engine::Type<CharacterScript>& t);
};
