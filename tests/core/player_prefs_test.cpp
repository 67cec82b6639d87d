/*
 * Exercises the preference table together with the files it is kept in. Where a test needs several
 * launches, each InChild call plays one: it runs a lambda and hands back its result, with 0 for
 * success and other numbers telling which step went wrong. What one child sets reaches the next
 * only through Save(), so the second child checks the file and not memory. Files a launch should
 * find are written before the first PlayerPrefs call that reads them.
 */
#include <signal.h>

#include <random>

#include "save_fixture.h"

using Ledgerwick::PlayerPrefs;

namespace {
// Entries are key, value and type parted by " : ", with " ; " between entries. The second entry
// has a separator inside both its key and its value, each marked with one backslash; the doubling
// is C++ spelling.
const std::string kReferencePlain = "coin : 120 : System.Int64 ; a\\:b : x\\;y : System.String";
// Belongs to the text above under the key this fixture sets up, so the text, the key and this
// string have to change together.
const std::string kReferenceCipher = "pAji4A8QgvU1elzX/JFYBfIGp/MIdsDv0CVQMrETRLRlnzhUnROV4OKmrS6qf58OkM4Vc6RDxCA=";
}  // namespace

TEST_F(SaveTest, MatchesTheReferenceCipherBothWays) {
    // Checked first because the cipher text depends on it: if this fails, the failures below
    // follow from it.
    EXPECT_EQ(PlayerPrefs::KeyText(), "Test0a1b");
    EXPECT_EQ(PlayerPrefs::Encrypt(kReferencePlain), kReferenceCipher);
    EXPECT_EQ(PlayerPrefs::Decrypt(kReferenceCipher).value_or("<none>"), kReferencePlain);
}

TEST_F(SaveTest, ReadsTheReferenceFile) {
    Write("SaveData", kReferenceCipher);
    EXPECT_EQ(PlayerPrefs::GetLong("coin"), 120);
    EXPECT_EQ(PlayerPrefs::GetString("a:b").value_or(""), "x;y");
    EXPECT_TRUE(PlayerPrefs::WasReadPlayerPrefsFileEncrypted());
}

TEST_F(SaveTest, EscapesSeparatorsAndBackslashes) {
    struct Case {
        std::string raw, escaped;
    };
    // A backslash is doubled and a separator gets one in front, so backslash-colon becomes three
    // backslashes and a colon. Without the doubling, reading could not tell a real backslash
    // before a colon from an escaped colon. Spaces stay as they are.
    for (const Case& c : {Case{"a:b", "a\\:b"}, Case{"x;y", "x\\;y"}, Case{"\\", "\\\\"}, Case{"\\:", "\\\\\\:"},
                          Case{" ; ", " \\; "}, Case{" : ", " \\: "}, Case{"", ""}}) {
        EXPECT_EQ(PlayerPrefs::EscapeNonSeperators(c.raw), c.escaped) << c.raw;
        EXPECT_EQ(PlayerPrefs::DeEscapeNonSeperators(c.escaped), c.raw) << c.raw;
    }
}

TEST_F(SaveTest, TrickyKeysAndValuesSurviveASaveAndALaunch) {
    // Chosen to collide with the file format: separators with the same spaces around them as real
    // ones, a value of backslash and colon, an empty value, and text outside ASCII.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"a:b", "x;y"}, {"back\\slash", "\\:"}, {" ; ", " : "}, {"empty", ""}, {"ünï", "çødé ✓"}};
    ASSERT_EQ(InChild([&] {
                  for (auto& [k, v] : texts) PlayerPrefs::SetString(k, v);
                  PlayerPrefs::SetInt("int", -7);
                  // Beyond the 32-bit range, so it would be damaged if it passed through an int
                  // anywhere.
                  PlayerPrefs::SetLong("long", 9000000000LL);
                  PlayerPrefs::SetFloat("float", 0.1f);
                  PlayerPrefs::SetBool("bool", true);
                  PlayerPrefs::Save();
                  return 0;
              }),
              0);
    EXPECT_EQ(InChild([&] {
                  // GetString gives an optional, so a missing key differs from the empty text
                  // stored under "empty".
                  for (auto& [k, v] : texts)
                      if (PlayerPrefs::GetString(k) != v) return 1;
                  if (PlayerPrefs::GetInt("int") != -7 || PlayerPrefs::GetLong("long") != 9000000000LL) return 2;
                  // Exact comparison is intended: the text written for 0.1f must read back as the
                  // very same float.
                  if (PlayerPrefs::GetFloat("float") != 0.1f || !PlayerPrefs::GetBool("bool")) return 3;
                  return 0;
              }),
              0);
}

