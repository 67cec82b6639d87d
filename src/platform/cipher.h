#pragma once
// DES in CBC mode with PKCS#7 padding, and Base64: what the save file is written in.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using DesKey = std::array<uint8_t, 8>;

std::vector<uint8_t> DesCbcEncrypt(const DesKey& key, const DesKey& iv, std::string_view plain);
/// Null when the length is not a whole number of blocks or the padding is wrong (a wrong key, say).
std::optional<std::string> DesCbcDecrypt(const DesKey& key, const DesKey& iv, const std::vector<uint8_t>& cipher);

/// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(const std::vector<uint8_t>& bytes);
/// Null on any character outside the alphabet or a wrong length.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace platform
