/*
 * Queues achievement values and scores by identifier and carries them to the games service, whose
 * answers come back through callbacks. An achievement goes from SubmitAchievement to
 * ReportAchievements, which first asks the service for its state; Send turns that state into an
 * increment or a progress report, and Answered records the outcome. The sending and Reported flags
 * and the revision counter on each entry keep these steps apart when new values arrive in between.
 * Achievements wait until Authenticate has set isAuthenticated; scores go out without that check.
 */
#include "services/game_center_manager.h"

#include <cmath>

#include "core/player_prefs.h"
#include "engine/core/log.h"

using platform::GamesService;

void GameCenterManager::Describe(engine::Type<GameCenterManager>& t) {
    t.Operation("ShowAchievements", &GameCenterManager::ShowAchievements);
    t.Operation("ShowLeaderboard", &GameCenterManager::ShowLeaderboard);
    t.Operation("ReportAchievements", &GameCenterManager::ReportAll);
    t.Operation("ReportLeaderboards", &GameCenterManager::ReportLeaderboards);
}

// An instance that is removing itself stops before the sign-in, so it neither asks the service nor
// writes the saved flag.
void GameCenterManager::OnCreate() {
    Singleton::OnCreate();
    if (RemovingSelf()) return;
    Authenticate();
}

// The pointer leads into the vector and holds only until the next push_back, which is why the
// callbacks carry the id and look the entry up again.
GameCenterManager::GPAchievement* GameCenterManager::Entry(const std::string& id) {
    for (auto& a : achievements)
        if (a.Id == id) return &a;
    return nullptr;
}

const GameCenterManager::GPAchievement* GameCenterManager::Find(const std::string& id) const {
    return const_cast<GameCenterManager*>(this)->Entry(id);
}

void GameCenterManager::SubmitAchievement(float f, const std::string& s) {
    if (GPAchievement* e = Entry(s)) {
        e->PercentageOrTotalSteps = f;
        e->Reported = false;
        // The sending flag is left alone: a request already out still keeps a second one from
        // starting, and the raised revision tells its answer that the value has changed since.
        ++e->revision;
        return;
    }
    achievements.push_back({s, f, false, false, 1});
}

void GameCenterManager::ReportAchievements(const std::string&) {
    if (achievements.empty()) {
        engine::Info("No Achievement in list");
        return;
    }
    // Without a sign-in the entries simply stay queued for a later call.
    if (!isAuthenticated) return;
    GamesService& service = GamesService::Current();
    const size_t count = achievements.size();  // entries queued by the answers wait for the next call
    for (size_t i = 0; i < count; ++i) {
        GPAchievement& e = achievements[i];
        if (e.Reported || e.sending) continue;
        // Set before the request, so that another report before the answer skips this entry. Send
        // clears it when nothing goes out, Answered when the service has replied.
        e.sending = true;
        // A copy, because the reference e no longer holds if an answer arriving inside the call
        // makes the vector grow.
        const std::string id = e.Id;
        service.LoadAchievement(
            id, [this, id](std::optional<platform::AchievementState> at) { Send(id, at); }, Life());
    }
}

void GameCenterManager::Send(const std::string& id, const std::optional<platform::AchievementState>& at) {
    GPAchievement* e = Entry(id);
    if (!e) return;
    if (!at) {  // unknown to the service: stays queued
        e->sending = false;
        return;
    }
    // Taken here and not when the report began, because the value sent below is the one the entry
    // holds now, including anything submitted while the state was loading.
    const uint64_t revision = e->revision;
    const std::string name = at->name;
    auto done = [this, id, revision, name](bool ok) { Answered(id, revision, name, ok); };
    if (at->incremental) {
        // The service takes steps to add, not a total. With 12.7 queued and 10 steps at the
        // service, 12 - 10 = 2 steps are sent.
        const int64_t missing = static_cast<int64_t>(std::trunc(e->PercentageOrTotalSteps)) - at->currentSteps;
        if (missing <= 0) {  // nothing to send; looked at again next time
            e->sending = false;
            return;
        }
        GamesService::Current().IncrementAchievement(id, missing, done, Life());
    } else {
        // A standard achievement has no partial progress: a share of 0.25 becomes 0 and a share of
        // 1 becomes 100. Repeating this after a failed report changes nothing, since 100 is still
        // at least 1.
        e->PercentageOrTotalSteps = e->PercentageOrTotalSteps >= 1 ? 100 : 0;
        GamesService::Current().ReportProgress(id, e->PercentageOrTotalSteps, done, Life());
    }
}

void GameCenterManager::Answered(const std::string& id, uint64_t revision, const std::string& name, bool ok) {
    GPAchievement* e = Entry(id);
    if (!e) return;
    // Cleared on failure too, so that the next report tries again. Example: 5 goes out at revision
    // 1 and 6 is submitted, making it 2; the answer for 1 then leaves Reported false, and 6 is
    // sent next time.
    e->sending = false;
    if (!ok) {
        engine::Info("{} Not Reported", name);
        return;
    }
    // A value submitted while this one was on its way is still to be sent.
    if (e->revision == revision) e->Reported = true;
    engine::Info("{} Reported", name);
}

bool GameCenterManager::RevealAchievement(const std::string& id) {
    if (!isAuthenticated) return false;
    GamesService::Current().ReportProgress(
        id, 0, [id](bool ok) { engine::Info("{}{}", id, ok ? " revealed" : " couldn't be revealed"); }, Life());
    return false;
}

// The newest score replaces the queued one even when it is lower; nothing here keeps a maximum.
void GameCenterManager::SubmitScore(int64_t l, const std::string& s) {
    for (auto& r : scores)
        if (r.Id == s) {
            r.value = l;
            return;
        }
    scores.push_back({s, l});
}

// Sent scores are neither marked nor removed, so each call sends the whole list again.
void GameCenterManager::ReportLeaderboards() {
    GamesService& service = GamesService::Current();
    for (const ScoreRecord& r : scores)
        service.ReportScore(
            r.Id, r.value, [](bool ok) { engine::Info("{}", ok ? "Score Report Success" : "Score Report failed!"); },
            Life());
}

void GameCenterManager::Authenticate(Action Succeded, Action Failed) {
    if (isAuthenticated) {
        if (Succeded) Succeded();
        return;
    }
    GamesService& service = GamesService::Current();
    // The service may already hold a session; adopting it avoids a sign-in request and runs the
    // success action before this call returns.
    if (service.IsSignedIn()) {
        isAuthenticated = true;
        Ledgerwick::PlayerPrefs::SetInt(kSavedKey, 1);
        if (Succeded) Succeded();
        return;
    }
    service.SignIn(
        [this, Succeded, Failed](bool ok) {
            if (ok && Succeded) Succeded();
            if (!ok && Failed) Failed();
            isAuthenticated = ok;
            engine::Info("IsAuthenticatedGameCenter {}", ok);
            Ledgerwick::PlayerPrefs::SetInt(kSavedKey, ok ? 1 : 0);
        },
        Life());
}

// The screen opens as the success action, so a failed sign-in opens nothing.
void GameCenterManager::ShowAchievements() {
    Authenticate([] { GamesService::Current().ShowScreen(platform::GamesScreen::Achievements); });
}

void GameCenterManager::ShowLeaderboard() {
    Authenticate([] { GamesService::Current().ShowScreen(platform::GamesScreen::Leaderboards); });
}
