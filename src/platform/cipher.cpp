/*
 * Wraps Nettle's DES, CBC and Base64 routines in functions that take and return whole buffers.
 * Encrypting pads and then chains the blocks; decrypting undoes both and checks the padding before
 * it gives back any text.
 */
#include "platform/cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstring>

namespace platform {

std::vector<uint8_t> DesCbcEncrypt(const DesKey& key, const DesKey& iv, std::string_view plain) {
    // The padding is 1 to 8 bytes, each holding the count: 13 bytes of text get three bytes of 3,
    // and 16 bytes get a whole block of 8s, so there is always a last byte to read the count from.
    const size_t pad = 8 - plain.size() % 8;
    std::vector<uint8_t> data(plain.begin(), plain.end());
    data.insert(data.end(), pad, static_cast<uint8_t>(pad));
    des_ctx ctx;
    // Nettle reports weak keys; the cipher still works with them, as other implementations do.
    des_set_key(&ctx, key.data());
    // Nettle overwrites the vector with the last cipher block as it goes, so it works on a copy
    // and the caller's stays as it was.
    uint8_t vector[8];
    std::memcpy(vector, iv.data(), 8);
    std::vector<uint8_t> out(data.size());
    cbc_encrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_encrypt), 8, vector, data.size(), out.data(),
                data.data());
    return out;
}

std::optional<std::string> DesCbcDecrypt(const DesKey& key, const DesKey& iv, const std::vector<uint8_t>& cipher) {
    if (cipher.empty() || cipher.size() % 8 != 0) return std::nullopt;
    des_ctx ctx;
    des_set_key(&ctx, key.data());
    uint8_t vector[8];
    std::memcpy(vector, iv.data(), 8);
    std::vector<uint8_t> out(cipher.size());
    cbc_decrypt(&ctx, reinterpret_cast<nettle_cipher_func*>(des_decrypt), 8, vector, cipher.size(), out.data(),
                cipher.data());
    // The last byte exists because empty input was turned away above.
    const uint8_t pad = out.back();
    if (pad < 1 || pad > 8) return std::nullopt;
    for (size_t i = out.size() - pad; i < out.size(); ++i)
        if (out[i] != pad) return std::nullopt;
    return std::string(out.begin(), out.end() - pad);
}

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(reinterpret_cast<char*>(out.data()), bytes.size(), bytes.data());
    return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // This length is an upper bound; the update sets the true one, which is smaller when the text
    // ends in "=".
    std::vector<uint8_t> out(BASE64_DECODE_LENGTH(text.size()));
    size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()) || !base64_decode_final(&ctx))
        return std::nullopt;
    out.resize(length);
    return out;
}

}  // namespace platform
