#pragma once
// The active character and the character models of the world map. The active character is static and
// outlives scenes; making one active stores it at once, and works as well inside a level, where the
// map's models are gone.
#include <functional>
#include <string>
#include <vector>

#include "core/characters.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"

class CharacterChange : public engine::Component {
public:
    static CharacterChange* Instance();

    static Characters ActiveChar();
    static void SetActiveChar(Characters c);
    static int32_t ActiveCharIndex() { return static_cast<int32_t>(ActiveChar()); }
    /// "Black Knight", "Iron Jester".
    static std::string ActiveCharName();

    /// The character models on the map, by character value.
    std::vector<engine::Ref<engine::Object>> characters;
    /// The models of the character-choice screen (with animators), by character value.
    std::vector<engine::Ref<engine::Object>> selecChar;

    /// Makes a character active: stored and saved, and the map's models follow when present.
    void OnChangeOfCharacter(int32_t _selectedChar);
    /// The same without needing a map; with a notification the one-line banner names the character.
    static void OnChangeOfCharacter(int32_t _selectedChar, bool showNotification);
    /// Asks the player to switch to a level's required character and answers through `proceed`:
    /// true to go on (also when no switch was needed), false when the player refused. Awaited by the
    /// caller's own routine (`co_await`), so it runs on the caller's object in any scene.
    static engine::Routine ChageCharacterToNeeded(int32_t requiredCharacter, std::function<void(bool)> proceed,
                                                  std::function<void()> falseCheck = {});
    /// Opens the scene's character cards.
    void ShowCards();
    /// The Black Knight, the Jester or the Iron Jester is owned.
    static bool IsOtherAvailableCharacter();

    static void Describe(engine::Type<CharacterChange>& t);

protected:
    void OnCreate() override;

private:
    /// Every stand figure animates for a moment, then only the active one idles.
    engine::Routine PrepareModels();
    void ShowModels();
};
