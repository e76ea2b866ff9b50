/*
 * Keeps nettle's MD5 context in a plain byte buffer and turns data into a digest or its
 * hexadecimal text.
 */
#include "NLib/NMD5.h"

#include <nettle/md5.h>

#include <new>
#include <type_traits>

static_assert(MD5_DIGEST_SIZE == 16);
static_assert(sizeof(md5_ctx) <= NMD5::kContextSize && alignof(md5_ctx) <= 8);
// The context is never destroyed, and copying an NMD5 copies its raw bytes; both need a trivial
// type.
static_assert(std::is_trivially_copyable_v<md5_ctx>);

namespace {
md5_ctx* Context(unsigned char* storage) { return std::launder(reinterpret_cast<md5_ctx*>(storage)); }
}  // namespace

void NMD5::Reset() { md5_init(new (m_ctx) md5_ctx); }

void NMD5::Update(const void* data, size_t length) {
    if (!data || length == 0) return;
    md5_update(Context(m_ctx), length, static_cast<const uint8_t*>(data));
}

void NMD5::Final(UI8 digest[16]) { md5_digest(Context(m_ctx), MD5_DIGEST_SIZE, digest); }

char* MakeMD5String(const void* data, char (&output)[MD5_STRING_SIZE], size_t length) {
    NMD5 md5;
    md5.Update(data, length);
    UI8 digest[16];
    md5.Final(digest);
    static const char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        // High half first, so byte 0x3F becomes "3f".
        output[i * 2] = kHex[digest[i] >> 4];
        output[i * 2 + 1] = kHex[digest[i] & 15];
    }
    output[32] = 0;
    return output;
}
