#pragma once
// The cards of the character-choice screen: each card's lock, its selection and the check mark, three
// cards a page. The screen starts hidden; Show and Hide open and close it over the map.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/type.h"
#include "engine/widgets/image.h"

class MultipageWindow;

class CharSelectionVisual : public engine::Component {
public:
    static constexpr int kCardsPerPage = 3;

    /// The cards of the scene, created last.
    static CharSelectionVisual* Current();
    /// Background of a card that is not selected: 187/255 grey.
    static constexpr float kGrey = 0.7333333f;

    class CharSelectGroup {
    public:
        engine::Ref<engine::Object> group;
        /// Where the check mark goes.
        engine::Ref<engine::Object> checkPos;
        int32_t charIndex = 0;
        bool canUnlock = true;

        bool Selected() const { return selected; }
        void SetSelected(bool value);
        bool Unlocked() const { return unlocked; }
        /// Acts only on a card that can be unlocked.
        void SetUnlocked(bool value);
        /// Finds the children "Check", "Lock", "Selected" and "Background".
        void Bind();

        bool selected = false;
        bool unlocked = false;
        engine::Ref<engine::Object> checkImg;
        engine::Ref<engine::widgets::Image> lockImg, selectedImg, background;

        static void Describe(engine::Type<CharSelectGroup>& t);
    };

    /// By character value.
    std::vector<CharSelectGroup> groups;
    /// The check mark, moved to the selected card.
    engine::Ref<engine::Object> checkImg;
    engine::Ref<MultipageWindow> windowControler;

    void ChangeActive(int32_t _charIndex);
    void ChangePageToActive();
    /// The refresh: cards of owned characters unlocked, the active one selected.
    void Refresh();
    engine::Routine SlowUpdate();
    /// Opens the screen over the map, on the page of the active character.
    void Show();
    void Hide();
    /// Opens the screen on a character's page.
    void ShowPageOf(int32_t character);
    bool IsShown() const { return Enabled(); }

    static void Describe(engine::Type<CharSelectionVisual>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetScreen(bool on);
    engine::RoutineHandle slowUpdate;
};
