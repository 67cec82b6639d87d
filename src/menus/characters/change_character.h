#pragma once
// The action of a character card: selects an owned character, and unlocks the Chubby Knight once the
// player has watched enough rewarded videos for him.
#include <cstdint>
#include <string>

#include "core/interactable.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"

class CharacterChange;
class CharSelectionVisual;

class ChangeCharacter : public engine::Component, public IInteractable {
public:
    /// Rewarded videos that unlock the Chubby Knight.
    static constexpr int32_t kVideosForChubby = 25;

    /// A Characters value.
    int32_t character = 0;
    engine::Ref<CharacterChange> cc;
    engine::Ref<CharSelectionVisual> visual;

    void Interact() override { Interact(character); }
    /// The card action for a character.
    void Interact(int32_t selecChar);

    static void Describe(engine::Type<ChangeCharacter>& t);
};

/// The Chubby Knight's card line: how many videos are left before he is the player's.
class ChubbyProgressText : public engine::Component {
public:
    engine::Ref<engine::widgets::Label> label;
    std::string ownedText = "Ready to run!";

    static void Describe(engine::Type<ChubbyProgressText>& t);

protected:
    void OnFirstRun() override;
    void OnFrame(float dt) override;
};
