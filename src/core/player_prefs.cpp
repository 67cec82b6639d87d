/*
 * Keeps the save as one table in memory and turns it to and from a single text, normally encrypted
 * with a key derived from the build and the device. Public calls that need the table go through
 * Load, which does its work once. Setters and deletions touch the table and mark it changed; Flush
 * then serializes, encrypts and replaces the file. If an existing save can be neither read nor
 * moved aside, the run goes on in memory, but Flush refuses to write over it.
 */
#include "core/player_prefs.h"

#include <charconv>
#include <cstdio>
#include <locale>

#include "engine/core/config.h"
#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "platform/cipher.h"
#include "platform/device_id.h"
#include "platform/storage.h"

namespace Ledgerwick {
namespace {

// Escaping works on the bare characters, while entries and fields are joined with a space on each
// side. A value "a ; b" is stored as "a \; b", which no longer contains " ; " and so cannot split
// its entry.
constexpr std::string_view PARAMETERS_SEPERATOR = ";";
constexpr std::string_view KEY_VALUE_SEPERATOR = ":";

// The store's whole state, shared by all the static methods. Nothing here takes a lock, so callers
// must not use the store from several threads at once.
struct State {
    bool loaded = false;
    // Ordered by key, so the same table always serializes its entries in the same order.
    std::map<std::string, PlayerPrefs::Value> playerPrefsHashtable;
    bool hashTableChanged = false;
    std::string serializedOutput, serializedInput;
    std::string fileName, secureFileName;
    // Serves as both the DES key and the initial vector; Load fills it before anything is
    // decrypted.
    platform::DesKey bytes{};
    bool wasEncrypted = false;
    // Chooses the file and form that Flush writes. Load ignores it and goes by which file exists.
    bool securityModeEnabled = true;
    std::string saveData;
    // Set when a save that exists could be neither read nor set aside: it must never be overwritten.
    bool writeBlocked = false;
    // Empty until a handler is registered; failures are then only logged.
    std::function<void(const std::string&)> writeFailed;
    // The player has been told of the present trouble; a save that is written ends it.
    bool failureTold = false;
};

State& S() {
    static State s;
    return s;
}

// These tags are part of the file format, and Deserialize compares them exactly. The cases follow
// the order of alternatives in Value, so reordering that variant would write wrong tags.
const char* TagOf(const PlayerPrefs::Value& v) {
    switch (v.index()) {
        case 0:
            return "System.Int32";
        case 1:
            return "System.Int64";
        case 2:
            return "System.Single";
        case 3:
            return "System.Boolean";
        default:
            return "System.String";
    }
}

// Names for log messages only; the case order must follow Value, as in TagOf.
const char* TypeName(const PlayerPrefs::Value& v) {
    switch (v.index()) {
        case 0:
            return "int";
        case 1:
            return "long";
        case 2:
            return "float";
        case 3:
            return "bool";
        default:
            return "text";
    }
}

// The decimal separator of the device's language settings; a point when they cannot be read.
char DecimalSeparator() {
    // Read once, so a language change during the run does not alter how floats are written.
    static const char sep = [] {
        try {
            return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        } catch (...) {
            return '.';
        }
    }();
    return sep;
}

std::string FormatFloat(float f) {
    // At most 7 significant digits; the scientific form below 1e-4 and from 1e7, with two exponent digits.
    char buf[64];
    // 0.1f gives "0.1" and 12345678 gives "1.234568E+07", so digits past the seventh do not
    // survive a save and reload.
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(f));
    std::string s = buf;
    if (DecimalSeparator() != '.')
        for (char& c : s)
            if (c == '.') c = DecimalSeparator();
    return s;
}

template <class T>
bool ParseInteger(std::string_view s, T& out) {
    // The whole text must be used up: "12" passes, while "12a", "+12" and a number too large for T
    // fail. The type of `out` sets the range.
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// Floats written under any language setting: a comma is read as the decimal separator too.
bool ParseFloat(std::string_view s, float& out) {
    std::string t(s);
    for (char& c : t)
        if (c == ',') c = '.';
    // from_chars takes no leading plus sign, so it is removed first; one in the exponent, as in
    // "1E+07", is accepted.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && !t.empty();
}

// Goes left to right and never looks again at what it has put in, so a backslash can be replaced
// by two without looping. `from` must not be empty, or the index would stand still.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        if (s.compare(i, from.size(), from) == 0) {
            out += to;
            i += from.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

// The parts are views into `s`, which must outlive them. With dropEmpty false, empty parts keep
// their place, so an empty string value still counts as a field.
std::vector<std::string_view> Split(std::string_view s, std::string_view sep, bool dropEmpty) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        std::string_view part = s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!dropEmpty || !part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) break;
        start = at + sep.size();
    }
    return parts;
}

