// The five characters as the knight wears them in a level: every parameter he writes moves his model's
// animator, and the armoured characters' parts come off and back as his hits and resets say.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "level/knight/knight_model.h"
#include "level_fixture.h"

namespace {

struct Character {
    int id;
    const char* name;  // the model's object under the knight
};

void PrintTo(const Character& c, std::ostream* os) { *os << c.name; }

// The armour tests further down start ids 1 and 3 by number, so these ids have to keep their
// characters.
const Character kCharacters[] = {
    {0, "Knight"}, {1, "BlackKnight"}, {2, "Jester"}, {3, "IronJester"}, {4, "ChubbyKnight"},
};

// Helpers that read the knight afresh at each call, so they need a level started first.
class CharactersTest : public LevelTest {
protected:
    engine::Animator& Anim() { return *Knight().animator; }
    /// In the state, or blending into it.
    bool InState(const char* state) {
        // During a blend both the state being left and the one being entered answer true. That
        // lets a test look a few frames after an input without knowing the blend's length, but a
        // true answer does not prove that the old state is over.
        engine::Animator& a = Anim();
        return a.GetCurrentStateInfo(0).IsName(state) || (a.IsInTransition(0) && a.GetNextStateInfo(0).IsName(state));
    }
    /// A hazard beside the knight, on his own right or left, that he is hit by at once.
    void HitFrom(bool right) {
        engine::Object& spike = engine::Object::Create("Spike");
        // The offset is in the knight's own space, so right stays his right whichever way he faces
        // in the world.
        spike.transform().SetPosition(Knight().transform().TransformPoint({right ? 0.5f : -0.5f, 0, 0}));
        engine::BoxCollider& box = spike.Add<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = glm::vec3(0.1f);
        // The hit is handed over directly, so it does not wait for a physics step to find the
        // overlap. The spike is destroyed only afterwards, as the call takes its collider.
        Knight().TakeHit(box);
        spike.Destroy();
    }
    // An ASSERT macro can only return from a void function, so a missing component is reported by
    // throwing, which gtest turns into a failure of the test.
    LimbManager& Limbs() {
        LimbManager* limbs = Knight().object().GetInChildren<LimbManager>(true);
        if (!limbs) throw std::runtime_error("no limbs on this character");
        return *limbs;
    }
    // Names come out in the order of the Limbs list, not in the order the parts were lost; the
    // expected lists below rely on that.
    std::vector<std::string> Hidden() {
        std::vector<std::string> out;
        for (auto& limb : Limbs().Limbs)
            if (!limb->ActiveSelf()) out.push_back(limb->Name());
        return out;
    }
};

// CharactersTest is already a gtest fixture, so only the parameter interface is added here;
// TestWithParam would bring in a second Test base.
class EachCharacter : public CharactersTest, public ::testing::WithParamInterface<Character> {};

TEST_P(EachCharacter, HisModelMovesToEveryParameterTheKnightWrites) {
    const Character c = GetParam();
    StartLevel("w0c0c0l1", c.id);
    BeginRun();
    ASSERT_TRUE(Knight().animator);
    EXPECT_EQ(Anim().object().Name(), c.name);
    EXPECT_EQ(Anim().object().Parent(), &Knight().object()) << "his model hangs under the knight";

    // Each parameter the knight writes is declared with his type and moves something on the base layer:
    // a blend or a transition's condition.
    using T = engine::AnimatorParameterType;
    const std::pair<const char*, T> written[] = {
        {"Grounded", T::Bool},  {"Speed", T::Float},     {"SpeedY", T::Float},
        {"isPausing", T::Bool}, {"esteirahit", T::Bool}, {"Death", T::Bool},
        {"WinGame", T::Bool},   {"IsHitRight", T::Bool}, {"DeathBegin", T::Trigger},
    };
    const engine::AnimatorController& controller = *Anim().controller;
    const engine::AnimatorLayer& base = controller.layers.at(0);
    for (auto [name, type] : written) {
        // A negative index means the controller does not declare the name; the assert stops the
        // test before that index is used on the parameters.
        const int p = controller.FindParameter(name);
        ASSERT_GE(p, 0) << name;
        EXPECT_EQ(controller.parameters[p].type, type) << name;
        // One use is enough: a condition on an any-state transition, a state's blend parameter, or
        // a condition on a state's own transition.
        bool used = false;
        auto scan = [&](const std::vector<engine::AnimatorTransition>& ts) {
            for (auto& t : ts)
                for (auto& cond : t.conditions) used |= cond.parameter == p;
        };
        scan(base.anyState);
        for (auto& s : base.states) {
            used |= s.blendParameter == p;
            scan(s.transitions);
        }
        EXPECT_TRUE(used) << name << " moves nothing";
    }

    // Driven as a player drives him.
    Seconds(0.5);
    EXPECT_TRUE(InState("Locomotion"));
    EXPECT_GT(Anim().GetFloat("Speed"), 4.9f);
    // This press lasts until Up(2), so the Stop and Belt checks both fall within one hold.
    Down(2, true);
    Step(6);
    EXPECT_TRUE(InState("Stop"));
    Knight().treadmill = &Knight().object();  // a belt under him while he holds still
    Seconds(0.5);
    EXPECT_TRUE(InState("Belt"));
    Knight().treadmill = nullptr;
    Up(2);
    Step(10);
    EXPECT_TRUE(InState("Locomotion"));
    Down(1, false);
    Step(8);
    EXPECT_TRUE(InState("Jump"));
    Up(1);
    // Waits for the state instead of a fixed time. The cap of 120 frames makes a jump that never
    // turns into a fall fail at the next check instead of hanging.
    for (int i = 0; i < 120 && !InState("Fall"); ++i) Step();
    EXPECT_TRUE(InState("Fall"));
    for (int i = 0; i < 120 && !Knight().Grounded(); ++i) Step();
    Seconds(0.5);
    EXPECT_TRUE(InState("Locomotion"));

    // A fatal blow from either side, and the finish.
    for (bool right : {true, false}) {
        // The second round begins with the knight dead from the first, so each round starts with a
        // reset. One life is then set to make a single hit fatal.
        Knight().ResetToStart();
        Step(10);
        Knight().currentLives = 1;
        HitFrom(right);
        Step(3);
        EXPECT_TRUE(InState(right ? "DeathForward" : "Death")) << (right ? "from the right" : "from the left");
    }
    Knight().ResetToStart();
    Step(10);
    EXPECT_TRUE(InState("Locomotion")) << "a reset brings him back on his feet";
    Knight().SetWinGame(true);
    Step(10);
    EXPECT_TRUE(InState("Victory"));
    EXPECT_EQ(NewFaults(), 0u);
}

// The character's name becomes the suffix of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Characters, EachCharacter, ::testing::ValuesIn(kCharacters),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharactersTest, TheBlackKnightShedsHisArmourHitByHitAcrossHisDeaths) {
    StartLevel("w0c0c0l1", 1);
    BeginRun();
    LimbManager& limbs = Limbs();
    EXPECT_EQ(limbs.knightType, LimbManager::type::BlackKnight);
    ASSERT_EQ(limbs.Limbs.size(), 6u);
    for (auto& limb : limbs.Limbs) {
        ASSERT_TRUE(limb);
        EXPECT_NE(limb->Get<engine::render::SkinnedMeshRenderer>(), nullptr) << limb->Name() << " is a drawn part";
    }
    EXPECT_EQ(limbs.Limbs[0]->Name(), "Torso");
    EXPECT_TRUE(Hidden().empty());

