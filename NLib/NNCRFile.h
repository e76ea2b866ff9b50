#pragma once
// The scrambled data-file container: a 24-byte header ("NCR", the body length, a key letter) and the
// file's bytes passed through a keyed scrambling transform. Used for data tables, text-manager files
// and small settings files alike.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "NLib/NDataTypes.h"

constexpr UI32 NCR_SIGNATURE = 0x0052434E;  // 'N', 'C', 'R', 0
constexpr size_t NCR_HEADER_SIZE = 24;

struct sNCRHeader {
    UI32 uiSignature;   // NCR_SIGNATURE; readers look at the first three bytes only
    UI16 uiVersion1;    // 1
    UI16 uiVersion2;    // 1
    UI32 uiBodyLength;  // bytes after the header
    UI8 uiKey;          // 'A'..'Y', drawn when the file is written
    UI8 uiZero;
    UI8 uiReserved[10];
};
static_assert(sizeof(sNCRHeader) == NCR_HEADER_SIZE);
static_assert(offsetof(sNCRHeader, uiVersion1) == 4);
static_assert(offsetof(sNCRHeader, uiVersion2) == 6);
static_assert(offsetof(sNCRHeader, uiBodyLength) == 8);
static_assert(offsetof(sNCRHeader, uiKey) == 12);
static_assert(offsetof(sNCRHeader, uiReserved) == 14);
static_assert(std::is_trivially_copyable_v<sNCRHeader>);
static_assert(std::endian::native == std::endian::little, "the header is copied as it is stored");

// A whole file in memory.
class FileBuffer {
public:
    FileBuffer() = default;
    FileBuffer(const FileBuffer&) = delete;
    FileBuffer& operator=(const FileBuffer&) = delete;

    // Reads the whole file (at most 4 GiB - 1). False when it cannot be opened or comes short; the
    // buffer is then empty.
    bool Load(const char* fileName);
    void Free();

    const UI8* Data() const { return m_data.get(); }
    UI8* Data() { return m_data.get(); }
    UI32 Size() const { return m_size; }
    UI32 Capacity() const { return m_capacity; }

private:
    std::unique_ptr<UI8[]> m_data;
    UI32 m_capacity = 0;
    UI32 m_size = 0;
};

// The keyed transform and its inverse. For ScrambleNCR `out` may be `in`; for DescrambleNCR it may lie
// before `in` in the same buffer (a body descrambled over its own header) but not be `in`.
void ScrambleNCR(const UI8* in, UI8* out, size_t length, UI8 key);
void DescrambleNCR(const UI8* in, UI8* out, size_t length, UI8 key);

// DescrambleNCR over a body that arrives in parts, in order.
class NCRDescrambler {
public:
    explicit NCRDescrambler(UI8 key);
    // Same rule for `out` as DescrambleNCR.
    void Run(const UI8* in, UI8* out, size_t length);

private:
    UI8 m_key;
    UI8 m_prev;  // the last scrambled byte seen
};

// True when the bytes begin with 'N', 'C', 'R'.
bool HasNCRMark(const UI8* bytes, size_t size);

// Checks a container held in memory: a whole header, the mark when `checkMark`, and a body that lies
// within the bytes. On success gives the header.
bool ReadNCRHeader(const UI8* image, size_t imageSize, bool checkMark, sNCRHeader* header);

// Why the bytes are no whole container, for a report: "is empty", "is not a container" or "is cut
// short: ..."; empty when they are one. `head` holds the first headSize bytes of a file of fileSize.
std::string DescribeNCRFault(const UI8* head, size_t headSize, size_t fileSize);

// Descrambles the body of a container held in memory into `out`, which must hold the body
// (`outSize` >= body length). False, with nothing written, when the image or the buffer falls short.
bool DecodeNCRImage(const UI8* image, size_t imageSize, bool checkMark, UI8* out, size_t outSize,
                    UI32* bodyLength);

// Builds a whole container file (header with a fresh key and the scrambled bytes). Empty when the
// length does not fit the header.
std::vector<UI8> BuildNCRImage(const void* bytes, size_t length);

// Reads a container file into the caller's buffer of `bufferSize` bytes. Refuses a short header, a body
// longer than the file holds or than the buffer. Like its callers expect, it does not check the mark.
bool LoadNCRFile(const char* fileName, void* buffer, size_t bufferSize, UI32* bodyLength = nullptr);
// The same into a new buffer of body length + 10 bytes (zero after the body).
bool LoadNCRFileAlloc(const char* fileName, std::unique_ptr<UI8[]>& body, UI32& bodyLength);

// Writes the bytes as a container file; false when the file cannot be created or written whole.
bool WriteNCRFile(const char* fileName, const void* bytes, size_t length);
// True when the file has at least a header and begins with 'N', 'C', 'R'.
bool IsNCRFile(const char* fileName);

enum : SI32 {
    NCR_ENCODE_FAILED = 0,
    NCR_ENCODE_DONE = 1,
    NCR_ENCODE_ALREADY = 2,  // the source is a container already; nothing is written
};
// Turns a plain file into a container file.
SI32 EncodeFileToNCR(const char* source, const char* destination);
// Turns a container file back into a plain file.
bool DecodeNCRFile(const char* source, const char* destination);

// Creates or overwrites the file with the bytes; false unless every byte was written.
bool WriteWholeFile(const char* fileName, const void* bytes, size_t length);

// The small settings files (GameMode.dat, Version.dat, the level tables) are plain text or
// containers, told apart by their first three bytes.
enum class NCRSniff {
    Unreadable,  // the file cannot be read
    Plain,       // not a container: the caller reads it as a plain text file
    Container,   // the body is in the caller's text buffer, terminated at its length
    Refused,     // a container that is cut short or does not fit the text buffer with its terminator
};
NCRSniff LoadSniffedNCRText(const char* fileName, char* text, size_t textSize, UI32* bodyLength = nullptr);