// The first four code points of a text as ASCII, anything else as "?"; short texts are padded with "0".
std::string FourAscii(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size() && out.size() < 4;) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length of the UTF-8 sequence, so a character of several bytes
        // yields one "?". "é1" becomes "?1" and is padded to "?100".
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        out += c < 0x80 ? static_cast<char>(c) : '?';
        i += len;
    }
    while (out.size() < 4) out += '0';
    return out;
}

}  // namespace

// Always eight characters, four from each part, which is what the loop filling the key in Load
// relies on. A change in either part makes existing encrypted saves undecodable.
std::string PlayerPrefs::KeyText() {
    return FourAscii(engine::Config::Get("save_key_prefix")) + FourAscii(platform::DeviceId());
}

void PlayerPrefs::Load() {
    State& s = S();
    if (s.loaded) return;
    // Set before the work is done, because Decrypt below calls Load again and must return from it
    // at once.
    s.loaded = true;
    const std::string folder = engine::Folders::Data();
    s.fileName = folder + "/PlayerPrefs.txt";
    s.secureFileName = folder + "/SaveData";
    const std::string key = KeyText();
    for (int i = 0; i < 8; ++i) s.bytes[i] = static_cast<uint8_t>(key[i]);
    engine::Info("Data folder: {}", folder);

    // The encrypted file wins when both exist. Flush therefore removes the file of the mode not in
    // use.
    if (platform::Exists(s.secureFileName)) {
        auto text = platform::ReadFile(s.secureFileName);
        std::optional<std::string> plain;
        if (text) {
            // Drops a UTF-8 byte order mark, which is not part of the Base64 text.
            if (text->starts_with("\xEF\xBB\xBF")) text->erase(0, 3);
            s.wasEncrypted = true;
            plain = Decrypt(*text);
        }
        // Reached both when the file cannot be read and when its text cannot be decoded. The table
        // stays empty either way; saving goes on only if the old file was moved aside.
        if (!plain) {
            // Never overwritten: it may be a save from another device, or one a later version can mend.
            const std::string aside = platform::SetAside(s.secureFileName, "unreadable");
            if (aside.empty()) {
                s.writeBlocked = true;
                engine::Error("The save {} cannot be read and cannot be moved aside; this run will not save.",
                              s.secureFileName);
            } else {
                engine::Error("The save could not be read; it is kept as {}, and the game starts afresh.", aside);
            }
            return;
        }
        s.serializedInput = std::move(*plain);
    } else if (platform::Exists(s.fileName)) {
        auto text = platform::ReadFile(s.fileName);
        if (!text) {
            // A plain file that cannot be read is left in place, so writing is blocked: a
            // successful Flush would replace or remove it.
            s.writeBlocked = true;
            engine::Error("The save {} cannot be read; this run will not save.", s.fileName);
            return;
        }
        s.serializedInput = std::move(*text);
    }
    std::string& in = s.serializedInput;
    // One line ending at the end of the file is dropped; otherwise the last tag would read
    // "System.Int32\n" and its entry would be refused.
    if (!in.empty() && in.back() == '\n') {
        in.pop_back();
        if (!in.empty() && in.back() == '\r') in.pop_back();
    }
    if (!in.empty()) Deserialize(in, s.playerPrefsHashtable);
}

