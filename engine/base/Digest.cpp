/*
 * Wraps OpenSSL's digests and random source, and spells raw bytes as text. The digest functions
 * share one helper that sizes the result by algorithm, and `NewGuid` chains random bytes, two
 * patched bytes and `Hex`. Failures of OpenSSL's digest or random calls become exceptions.
 */
#include "engine/base/Digest.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Engine::Digest {
namespace {

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string Compute(const EVP_MD* kind, std::string_view data) {
    // OpenSSL writes the whole digest without being told the buffer's size, so the string must
    // have its full length first.
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (EVP_Digest(data.data(), data.size(), Bytes(digest), nullptr, kind, nullptr) != 1) {
        throw std::runtime_error(fmt::format("The digest {} is not available.", EVP_MD_get0_name(kind)));
    }
    return digest;
}

} // namespace

std::string Md5(std::string_view data) {
    return Compute(EVP_md5(), data);
}

std::string Sha1(std::string_view data) {
    return Compute(EVP_sha1(), data);
}

std::string Sha256(std::string_view data) {
    return Compute(EVP_sha256(), data);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no randomness to give.");
    }
    return bytes;
}

std::string Hex(std::string_view bytes) {
    std::string text;
    // Unsigned, so that a byte such as 0xE9 is spelled "e9" and not as a negative number.
    for (const unsigned char byte : bytes) {
        fmt::format_to(std::back_inserter(text), "{:02x}", byte);
    }
    return text;
}

std::string Base64Url(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the terminator that OpenSSL writes.
    // Sixteen bytes give 24 characters, and 22 once the padding is gone.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Bytes(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string NewGuid() {
    std::string bytes = RandomBytes(16);
    // The version and variant bits of a random identifier.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    std::string text = Hex(bytes);
    // The places count the dashes already inserted, so they must be handled in ascending order.
    for (const std::size_t place : {8, 13, 18, 23}) {
        text.insert(place, 1, '-');
    }
    return text;
}

} // namespace Engine::Digest
