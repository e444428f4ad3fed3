/*
 * Compares encoders, ciphers, digests and random draws with known answers or with properties that
 * must hold whatever the values. Binary data travels in std::string, and two small hex helpers
 * turn it into readable text and back. Malformed input is expected to raise CryptoError instead of
 * giving a partial result. The random tests check sizes, bounds and spread, since their values
 * cannot be known beforehand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/SecureRandom.h"

namespace {

using engine::Aes;
using engine::Base64;
using engine::CryptoError;

// Takes two digits per byte, so "0a" gives the single byte 10. The input should have an even
// number of hex digits; std::stoi throws when a pair does not start with one.
std::string fromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string toHex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // A plain char may be negative, and shifting it would give a negative index. Through
        // unsigned char the byte 0xff gives 15 and 15, hence "ff".
        hex.push_back(digits[static_cast<unsigned char>(c) >> 4]);
        hex.push_back(digits[static_cast<unsigned char>(c) & 15]);
    }
    return hex;
}

TEST(Base64Test, KnownAnswersRoundTrip)
{
    // The last case passes its length because the zero byte would otherwise end the string early.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::encode(bytes), text);
        EXPECT_EQ(Base64::decode(text), bytes) << text;
    }
}

TEST(Base64Test, StrictDecodingRefusesWhatIsNotCanonical)
{
    // Some of these have a valid shape but stray bits: in "Zh==" the h is 33, binary 100001, and
    // its low four bits belong to no byte, so they must be zero. "Zm9=" fails likewise on its last
    // two bits, and "Zm-v" uses a character of the URL alphabet.
    for (const std::string bad :
         {"abc", "Zg=", "Zg=\n", "Zm9v\n", "Zm 9", "Zm9v=AAA", "Z===", "Zh==", "Zm9=", "Zm-v", "=AAA"}) {
        EXPECT_THROW(static_cast<void>(Base64::decode(bad)), CryptoError) << bad;
    }
}

TEST(AesTest, EcbKnownAnswersFromTheStandard)
{
    const std::string plain = fromHex("00112233445566778899aabbccddeeff");
    // The same block is enciphered under keys of 16, 24 and 32 bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
         "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const auto& [key, expected] : cases) {
        const std::string cipher = Aes::encryptEcb(fromHex(key), plain);
        ASSERT_EQ(cipher.size(), 32u) << "a whole block of padding follows 16 bytes";
        // Only the first block is compared with the known answer; the second holds enciphered
        // padding.
        EXPECT_EQ(toHex(cipher.substr(0, 16)), expected);
        // Deciphering keeps the padding: sixteen bytes of value 16.
        EXPECT_EQ(Aes::decryptEcb(fromHex(key), cipher), plain + std::string(16, '\x10'));
    }
}

TEST(AesTest, PaddingSizesAndSameTextSameCipher)
{
    const std::string key(32, 'k');
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
        const std::string plain(length, 'p');
        const std::string cipher = Aes::encryptEcb(key, plain);
        // Padding is added even to whole blocks: 15 bytes become 16, 16 become 32 and 100 become
        // 112.
        EXPECT_EQ(cipher.size(), 16 * (length / 16 + 1)) << length;
        EXPECT_EQ(cipher, Aes::encryptEcb(key, plain)) << "no per-call randomness";
        const std::string deciphered = Aes::decryptEcb(key, cipher);
        // Each padding byte holds the padding's length: 16 for a text of 16 bytes and 12 for one
        // of 100. The caller has to strip them, as decryptEcb leaves them in place.
        const std::size_t pad = 16 - length % 16;
        EXPECT_EQ(deciphered, plain + std::string(pad, static_cast<char>(pad)));
    }
}

TEST(AesTest, BadKeysAndPartialBlocksThrow)
{
    EXPECT_THROW(static_cast<void>(Aes::encryptEcb("short", "x")), CryptoError);
    EXPECT_THROW(static_cast<void>(Aes::decryptEcb(std::string(33, 'k'), std::string(16, 'x'))), CryptoError);
    EXPECT_THROW(static_cast<void>(Aes::decryptEcb(std::string(32, 'k'), std::string(15, 'x'))), CryptoError);
    EXPECT_NO_THROW(static_cast<void>(Aes::decryptEcb(std::string(32, 'k'), "")));
}

TEST(Md5Test, KnownAnswers)
{
    EXPECT_EQ(engine::Md5::hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(engine::Md5::hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(engine::Md5::hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(SecureRandomTest, BytesAndBoundedDraws)
{
    EXPECT_EQ(engine::SecureRandom::bytes(0), "");
    const std::string a = engine::SecureRandom::bytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two equal draws of 32 random bytes are too unlikely to upset the test.
    EXPECT_NE(a, engine::SecureRandom::bytes(32));
    std::set<std::uint32_t> seen;
    // With even draws, the chance that 2000 of them miss one of the 32 values is below one in
    // 10^25, so a gap points to a bias.
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t value = engine::SecureRandom::below(32);
        ASSERT_LT(value, 32u);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 32u) << "every value of a small range turns up";
    EXPECT_EQ(engine::SecureRandom::below(1), 0u);
    // No value lies below 0, so there is nothing to return.
    EXPECT_THROW(static_cast<void>(engine::SecureRandom::below(0)), CryptoError);
}

} // namespace