std::string PlayerPrefs::EscapeNonSeperators(std::string_view v) {
    // Backslashes must be doubled first. Done last, this would also double the ones added before
    // separators.
    std::string s = ReplaceAll(v, "\\", "\\\\");
    for (std::string_view sep : {PARAMETERS_SEPERATOR, KEY_VALUE_SEPERATOR})
        s = ReplaceAll(s, sep, std::string("\\") + std::string(sep));
    return s;
}

// Undoes the escaping in reverse order, separators first and doubled backslashes last. The value
// x\; is stored as x\\\; and comes back through x\\; to x\;.
std::string PlayerPrefs::DeEscapeNonSeperators(std::string_view v) {
    std::string s(v);
    for (std::string_view sep : {PARAMETERS_SEPERATOR, KEY_VALUE_SEPERATOR})
        s = ReplaceAll(s, std::string("\\") + std::string(sep), sep);
    return ReplaceAll(s, "\\\\", "\\");
}

// Gives the unescaped text; Serialize does the escaping. Floats use the device's decimal
// separator, so 1.5 may come out as "1,5", which ParseFloat also reads.
std::string PlayerPrefs::TextOf(const Value& v) {
    switch (v.index()) {
        case 0:
            return std::to_string(std::get<int32_t>(v));
        case 1:
            return std::to_string(std::get<int64_t>(v));
        case 2:
            return FormatFloat(std::get<float>(v));
        case 3:
            return std::get<bool>(v) ? "True" : "False";
        default:
            return std::get<std::string>(v);
    }
}

// An int a = 1 and a bool b = true give "a : 1 : System.Int32 ; b : True : System.Boolean". There
// is no trailing separator, and an empty table gives an empty text.
std::string PlayerPrefs::Serialize(const std::map<std::string, Value>& table) {
    std::string out;
    for (auto& [key, value] : table) {
        if (!out.empty()) out += " ; ";
        out += EscapeNonSeperators(key);
        out += " : ";
        out += EscapeNonSeperators(TextOf(value));
        out += " : ";
        out += TagOf(value);
    }
    return out;
}

