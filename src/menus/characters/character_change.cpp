/*
 * Keeps one active character for the whole program and makes the map's models follow it. The value
 * sits in a static that outlasts the component, is loaded from PlayerPrefs and gives way to Knight
 * when out of range. A change goes through OnChangeOfCharacter, which updates the static, saves
 * the preference and then refreshes the models. A caller with a required character awaits
 * ChageCharacterToNeeded, which puts up a dialog when the active one does not fit and reports
 * through callbacks.
 */
#include "menus/characters/character_change.h"

#include <fmt/format.h>

#include <memory>
#include <optional>

#include "core/extension_methods.h"
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "menus/characters/char_selection_visual.h"
#include "ui/pop_up.h"
#include "ui/pop_up_script.h"

using Ledgerwick::PlayerPrefs;

namespace {

// Set in OnCreate, so the last component created is the one Instance returns. The static
// OnChangeOfCharacter takes null to mean that no map is loaded.
engine::Ref<CharacterChange> s_instance;
// Loaded from the save on first use: a level started without the map still knows its character.
std::optional<Characters> s_activeChar;

// Valid values run from 0 to 4. A new character has to raise this count, or IsCharacter rejects it
// and SetActiveChar turns it into Knight.
constexpr int kCharacterCount = 5;
/// Game seconds during which every stand figure animates, so that all of them strike their pose.
constexpr float kWarmUp = 2.5f;

bool IsCharacter(int32_t c) { return c >= 0 && c < kCharacterCount; }

engine::Animator* AnimatorOf(const engine::Ref<engine::Object>& o) {
    engine::Object* obj = o.Get();
    if (!obj) return nullptr;
    if (auto* a = obj->Get<engine::Animator>()) return a;
    return obj->GetInChildren<engine::Animator>(true);
}

}  // namespace

CharacterChange* CharacterChange::Instance() { return s_instance.Get(); }

Characters CharacterChange::ActiveChar() {
    if (!s_activeChar) SetActiveChar(static_cast<Characters>(PlayerPrefs::GetInt(PrefKeys::CHAR_ACTVCHAR)));
    return *s_activeChar;
}

// Changes the value in memory only; storing the choice is left to the caller.
void CharacterChange::SetActiveChar(Characters c) { s_activeChar = IsCharacter(c) ? c : Knight; }

std::string CharacterChange::ActiveCharName() { return ExtensionMethods::SepareteCamel(CharacterName(ActiveChar())); }

void CharacterChange::Describe(engine::Type<CharacterChange>& t) {
    t.Field("characters", &CharacterChange::characters)
        .Field("selecChar", &CharacterChange::selecChar)
        .Operation("OnChangeOfCharacter",
                   static_cast<void (CharacterChange::*)(int32_t)>(&CharacterChange::OnChangeOfCharacter))
        .Operation("ShowCards", &CharacterChange::ShowCards);
}

void CharacterChange::OnCreate() {
    s_instance = this;
    if (!PlayerPrefs::HasKey(PrefKeys::CHAR_ACTVCHAR)) PlayerPrefs::SetInt(PrefKeys::CHAR_ACTVCHAR, 0);
    const int32_t saved = PlayerPrefs::GetInt(PrefKeys::CHAR_ACTVCHAR);
    // A saved character that no longer exists gives way to the Knight, for the levels as well.
    if (!IsCharacter(saved)) PlayerPrefs::SetInt(PrefKeys::CHAR_ACTVCHAR, 0);
    // The unchecked value may be passed because SetActiveChar repeats the test: a saved 7 leaves 0
    // in the preferences and Knight in memory.
    SetActiveChar(static_cast<Characters>(saved));
    StartRoutine(PrepareModels());
}

engine::Routine CharacterChange::PrepareModels() {
    for (auto& m : selecChar)
        if (auto* a = AnimatorOf(m)) a->SetEnabled(true);
    for (int i = 0; i < static_cast<int>(characters.size()); ++i)
        if (engine::Object* o = characters[i].Get()) o->SetActive(i == ActiveCharIndex());
    co_await engine::GameSeconds(kWarmUp);
    // The active index is read again after the wait, so a character chosen during the 2.5 seconds
    // keeps his animator running and the former one is stopped.
    for (int i = 0; i < static_cast<int>(selecChar.size()); ++i)
        if (auto* a = AnimatorOf(selecChar[i]); a && i != ActiveCharIndex()) a->SetEnabled(false);
}

