#pragma once
// The messages between the launcher and the patch server (TCP port 5700). Framing as on every link:
// the 5-byte header, bodies copied in and out with memcpy. As on the front link, the server's
// messages go out uncoded and the launcher's request is coded with coder A, keyed by the two bytes
// at offsets 7 and 9 of the set-up message.
//
// 30000 set-up (server, 10 bytes): offset 7 and 9 the coder key bytes; the rest has no meaning.
// 4 request (launcher, 9 bytes): offset 5 the installed version, signed 32-bit.
// 1003 answer (server): offset 5 the count of missing versions (unsigned 16-bit), then per version,
//   in ascending order and each above the installed one:
//     signed 32-bit version, unsigned 32-bit size of its zip archive, 16 bytes MD5 digest of it,
//     unsigned 16-bit length of the download address, the address bytes (http or https, no NUL).
//   Nothing follows the last entry. A count of 0 means the installation is up to date.
#include <cstddef>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"

constexpr UI16 PATCHMSG_KEY = 30000;
constexpr UI16 PATCHMSG_REQUEST_VERSION = 4;
constexpr UI16 PATCHMSG_PATCH_LIST = 1003;

constexpr UI16 kPatchServerPort = 5700;
constexpr UI16 PATCHMSG_KEY_SIZE = 10;
constexpr UI16 PATCHMSG_REQUEST_VERSION_SIZE = 9;
constexpr UI32 kPatchKeyOffsetA = 7;
constexpr UI32 kPatchKeyOffsetB = 9;

constexpr size_t kMaxPatchCount = 1000;
constexpr size_t kMaxPatchUrlSize = 1024;
constexpr size_t kPatchDigestSize = 16;
constexpr UI32 kMaxPatchBytes = 256u << 20;

struct sPatchEntry {
    SI32 siVersion = 0;
    UI32 uiSize = 0;
    UI8 uiDigest[kPatchDigestSize] = {};
    std::string url;
};

// Reads a whole 1003 message (header included, `size` bytes as received). False, with the reason in
// *why, when the size field disagrees with size, a count or a length runs past the body, bytes are
// left over, an archive is empty or above kMaxPatchBytes, the versions are not ascending above `installed`, or an address is empty, too long or
// holds a byte below 0x21.
bool ReadPatchList(const UI8* msg, size_t size, SI32 installed, std::vector<sPatchEntry>& out, std::string* why);
// Builds a 1003 message; empty when the entries do not fit one message.
std::vector<UI8> BuildPatchList(const std::vector<sPatchEntry>& entries);
