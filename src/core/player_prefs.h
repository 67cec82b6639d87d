#pragma once
// The save store: one table from text keys to typed values, loaded from the encrypted save file at its
// first use and written back by Save. Setters change only the table.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Ledgerwick {

class PlayerPrefs {
public:
    using Value = std::variant<int32_t, int64_t, float, bool, std::string>;

    static void SetInt(const std::string& key, int32_t value);
    static void SetLong(const std::string& key, int64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetBool(const std::string& key, bool value);
    static void SetString(const std::string& key, std::string value);

    /// A plain read: 0, 0, 0 or false when absent. A value of another type is logged and reads as absent.
    static int32_t GetInt(const std::string& key);
    static int64_t GetLong(const std::string& key);
    static float GetFloat(const std::string& key);
    static bool GetBool(const std::string& key);
    /// The text form of any stored value; no text at all when absent.
    static std::optional<std::string> GetString(const std::string& key);

    /// A read with a default: when absent, the default is stored (and will be saved) and returned.
    static int32_t GetInt(const std::string& key, int32_t defaultValue);
    static int64_t GetLong(const std::string& key, int64_t defaultValue);
    static float GetFloat(const std::string& key, float defaultValue);
    static bool GetBool(const std::string& key, bool defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    /// Writes the file when anything changed since the load.
    static void Save();
    static void Flush();
    /// Told when a save cannot be written, with the system's reason: once, and not again until a later
    /// save has been written. The table is kept, and every later save tries again.
    static void OnWriteFailed(std::function<void(const std::string& reason)> handler);

    static const std::string& SaveData();
    static std::string FileName();
    static bool WasReadPlayerPrefsFileEncrypted();
    static void EnableEncryption(bool enabled);

    // ---- The file's text, for tests, tools and the fuzz target ----
    static std::string Serialize(const std::map<std::string, Value>& table);
    /// Entries that cannot be read are skipped with a warning; the rest are added to `table`.
    static void Deserialize(std::string_view text, std::map<std::string, Value>& table);
    static std::string EscapeNonSeperators(std::string_view s);
    static std::string DeEscapeNonSeperators(std::string_view s);
    static std::string TextOf(const Value& v);
    /// The DES key (and vector) of the store: the build's four-character prefix and the device's first four.
    static std::string KeyText();
    static std::string Encrypt(std::string_view plain);
    /// Null when the text cannot be decoded with this device's key.
    static std::optional<std::string> Decrypt(std::string_view cipher);

private:
    static void Load();
    template <class T>
    static std::optional<T> Typed(const std::string& key, const char* typeName);
};

}  // namespace Ledgerwick
