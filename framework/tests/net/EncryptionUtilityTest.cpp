#include "framework/net/EncryptionUtility.h"

#include <gtest/gtest.h>

namespace dirudu {
namespace {

TEST(EncryptionUtilityTest, Md5IsLowerCaseHexOfTheUtf8Bytes) {
    EXPECT_EQ(EncryptionUtility::GetMd5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(EncryptionUtility::GetMd5(""), "d41d8cd98f00b204e9800998ecf8427e");
    // Non-ASCII text is digested as its UTF-8 bytes.
    EXPECT_EQ(EncryptionUtility::GetMd5("\xC3\xA9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

}  // namespace
}  // namespace dirudu
