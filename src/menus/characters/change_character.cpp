/*
 * Handles taps on character cards and the Chubby Knight's progress line. While he is not owned,
 * the saved video count decides whether a tap offers another video or unlocks him. Other values in
 * range are passed on as the new choice, and the rest get a notice. The two classes meet only in
 * saved state: the video callback raises the count, and the label reads it each frame.
 */
#include "menus/characters/change_character.h"

#include <fmt/format.h>

#include "core/analytics.h"
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "menus/characters/char_selection_visual.h"
#include "menus/characters/character_change.h"
#include "services/ad_script.h"
#include "ui/pop_up.h"

using Ledgerwick::PlayerPrefs;

// The casts choose between the two Interact overloads, since a bare member pointer would be
// ambiguous.
void ChangeCharacter::Describe(engine::Type<ChangeCharacter>& t) {
    t.Field("character", &ChangeCharacter::character)
        .Field("cc", &ChangeCharacter::cc)
        .Field("visual", &ChangeCharacter::visual)
        .Operation("Interact", static_cast<void (ChangeCharacter::*)()>(&ChangeCharacter::Interact))
        .Operation("InteractWith", static_cast<void (ChangeCharacter::*)(int32_t)>(&ChangeCharacter::Interact));
}

void ChangeCharacter::Interact(int32_t selecChar) {
    // Once he is owned this test fails, and he is selected by the last branch like the others.
    if (selecChar == ChubbyKnight && !InventoryScript::WasCharBought(ChubbyKnight)) {
        const int32_t watched = PlayerPrefs::GetInt(PrefKeys::CHAR_ADSFOR_CHUBBY);
        if (watched >= kVideosForChubby) {
            // Unlocked before the card appears, so that its button finds him owned and selects him
            // instead of coming back here.
            InventoryScript::UnlockChubbyKnight();
            // The card can outlast this component, so the button holds a Ref and tests it before
            // the call.
            engine::Ref<ChangeCharacter> self(this);
            PopUp::Display(
                PopUp::Create("Congratulations!",
                              "You've UNLOCKED the CHUBBY KNIGHT!! He's ready to run for his life with his friends.",
                              {PopUp::OkButton([self] {
                                   if (self) self->Interact(ChubbyKnight);
                               }),
                               PopUp::EmptyButton()}));
        } else {
            // A stored key counts as started even when its value is 0. With 7 videos watched, the
            // text asks for 25 - 7 = 18 more.
            const bool started = PlayerPrefs::HasKey(PrefKeys::CHAR_ADSFOR_CHUBBY) || watched > 0;
            const char* text = started ? "Watch more <size=120%><b>{0}</b></size> video ads to unlock this character."
                                       : "Watch <size=120%><b>{0}</b></size> video ads to unlock this character!";
            PopUp::Display(
                PopUp::Create("Character not available!", fmt::format(fmt::runtime(text), kVideosForChubby - watched),
                              {PopUp::PositiveBtn([] {
                                  AdScript::Instance().ShowRewardVideo(
                                      [] {
                                          // Read again: the count may have grown since the card was tapped.
                                          PlayerPrefs::SetInt(PrefKeys::CHAR_ADSFOR_CHUBBY,
                                                              PlayerPrefs::GetInt(PrefKeys::CHAR_ADSFOR_CHUBBY) + 1);
                                      },
                                      {});
                              })}));
        }
    } else if (selecChar < Knight || selecChar > ChubbyKnight) {
        PopUp::Display(PopUp::Create("Character not available!", "This character didn't reach the kingdom yet.", {}));
    } else {
        // An assigned owner handles the change itself; otherwise the class-level form is used. The
        // visual is updated at once, without waiting for its periodic refresh.
        if (CharacterChange* owner = cc.Get())
            owner->OnChangeOfCharacter(selecChar);
        else
            CharacterChange::OnChangeOfCharacter(selecChar, false);
        if (CharSelectionVisual* v = visual.Get()) v->ChangeActive(selecChar);
    }
    // All branches end here, so the event also records refused taps and video offers, not just
    // completed selections.
    Analytics::CustomEvent(AnalyticKeys::CHAR_INTERECTED, {{AnalyticKeys::CHAR_SELECTED, int64_t{selecChar}}});
}

void ChubbyProgressText::Describe(engine::Type<ChubbyProgressText>& t) {
    t.Field("label", &ChubbyProgressText::label).Field("ownedText", &ChubbyProgressText::ownedText);
}

void ChubbyProgressText::OnFirstRun() {
    if (!label) label = object().Get<engine::widgets::Label>();
}

void ChubbyProgressText::OnFrame(float) {
    auto* text = label.Get();
    if (!text) return;
    if (InventoryScript::WasCharBought(ChubbyKnight)) {
        text->SetText(ownedText);
        return;
    }
    // Zero or less means the videos are done but he is not yet owned, because the unlock waits for
    // a tap on the card. With 24 watched, the line reads "1 video left".
    const int32_t left = ChangeCharacter::kVideosForChubby - PlayerPrefs::GetInt(PrefKeys::CHAR_ADSFOR_CHUBBY);
    text->SetText(left <= 0 ? std::string("Tap to unlock!")
                            : fmt::format("{} video{} left", left, left == 1 ? "" : "s"));
}