TEST_F(SaveTest, FloatsAndBoolsAreWrittenInTheirTextForms) {
    struct Case {
        float value;
        const char* text;
    };
    // At most seven significant digits are kept, so 12345678 becomes 1.234568E+07. Small numbers
    // stay decimal down to 0.0001, and 0.00001 switches to 1E-05, with at least two exponent
    // digits.
    for (const Case& c : {Case{0.5f, "0.5"}, Case{0.1f, "0.1"}, Case{12345678.0f, "1.234568E+07"},
                          Case{0.0001f, "0.0001"}, Case{0.00001f, "1E-05"}, Case{-3.25f, "-3.25"}, Case{41.7f, "41.7"}})
        EXPECT_EQ(PlayerPrefs::TextOf(c.value), c.text);
    EXPECT_EQ(PlayerPrefs::TextOf(true), "True");
    EXPECT_EQ(PlayerPrefs::TextOf(false), "False");
    EXPECT_EQ(PlayerPrefs::TextOf(int64_t{-5}), "-5");
}

TEST_F(SaveTest, ReadsWithADefaultInsertAndPlainReadsDoNot) {
    ASSERT_EQ(InChild([] {
                  if (PlayerPrefs::GetInt("absent") != 0 || PlayerPrefs::HasKey("absent")) return 1;
                  if (PlayerPrefs::GetString("absent").has_value()) return 2;  // no text, not the empty text
                  // Asking with a default stores that default, so the key exists afterwards; the
                  // plain read above left no trace.
                  if (PlayerPrefs::GetInt("stgComplt0", -1) != -1 || !PlayerPrefs::HasKey("stgComplt0")) return 3;
                  PlayerPrefs::SetInt("five", 5);
                  // A number can be read as text, although text cannot be read as a number.
                  if (PlayerPrefs::GetString("five") != "5") return 4;
                  PlayerPrefs::Save();
                  return 0;
              }),
              0);
    // The default that was merely read in the first launch has been saved like a set value, and
    // the key read without a default has not.
    EXPECT_EQ(InChild([] { return PlayerPrefs::GetInt("stgComplt0") == -1 && !PlayerPrefs::HasKey("absent") ? 0 : 1; }),
              0);
}

TEST_F(SaveTest, SavingWithNothingChangedWritesNothing) {
    // Loading the plain file does not count as a change. Save() must therefore neither create the
    // encrypted file nor remove this one.
    Write("PlayerPrefs.txt", "coin : 5 : System.Int64");
    EXPECT_EQ(PlayerPrefs::GetLong("coin"), 5);
    PlayerPrefs::Save();
    EXPECT_FALSE(platform::Exists(File("SaveData")));
    EXPECT_TRUE(platform::Exists(File("PlayerPrefs.txt")));
}

TEST_F(SaveTest, TheOlderPlainFileIsCarriedIntoTheEncryptedOne) {
    Write("PlayerPrefs.txt", "coin : 5 : System.Int64 ; MusicMute : 1 : System.Int32\r\n");
    ASSERT_EQ(InChild([] {
                  if (PlayerPrefs::GetInt("MusicMute") != 1) return 1;
                  // Some change is needed for Save() to write at all, and that write is what moves
                  // the old entries over.
                  PlayerPrefs::SetInt("SoundMute", 0);
                  PlayerPrefs::Save();
                  return 0;
              }),
              0);
    EXPECT_TRUE(platform::Exists(File("SaveData")));
    EXPECT_FALSE(platform::Exists(File("PlayerPrefs.txt")));
    // The first launch never touched coin, so finding it here shows that the whole table was
    // carried, not just the keys in use.
    EXPECT_EQ(InChild([] { return PlayerPrefs::GetLong("coin") == 5 && PlayerPrefs::HasKey("SoundMute") ? 0 : 1; }), 0);
}

