/*
 * Checks the player's options and saved flags through the typed accessors of Settings and
 * PrefKeys, with the raw PlayerPrefs keys as the second view. A test mostly writes through one
 * side and reads through the other, so it pins key names, stored types and conversion rules
 * together. Several getters also write: reading an absent option stores its default, so a check
 * for a key must come after the read that creates it. The last test crosses to the platform
 * preferences, a separate file that a progress reset leaves alone.
 */
#include "core/settings.h"

#include "content_fixture.h"
#include "core/pref_keys.h"
#include "platform/preferences.h"
#include "platform/storage.h"

using Ledgerwick::PlayerPrefs;

class SettingsTest : public CoreTest {};

namespace {
// Installs presets 0 to 3, which makes 3 the highest camera option the clamp allows.
void FourCameraPresets() {
    auto db = std::make_unique<CameraDatabase>();
    for (int i = 0; i < 4; ++i) db->Add(std::make_shared<CameraAsset>(i, glm::vec3(0), glm::vec3(0), 1.f, 0.f));
    CameraDatabase::SetInstance(std::move(db));
}
}  // namespace

TEST_F(SettingsTest, OptionsReadFromAnEmptyStoreStoreTheirDefaults) {
    struct Case {
        const char* name;
        bool (*read)();
        const std::string& key;
        bool value;
        int stored;
    };
    const Case cases[] = {
        {"music", Settings::MusicOff, PrefKeys::SETNGS_MUSIC, false, 0},
        {"sfx", Settings::SFXOff, PrefKeys::SETNGS_SFX, false, 0},
        {"dialogs", Settings::DialogsOff, PrefKeys::SETNGS_DIALOGS, false, 0},
        {"invert", Settings::InvertedControls, PrefKeys::SETNGS_INVRTCONTROLS, false, 0},
        {"gyroscope", Settings::GyroscopeOn, PrefKeys::SETNGS_GYROSCOPE, true, 1},
        {"invincible", Settings::Invincible, PrefKeys::SETNGS_INVINCIBLE, false, 0},
    };
    for (const Case& c : cases) {
        // The read has to come first: it is what puts the default under the key that the next two
        // checks look for.
        EXPECT_EQ(c.read(), c.value) << c.name;
        ASSERT_TRUE(PlayerPrefs::HasKey(c.key)) << c.name;
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.stored) << c.name;
    }
    EXPECT_EQ(Settings::QualityOption(), Quality::Normal);
    EXPECT_EQ(PlayerPrefs::GetInt("quality"), 1);

    // The stored defaults reach the file with the next save.
    PlayerPrefs::Save();
    // Reading put the default in the store in memory; the text is looked for on disk after the
    // explicit save.
    EXPECT_NE(SavedText().find("MusicMute : 0"), std::string::npos) << SavedText();
}

TEST_F(SettingsTest, SwitchesTellOnFromOffByTheirOwnRule) {
    // Most switches count anything above 0; the inverted controls only a 1.
    PlayerPrefs::SetInt("MusicMute", 2);
    // The same 2 goes under both keys to show the difference: it passes "above 0" for the music
    // but fails "equal to 1" for the controls.
    PlayerPrefs::SetInt("invertControls", 2);
    EXPECT_TRUE(Settings::MusicOff());
    EXPECT_FALSE(Settings::InvertedControls());
    PlayerPrefs::SetInt("invertControls", 1);
    EXPECT_TRUE(Settings::InvertedControls());
    PlayerPrefs::SetInt("gyroscope", 0);
    EXPECT_FALSE(Settings::GyroscopeOn());

    Settings::SetSFXOff(true);
    Settings::SetGyroscopeOn(true);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundMute"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("gyroscope"), 1);
}

