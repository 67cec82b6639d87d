/*
 * Shows the games service's achievements or leaderboards inside one window. OnCreate puts a hook
 * into the service that finds the current component through Showing and calls its show method;
 * content can reach the same methods as operations. Both go through Open, which picks the page,
 * empties its list, spawns one row for each entry the service reports and sizes the list to fit.
 * The rows are snapshots: they stay as built until that page is opened again.
 */
#include "menus/settings/games_screens.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "platform/games_service.h"

namespace {

// Returned by reference so that OnCreate and OnDestroy can assign it; the hook captures nothing
// and looks here at each call.
GamesScreens*& Showing() {
    static GamesScreens* screens = nullptr;
    return screens;
}

/// 1234567 as "1,234,567".
std::string Grouped(int64_t v) {
    std::string digits = std::to_string(v < 0 ? -v : v), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits is left: for 1234567 before places 1
        // and 4, with 6 and 3 to go.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    // The sign is added last so that it isn't counted as a digit: -1234 gives "-1,234".
    return v < 0 ? "-" + out : out;
}

}  // namespace

void GamesScreens::Describe(engine::Type<GamesScreens>& t) {
    t.Field("window", &GamesScreens::window);
    t.Field("title", &GamesScreens::title);
    t.Field("achievementsView", &GamesScreens::achievementsView);
    t.Field("leaderboardsView", &GamesScreens::leaderboardsView);
    t.Field("achievementsList", &GamesScreens::achievementsList);
    t.Field("leaderboardsList", &GamesScreens::leaderboardsList);
    t.Field("achievementRow", &GamesScreens::achievementRow);
    t.Field("leaderboardRow", &GamesScreens::leaderboardRow);
    t.Field("hiddenIcon", &GamesScreens::hiddenIcon);
    t.Field("boardIcon", &GamesScreens::boardIcon);
    t.Field("achievementSpacing", &GamesScreens::achievementSpacing);
    t.Field("leaderboardSpacing", &GamesScreens::leaderboardSpacing);
    t.Operation("ShowAchievements", &GamesScreens::ShowAchievements);
    t.Operation("ShowLeaderboards", &GamesScreens::ShowLeaderboards);
    t.Operation("Close", &GamesScreens::Close);
}

void GamesScreens::OnCreate() {
    Showing() = this;
    platform::GamesService::SetScreenHook([](platform::GamesScreen screen) {
        GamesScreens* s = Showing();
        if (!s) return;
        if (screen == platform::GamesScreen::Achievements)
            s->ShowAchievements();
        else
            s->ShowLeaderboards();
    });
}

void GamesScreens::OnDestroy() {
    // If a later component has taken over, the hook now serves that one, and the older one leaves
    // both alone.
    if (Showing() != this) return;
    Showing() = nullptr;
    platform::GamesService::SetScreenHook(nullptr);
}

bool GamesScreens::IsOpen() const { return window && window->ActiveSelf(); }

void GamesScreens::ShowAchievements() { Open(true); }

void GamesScreens::ShowLeaderboards() { Open(false); }

void GamesScreens::Close() {
    if (window) window->SetActive(false);
}

void GamesScreens::Clear(engine::widgets::RectTransform& list) {
    for (engine::Object* child : list.object().Children()) child->Destroy();
}

void GamesScreens::Place(engine::Object& row, int index, float spacing) {
    auto* rect = row.Get<engine::widgets::RectTransform>();
    if (!rect) return;
    // Anchors and pivot at the top middle measure the row from the list's top edge, so a lower row
    // has a negative y: index 2 at 84 apart sits at -168.
    rect->anchorMin = {0.5f, 1};
    rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -spacing * static_cast<float>(index)};
}

void GamesScreens::Open(bool achievements) {
    // Both pages' parts are required whichever is opened, and the check comes before the window
    // shows, so a half-wired window stays as it was.
    if (!window || !achievementsView || !leaderboardsView || !achievementsList || !leaderboardsList) {
        engine::Error("the games service's screens need their window, views and lists");
        return;
    }
    window->SetActive(true);
    achievementsView->object().SetActive(achievements);
    leaderboardsView->object().SetActive(!achievements);
    if (title) title->SetText(achievements ? "Achievements" : "Leaderboards");
    platform::GamesService& service = platform::GamesService::Current();
    engine::widgets::RectTransform& list = achievements ? *achievementsList : *leaderboardsList;
    Clear(list);
    int count = 0;
    if (achievements) {
        for (const platform::AchievementState& a : service.Achievements()) {
            YAML::Node p;
            // A hidden one keeps its secret until it is earned or revealed.
            if (a.hidden && !a.unlocked) {
                p["name"] = "?";
                p["description"] = "?";
                p["icon"] = hiddenIcon;
                p["fill"] = 0.0f;
                p["steps"] = "";
            } else {
                p["name"] = a.name;
                p["description"] = a.description;
                p["icon"] = a.icon.empty() ? boardIcon : a.icon;
                // The bar wants 0 to 1: 45.5 percent fills 0.455, and values outside 0 to 100 are
                // held to the ends. The text below rounds down, so 99.9 reads 99%, not 100%.
                p["fill"] = static_cast<float>(std::clamp(a.percent / 100.0, 0.0, 1.0));
                if (a.incremental)
                    p["steps"] = fmt::format("{}/{}", Grouped(a.currentSteps), Grouped(a.totalSteps));
                else
                    p["steps"] = a.unlocked ? "Earned" : fmt::format("{}%", static_cast<int>(std::floor(a.percent)));
            }
            engine::Object* row = engine::SceneLoader::Spawn(achievementRow, &list.object(), p);
            // A row that fails to spawn takes no place, as count goes up only for rows that are
            // placed.
            if (!row) continue;
            row->SetName(a.id);
            if (engine::Object* seal = row->Find("Seal")) seal->SetActive(a.unlocked);
            Place(*row, count++, achievementSpacing);
        }
        // The height follows the rows placed: three at 84 apart give 252, and none gives 0.
        list.sizeDelta.y = achievementSpacing * static_cast<float>(count);
    } else {
        for (const platform::LeaderboardState& b : service.Leaderboards()) {
            YAML::Node p;
            p["name"] = b.name;
            p["icon"] = boardIcon;
            // A level never played sends -1 to its board: no score yet, as before the first.
            p["best"] = b.best && *b.best >= 0 ? Grouped(*b.best) : std::string("-");
            engine::Object* row = engine::SceneLoader::Spawn(leaderboardRow, &list.object(), p);
            if (!row) continue;
            row->SetName(b.id);
            Place(*row, count++, leaderboardSpacing);
        }
        list.sizeDelta.y = leaderboardSpacing * static_cast<float>(count);
    }
    // Each screen opens at its top.
    (achievements ? *achievementsView : *leaderboardsView).SetNormalizedPosition({0, 1});
}