    // Parts go from the end of the Limbs list towards its front, so the newest loss stands first
    // in each row. The torso, at index 0, is never lost: the sixth hit finds nothing more to take
    // and its row repeats the fifth.
    const std::vector<std::vector<std::string>> after = {
        {"HornR"},
        {"HornL", "HornR"},
        {"PauldronR", "HornL", "HornR"},
        {"PauldronL", "PauldronR", "HornL", "HornR"},
        {"GauntletR", "PauldronL", "PauldronR", "HornL", "HornR"},
        {"GauntletR", "PauldronL", "PauldronR", "HornL", "HornR"},
    };
    for (size_t hit = 0; hit < after.size(); ++hit) {
        HitFrom(false);
        Step();
        EXPECT_EQ(Hidden(), after[hit]) << "after hit " << hit + 1;
        // Two lives: every second hit kills him, and the next run keeps what he lost.
        if (hit % 2 == 1) {
            // Runs after hits 2, 4 and 6. Rows three and five show that losses outlive the first
            // two resets; the third reset brings all the parts back.
            Knight().ResetToStart();
            Step();
        }
    }
    EXPECT_TRUE(Hidden().empty()) << "the sixth hit's death gives him the whole suit again";
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(CharactersTest, AHitThatCostsALifeFlinchesHimAndThrowsTheLostPartToTheGround) {
    StartLevel("w0c0c0l1", 1);
    BeginRun();
    const float ground = Knight().transform().Position().y;
    HitFrom(false);
    Step();
    // The flinch plays on layer 1, apart from the base layer that InState looks at, so the blend
    // is checked by hand here.
    EXPECT_TRUE(Anim().GetCurrentStateInfo(1).IsName("Flinch") ||
                (Anim().IsInTransition(1) && Anim().GetNextStateInfo(1).IsName("Flinch")));

    std::vector<LostPart*> lost = engine::World::Current().FindAllOfType<LostPart>();
    ASSERT_EQ(lost.size(), 1u);
    // HornR is last in the list and so the first part to go.
    const engine::Object& horn = *Limbs().Limbs[5];
    EXPECT_EQ(lost[0]->object().Name(), "HornR (lost)");
    auto* drawn = lost[0]->object().Get<engine::render::MeshRenderer>();
    ASSERT_NE(drawn, nullptr);
    // The thrown piece is an object of its own with a plain mesh renderer, sharing the mesh of the
    // skinned part that was hidden.
    EXPECT_EQ(drawn->mesh, horn.Get<engine::render::SkinnedMeshRenderer>()->mesh) << "the part as it was drawn";
    // It flies up first, then comes to rest on the ground, not in it.
    const float thrown = lost[0]->transform().Position().y;
    Seconds(0.25);
    EXPECT_GT(lost[0]->transform().Position().y, thrown);
    Seconds(0.8);
    EXPECT_GE(lost[0]->transform().Position().y, ground);
    EXPECT_LT(lost[0]->transform().Position().y, ground + 1);
    EXPECT_TRUE(Anim().GetCurrentStateInfo(1).IsName("Calm"));
    // By now about 1.55 s have passed and the piece has removed itself. The pointers in lost must
    // not be read after this, hence the new search.
    Seconds(0.5);
    EXPECT_TRUE(engine::World::Current().FindAllOfType<LostPart>().empty()) << "gone after a little while";
    EXPECT_EQ(NewFaults(), 0u);
}

TEST_F(CharactersTest, TheIronJestersPlateBreaksAtAHitAndIsWholeAgainAtTheNextRun) {
    StartLevel("w0c0c0l1", 3);
    BeginRun();
    LimbManager& limbs = Limbs();
    EXPECT_EQ(limbs.knightType, LimbManager::type::IronJester);
    // The two parts are the broken and the whole state of one plate, and exactly one of them shows
    // at a time.
    ASSERT_EQ(limbs.Limbs.size(), 2u);
    EXPECT_EQ(limbs.Limbs[0]->Name(), "PlateChestBroken");
    EXPECT_EQ(limbs.Limbs[1]->Name(), "PlateChest");
    EXPECT_EQ(Hidden(), std::vector<std::string>{"PlateChestBroken"});
    // The second round shows that a reset leaves the plate able to break again, not just looking
    // whole.
    for (int run = 0; run < 2; ++run) {
        HitFrom(true);
        Step();
        EXPECT_EQ(Hidden(), std::vector<std::string>{"PlateChest"}) << "run " << run;
        EXPECT_EQ(Knight().currentLives, 1);
        Knight().ResetToStart();
        Step();
        EXPECT_EQ(Hidden(), std::vector<std::string>{"PlateChestBroken"}) << "run " << run;
    }
    EXPECT_EQ(NewFaults(), 0u);
}

}  // namespace