// Splits the text into entries and each entry into key, value and tag, then unescapes the key and
// value. Splitting has to come first, while separators inside values are still escaped.
void PlayerPrefs::Deserialize(std::string_view text, std::map<std::string, Value>& table) {
    for (std::string_view piece : Split(text, " ; ", true)) {
        auto fields = Split(piece, " : ", false);
        if (fields.size() < 3) {
            engine::Warn("PlayerPrefs: an entry with {} fields is skipped: '{}'", fields.size(), piece.substr(0, 80));
            continue;
        }
        const std::string key = DeEscapeNonSeperators(fields[0]);
        const std::string value = DeEscapeNonSeperators(fields[1]);
        const std::string_view tag = fields[2];
        // Stays empty when the value does not fit its tag, such as "abc" under System.Int32; the
        // check below then skips the entry.
        std::optional<Value> v;
        if (tag == "System.String") {
            v = value;
        } else if (tag == "System.Int32") {
            int32_t i = 0;
            if (ParseInteger(value, i)) v = i;
        } else if (tag == "System.Int64") {
            int64_t i = 0;
            if (ParseInteger(value, i)) v = i;
        } else if (tag == "System.Single") {
            float f = 0;
            if (ParseFloat(value, f)) v = f;
        } else if (tag == "System.Boolean") {
            std::string lower;
            // Letter case is ignored, so "True" as written by TextOf and "true" both pass.
            for (char c : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (lower == "true") v = true;
            if (lower == "false") v = false;
        } else {
            engine::Error("Unsupported type: {}", tag);
            continue;
        }
        if (!v) {
            engine::Warn("PlayerPrefs: the value of '{}' is not a {}: '{}'; it is skipped", key, tag,
                         value.substr(0, 80));
            continue;
        }
        if (table.count(key)) engine::Warn("PlayerPrefs: '{}' stands twice in the save; the later one holds", key);
        // Reached only by a value that parsed, so a bad later duplicate leaves the earlier one
        // standing.
        table[key] = std::move(*v);
        if (fields.size() > 3)
            engine::Warn("PlayerPrefs::Deserialize() parameterContent has {} elements", fields.size());
    }
}

std::string PlayerPrefs::Encrypt(std::string_view plain) {
    // An empty table is saved as an empty file, and Decrypt turns empty text back into empty text.
    // After DeleteAll and a save, the next launch thus finds a readable save with no entries.
    if (plain.empty()) return {};
    Load();
    return platform::Base64Encode(platform::DesCbcEncrypt(S().bytes, S().bytes, plain));
}

std::optional<std::string> PlayerPrefs::Decrypt(std::string_view cipher) {
    // Makes sure the key is filled. When Load itself is the caller, the key is already set and
    // this returns at once.
    Load();
    if (cipher.empty()) return std::string();
    auto bytes = platform::Base64Decode(cipher);
    if (!bytes) return std::nullopt;
    return platform::DesCbcDecrypt(S().bytes, S().bytes, *bytes);
}

// ---- Setters and getters ----

void PlayerPrefs::SetInt(const std::string& key, int32_t value) {
    Load();
    // Replaces the old value together with its type: a key that held a string holds an int from
    // here on. The other setters do the same.
    S().playerPrefsHashtable[key] = value;
    S().hashTableChanged = true;
}
void PlayerPrefs::SetLong(const std::string& key, int64_t value) {
    Load();
    S().playerPrefsHashtable[key] = value;
    S().hashTableChanged = true;
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Load();
    S().playerPrefsHashtable[key] = value;
    S().hashTableChanged = true;
}
void PlayerPrefs::SetBool(const std::string& key, bool value) {
    Load();
    S().playerPrefsHashtable[key] = value;
    S().hashTableChanged = true;
}
void PlayerPrefs::SetString(const std::string& key, std::string value) {
    Load();
    S().playerPrefsHashtable[key] = std::move(value);
    S().hashTableChanged = true;
}

template <class T>
std::optional<T> PlayerPrefs::Typed(const std::string& key, const char* typeName) {
    Load();
    auto it = S().playerPrefsHashtable.find(key);
    if (it == S().playerPrefsHashtable.end()) return std::nullopt;
    // The stored type must match exactly, with no conversion: after SetInt(key, 5), GetLong(key)
    // logs a warning and gives 0.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    engine::Warn("PlayerPrefs: '{}' holds a {}, not a {}; it reads as absent", key, TypeName(it->second), typeName);
    return std::nullopt;
}

int32_t PlayerPrefs::GetInt(const std::string& key) { return Typed<int32_t>(key, "int").value_or(0); }
int64_t PlayerPrefs::GetLong(const std::string& key) { return Typed<int64_t>(key, "long").value_or(0); }
float PlayerPrefs::GetFloat(const std::string& key) { return Typed<float>(key, "float").value_or(0.0f); }
bool PlayerPrefs::GetBool(const std::string& key) { return Typed<bool>(key, "bool").value_or(false); }

std::optional<std::string> PlayerPrefs::GetString(const std::string& key) {
    Load();
    auto it = S().playerPrefsHashtable.find(key);
    if (it == S().playerPrefsHashtable.end()) return std::nullopt;
    return TextOf(it->second);
}

// A read with a default stores the default only when the key is absent; a value of another type is
// kept as it is (never overwritten by a read) and the default is given.
int32_t PlayerPrefs::GetInt(const std::string& key, int32_t d) {
    // Storing the default marks the table changed, so even a read can cause the next Flush to
    // write.
    if (!HasKey(key)) SetInt(key, d);
    return Typed<int32_t>(key, "int").value_or(d);
}
int64_t PlayerPrefs::GetLong(const std::string& key, int64_t d) {
    if (!HasKey(key)) SetLong(key, d);
    return Typed<int64_t>(key, "long").value_or(d);
}
float PlayerPrefs::GetFloat(const std::string& key, float d) {
    if (!HasKey(key)) SetFloat(key, d);
    return Typed<float>(key, "float").value_or(d);
}
bool PlayerPrefs::GetBool(const std::string& key, bool d) {
    if (!HasKey(key)) SetBool(key, d);
    return Typed<bool>(key, "bool").value_or(d);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
    if (!HasKey(key)) SetString(key, d);
    // Differs from the typed reads: a stored int 5 comes back as "5", not as the default.
    return GetString(key).value_or(d);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Load();
    return S().playerPrefsHashtable.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Load();
    S().playerPrefsHashtable.erase(key);
    // Marked changed even if the key was absent.
    S().hashTableChanged = true;
}

void PlayerPrefs::DeleteAll() {
    Load();
    S().playerPrefsHashtable.clear();
    S().hashTableChanged = true;
}

void PlayerPrefs::Save() { Flush(); }

// Replaces any earlier handler. The handler runs inside Flush, on the thread that called it.
void PlayerPrefs::OnWriteFailed(std::function<void(const std::string& reason)> handler) {
    S().writeFailed = std::move(handler);
}

namespace {
void TellWriteFailed(const std::string& reason) {
    State& s = S();
    // With no handler the failure is not counted as told, so one registered later hears of the
    // next failed Flush.
    if (s.failureTold || !s.writeFailed) return;
    // Set before the call, so a handler that saves again and fails again is not called a second
    // time.
    s.failureTold = true;
    s.writeFailed(reason);
}
}  // namespace

// Runs in a fixed order: check for changes, check the block, serialize, write, and only after
// success remove the other mode's file. The table is untouched on failure, so a later call can try
// again.
void PlayerPrefs::Flush() {
    Load();
    State& s = S();
    if (!s.hashTableChanged) return;
    if (s.writeBlocked) {
        engine::Warn("PlayerPrefs::Flush() opening file for writing failed: {} (the unreadable save stays as it is)",
                     FileName());
        TellWriteFailed("the save on the device cannot be read, so it is left as it is");
        return;
    }
    s.serializedOutput = Serialize(s.playerPrefsHashtable);
    const std::string output = s.securityModeEnabled ? Encrypt(s.serializedOutput) : s.serializedOutput;
    // Kept before the write, so SaveData returns this text even if writing fails.
    s.saveData = output;
    const std::string target = FileName();
    std::string error;
    // Written whole beside the old file, then put in its place: a failure or a kill leaves the old one.
    if (!platform::WriteFileAtomic(target, output, &error)) {
        engine::Warn("PlayerPrefs::Flush() opening file for writing failed: {} ({})", target, error);
        // The system's reason is what follows the step that failed ("cannot write: No space left on device").
        const size_t colon = error.rfind(": ");
        TellWriteFailed(colon == std::string::npos ? error : error.substr(colon + 2));
        return;
    }
    s.failureTold = false;
    // A leftover encrypted file would be preferred by Load and hide a newer plain one. Removing it
    // only after the write leaves at least one complete save on disk.
    platform::Remove(s.securityModeEnabled ? s.fileName : s.secureFileName);
    s.serializedOutput.clear();
}

// Empty until a Flush gets as far as writing; it does not hold the text that Load read.
const std::string& PlayerPrefs::SaveData() {
    Load();
    return S().saveData;
}

std::string PlayerPrefs::FileName() {
    Load();
    return S().securityModeEnabled ? S().secureFileName : S().fileName;
}

// True once an encrypted file's text has been read, even if decrypting it then failed.
bool PlayerPrefs::WasReadPlayerPrefsFileEncrypted() {
    Load();
    return S().wasEncrypted;
}

void PlayerPrefs::EnableEncryption(bool enabled) {
    Load();
    // Does not mark the table changed, so switching the mode writes nothing by itself; a later
    // Flush with changes moves the save to the other file.
    S().securityModeEnabled = enabled;
}

}  // namespace Ledgerwick
