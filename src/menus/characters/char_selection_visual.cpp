/*
 * Keeps the character cards in step with what the player owns and has chosen. Creation binds the
 * cards, applies the saved choice and leaves the screen hidden with the component disabled.
 * Enabling it jumps to the active character's page and starts a routine that refreshes the cards
 * every game second; disabling stops it. Unlocking must come before selecting, because a locked
 * card cannot be marked as selected.
 */
#include "menus/characters/char_selection_visual.h"

#include "core/characters.h"
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "engine/scene/transform.h"
#include "engine/widgets/canvas.h"
#include "menus/characters/character_change.h"
#include "ui/multipage_window.h"
#include "ui/stop_interaction_update.h"

namespace {

// Looks no further than the direct parent, and returns null when neither object has the component.
template <class T>
T* OnSelfOrParent(engine::Object& o) {
    if (T* t = o.Get<T>()) return t;
    return o.Parent() ? o.Parent()->Get<T>() : nullptr;
}

void SetShown(const engine::Ref<engine::Object>& o, bool on) {
    if (engine::Object* obj = o.Get()) obj->SetActive(on);
}
void SetShown(const engine::Ref<engine::widgets::Image>& i, bool on) {
    if (auto* img = i.Get()) img->object().SetActive(on);
}

engine::Ref<CharSelectionVisual> s_current;

}  // namespace

CharSelectionVisual* CharSelectionVisual::Current() { return s_current.Get(); }

void CharSelectionVisual::CharSelectGroup::Describe(engine::Type<CharSelectGroup>& t) {
    t.Field("group", &CharSelectGroup::group)
        .Field("checkPos", &CharSelectGroup::checkPos)
        .Field("charIndex", &CharSelectGroup::charIndex)
        .Field("canUnlock", &CharSelectGroup::canUnlock);
}

// Without a group the references stay empty, and the setters skip empty references.
void CharSelectionVisual::CharSelectGroup::Bind() {
    engine::Object* g = group.Get();
    if (!g) return;
    checkImg = g->Find("Check");
    auto image = [g](const char* name) -> engine::widgets::Image* {
        engine::Object* o = g->Find(name);
        return o ? o->Get<engine::widgets::Image>() : nullptr;
    };
    lockImg = image("Lock");
    selectedImg = image("Selected");
    background = image("Background");
}

void CharSelectionVisual::CharSelectGroup::SetUnlocked(bool value) {
    // This blocks locking as well as unlocking: the card keeps its present state either way.
    if (!canUnlock) return;
    unlocked = value;
    SetShown(lockImg, !unlocked);
}

void CharSelectionVisual::CharSelectGroup::SetSelected(bool value) {
    // A locked card stays unselected and grey even when value is true.
    selected = unlocked && value;
    SetShown(selectedImg, selected);
    SetShown(checkImg, selected);
    if (auto* bg = background.Get())
        bg->color = selected ? engine::Color{1, 1, 1, 1} : engine::Color{kGrey, kGrey, kGrey, 1};
}

void CharSelectionVisual::Describe(engine::Type<CharSelectionVisual>& t) {
    t.Field("groups", &CharSelectionVisual::groups)
        .Field("checkImg", &CharSelectionVisual::checkImg)
        .Field("windowControler", &CharSelectionVisual::windowControler)
        .Operation("ChangeActive", &CharSelectionVisual::ChangeActive)
        .Operation("ChangePageToActive", &CharSelectionVisual::ChangePageToActive)
        .Operation("Show", &CharSelectionVisual::Show)
        .Operation("Hide", &CharSelectionVisual::Hide)
        .Operation("ShowPageOf", &CharSelectionVisual::ShowPageOf);
}

void CharSelectionVisual::OnCreate() {
    s_current = this;
    for (auto& g : groups) {
        g.Bind();
        g.SetSelected(false);
    }
    if (!groups.empty()) {
        // The Knight's card is always open, whatever its scene data says.
        const bool can = groups[0].canUnlock;
        // SetUnlocked ignores a card whose canUnlock is false, so the flag is raised for this one
        // call and then put back.
        groups[0].canUnlock = true;
        groups[0].SetUnlocked(true);
        groups[0].canUnlock = can;
    }
    // Needs the bound children and the first card's unlock above. The other cards have not been
    // unlocked by the inventory yet, so a saved choice among them gets its mark at the first
    // Refresh.
    ChangeActive(Ledgerwick::PlayerPrefs::GetInt(PrefKeys::CHAR_ACTVCHAR));
    SetScreen(false);
    SetEnabled(false);
}

void CharSelectionVisual::OnEnable() {
    ChangePageToActive();
    // The check on the handle keeps a second refresh loop from starting beside a running one.
    if (!slowUpdate.Running()) slowUpdate = StartRoutine(SlowUpdate());
}

void CharSelectionVisual::OnDisable() { StopRoutine(slowUpdate); }

void CharSelectionVisual::SetScreen(bool on) {
    if (auto* canvas = OnSelfOrParent<engine::widgets::Canvas>(object())) canvas->SetEnabled(on);
    if (auto* blocker = OnSelfOrParent<StopInteractionUpdate>(object())) blocker->SetEnabled(on);
}

void CharSelectionVisual::Show() {
    SetScreen(true);
    SetEnabled(true);
}

void CharSelectionVisual::ShowPageOf(int32_t character) {
    Show();
    // Must follow Show, since enabling jumps to the active character's page and this jump has to
    // come last. Character 4 gives page 4 / 3 = 1, shared by characters 3 to 5.
    if (MultipageWindow* w = windowControler.Get()) w->JumpToPage(character / kCardsPerPage);
}

void CharSelectionVisual::Hide() {
    SetScreen(false);
    SetEnabled(false);
}

void CharSelectionVisual::ChangePageToActive() {
    if (MultipageWindow* w = windowControler.Get()) w->JumpToPage(CharacterChange::ActiveCharIndex() / kCardsPerPage);
}

void CharSelectionVisual::Refresh() {
    // The Knight is skipped, so his card keeps the unlocked state from OnCreate and does not
    // depend on the inventory.
    for (auto& g : groups)
        if (g.charIndex != Knight) g.SetUnlocked(InventoryScript::WasCharBought(g.charIndex));
    ChangeActive(CharacterChange::ActiveCharIndex());
}

engine::Routine CharSelectionVisual::SlowUpdate() {
    // Refreshes before the first wait, so newly bought characters show as soon as the routine
    // runs.
    for (;;) {
        Refresh();
        co_await engine::GameSeconds(1);
    }
}

void CharSelectionVisual::ChangeActive(int32_t _charIndex) {
    for (auto& g : groups) {
        g.SetSelected(g.charIndex == _charIndex);
        // Tests selected instead of the index, so the shared check mark moves only to an unlocked
        // card. When no card qualifies, it stays where it was.
        if (g.selected && checkImg && g.checkPos) checkImg->transform().SetPosition(g.checkPos->transform().Position());
    }
}