TEST_F(SaveTest, OnlyOneLineEndIsTakenOffThePlainFile) {
    // What is left of an ending stays on the last entry's type, which then reads as unknown.
    struct Case {
        const char* ending;
        bool readable;
    };
    for (const Case& c :
         {Case{"\r\n", true}, Case{"\n", true}, Case{"", true}, Case{"\n\n", false}, Case{"\r", false}}) {
        // The entry k comes last, so a leftover character sticks to its type and drops it alone.
        // From "\n\n" one line feed remains, and a lone "\r" is not taken off at all.
        Write("PlayerPrefs.txt", std::string("first : 1 : System.Int32 ; k : v : System.String") + c.ending);
        EXPECT_EQ(InChild([&] {
                      // The comparison with readable binds tighter than &&, so the child succeeds
                      // when k is present exactly in the cases that expect it.
                      return PlayerPrefs::GetInt("first") == 1 && PlayerPrefs::HasKey("k") == c.readable ? 0 : 1;
                  }),
                  0)
            << c.readable;
    }
}

TEST_F(SaveTest, DeleteAllWritesAnEmptySave) {
    ASSERT_EQ(InChild([] {
                  PlayerPrefs::SetInt("a", 1);
                  // Puts a filled save on disk first, so that the later Save() has something to
                  // replace.
                  PlayerPrefs::Save();
                  PlayerPrefs::DeleteAll();
                  PlayerPrefs::Save();
                  return 0;
              }),
              0);
    // An empty table is stored as a file of no bytes, and the next launch accepts that as a save
    // without entries.
    EXPECT_EQ(Read("SaveData"), "");
    EXPECT_EQ(InChild([] { return PlayerPrefs::HasKey("a") ? 1 : 0; }), 0);
}

TEST_F(SaveTest, AnUnreadableSaveIsSetAsideNeverOverwritten) {
    Write("SaveData", "this is not a save");
    ASSERT_EQ(InChild([] {
                  // An unreadable save acts as an empty table, so play goes on with zeros.
                  if (PlayerPrefs::GetLong("coin") != 0) return 1;
                  PlayerPrefs::SetLong("coin", 3);
                  PlayerPrefs::Save();
                  return 0;
              }),
              0);
    // The old bytes are kept under a new name, which leaves the SaveData name free for the new
    // table read below.
    EXPECT_EQ(Read("SaveData.unreadable-1"), "this is not a save");
    EXPECT_EQ(InChild([] { return PlayerPrefs::GetLong("coin") == 3 ? 0 : 1; }), 0);
}

TEST_F(SaveTest, ASaveFromAnotherDeviceCannotBeRead) {
    Write("SaveData", kReferenceCipher);
    EXPECT_EQ(InChild([] {
                  // Set before the first PlayerPrefs call of this launch, as the id has to be in
                  // place when the save is decrypted. Setting it in the child leaves the parent's
                  // configuration alone.
                  engine::Config::Set("device_id", "ffff0000");
                  return PlayerPrefs::HasKey("coin") ? 1 : 0;
              }),
              0);
}

TEST_F(SaveTest, BadEntriesAreSkippedAndTheRestLoads) {
    // Too few parts, a value that is no number and an unknown type each cost just their own entry.
    // A surplus fourth part is ignored, and TRUE is accepted in capitals.
    Write("PlayerPrefs.txt",
          "good : 1 : System.Int32 ; short : 2 ; nan : x : System.Int32 ; odd : 1 : System.Decimal ; "
          "float : 2,5 : System.Single ; extra : 3 : System.Int32 : more ; flag : TRUE : System.Boolean");
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("short"));
    EXPECT_FALSE(PlayerPrefs::HasKey("nan"));
    EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("float"), 2.5f);  // either decimal separator
    EXPECT_EQ(PlayerPrefs::GetInt("extra"), 3);
    EXPECT_TRUE(PlayerPrefs::GetBool("flag"));
}

