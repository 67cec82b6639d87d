/*
 * Answers a tap on a character figure: an owned character becomes active and is stored through
 * CharacterChange, then the cards are told of the change; one not owned only opens the cards at
 * his page.
 */
#include "menus/characters/character_script.h"

#include "core/inventory_script.h"
#include "menus/characters/char_selection_visual.h"
#include "menus/characters/character_change.h"

void CharacterScript::Describe(engine::Type<CharacterScript>& t) {
    t.Field("change", &CharacterScript::change)
        .Field("charNumber", &CharacterScript::charNumber)
        .Field("cards", &CharacterScript::cards)
        .Operation("Interact", &CharacterScript::Interact);
}

void CharacterScript::Interact() {
    if (!InventoryScript::WasCharBought(charNumber)) {
        if (CharSelectionVisual* v = Cards()) v->ShowPageOf(charNumber);
        return;
    }
    // The static overload looks for the map's instance itself; false keeps the banner away.
    if (CharacterChange* cc = change.Get())
        cc->OnChangeOfCharacter(charNumber);
    else
        CharacterChange::OnChangeOfCharacter(charNumber, false);
    if (CharSelectionVisual* v = Cards()) v->ChangeActive(charNumber);
}

CharSelectionVisual* CharacterScript::Cards() const { return cards ? cards.Get() : CharSelectionVisual::Current(); }
