// Combos, the finish and its scoring, the king, the knight's voice and balloon, in a level as the game
// plays it.
#include "core/current_stars.h"
#include "core/gameplay_data.h"
#include "core/inventory_script.h"
#include "core/player_prefs.h"
#include "core/pref_keys.h"
#include "core/settings.h"
#include "core/world_database.h"
#include "engine/assets/assets.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_system.h"
#include "level/hud/balloon_script.h"
#include "level/hud/combo_counter.h"
#include "level/hud/death_panel.h"
#include "level/hud/king_control.h"
#include "level/hud/victory_control.h"
#include "level/knight/knight_lines.h"
#include "level_fixture.h"

namespace {

using Ledgerwick::PlayerPrefs;

// The accessors dereference fields of the level's hub and knight, so StartLevel has to come before
// any of them.
class ScoreTest : public LevelTest {
protected:
    ComboCounter& Combo() { return *Hub().ComboManager; }
    VictoryControl& Victory() { return *Hub().VictoryManager; }
    KingControl& King() { return *Hub().KingManager; }
    BalloonScript& Balloon() { return *Knight().Balloons; }
    /// A pickup of no level, for feeding the counter by hand.
    engine::Object& Pickup() { return engine::Object::Create("Pickup"); }
    static GameplayData& Rules() { return *GameplayDataInfo::Instance(); }
    /// The second level of the Knight's first chapter: BEAT 1, TIME 41, COMBO 3.
    static LevelAsset& Second() { return *WorldDatabase::PeekLevelAt(1, 0, 0, 2); }
    /// Until the ready sequence has reset the knight and shows the run-start button (the intro camera
    /// flies over the level first).
    void Ready() {
        // The count bounds the wait at 15 s of 1/60 s steps, so an intro that never ends fails the
        // assertion below instead of hanging. That assertion leaves only this helper; the calling
        // test goes on.
        for (int i = 0; i < 900 && !StartButtonShown(); ++i) Step();
        ASSERT_TRUE(StartButtonShown());
    }
};

// ---- Combos ----

TEST_F(ScoreTest, ASinglePickupStartsNoTimerAndAChainOfTwoDrainsInItsDuration) {
    StartLevel("w1c0c0l2");
    Ready();
    Combo().Combo(Pickup());
    EXPECT_EQ(Combo().CurrentCombo(), 1);
    EXPECT_FALSE(Combo().comboBg->object().ActiveSelf()) << "no HUD for a chain of one";
    Seconds(4);
    EXPECT_EQ(Combo().CurrentCombo(), 1) << "a chain of one has no timer";

    Combo().Combo(Pickup());
    EXPECT_TRUE(Combo().comboBg->object().ActiveSelf());
    EXPECT_EQ(Combo().numCombo->Text(), "2");
    // The bar drains in 3 s, so half of that leaves it half full.
    Seconds(1.5);
    EXPECT_NEAR(Combo().Fill(), 0.5f, 0.02f);
    Combo().Combo(Pickup());
    const float full = Combo().Fill();
    EXPECT_NEAR(full, 1, 0.02) << "each pickup refills the bar";
    engine::Time::SetTimeScale(0);
    // Longer than the whole 3 s bar: one that ran on real time would be empty by now.
    Seconds(5);
    EXPECT_EQ(Combo().Fill(), full) << "a stopped game clock stops the bar";
    engine::Time::SetTimeScale(1);
    // This wait and the next straddle the 3 s limit: the chain still stands at 2.9 s and is gone
    // at 3.1 s.
    Seconds(2.9);
    EXPECT_EQ(Combo().CurrentCombo(), 3);
    Seconds(0.2);
    EXPECT_EQ(Combo().CurrentCombo(), 0);
    // The list takes a chain when it ends, as its final length: one entry of 3, with none for the
    // lengths 1 and 2 it passed through.
    EXPECT_EQ(Combo().comboList, (std::vector<int32_t>{3}));
    EXPECT_FALSE(Combo().comboBg->object().ActiveSelf());
    EXPECT_EQ(Combo().highCombo, 3);
    EXPECT_EQ(PrefKeys::TotalCombos(), 3);
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(ScoreTest, PickupsInTheLevelChainAndAFallEndsTheChainAtOnce) {
    StartLevel("w0c0c0l3");
    BeginRun();
    // Runs until the knight falls, for 4 s at most; the assertion after it tells a fall from a
    // timeout.
    for (int i = 0; i < 60 * 4 && !Knight().IsDead(); ++i) Step();
    ASSERT_TRUE(Knight().IsDead());
    Step();
    EXPECT_EQ(Combo().CurrentCombo(), 0);
    EXPECT_EQ(Combo().comboList, (std::vector<int32_t>{2}));
    EXPECT_TRUE(engine::World::Current().FindWithTag("combo")) << "the pickups come back with the chain's end";
    EXPECT_TRUE(King().kingIngameLoc->sprite);
    EXPECT_TRUE(Balloon().Background->Enabled()) << "a fall always speaks";
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(ScoreTest, TheBannerRisesAtEachTierOnly) {
    StartLevel("w1c0c0l2");
    Step();
    ComboBanner& banner = *Combo().banner;
    // Never seen before a tier is reached: not even shrinking away as the level opens.
    const engine::Transform& shown = banner.anim->transform();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(shown.LocalScale().x, 0.0f) << "frame " << i;
        Step();
    }
    Ready();
    EXPECT_EQ(shown.LocalScale().x, 0.0f);
    ASSERT_EQ(banner.comboLimits, (std::vector<int32_t>{5, 10, 20, 30}));
    // Pairs of chain length and expected tier, the tier being how many of the limits 5, 10, 20 and
    // 30 the chain has reached: 4 reaches none, 7 only the first, 19 two and 20 three.
    const std::vector<std::pair<int, int>> tiers = {{4, 0}, {5, 1}, {7, 1}, {10, 2}, {19, 2}, {20, 3}};
    // Carries over between the entries, so a single chain grows through all of them: going from 5
    // to 7 takes two more pickups. No step runs in between, so the chain's timer cannot end it.
    int picked = 0;
    for (auto [length, tier] : tiers) {
        while (picked < length) {
            Combo().Combo(Pickup());
            ++picked;
        }
        EXPECT_EQ(banner.comboNumber, tier) << "a chain of " << length;
    }
    EXPECT_EQ(banner.tierText->Text(), "SUPERB!");
    Step(10);
    EXPECT_GT(shown.LocalScale().x, 0.5f);
    Combo().EndCombo();
    // The tier drops within the call itself, while the banner's scale needs the steps below to
    // reach zero.
    EXPECT_EQ(banner.comboNumber, 0);
    Step(30);  // it shrinks away
    EXPECT_EQ(shown.LocalScale().x, 0.0f);
}

TEST_F(ScoreTest, ARestartFromTheStartCarriesNoChainIntoTheNextAttempt) {
    StartLevel("w1c0c0l2");
    Ready();
    // One ended chain and one still open give the reset all three things to clear: the list, the
    // running count and the highest chain.
    for (int i = 0; i < 2; ++i) Combo().Combo(Pickup());
    Combo().EndCombo();
    for (int i = 0; i < 4; ++i) Combo().Combo(Pickup());
    Knight().ResetToStart();
    EXPECT_EQ(Combo().CurrentCombo(), 0);
    EXPECT_TRUE(Combo().comboList.empty());
    EXPECT_EQ(Combo().highCombo, 0);
}

// ---- The finish ----

TEST_F(ScoreTest, AWinInTheLevelScoresItsRunAndSavesTheRecordAndTheCoins) {
    StartLevel("w1c0c0l2");
    int finished = 0;
    VictoryControl::OnLevelFinished.Add([&](LevelAsset& l) { finished += l.PrefSufix() == "w1c0c0l2"; });
    BeginRun();
    EXPECT_EQ(Hub().ChallangesManager->Challenges[1].ChallengeCount->Text(), "31s");
    // Stops at the win, or after 12 s if none comes.
    for (int i = 0; i < 60 * 12 && !Knight().WinGame(); ++i) Step();
    ASSERT_TRUE(Knight().WinGame());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Combo().comboList, (std::vector<int32_t>{4}));

    // Every challenge met for the first time: the three star rows' coins, and the chain's.
    const GameplayData& rules = Rules();
    const int stars = rules.StarsXBonusScoreAndCoin[0].Coins + rules.StarsXBonusScoreAndCoin[1].Coins +
                      rules.StarsXBonusScoreAndCoin[2].Coins;
    // The combo table is indexed by chain length, so the run's one chain of 4 pays the coins of
    // row 4.
    EXPECT_EQ(Victory().totalCoinsFinal, stars + rules.ComboXScoreAndCoinMultiplier[4].Coins);
    EXPECT_EQ(InventoryScript::Coin(), Victory().totalCoinsFinal);
    EXPECT_EQ(CurrentStars::Stars(), 3);
    const std::string record = PlayerPrefs::GetString("w1c0c0l2", "");
    // Only the start of the saved text is compared; the message prints the whole record if it
    // differs.
    EXPECT_EQ(record.substr(0, 2), "1,") << record;
    EXPECT_EQ(Second().Stars(), 3);
    // The record keeps the chain that was reached, 4, and not the goal of 3.
    EXPECT_EQ(Second().GetChallenge(2), 4);

    // The screen three seconds on, its rows counted, and the BEAT challenge's star among the three.
    Seconds(2.9);
    EXPECT_FALSE(Victory().Main->ActiveSelf());
    Seconds(6);
    EXPECT_TRUE(Victory().Main->ActiveSelf());
    int shown = 0;
    for (auto& star : Victory().starsObjects) shown += star && star->ActiveSelf();
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(Victory().Challenges[0].ChallengeCount->Text(), "BEAT THE LEVEL");
    EXPECT_EQ(Victory().Challenges[2].ChallengeCount->Text(), "4/3");
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(ScoreTest, AFinishWithoutALevelRecordScoresNothingAndFaultsNowhere) {
    // A track with no record plays as the tutorial does: no level to judge or save.
    StartLevel("w0c0c0l1");
    int finished = 0;
    // Counts a finish of any level, so zero at the end means that the event was not raised at all.
    VictoryControl::OnLevelFinished.Add([&](LevelAsset&) { ++finished; });
    Ready();
    ASSERT_EQ(WorldDatabase::CurrentLevel(), nullptr);
    // The row is reached as the parent of its name label, and the whole row is hidden, not just
    // the text.
    EXPECT_FALSE(Hub().ChallangesManager->Challenges[0].ChallangeName->object().Parent()->ActiveSelf());
    Victory().FinishLevel();
    Seconds(3.5);
    EXPECT_TRUE(Victory().Main->ActiveSelf());
    EXPECT_EQ(Victory().levelName->Text(), "Tutorial");
    EXPECT_FALSE(Victory().starPanel->ActiveSelf());
    EXPECT_FALSE(Victory().Main->Children()[0]->ActiveSelf());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(InventoryScript::Coin(), 0);
    Victory().ResetScreen();
    EXPECT_FALSE(Victory().Main->ActiveSelf());
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(ScoreTest, ChallengesAreJudgedOnWholeSecondsWithAMarginBonus) {
    StartLevel("w1c0c0l2");
    const GameplayData& rules = Rules();
    LevelAsset& level = Second();
    level.challenges = {ChallengeStruct(ChallengeType::TIME, 45), ChallengeStruct(ChallengeType::STOP, 4),
                        ChallengeStruct(ChallengeType::COMBO, 9)};
    struct Case {
        float time;
        bool met;
        int margin;
    };
    // Against the goal of 45 s: 44.9 counts as 44 and leaves one second of margin, 45.5 counts as
    // 45 and is still met but without margin, and 46 misses.
    for (const Case& c : {Case{44.9f, true, 1}, Case{45.5f, true, 0}, Case{46, false, 0}}) {
        RunResults run;
        run.playTime = c.time;
        run.stops = 6;  // not met: no margin either
        // A run without deaths would add DontDieBonusScore and upset the sums below.
        run.deaths = 1;
        const VictoryScore s = VictoryControl::ScoreRun(level, rules, run);
        EXPECT_EQ(s.challengeComplete[0], c.met) << c.time;
        // The whole second is reported for a missed goal too: 46 gives 46.
        EXPECT_EQ(s.challengeGotScore[0], static_cast<int>(c.time)) << c.time;
        EXPECT_EQ(s.score,
                  c.margin * rules.SecondsXBonusScoreMultiplier + (c.met ? rules.StarsXBonusScoreAndCoin[0].Score : 0))
            << c.time;
    }
}

TEST_F(ScoreTest, ChainsScoreByTheTableAndPastItsEndByTheBonuses) {
    StartLevel("w1c0c0l2");
    const GameplayData& rules = Rules();
    ASSERT_EQ(rules.MaxCombo, 10);
    LevelAsset& level = Second();
    // Goals that this run misses, with 50 s against 1, 3 stops against 0 and a chain of 12 against
    // 99, so that nothing but the chains adds to the score.
    level.challenges = {ChallengeStruct(ChallengeType::TIME, 1), ChallengeStruct(ChallengeType::STOP, 0),
                        ChallengeStruct(ChallengeType::COMBO, 99)};
    RunResults run;
    run.playTime = 50;
    run.stops = 3;
    run.highCombo = 12;
    run.combos = {12, 5, 1};
    run.deaths = 1;
    const VictoryScore s = VictoryControl::ScoreRun(level, rules, run);
    const auto& t = rules.ComboXScoreAndCoinMultiplier;
    // The table ends at MaxCombo, 10. The chain of 12 therefore takes row 10 and two over-combo
    // bonuses, one for each pickup past the end, while 5 and 1 take their own rows.
    EXPECT_EQ(s.score, t[10].Score + 2 * rules.OverComboScoreBonus + t[5].Score + t[1].Score);
    EXPECT_EQ(s.comboCoins, t[10].Coins + 2 * rules.OverComboCoinBonus + t[5].Coins + t[1].Coins);
    EXPECT_EQ(s.stars, 0);
    // The best chain stands first at full size. The others follow in their order, smaller and
    // coloured, and the 12 is not repeated among them; the last argument becomes the size in
    // percent.
    EXPECT_EQ(VictoryControl::ComboText(12, run.combos, 70), "12x<size=70%><color=#D37AFFFF> 5x 1x</color></size>");

    // highCombo stays at 12, so the sum below also shows that the score is taken from the list of
    // chains and not from the highest one.
    run.combos.clear();
    run.deaths = 0;
    EXPECT_EQ(VictoryControl::ScoreRun(level, rules, run).score, rules.DontDieBonusScore);
}

TEST_F(ScoreTest, StarCoinsArePaidForTheFirstMeetingOnlyAndTheStarTotalGrowsByWhatTheRecordGained) {
    StartLevel("w1c0c0l2");
    Ready();
    const GameplayData& rules = Rules();
    LevelAsset& level = Second();
    // Challenges 0 and 1 met before: two stars in the record and in the total.
    level.SetChallenge(0, 1);
    level.SetChallenge(1, 30);
    level.SetStageComplete(1);
    level.SaveDataToPrefs();
    // The total has to agree with the two stars saved in the record, because a finish adds only
    // the difference to it.
    CurrentStars::SetStars(2);

    RunResults run;  // meets only the COMBO challenge (goal 3)
    // 60 s misses the TIME goal of 41, while the chain of 3 meets its goal exactly.
    run.playTime = 60;
    run.highCombo = 3;
    run.deaths = 1;
    Victory().FinishLevel(run);
    EXPECT_EQ(Victory().objCoins, (std::array<int32_t, 3>{0, 0, rules.StarsXBonusScoreAndCoin[1].Coins}))
        << "BEAT is met again and pays nothing; COMBO, met first, pays as the second star of this finish";
    // The TIME star comes from the earlier record: a finish that misses a challenge does not take
    // back what was met before.
    EXPECT_EQ(level.Stars(), 3);
    EXPECT_EQ(CurrentStars::Stars(), 3) << "one star gained, though this finish met only two";

    run.playTime = 10;  // all three met, none for the first time
    Victory().FinishLevel(run);
    EXPECT_EQ(Victory().objCoins, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(CurrentStars::Stars(), 3);
}

// ---- The king ----

TEST_F(ScoreTest, TheKingComesAtMostOnceEveryFiveSecondsAndEveryFaceOfAMoodGetsItsTurn) {
    StartLevel("w1c0c0l2");
    Ready();
    KingControl& king = King();
    std::vector<double> shows;
    // Asks for the king at every step for 20 s, so only his own wait limits how often he comes.
    for (int i = 0; i < 20 * 60; ++i) {
        const bool before = king.canShow;
        king.ShowKing(KingMood::Stop);
        // A show is recognised by canShow falling during the call; i / 60.0 turns the step into
        // seconds.
        if (before && !king.canShow) shows.push_back(i / 60.0);
        Step();
    }
    // At 0, 5, 10 and 15 s; a fifth would fall at 20 s, past the end of the loop.
    ASSERT_EQ(shows.size(), 4u);
    for (size_t i = 0; i < shows.size(); ++i) EXPECT_NEAR(shows[i], 5.0 * i, 0.05);

    std::set<const void*> faces;
    // No step runs between these shows, so the 5 s wait plays no part; hiding the king first makes
    // each call a new one.
    for (int i = 0; i < 200; ++i) {
        king.HideKing();
        king.ShowKing(KingMood::Die);
        // Faces are told apart by their sprite's address, and the set drops repeats.
        faces.insert(king.kingIngameLoc->sprite.get());
    }
    EXPECT_EQ(faces.size(), 3u);
    for (size_t i = 0; i < king.Kings.size(); ++i)
        if (!king.Kings[i].Die) EXPECT_FALSE(faces.count(king.Kings[i].KingSprite.get())) << i;

    // The finish's Victory face goes to the screen's portrait even while the other rests.
    king.ShowKing(KingMood::Stop);
    king.ShowKing(KingMood::Victory);
    EXPECT_FALSE(king.canShow);
    const auto* shown = king.KingVictoryScreenLoc->sprite.get();
    bool victoryFace = false;
    // More than one king may carry the Victory flag, so a match with any of them is enough.
    for (auto& k : king.Kings) victoryFace |= k.Victory && k.KingSprite.get() == shown;
    EXPECT_TRUE(victoryFace);
}

TEST_F(ScoreTest, TheAdviceComesAfterAFallAndNeverWithDialogsOff) {
    StartLevel("w1c0c0l2");
    Ready();
    KingControl& king = King();
    king.ShowAdviceKing();
    EXPECT_FALSE(king.kingAdvice->object().ActiveSelf()) << "no fall yet";
    // Raised by hand, so the king learns of a fall without the level playing one.
    PlayerScript::OnDeath.Raise();
    Settings::SetDialogsOff(true);
    king.ShowAdviceKing();
    EXPECT_FALSE(king.kingAdvice->object().ActiveSelf());
    Settings::SetDialogsOff(false);
    // The panel must be showing, or its "Distance left" label would not be among the visible ones.
    Hub().DeathPanel->object().SetActive(true);
    king.ShowAdviceKing();
    EXPECT_TRUE(king.kingAdvice->object().ActiveSelf());
    EXPECT_FALSE(king.adviceText->Text().empty());
    // It comes over the death panel that it follows, not under its dimmed backdrop and card.
    const auto labels = engine::widgets::WidgetSystem::Current()->VisibleLabels();
    // A label's place in the visible list stands for its drawing order, later being on top; -1
    // means that it is not drawn.
    auto drawn = [&](const std::string& text) {
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i].text == text) return static_cast<int>(i);
        return -1;
    };
    EXPECT_GT(drawn(king.adviceText->PlainText()), drawn("Distance left"));
    // Without this, a missing panel at -1 would let the comparison above pass.
    EXPECT_GE(drawn("Distance left"), 0);
    king.HideAdviceKing();
    // Hiding the advice also forgets the fall that called for it.
    EXPECT_FALSE(king.wasDead);
}

// ---- The knight's voice and balloon ----

TEST_F(ScoreTest, VoiceLinesKeepTheirSilenceRatiosAndNeverOverlap) {
    StartLevel("w1c0c0l2");
    Ready();
    KnightLines& lines = *Knight().KnightLines;
    ASSERT_TRUE(lines.characterAudio);
    // The share of calls expected to speak: 1.0 speaks every time, 0.35 about 700 times in 2000.
    const std::vector<std::pair<KnightLines::SoundTrigger, double>> expected = {{KnightLines::SoundTrigger::Jump, 1.0},
                                                                                {KnightLines::SoundTrigger::Stop, 0.35},
                                                                                {KnightLines::SoundTrigger::GO, 0.7},
                                                                                {KnightLines::SoundTrigger::Die, 1.0}};
    for (auto [trigger, share] : expected) {
        int spoke = 0;
        for (int i = 0; i < 2000; ++i) {
            // Set again before each call, so only the trigger's ratio decides; a line that starts
            // clears the flag, which is what gets counted.
            lines.canSpeak = true;
            lines.PlaySound(trigger, false);
            spoke += !lines.canSpeak;
        }
        // At a share of 0.35 the standard deviation over 2000 calls is about 0.011, so 0.04 leaves
        // room for nearly four of them.
        EXPECT_NEAR(spoke / 2000.0, share, 0.04) << static_cast<int>(trigger);
    }
    // One clip of 0.8 s for every trigger: the next line waits for most of it.
    auto one = std::make_shared<KnightAudios>();
    const auto clip = engine::Assets::Load<engine::AudioClip>("audio/voices/knight/line_03.ogg");
    one->clipLists.assign(6, AudioClipList({clip}));
    lines.characterAudio = one;
    lines.canSpeak = true;
    lines.PlaySound(KnightLines::SoundTrigger::Jump, false);
    // The longer of two waits. For 0.8 s the first is 0.3 s, so the share kLeastSpoken decides
    // once it is above 0.375.
    const float wait = std::max(clip->Length() - 0.5f, clip->Length() * KnightLines::kLeastSpoken);
    Seconds(wait - 0.05);
    EXPECT_FALSE(lines.canSpeak);
    // Die has no silence ratio, so only the running line can hold it back. The refused call must
    // not lengthen the wait either, which ends 0.05 s before the next check.
    lines.PlaySound(KnightLines::SoundTrigger::Die, false);  // not heard over the first
    Seconds(0.1);
    EXPECT_TRUE(lines.canSpeak);
}

TEST_F(ScoreTest, TheBalloonSpeaksAtMostOnceEveryEightSecondsButAFallSpeaksAtOnce) {
    StartLevel("w1c0c0l2");
    Ready();
    BalloonScript& balloon = Balloon();
    int shows = 0;
    // Asks at every step for 24 s, which leaves room for sentences at 0, 8 and 16 s.
    for (int i = 0; i < 24 * 60; ++i) {
        const bool before = balloon.Background->Enabled();
        balloon.SaySentence(SentenceType::Run);
        // Counts the background turning on, not the steps during which it stays on.
        shows += !before && balloon.Background->Enabled();
        Step();
    }
    EXPECT_EQ(shows, 3);

    balloon.SaySentence(SentenceType::Generic);
    const std::string generic = balloon.BalloonMessage->Text();
    // No step has run since the last request, so a changed text shows that Death does not wait for
    // the eight seconds.
    balloon.SaySentence(SentenceType::Death);
    EXPECT_NE(balloon.BalloonMessage->Text(), generic);
    EXPECT_TRUE(balloon.Background->Enabled());
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(ScoreTest, TheBalloonIsSilentWithDialogsOffAndInTheTutorial) {
    StartLevel("w1c0c0l2");
    Ready();
    BalloonScript& balloon = Balloon();
    Settings::SetDialogsOff(true);
    // Death is the sentence that skips the wait, so silence here can only come from the setting.
    balloon.SaySentence(SentenceType::Death);
    EXPECT_FALSE(balloon.Background->Enabled());
    Settings::SetDialogsOff(false);
    // Set after the level has opened: the balloon reads the flag when it is asked to speak.
    Hub().isTutorial = true;
    balloon.SaySentence(SentenceType::Win);
    EXPECT_FALSE(balloon.Background->Enabled());
}

}  // namespace