TEST_F(SaveTest, AValueOfAnotherTypeReadsAsAbsentAndIsKept) {
    PlayerPrefs::SetString("coin", "lots");
    EXPECT_EQ(PlayerPrefs::GetLong("coin"), 0);
    // A missing key would have been given the default 7. Here the key exists with text in it, so 7
    // is returned without being stored and the text survives.
    EXPECT_EQ(PlayerPrefs::GetLong("coin", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("coin").value_or(""), "lots");
}

// Follows n through saves that work and saves that fail: 1 is written, 2 and 3 fail, 2 is written,
// 4 fails, and 2 is written again. The next launch must read 2.
TEST_F(SaveTest, AFailedWriteLosesNothingAndIsTriedAgain) {
    // The path a save is first written to. A directory of that name makes opening it fail.
    const std::string blocker = File("SaveData.writing");
    ASSERT_EQ(InChild([&] {
                  PlayerPrefs::SetInt("n", 1);
                  PlayerPrefs::Save();
                  const auto before = platform::ReadFile(engine::Folders::Data() + "/SaveData");
                  std::vector<std::string> told;
                  PlayerPrefs::OnWriteFailed([&](const std::string& reason) { told.push_back(reason); });
                  std::filesystem::create_directory(blocker);  // the write cannot even start
                  PlayerPrefs::SetInt("n", 2);
                  PlayerPrefs::Save();
                  // A failed save must leave the previous file unchanged to the byte.
                  if (platform::ReadFile(engine::Folders::Data() + "/SaveData") != before) return 1;
                  // The player hears of the trouble once, with the system's reason, not at each save.
                  PlayerPrefs::SetInt("n", 3);
                  PlayerPrefs::Save();
                  // Two saves have failed by now, but just the first is reported. The text is the
                  // system's message for opening a directory to write.
                  if (told.size() != 1 || told[0] != "Is a directory") return 2;
                  std::filesystem::remove(blocker);
                  // This save succeeds, which also ends the silence: the failure after it is
                  // reported as the second and last one.
                  PlayerPrefs::SetInt("n", 2);
                  PlayerPrefs::Save();
                  // Once a save is written, a new trouble is told again.
                  std::filesystem::create_directory(blocker);
                  PlayerPrefs::SetInt("n", 4);
                  PlayerPrefs::Save();
                  std::filesystem::remove(blocker);
                  PlayerPrefs::SetInt("n", 2);
                  PlayerPrefs::Save();
                  return told.size() == 2 ? 0 : 3;
              }),
              0);
    EXPECT_EQ(InChild([] { return PlayerPrefs::GetInt("n") == 2 ? 0 : 1; }), 0);
}

TEST_F(SaveTest, AKillDuringSavingLeavesTheOldTableOrTheNew) {
    // The fixed seed repeats the same waiting times on each run, though where in a save the kill
    // lands still depends on scheduling.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        // Forks directly because this child must be interrupted: its loop has no end, so it never
        // runs on into the parent's code below.
        pid_t pid = fork();
        if (pid == 0) {
            for (int i = 1;; ++i) {
                PlayerPrefs::SetInt("n", i);
                // Ties the two entries together: after n = 3 the check must be 21, so a mix of an
                // old and a new table shows up.
                PlayerPrefs::SetString("check", std::to_string(i * 7));
                PlayerPrefs::Save();
            }
        }
        // Microseconds, so the writer gets between 1 and 20 ms.
        usleep(std::uniform_int_distribution<int>(1000, 20000)(rng));
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up a write.
        kill(pid, SIGKILL);
        // Waits until the writer is really gone, so that the check below does not read files still
        // being changed, and no dead child is left behind.
        waitpid(pid, nullptr, 0);
        // Every launch after a kill reads a whole table, whichever it is.
        ASSERT_EQ(InChild([] {
                      const int n = PlayerPrefs::GetInt("n");
                      if (!platform::Exists(engine::Folders::Data() + "/SaveData"))
                          return 0;  // killed before its first save
                      // Once a save exists n is at least 1, so 0 here would mean that the table
                      // was lost.
                      return n > 0 && PlayerPrefs::GetString("check") == std::to_string(n * 7) ? 0 : 1;
                  }),
                  0)
            << "round " << round;
        // A damaged save would have been set aside under this name by the launch above, so the
        // check has to come after it.
        ASSERT_FALSE(platform::Exists(File("SaveData.unreadable-1"))) << "round " << round;
    }
}
