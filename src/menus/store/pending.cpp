// Stand-ins until the store and the character choice land; removed by them.
#include "menus/characters/character_change.h"
#include "menus/store/store.h"

// Gives the character choice and the store bodies that do nothing: the active character is always
// the Knight, no store instance exists, and buying, upgrading or opening returns without effect.
CharacterChange* CharacterChange::Instance() { return nullptr; }
Characters CharacterChange::ActiveChar() { return Knight; }
void CharacterChange::SetActiveChar(Characters) {}
std::string CharacterChange::ActiveCharName() { return "Knight"; }
void CharacterChange::OnChangeOfCharacter(int32_t) {}
void CharacterChange::OnChangeOfCharacter(int32_t, bool) {}
engine::Routine CharacterChange::ChageCharacterToNeeded(int32_t, std::function<void(bool)> proceed,
                                                        std::function<void()>) {
    // Agrees at once, so the caller's next step runs without a dialog; the second callback is
    // never called.
    proceed(true);
    co_return;
}
bool CharacterChange::IsOtherAvailableCharacter() { return true; }
// Null here, so callers have to test the result before using it.
Store* Store::Instance() { return nullptr; }
void Store::BuySlow(int32_t) {}
void Store::BuyFast(int32_t) {}
void Store::BuyShield(int32_t) {}
void Store::BuyTeleport(int32_t) {}
void Store::LevelUpSlow() {}
void Store::LevelUpFast() {}
void Store::LevelUpShield() {}
void LojaSlim::OpenScreen(int32_t) {}
void LojaSlim::CloseAll() {}
void OpenLojaScreen::Interact() {}
void OpenLojaScreen::CloseLoja() {}
