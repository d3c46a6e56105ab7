/*
 * Compares the hex writer, the two HMACs and SHA-256 with fixed expected values. The digests come
 * back as raw bytes, so most checks pass them through Hex, which has its own test first.
 */
#include <gtest/gtest.h>

#include <string>

#include "intake/Digests.h"

namespace intake {
namespace {

TEST(Digests, HexWritesTwoLowerCaseDigitsAByte) {
    EXPECT_EQ(Hex(std::string()), "");
    // The length is given because the text begins with a NUL. 0x00 and 0x0f show that a leading
    // zero digit is kept, 0xab and 0xff that high bytes are not sign-extended.
    EXPECT_EQ(Hex(std::string("\x00\x0f\x10\xab\xff", 5)), "000f10abff");
    const unsigned char bytes[] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xcd, 0xef};
    EXPECT_EQ(Hex(bytes, sizeof bytes), "0123456789cdef");
}

// The published test vectors (FIPS 180-2, RFC 2202, RFC 4231).
TEST(Digests, TheMacsAndTheHashAreTheStandardOnes) {
    // At four bytes this key is shorter than the 64-byte block; the 131-byte key below takes the
    // other path.
    const std::string key = "Jefe";
    const std::string text = "what do ya want for nothing?";
    EXPECT_EQ(Hex(HmacSha1(key, text)), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(Hex(HmacSha256(key, text)), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key longer than the hash's block is hashed first.
    EXPECT_EQ(Hex(HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
              "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(Sha256("abc")), Sha256Hex("abc"));
    // Bytes after a NUL count.
    EXPECT_NE(Sha256Hex(std::string("a\0b", 3)), Sha256Hex("a"));
}

}  // namespace
}  // namespace intake
