// Self-blocking buttons: the conditions from content, the and of a button's entries, inverting, a
// fresh look on enable and after a purchase, no event while nothing changes, and the owned label.
#include "ui/block_button.h"

#include "core/inventory_script.h"
#include "core/pref_keys.h"
#include "core/register.h"
#include "engine/assets/assets.h"
#include "engine/scene/codec.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "menus/store/store.h"
#include "ui_fixture.h"

using Torvane::BlockConditions::CharacterCondition;
using Torvane::BlockConditions::Condition;

namespace {

// Builds a button whose events drive a marker object, so a test can tell a raised event from a
// mere change of state.
class BlockTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterCoreTypes();  // the characters' names
    }
    /// A button with a label child "Buy", not yet enabled.
    template <class T = BlockButton>
    T& MakeButton() {
        engine::Object& o = engine::Object::Create("Card");
        // Kept inactive while it is put together, because the button checks its conditions when it
        // is enabled. Tests fill in conditions first and then call SetActive(true).
        o.SetActive(false);
        o.Add<engine::widgets::RectTransform>();
        o.Add<engine::widgets::Button>();
        engine::Object& text = engine::Object::Create("Text", &o);
        text.Add<engine::widgets::RectTransform>();
        text.Add<engine::widgets::Label>().SetText("Buy");
        blocked = &engine::Object::Create("Blocked");
        // Starts hidden, so that finding it active proves onBlock was raised.
        blocked->SetActive(false);
        T& b = o.Add<T>();
        // The events show or hide a marker, as content binds them.
        b.onBlock.calls.push_back({nullptr, nullptr, true, blocked});
        b.onUnblock.calls.push_back({nullptr, nullptr, false, blocked});
        return b;
    }
    /// An entry as content writes it: the condition named by its record.
    static CharacterCondition Entry(const std::string& yaml) {
        CharacterCondition c;
        engine::LoadContext ctx;
        ctx.file = "test";
        // Must live until ReadValue returns, since the context only points to it. The functions
        // gathered in it are not run here, so the entry has to be usable without them.
        std::vector<std::function<void()>> deferred;
        ctx.deferred = &deferred;
        engine::ReadValue(YAML::Load(yaml), c, ctx);
        return c;
    }
    static bool Interactable(BlockButton& b) { return b.object().Get<engine::widgets::Button>()->interactable; }

    // Null until MakeButton runs; a further call points it at the new button's marker.
    engine::Object* blocked = nullptr;
};

struct BlockCase {
    const char* name;
    std::vector<const char*> entries;
    bool blocked;
};

// GoogleTest finds this by the argument's type and prints the case's name in failures, where it
// would otherwise dump the struct's bytes.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter to a fixture that is not itself parameterized, so the
// table shares MakeButton and Entry with the plain tests.
class BlockTableTest : public BlockTest, public ::testing::WithParamInterface<BlockCase> {};

// The Knight is active on a new game, the Jester always owned, the Chubby Knight only once bought.
TEST_P(BlockTableTest, BlocksExactlyWhileEveryEntryHolds) {
    BlockButton& b = MakeButton();
    // Has to come before SetActive, or the first check would see an empty list.
    for (const char* e : GetParam().entries) b.conditions.push_back(Entry(e));
    b.object().SetActive(true);
    Step();
    EXPECT_EQ(b.IsBlocked(), GetParam().blocked);
    EXPECT_EQ(Interactable(b), !GetParam().blocked);
    EXPECT_EQ(blocked->ActiveSelf(), GetParam().blocked);
}

const char* kKnightSelected = "{character: Knight, condition: records/BlockConditions/CharacterSelected.yaml}";
const char* kJesterSelected = "{character: Jester, condition: records/BlockConditions/CharacterSelected.yaml}";
// The Knight is the active one, so the check for the Jester answers false and inverting makes it
// true: this entry holds for anyone but the Jester.
const char* kJesterNotSelected =
    "{character: Jester, condition: records/BlockConditions/CharacterSelected.yaml, invertCondition: true}";
const char* kJesterBought = "{character: Jester, condition: records/BlockConditions/CharacterBought.yaml}";
const char* kChubbyBought = "{character: ChubbyKnight, condition: records/BlockConditions/CharacterBought.yaml}";

