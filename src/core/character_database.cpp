/*
 * Serves the character records and keeps the player's choice and unlocks in PlayerPrefs. The
 * records come from one database loaded on first use, while the chosen character is stored as an
 * id and looked up again when asked for. That lookup works because OnLoaded holds each record's id
 * equal to its character.
 */
#include "core/character_database.h"

#include "core/player_prefs.h"
#include "core/pref_keys.h"

using Ledgerwick::PlayerPrefs;

namespace {
std::unique_ptr<CharacterDatabase>& Loaded() {
    static std::unique_ptr<CharacterDatabase> db;
    return db;
}
}  // namespace

void CharacterAsset::Describe(engine::Type<CharacterAsset>& t) {
    t.Base<Database::BaseDatabaseAsset>();
    t.Field("character", &CharacterAsset::character);
    t.Field("maximumLifes", &CharacterAsset::maximumLifes);
    t.Field("characterPrefab", &CharacterAsset::characterPrefab);
    t.Field("doubleJump", &CharacterAsset::doubleJump);
    t.Field("hitSounds", &CharacterAsset::hitSounds);
}

// ChubbyKnight is locked until his stored value is 1; the other characters are always unlocked.
bool CharacterAsset::IsUnlocked() const {
    if (character == ChubbyKnight) return PlayerPrefs::GetInt(PrefKeys::CHAR_CHUBBYKNIGHT) == 1;
    return true;
}

// Does nothing for characters other than ChubbyKnight, as they have no stored lock.
void CharacterAsset::SetIsUnlocked(bool v) {
    if (character == ChubbyKnight) PlayerPrefs::SetInt(PrefKeys::CHAR_CHUBBYKNIGHT, v ? 1 : 0);
}

CharacterDatabase* CharacterDatabase::Instance() {
    auto& db = Loaded();
    if (!db) db = Database::GetDatabase<CharacterDatabase>(Folder, DatabaseName);
    return db.get();
}

void CharacterDatabase::SetInstance(std::unique_ptr<CharacterDatabase> db) {
    // Cleared first, since it may point to a record of the database about to be replaced.
    currentCharacter = nullptr;
    Loaded() = std::move(db);
}

CharacterAsset* CharacterDatabase::CurrentCharacter() {
    // Read afresh on each call, so a new id in the store takes effect at once. Null when no record
    // has that id or the database did not load.
    currentCharacter = GetAsset(PlayerPrefs::GetInt(PrefKeys::CHAR_ACTVCHAR));
    return currentCharacter;
}

void CharacterDatabase::SetCurrentCharacter(const CharacterAsset& character) {
    PlayerPrefs::SetInt(PrefKeys::CHAR_ACTVCHAR, character.Id());
    // Called for its effect: it refreshes currentCharacter from the id just stored.
    CurrentCharacter();
}

CharacterAsset* CharacterDatabase::GetAsset(int32_t id) {
    CharacterDatabase* db = Instance();
    return db ? db->GetById(id) : nullptr;
}

CharacterAsset* CharacterDatabase::GetAt(int32_t index) {
    CharacterDatabase* db = Instance();
    return db ? db->GetAtIndex(index) : nullptr;
}

int32_t CharacterDatabase::GetAssetCount() {
    CharacterDatabase* db = Instance();
    return db ? db->Count() : 0;
}

void CharacterDatabase::OnLoaded() {
    for (auto& c : Objects()) {
        // An id of -1 stands for unset and takes the character's number. A record of character 1
        // with id -1 becomes id 1, while one with id 2 is refused below.
        if (c->Id() == -1) c->SetId(c->character);
        if (c->Id() != c->character)
            throw engine::ContentError(
                fmt::format("{}: the character record of id {} is character {}; a character's id "
                            "equals its character",
                            c->Origin(), c->Id(), static_cast<int>(c->character)));
    }
    // Checked after the loop, so two records of one character are caught even when both left their
    // ids unset.
    if (ContainsDuplicateId()) throw engine::ContentError("the character database lists a character twice");
}