TEST_F(SettingsTest, QualityAndCameraAreClampedAsTheirRulesSay) {
    // The setter clamps before it stores: 7 becomes 2, the highest option, and -1 becomes 0.
    Settings::SetQualityOption(static_cast<Quality>(7));
    EXPECT_EQ(PlayerPrefs::GetInt("quality"), 2);
    Settings::SetQualityOption(static_cast<Quality>(-1));
    EXPECT_EQ(PlayerPrefs::GetInt("quality"), 0);
    // A stored value out of range reads as it is.
    PlayerPrefs::SetInt("quality", 5);
    EXPECT_EQ(static_cast<int>(Settings::QualityOption()), 5);

    FourCameraPresets();
    EXPECT_EQ(Settings::CameraOption(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("CameraOption"), 0);
    PlayerPrefs::SetInt("CameraOption", 9);
    // Unlike the quality, the camera is clamped on reading too: the stored 9 comes back as 3, the
    // last of four presets.
    EXPECT_EQ(Settings::CameraOption(), 3);
    Settings::SetCameraOption(-2);
    EXPECT_EQ(PlayerPrefs::GetInt("CameraOption"), 0);
    Settings::SetCameraOption(2);
    EXPECT_EQ(Settings::CameraOption(), 2);
}

TEST_F(SettingsTest, CharacterFirstUseFollowsTheActiveCharacter) {
    EXPECT_FALSE(PrefKeys::CharacterFirstUse());  // the Knight has no first-use flag
    // With the Knight active the setter has no key to write to, so none of the other characters'
    // flags may appear.
    PrefKeys::SetCharacterFirstUse(true);
    for (const char* key : {"useBlackKnight", "useJester", "useIronJester", "useChubbyKnight"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;

    PlayerPrefs::SetInt("Character", 2);
    EXPECT_TRUE(PrefKeys::CharacterFirstUse());
    // The stored flag is the reverse of the answer: 0 means the first use is still to come, 1 that
    // it is over. Asking for the first time creates it as 0.
    EXPECT_EQ(PlayerPrefs::GetString("useJester").value_or("absent"), "0");
    PrefKeys::SetCharacterFirstUse(false);
    EXPECT_EQ(PlayerPrefs::GetInt("useJester"), 1);
    EXPECT_FALSE(PrefKeys::CharacterFirstUse());

    PlayerPrefs::SetInt("Character", 4);
    EXPECT_TRUE(PrefKeys::CharacterFirstUse());
    EXPECT_TRUE(PlayerPrefs::HasKey("useChubbyKnight"));
}

TEST_F(SettingsTest, TimePlayedReadsWholeAndStoresHundredths) {
    PlayerPrefs::SetFloat("totalTimePlayed", 41.7f);
    EXPECT_EQ(PrefKeys::TotalTimePlayed(), 41.f);
    PrefKeys::SetTotalTimePlayed(12.3456f);
    // The setter rounds to two decimals, 12.3456 to 12.35, while the getter drops the fraction,
    // 41.7 to 41.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("totalTimePlayed"), 12.35f);
    PlayerPrefs::SetFloat("totalTimePlayed", -2.9f);
    EXPECT_EQ(PrefKeys::TotalTimePlayed(), -2.f);  // toward zero
}

TEST_F(SettingsTest, StatisticsAndFlagsUseTheirOwnKeysAndTypes) {
    PrefKeys::SetTotalPoweUpsUsed(4);
    // Five billion does not fit in 32 bits, so this passes only if the total stays 64 bits wide
    // from setter to store.
    PrefKeys::SetTotalCoinsSpent(5000000000LL);
    PrefKeys::SetDailyTimesCollected(2);
    PrefKeys::SetTotalAirDeaths(3);
    PrefKeys::SetGDPR(true);
    EXPECT_EQ(PlayerPrefs::GetInt("totalPowerUpUsed"), 4);
    EXPECT_EQ(PlayerPrefs::GetLong("totalCoinsSpent"), 5000000000LL);
    EXPECT_EQ(PlayerPrefs::GetInt("DaysCollected"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("totalAirDeaths"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("gdpr"), 1);
    PlayerPrefs::SetInt("gdpr", 2);
    // Consent counts only as a stored 1; the 2 reads as not given.
    EXPECT_FALSE(PrefKeys::GDPR());
    // Nothing writes these two; they read 0.
    EXPECT_EQ(PrefKeys::CheckpointCreditsUsed(), 0);
    EXPECT_EQ(PrefKeys::PowerSlowUsed(), 0);
}

TEST_F(SettingsTest, TheBonusNoticeFlagLivesOutsideTheSaveFile) {
    PrefKeys::SetEnteredBonusTutorial(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("enteredBonusTutorial"));
    PlayerPrefs::SetInt("coin", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(SavedText().find("enteredBonusTutorial"), std::string::npos);
    PlayerPrefs::DeleteAll();  // a progress reset
    PlayerPrefs::Save();
    // Still set after the store was emptied and saved, because the flag is kept in the preferences
    // file.
    EXPECT_TRUE(PrefKeys::EnteredBonusTutorial());
    EXPECT_NE(platform::ReadFile(platform::Preferences::File()).value_or("").find("enteredBonusTutorial"),
              std::string::npos);
    PrefKeys::SetEnteredBonusTutorial(false);
    EXPECT_FALSE(PrefKeys::EnteredBonusTutorial());
}