// The last two cases mark the edges. With the Knight selected but the Chubby Knight not bought,
// true and false leaves the button free. An empty list also leaves it free, although an and over
// nothing would come out true, so the button must treat that case on its own. The names become
// part of the test names and must stay unique, with letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Conditions, BlockTableTest,
                         ::testing::Values(BlockCase{"SelectedCharacter", {kKnightSelected}, true},
                                           BlockCase{"OtherCharacter", {kJesterSelected}, false},
                                           BlockCase{"InvertedForEveryoneButHim", {kJesterNotSelected}, true},
                                           BlockCase{"BothEntriesHold", {kKnightSelected, kJesterBought}, true},
                                           BlockCase{"OneEntryFails", {kKnightSelected, kChubbyBought}, false},
                                           BlockCase{"NoEntries", {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both mistakes must surface while the entry is read, as a ContentError, and not as a condition
// that silently never holds.
TEST_F(BlockTest, AConditionThatIsNoCharacterOrNoRecordIsAContentMistake) {
    EXPECT_THROW(Entry("{character: Jester, condition: records/BlockConditions/Nothing.yaml}"), engine::ContentError);
    EXPECT_THROW(Entry("{character: Squire, condition: records/BlockConditions/CharacterBought.yaml}"),
                 engine::ContentError);
}

// Counts its checks and answers as told.
class Counted : public Condition {
public:
    explicit Counted(bool answer) : answer(answer) {}
    bool Check(const std::string&) const override {
        ++checks;
        return answer;
    }
    bool answer;
    // Mutable because Check is const and still has to count.
    mutable int checks = 0;
};

TEST_F(BlockTest, AsksEveryEntryEvenWhenAnEarlierOneFails) {
    BlockButton& b = MakeButton();
    auto no = std::make_shared<Counted>(false), yes = std::make_shared<Counted>(true);
    // The failing entry stands first on purpose: a loop that stopped at it would leave the second
    // entry's count at 0. The test keeps its own shared pointers so it can read the counts
    // afterwards.
    b.conditions = {{Knight, no, false}, {Knight, yes, false}};
    b.object().SetActive(true);
    b.Refresh();
    // One check from enabling the button and one from Refresh.
    EXPECT_EQ(no->checks, 2);
    EXPECT_EQ(yes->checks, 2);
    EXPECT_FALSE(b.IsBlocked());
}

TEST_F(BlockTest, ABoughtCharacterBlocksHisCardAtThePurchase) {
    BlockButton& b = MakeButton();
    b.conditions.push_back(Entry(kChubbyBought));
    b.object().SetActive(true);
    EXPECT_FALSE(b.IsBlocked());
    // Changes only what is owned. The button does not watch the inventory, so it stays free until
    // the store raises its event.
    InventoryScript::UnlockChubbyKnight();
    EXPECT_FALSE(b.IsBlocked()) << "the store's purchase is what makes it look again";
    Store::OnItemPurchese.Raise();
    EXPECT_TRUE(b.IsBlocked());
    EXPECT_FALSE(Interactable(b));
    EXPECT_TRUE(blocked->ActiveSelf());
}

TEST_F(BlockTest, LooksAgainOnEnableAndAfterPurchasesButRaisesNothingWhileUnchanged) {
    BlockButton& b = MakeButton();
    auto holds = std::make_shared<Counted>(true);
    b.conditions = {{Knight, holds, false}};
    b.object().SetActive(true);
    EXPECT_TRUE(blocked->ActiveSelf());
    // Still holding: a refresh and a purchase raise no second block.
    blocked->SetActive(false);
    b.Refresh();
    Store::OnItemPurchese.Raise();
    EXPECT_FALSE(blocked->ActiveSelf());

    holds->answer = false;
    Store::OnItemPurchese.Raise();
    EXPECT_FALSE(b.IsBlocked());
    EXPECT_TRUE(Interactable(b));
    // A hidden button hears no purchases; it looks again when it shows.
    b.object().SetActive(false);
    holds->answer = true;
    // The count is compared rather than the blocked state, because it also reveals a check whose
    // result was ignored.
    const int checks = holds->checks;
    Store::OnItemPurchese.Raise();
    EXPECT_EQ(holds->checks, checks);
    b.object().SetActive(true);
    EXPECT_TRUE(b.IsBlocked());
}

// The label goes Buy, Owned, Buy, so the button has to remember the text it replaced and put it
// back when the condition stops holding.
TEST_F(BlockTest, TheMessageButtonReadsOwnedWhileBlockedAndItsOwnTextAgainAfter) {
    auto& b = MakeButton<BlockButtonWithMessage>();
    auto holds = std::make_shared<Counted>(false);
    b.conditions = {{ChubbyKnight, holds, false}};
    b.object().SetActive(true);
    auto* label = b.object().Find("Text")->Get<engine::widgets::Label>();
    EXPECT_EQ(label->Text(), "Buy");
    holds->answer = true;
    b.Refresh();
    EXPECT_EQ(label->Text(), "Owned");
    holds->answer = false;
    b.Refresh();
    EXPECT_EQ(label->Text(), "Buy");
}

}  // namespace
