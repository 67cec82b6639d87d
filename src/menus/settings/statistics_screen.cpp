/*
 * Fills the statistics labels from the stored totals whenever the component is enabled, so figures
 * that changed while the tab was hidden are right when it shows again. OnEnable does all the
 * reading and formatting and hands each text to Put; nothing is cached between visits and nothing
 * is written back.
 */
#include "menus/settings/statistics_screen.h"

#include <fmt/format.h>

#include "core/pref_keys.h"
#include "core/world_database.h"
#include "engine/core/random.h"
#include "engine/scene/codec.h"

void StatisticsScreen::Describe(engine::Type<StatisticsScreen>& t) {
    t.Field("txtDistance", &StatisticsScreen::txtDistance);
    t.Field("txtJumps", &StatisticsScreen::txtJumps);
    t.Field("txtDoubleJumps", &StatisticsScreen::txtDoubleJumps);
    t.Field("txtStops", &StatisticsScreen::txtStops);
    t.Field("txtDeaths", &StatisticsScreen::txtDeaths);
    t.Field("txtAirDeaths", &StatisticsScreen::txtAirDeaths);
    t.Field("txtPowerUpsUsed", &StatisticsScreen::txtPowerUpsUsed);
    t.Field("txtHighestCombo", &StatisticsScreen::txtHighestCombo);
    t.Field("txtCoinsEarned", &StatisticsScreen::txtCoinsEarned);
    t.Field("txtCoinsSpent", &StatisticsScreen::txtCoinsSpent);
    t.Field("txtStars", &StatisticsScreen::txtStars);
    t.Field("txtCheckpointsPassed", &StatisticsScreen::txtCheckpointsPassed);
    t.Field("txtUnlockedLevels", &StatisticsScreen::txtUnlockedLevels);
    t.Field("txtTimesPlayed", &StatisticsScreen::txtTimesPlayed);
    t.Field("txtPowerBallNumber", &StatisticsScreen::txtPowerBallNumber);
    t.Field("txtAttacksByGoat", &StatisticsScreen::txtAttacksByGoat);
}

namespace {
// A label left unset in the scene is skipped, so a layout may leave out some of the figures.
void Put(const StatisticsScreen::Text& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void StatisticsScreen::OnEnable() {
    // Read once, as both the stars and the unlocked levels are shown against it.
    const int32_t levels = WorldDatabase::GetTotalLevelCount();
    Put(txtDistance, fmt::format("{}m", PrefKeys::TotalDistanceRan()));
    Put(txtJumps, std::to_string(PrefKeys::TotalJumps()));
    Put(txtDoubleJumps, std::to_string(PrefKeys::TotalDoubleJumps()));
    Put(txtStops, std::to_string(PrefKeys::TotalStops()));
    Put(txtDeaths, std::to_string(PrefKeys::TotalDeaths()));
    Put(txtAirDeaths, std::to_string(PrefKeys::TotalAirDeaths()));
    Put(txtPowerUpsUsed, std::to_string(PrefKeys::TotalPoweUpsUsed()));
    Put(txtHighestCombo, std::to_string(PrefKeys::HighestCombo()));
    Put(txtCoinsEarned, std::to_string(PrefKeys::TotalCoinsEarned()));
    Put(txtCoinsSpent, std::to_string(PrefKeys::TotalCoinsSpent()));
    // Three stars count for each level: with 20 levels and 45 stars earned the label reads 45/60.
    Put(txtStars, fmt::format("{0}/{1}", PrefKeys::TotalStarsEarned(), levels * 3));
    Put(txtCheckpointsPassed, std::to_string(PrefKeys::TotalCheckpoints()));
    Put(txtUnlockedLevels, fmt::format("{0}/{1}", PrefKeys::LevelsUnlocked(), levels));
    // The cast drops any fraction, so the time shows as a whole number.
    Put(txtTimesPlayed, fmt::format("{}", static_cast<int64_t>(PrefKeys::TotalTimePlayed())));
    // These two are drawn anew on each enable and stored nowhere, so they differ from visit to
    // visit.
    Put(txtPowerBallNumber, std::to_string(engine::Random::Range(1, 27)));
    Put(txtAttacksByGoat, std::to_string(engine::Random::Range(0, 25)));
}
