/*
 * Hashes the bytes with OpenSSL's one-shot digest call and returns the digest as hexadecimal text,
 * or an empty string when that call fails.
 */
#include "framework/net/EncryptionUtility.h"

#include <openssl/evp.h>

#include "intake/Digests.h"

namespace dirudu {

std::string EncryptionUtility::GetMd5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return {};
    return intake::Hex(digest, length);
}

}  // namespace dirudu
