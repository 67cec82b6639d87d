/*
 * Covers the helpers that the rest of the game leans on: the singleton base, delayed and repeating
 * calls, text, colour and date conversion, range mapping and picture output. The tests on
 * CoreEngineTest need a running engine and a loaded scene, since their subjects live on objects
 * and advance with frames. The plain TEST cases call pure conversions, mostly as tables of input
 * and expected text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/extension_methods.h"
#include "core/singleton.h"
#include "engine/core/folders.h"
#include "engine/fixture.h"

namespace {

// Counts real starts. The base OnCreate must run first, as it settles whether this copy is the
// surplus one; returning early then keeps a surplus copy from starting anything.
struct Clock : Torvane::Patterns::Singleton<Clock> {
    int started = 0;
    void OnCreate() override {
        Singleton::OnCreate();
        if (RemovingSelf()) return;
        ++started;
    }
    static void Describe(engine::Type<Clock>&) {}
};

class CoreEngineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::TypeRegistry::Get().Component<Clock>("Clock");
        eng.world().LoadSceneNow("basic");
    }
    // Makes a new object on each call. The delayed calls are tied to a component, so a test can
    // switch one owner off without touching another.
    engine::Component& Owner() {
        engine::Object& o = engine::Object::Create("Owner");
        return o.Add<Probe>();
    }
};

TEST_F(CoreEngineTest, AnInstanceIsMadeOnceUnderTheSharedParent) {
    // Has to be asked before Instance(), which creates the object on first use.
    EXPECT_FALSE(Clock::HasInstance());
    Clock& a = Clock::Instance();
    EXPECT_TRUE(Clock::HasInstance());
    EXPECT_EQ(&Clock::Instance(), &a);
    EXPECT_EQ(a.object().Name(), "Clock");
    ASSERT_NE(a.object().Parent(), nullptr);
    EXPECT_EQ(a.object().Parent()->Name(), "Singletons");
    // Kept across a load that replaces every scene.
    eng.world().LoadSceneNow("basic");
    Run();
    EXPECT_EQ(&Clock::Instance(), &a);
    // Still 1 after the reload, so the object was carried over and not made again.
    EXPECT_EQ(a.started, 1);
}

TEST_F(CoreEngineTest, ALaterCopyRemovesItselfAndStartsNothing) {
    Clock& first = Clock::Instance();
    engine::Object& other = engine::Object::Create("AnotherClock");
    Clock& copy = other.Add<Clock>();
    // The copy is removed during the next frame, not at once. This reference turns empty then,
    // while the plain C++ reference to the copy would dangle, so the checks on the copy come
    // before Run.
    engine::Ref<engine::Object> ref = &other;
    EXPECT_TRUE(copy.RemovingSelf());
    EXPECT_FALSE(copy.IsActiveAndEnabled());
    EXPECT_EQ(copy.started, 0);
    Run();
    EXPECT_FALSE(ref);
    EXPECT_EQ(&Clock::Instance(), &first);
}

TEST_F(CoreEngineTest, DelayedCallsNeverRunInsideTheCallAndDieWithTheirObject) {
    engine::Component& owner = Owner();
    int runs = 0;
    ExtensionMethods::Invoke(
        owner, [&] { ++runs; }, 0);
    // Even a delay of 0 waits for the next frame, so a caller can finish its own work before the
    // callback runs.
    EXPECT_EQ(runs, 0);
    Run();
    EXPECT_EQ(runs, 1);
    ExtensionMethods::Invoke(
        owner, [&] { ++runs; }, 0.5f);
    owner.object().SetActive(false);
    // Thirty frames make one second, twice the delay, so the call would have come due had its
    // object stayed active.
    Run(30);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoreEngineTest, RepeatingCallsFollowGameOrRealTime) {
    engine::Component& owner = Owner();
    std::vector<double> at;
    // First after 1 second, then every 2: six seconds give 1, 3 and 5, and the next at 7 is out of
    // reach. The tolerance of 0.05 covers a frame of about 0.033.
    ExtensionMethods::InvokeRepeating(
        owner, [&] { at.push_back(engine::Time::GameTime()); }, 1, 2);
    Run(30 * 6);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 1, 0.05);
    EXPECT_NEAR(at[1], 3, 0.05);
    EXPECT_NEAR(at[2], 5, 0.05);

    engine::Component& other = Owner();
    int game = 0, real = 0;
    ExtensionMethods::InvokeRepeating(
        other, [&] { ++game; }, 1, 2);
    ExtensionMethods::UnscaledInvokeRepeating(
        other, [&] { ++real; }, 1, 2);
    // Stops game time while frames go on, so the scaled repeat never comes due and the unscaled
    // one fires at 1, 3 and 5 real seconds.
    engine::Time::SetTimeScale(0);
    Run(30 * 6);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 3);
}

TEST(ExtensionMethodsTest, TextCasing) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A space goes before each capital after the first letter, which splits "ABC" too. An existing
    // space is not doubled, and a digit starts no new word.
    for (const Case& c : {Case{"", ""}, Case{"IronJester", "Iron Jester"}, Case{"BlackKnight", "Black Knight"},
                          Case{"knight", "Knight"}, Case{"ABC", "A B C"}, Case{"my Turn", "My Turn"},
                          Case{"level2Done", "Level2 Done"}})
        EXPECT_EQ(ExtensionMethods::ToTitleCase(c.in), c.out) << c.in;
}

TEST(ExtensionMethodsTest, ColoursToAndFromHex) {
    auto red = ExtensionMethods::ToColor("#FF000080");
    ASSERT_TRUE(red);
    // Hex 80 is 128, the fourth byte of the text, taken as a share of 255.
    EXPECT_FLOAT_EQ(red->a, 128 / 255.0f);
    // Without a full alpha pair the colour is opaque. The seventh digit of "FF00001" is half a
    // pair and is ignored.
    for (const char* opaque : {"FF0000", "0xFF0000", "FF00001"}) {
        auto c = ExtensionMethods::ToColor(opaque);
        ASSERT_TRUE(c) << opaque;
        EXPECT_EQ(*c, engine::Color(1, 0, 0, 1)) << opaque;
    }
    EXPECT_FALSE(ExtensionMethods::ToColor("FF00"));
    EXPECT_FALSE(ExtensionMethods::ToColor("GG0000"));
    // 0.999 * 255 is 254.7, cut to 254, which is FE; rounding would have given FF.
    EXPECT_EQ(ExtensionMethods::ToHex({0.999f, 1, 0, 1}), "FEFF00FF");
    EXPECT_EQ(ExtensionMethods::ToHex({1, 1, 1, 1}), "FFFFFFFF");
}

TEST(ExtensionMethodsTest, CountdownTexts) {
    struct Case {
        TimeSpan span;
        CountdownFormatType form;
        const char* text;
    };
    // The parts are days, hours, minutes and seconds.
    const auto T = TimeSpan::FromParts;
    // A leftover pushes the shown unit up: 1 day and 1 second reads "2 days", 5 hours and 30
    // seconds "6h". Zero and negative spans give an empty text, as does an unknown form. The bare
    // 5'000'000 is in ticks of 100 nanoseconds, so half a second, too little for the seconds form.
    for (const Case& c :
         {Case{T(2, 3, 0, 0), Normal, "3 days"}, Case{T(1, 0, 0, 0), Normal, "1 day"},
          Case{T(1, 0, 0, 1), Normal, "2 days"}, Case{T(0, 5, 20, 0), Normal, "5h 20min"},
          Case{T(0, 5, 0, 30), Normal, "6h"}, Case{T(0, 0, 45, 10), Normal, "45min 10sec"},
          Case{T(0, 0, 0, 40), Normal, "40sec"}, Case{T(0, 0, 0, 0), Normal, ""}, Case{T(0, 2, 5, 0), Min, "6min"},
          Case{T(0, 0, 0, 30), MinSec, "30sec"}, Case{T(0, 0, -5, 0), Hours, ""}, Case{TimeSpan{5'000'000}, Sec, ""},
          Case{T(0, 1, 0, 0), static_cast<CountdownFormatType>(9), ""}})
        EXPECT_EQ(ExtensionMethods::CountdownFormat(c.span, c.form), c.text) << c.text;
    EXPECT_EQ(ExtensionMethods::CountdownFormat(T(0, 0, 0, 30), " left"), "30sec left");
    // The suffix is added only to a text that is not empty, so a finished countdown does not leave
    // a lone " left".
    EXPECT_EQ(ExtensionMethods::CountdownFormat(T(0, 0, 0, 0), " left"), "");
}

TEST(ExtensionMethodsTest, DatesAsSavedText) {
    auto d = DateTime::FromParts(2019, 3, 4, 21, 7);
    ASSERT_TRUE(d);
    // Without a kind the number is the plain count of 100-nanosecond ticks.
    EXPECT_EQ(ExtensionMethods::DateTimeStringBinary(*d), "636873304200000000");
    for (core::DateTimeKind kind :
         {core::DateTimeKind::Unspecified, core::DateTimeKind::Utc, core::DateTimeKind::Local}) {
        DateTime x = *DateTime::FromParts(2026, 12, 29, 10, 30, 0, kind);
        auto back = ExtensionMethods::DateTimeFromStringBinary(ExtensionMethods::DateTimeStringBinary(x));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->ticks, x.ticks);
        // The kind travels inside the number, so it must survive the trip along with the ticks.
        EXPECT_EQ(back->kind, kind);
    }
    EXPECT_FALSE(ExtensionMethods::DateTimeFromStringBinary("soon"));
    EXPECT_FALSE(ExtensionMethods::DateTimeFromStringBinary(""));
    EXPECT_EQ(d->Year(), 2019);
    EXPECT_EQ(d->Month(), 3);
    EXPECT_EQ(d->Day(), 4);
}

TEST(ExtensionMethodsTest, RangesAndPercentages) {
    // 1 + 5 * 15 / 10 is 8.5, and the integer version drops the half.
    EXPECT_EQ(ExtensionMethods::Map(5, 0, 10, 1, 16), 8);
    // Unclamped, 20 would map to 31 and -5 to below 1; both are held at the ends of the target
    // range.
    EXPECT_EQ(ExtensionMethods::MapClamped(20, 0, 10, 1, 16), 16);
    EXPECT_EQ(ExtensionMethods::MapClamped(-5, 0, 10, 1, 16), 1);
    EXPECT_FLOAT_EQ(ExtensionMethods::Map(5.0f, 0.0f, 10.0f, 0.0f, 1.0f), 0.5f);
    // The whole comes first and the part second: 50 of 200 is 0.25. The reverse, 200 of 50, would
    // be 4 and is held at 1.
    EXPECT_FLOAT_EQ(ExtensionMethods::Perc01(200, 50), 0.25f);
    EXPECT_FLOAT_EQ(ExtensionMethods::Perc01(50, 200), 1);
    EXPECT_FLOAT_EQ(ExtensionMethods::Perc(200, 50), 25);
}

}  // namespace

#include "engine/render/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace {

TEST_F(CoreEngineTest, ColoursOfEachKindOfDrawable) {
    engine::Object& o = engine::Object::Create("Drawables");
    // Kept as base pointers, so the colour helpers must find out the real kind for themselves.
    engine::Component* kinds[] = {&o.Add<engine::widgets::Image>(), &o.Add<engine::widgets::Label>(),
                                  &o.Add<engine::render::SpriteRenderer>()};
    for (engine::Component* c : kinds) {
        ExtensionMethods::SetColor(*c, {0.5f, 0.25f, 1, 1});
        EXPECT_EQ(ExtensionMethods::GetColor(*c), engine::Color(0.5f, 0.25f, 1, 1));
    }
    Probe& other = o.Add<Probe>();
    // A component without a colour ignores the set, and the get answers black.
    ExtensionMethods::SetColor(other, {1, 1, 1, 1});
    EXPECT_EQ(ExtensionMethods::GetColor(other), engine::Color::Black());
}

TEST_F(CoreEngineTest, APictureIsWrittenAsOutputPngInTheCache) {
    // A writable array, because mkdtemp replaces the X's in place.
    char dir[] = "/tmp/brackenholt-cache-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    engine::Folders::SetData(dir);
    // Two pixels by one, four bytes each: a red one and a green one, both opaque.
    auto path = ExtensionMethods::GenerateOutputFilePath(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, std::string(dir) + "/cache/output.png");
    EXPECT_TRUE(std::filesystem::exists(*path));
    std::filesystem::remove_all(dir);
}

}  // namespace