void CharacterChange::ShowModels() {
    for (int i = 0; i < kCharacterCount; ++i) {
        const bool active = i == ActiveCharIndex();
        // The two lists are filled separately and may be shorter than five or hold empty entries,
        // so each has its own bounds and null check.
        if (i < static_cast<int>(characters.size()))
            if (engine::Object* o = characters[i].Get()) o->SetActive(active);
        if (i < static_cast<int>(selecChar.size()))
            if (auto* a = AnimatorOf(selecChar[i])) {
                a->SetEnabled(active);
                if (active) a->Play("Idle");
            }
    }
}

void CharacterChange::OnChangeOfCharacter(int32_t _selectedChar) {
    if (!IsCharacter(_selectedChar)) {
        engine::Error("there is no character {}", _selectedChar);
        return;
    }
    SetActiveChar(static_cast<Characters>(_selectedChar));
    PlayerPrefs::SetInt(PrefKeys::CHAR_ACTVCHAR, _selectedChar);
    PlayerPrefs::Save();
    ShowModels();
}

void CharacterChange::OnChangeOfCharacter(int32_t _selectedChar, bool showNotification) {
    if (!IsCharacter(_selectedChar)) {
        engine::Error("there is no character {}", _selectedChar);
        return;
    }
    if (CharacterChange* cc = Instance()) {
        cc->OnChangeOfCharacter(_selectedChar);
    } else {
        // Inside a level the map's models are gone: the choice is only stored, for the next level.
        SetActiveChar(static_cast<Characters>(_selectedChar));
        PlayerPrefs::SetInt(PrefKeys::CHAR_ACTVCHAR, _selectedChar);
        PlayerPrefs::Save();
    }
    // ActiveCharName reads the static, so the banner has to come after the change to name the new
    // character.
    if (showNotification) PopUpScript::ShowPopBanner(fmt::format("{0} selected", ActiveCharName()));
}

// The parameters are taken by value because the coroutine is suspended while the dialog is open,
// and a caller's temporaries would be gone by then. No path calls proceed more than once;
// falseCheck runs only when the question is declined, and before proceed(false).
engine::Routine CharacterChange::ChageCharacterToNeeded(int32_t requiredCharacter, std::function<void(bool)> proceed,
                                                        std::function<void()> falseCheck) {
    const Characters active = ActiveChar();
    // Any of the Black Knight, the Jester and the Iron Jester may play a Black Knight level; a jester's level is
    // played by that very jester only.
    bool satisfies = false;
    const char* question = nullptr;
    switch (requiredCharacter) {
        case Knight:
            if (proceed) proceed(true);
            co_return;
        // No question is offered here: the level passes or fails at once, and falseCheck is not
        // called.
        case ChubbyKnight:
            if (proceed) proceed(active == ChubbyKnight);
            co_return;
        case BlackKnight:
            satisfies = active == BlackKnight || active == Jester || active == IronJester;
            question = "You need the Black Knight in this level. Do you wanna change character?";
            break;
        case Jester:
            satisfies = active == Jester;
            question = "You need the Jester to play this level. Do you wanna switch character?";
            break;
        case IronJester:
            satisfies = active == IronJester;
            question = "You need the Iron Jester to play this level. Do you wanna switch character?";
            break;
        default:
            engine::Error("a level asks for character {}, which does not exist", requiredCharacter);
            if (proceed) proceed(false);
            co_return;
    }
    if (satisfies) {
        if (proceed) proceed(true);
        co_return;
    }
    // The flags are shared between the routine and the button callbacks, so the callbacks can
    // still write to them if the dialog outlives the routine.
    auto answered = std::make_shared<bool>(false);
    auto goOn = std::make_shared<bool>(false);
    auto decline = [answered, goOn, falseCheck] {
        if (falseCheck) falseCheck();
        *answered = true;
        *goOn = false;
    };
    PopUp::Display(PopUp::Create("Wrong Character", question,
                                 {PopUp::PositiveBtn([answered, goOn, requiredCharacter] {
                                      OnChangeOfCharacter(requiredCharacter, true);
                                      *goOn = true;
                                      *answered = true;
                                  }),
                                  PopUp::NegativeBtn(decline)}));
    while (!*answered) {
        // The answer is tested again after the wait because a button may have been pressed in the
        // meantime and closed the dialog; without that test decline would turn a yes into a no.
        co_await engine::NextFrame{};
        // Another dialog that replaced the question dropped its buttons: that is no change of character.
        if (!*answered && !PopUp::IsOpen()) decline();
    }
    if (proceed) proceed(*goOn);
}

bool CharacterChange::IsOtherAvailableCharacter() {
    return InventoryScript::WasCharBought(BlackKnight) || InventoryScript::WasCharBought(Jester) ||
           InventoryScript::WasCharBought(IronJester);
}

void CharacterChange::ShowCards() {
    if (CharSelectionVisual* cards = CharSelectionVisual::Current()) cards->Show();
}
