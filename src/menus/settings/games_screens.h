#pragma once
// The games service's two screens, opened from the settings: the achievements, each with its picture,
// what earns it and a bar of its steps (a hidden one is a "?" until earned), and the leaderboards with
// the player's best. The rows are made afresh from the service each time a screen opens.
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/loader.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/type.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_rect.h"

class GamesScreens : public engine::Component {
public:
    /// The whole window, hidden while closed.
    engine::Ref<engine::Object> window;
    engine::Ref<engine::widgets::Label> title;
    /// Each page's scroll view and the object its rows go in.
    engine::Ref<engine::widgets::ScrollRect> achievementsView, leaderboardsView;
    engine::Ref<engine::widgets::RectTransform> achievementsList, leaderboardsList;
    /// One row: params name, description, icon, fill (0 to 1), steps; and name, icon, best.
    engine::Template achievementRow, leaderboardRow;
    /// The picture of a hidden achievement and of every board.
    std::string hiddenIcon = "sprites/icon_padlock.png", boardIcon = "sprites/icon_trophy.png";
    /// From one row's top to the next.
    float achievementSpacing = 84, leaderboardSpacing = 64;

    static void Describe(engine::Type<GamesScreens>& t);

    void ShowAchievements();
    void ShowLeaderboards();
    void Close();
    bool IsOpen() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Open(bool achievements);
    void Clear(engine::widgets::RectTransform& list);
    void Place(engine::Object& row, int index, float spacing);
};
