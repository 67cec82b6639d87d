#pragma once
// The playable characters, and which one the player has selected (saved under "Character").
#include <memory>
#include <string>

#include "core/characters.h"
#include "core/database.h"
#include "core/sound_manager.h"

class CharacterAsset : public Database::BaseDatabaseAsset {
public:
    /// Its id equals this value: the selection is saved as a Characters value and looked up by id.
    Characters character = Knight;
    /// Lives at the start of a run.
    int32_t maximumLifes = 1;
    /// The model copied under the knight when he starts.
    engine::Template characterPrefab;
    /// One more jump in the air.
    bool doubleJump = false;
    /// The clips played when he is hit.
    std::shared_ptr<SoundDatabase> hitSounds;

    ::Characters Character() const { return character; }
    void SetCharacter(::Characters c) { character = c; }
    int32_t MaximumLifes() const { return maximumLifes; }
    void SetMaximumLifes(int32_t v) { maximumLifes = v; }
    const engine::Template& CharacterPrefab() const { return characterPrefab; }
    void SetCharacterPrefab(engine::Template t) { characterPrefab = std::move(t); }
    bool DoubleJump() const { return doubleJump; }
    void SetDoubleJump(bool v) { doubleJump = v; }
    const std::shared_ptr<SoundDatabase>& HitSounds() const { return hitSounds; }
    void SetHitSounds(std::shared_ptr<SoundDatabase> v) { hitSounds = std::move(v); }

    /// Owned: the first four from the start; the Chubby Knight when "charChubbyKnight" holds 1.
    bool IsUnlocked() const;
    /// Only the Chubby Knight's ownership is stored (in the table, not the file).
    void SetIsUnlocked(bool v);

    static void Describe(engine::Type<CharacterAsset>& t);
};

class CharacterDatabase : public Database::BaseDatabase<CharacterAsset> {
public:
    static inline const std::string DatabaseName = "CharactersDatabase.asset";
    static inline const std::string Folder = "Resources/GameSettings/";

    /// Loaded on first use; null when that fails (tried again on the next read).
    static CharacterDatabase* Instance();
    static void SetInstance(std::unique_ptr<CharacterDatabase> db);
    /// The selected character, looked up again on every read; null when no record has the saved id.
    static CharacterAsset* CurrentCharacter();
    /// Stores the selection (without writing the save file).
    static void SetCurrentCharacter(const CharacterAsset& character);
    static CharacterAsset* GetAsset(int32_t id);
    static CharacterAsset* GetAt(int32_t index);
    static int32_t GetAssetCount();

    /// Checks that each record's id equals its character (an id left out is taken from it).
    void OnLoaded();

    static void Describe(engine::Type<CharacterDatabase>& t) { DescribeObjects(t); }

private:
    static inline CharacterAsset* currentCharacter = nullptr;
};
