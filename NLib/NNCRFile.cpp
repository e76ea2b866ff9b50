/*
 * Reads, writes and converts container files: a header with a signature, a body length and a key,
 * followed by the scrambled body. Readers load the whole file into a FileBuffer, check the header
 * against the real size and then descramble; writers build the complete image in memory before
 * opening the destination. Scrambling is a chain in which each byte depends on the scrambled byte
 * before it, so both directions must share the key, the seed and the rotation. Some loaders skip
 * the check of the mark and rely on the length alone.
 */
#include "NLib/NNCRFile.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

// The container's scrambling: each byte is mixed with the key and with the scrambled byte before it
// (the first with the key and the seed), rotated, then offset by the key. This only keeps the text
// from casual reading; it is obfuscation, not protection: anyone holding this code reads the files.
struct NCRScrambleSteps {
    UI8 seed;
    unsigned rotate;  // 1..7
};
// Changing either value makes existing containers unreadable, as neither is stored in the header.
constexpr NCRScrambleSteps kNCRScramble = {0x6B, 3};

// The shift is done in int and the cast drops the high bits: 0x81 gives 0x40C, then 0x0C.
inline UI8 RotateLeft(UI8 v) { return static_cast<UI8>((v << kNCRScramble.rotate) | (v >> (8 - kNCRScramble.rotate))); }
inline UI8 RotateRight(UI8 v) { return static_cast<UI8>((v >> kNCRScramble.rotate) | (v << (8 - kNCRScramble.rotate))); }

// Remainders 0 to 24 give 'A' to 'Y'. The key travels in the header, so readers need no other
// source for it.
UI8 DrawKey() { return static_cast<UI8>('A' + platform::GameRand() % 25); }

}  // namespace

bool FileBuffer::Load(const char* fileName) {
    if (!fileName) return false;
    FILE* f = platform::OpenFile(fileName, "rb");
    // Up to here earlier contents survive a failure; from here on a failure empties the buffer.
    if (!f) return false;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    // m_size is a UI32, so a larger file is refused rather than cut.
    if (size < 0 || static_cast<unsigned long>(size) > std::numeric_limits<UI32>::max() ||
        std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        Free();
        return false;
    }
    Free();
    m_size = static_cast<UI32>(size);
    m_capacity = m_size;
    // At least one byte, so the pointer is not null even for an empty file.
    m_data.reset(new UI8[m_capacity ? m_capacity : 1]);
    size_t got = m_size ? std::fread(m_data.get(), 1, m_size, f) : 0;
    if (m_size == 0) std::fgetc(f);  // a folder opens like an empty file; reading it sets the error
    bool ok = got == m_size && !std::ferror(f);
    std::fclose(f);
    if (!ok) Free();
    return ok;
}

void FileBuffer::Free() {
    m_data.reset();
    m_capacity = 0;
    m_size = 0;
}

void ScrambleNCR(const UI8* in, UI8* out, size_t length, UI8 key) {
    UI8 prev = static_cast<UI8>(key ^ kNCRScramble.seed);
    for (size_t i = 0; i < length; ++i) {
        // With key 0x41 the chain starts at 0x41 ^ 0x6B = 0x2A. 'H' (0x48) then gives 0x62,
        // rotated 0x13, plus the key 0x54, which is also the prev of the next byte.
        UI8 s = static_cast<UI8>(RotateLeft(static_cast<UI8>(in[i] ^ prev)) + key);
        out[i] = s;
        prev = s;
    }
}

// m_prev starts as in ScrambleNCR and afterwards holds the last scrambled byte, so a body may be
// fed to Run in consecutive pieces.
NCRDescrambler::NCRDescrambler(UI8 key) : m_key(key), m_prev(static_cast<UI8>(key ^ kNCRScramble.seed)) {}

// in and out must not overlap: in[i - 1] is read again after out[i - 1] has been written.
void NCRDescrambler::Run(const UI8* in, UI8* out, size_t length) {
    if (length == 0) return;
    const UI8 key = m_key;
    out[0] = static_cast<UI8>(RotateRight(static_cast<UI8>(in[0] - key)) ^ m_prev);
    // Each plain byte needs only two scrambled ones: a block is computed whole from the input and then
    // stored, so the block loop runs in vector lanes.
    constexpr size_t kBlock = 32;
    size_t i = 1;
    // For length 40 one block covers bytes 1 to 32 and the loop below does 33 to 39.
    for (; i + kBlock <= length; i += kBlock) {
        UI8 p[kBlock];
        for (size_t j = 0; j < kBlock; ++j)
            p[j] = static_cast<UI8>(RotateRight(static_cast<UI8>(in[i + j] - key)) ^ in[i + j - 1]);
        std::memcpy(out + i, p, kBlock);
    }
    for (; i < length; ++i) out[i] = static_cast<UI8>(RotateRight(static_cast<UI8>(in[i] - key)) ^ in[i - 1]);
    m_prev = in[length - 1];
}

void DescrambleNCR(const UI8* in, UI8* out, size_t length, UI8 key) { NCRDescrambler(key).Run(in, out, length); }

bool HasNCRMark(const UI8* bytes, size_t size) {
    return bytes && size >= 3 && bytes[0] == 'N' && bytes[1] == 'C' && bytes[2] == 'R';
}

bool ReadNCRHeader(const UI8* image, size_t imageSize, bool checkMark, sNCRHeader* header) {
    if (!image || imageSize < NCR_HEADER_SIZE) return false;
    if (checkMark && !HasNCRMark(image, imageSize)) return false;
    sNCRHeader h;
    std::memcpy(&h, image, sizeof h);
    // Added in 64 bits so that a huge body length cannot wrap and pass. Extra bytes after the body
    // are accepted.
    if (static_cast<UI64>(h.uiBodyLength) + NCR_HEADER_SIZE > imageSize) return false;
    if (header) *header = h;
    return true;
}

// Gives a phrase to follow a file name, or an empty text when header and size agree. It needs only
// the head of the file: a body length of 100 with 60 bytes behind the header reads "60 of 100
// bytes".
std::string DescribeNCRFault(const UI8* head, size_t headSize, size_t fileSize) {
    if (fileSize == 0) return "is empty";
    if (!head || headSize < NCR_HEADER_SIZE || fileSize < NCR_HEADER_SIZE || !HasNCRMark(head, headSize))
        return "is not a container";
    sNCRHeader h;
    std::memcpy(&h, head, sizeof h);
    if (static_cast<UI64>(h.uiBodyLength) + NCR_HEADER_SIZE <= fileSize) return {};
    return "is cut short: its container holds " + std::to_string(fileSize - NCR_HEADER_SIZE) + " of " +
           std::to_string(h.uiBodyLength) + " bytes";
}

bool DecodeNCRImage(const UI8* image, size_t imageSize, bool checkMark, UI8* out, size_t outSize,
                    UI32* bodyLength) {
    sNCRHeader h;
    if (!ReadNCRHeader(image, imageSize, checkMark, &h)) return false;
    // out may be null only for an empty body. No NUL is added; a caller who wants text must leave
    // room and add it.
    if (h.uiBodyLength > outSize || (h.uiBodyLength && !out)) return false;
    DescrambleNCR(image + NCR_HEADER_SIZE, out, h.uiBodyLength, h.uiKey);
    if (bodyLength) *bodyLength = h.uiBodyLength;
    return true;
}

std::vector<UI8> BuildNCRImage(const void* bytes, size_t length) {
    // An empty vector means failure; success always holds at least the header, even for length 0.
    // The limit keeps the whole image within a UI32 size, which Load requires.
    if (length > std::numeric_limits<UI32>::max() - NCR_HEADER_SIZE || (length && !bytes)) return {};
    std::vector<UI8> image(NCR_HEADER_SIZE + length);
    sNCRHeader h{};
    h.uiSignature = NCR_SIGNATURE;
    h.uiVersion1 = 1;
    h.uiVersion2 = 1;
    h.uiBodyLength = static_cast<UI32>(length);
    h.uiKey = DrawKey();
    std::memcpy(image.data(), &h, sizeof h);
    ScrambleNCR(static_cast<const UI8*>(bytes), image.data() + NCR_HEADER_SIZE, length, h.uiKey);
    return image;
}

bool LoadNCRFile(const char* fileName, void* buffer, size_t bufferSize, UI32* bodyLength) {
    FileBuffer file;
    if (!file.Load(fileName)) return false;
    return DecodeNCRImage(file.Data(), file.Size(), false, static_cast<UI8*>(buffer), bufferSize, bodyLength);
}

bool LoadNCRFileAlloc(const char* fileName, std::unique_ptr<UI8[]>& body, UI32& bodyLength) {
    FileBuffer file;
    if (!file.Load(fileName)) return false;
    sNCRHeader h;
    if (!ReadNCRHeader(file.Data(), file.Size(), false, &h)) return false;
    // The 10 extra bytes are zeroed, so a text body ends in NULs; bodyLength does not count them.
    std::unique_ptr<UI8[]> out(new UI8[static_cast<size_t>(h.uiBodyLength) + 10]());
    DescrambleNCR(file.Data() + NCR_HEADER_SIZE, out.get(), h.uiBodyLength, h.uiKey);
    // The outputs are set only now, so a failure leaves the caller's values alone.
    body = std::move(out);
    bodyLength = h.uiBodyLength;
    return true;
}

bool WriteWholeFile(const char* fileName, const void* bytes, size_t length) {
    if (!fileName || (length && !bytes)) return false;
    FILE* f = platform::OpenFile(fileName, "wb");
    if (!f) return false;
    bool ok = length == 0 || std::fwrite(bytes, 1, length, f) == length;
    // fclose comes first so that it runs even after a failed write; buffered bytes may fail only
    // here. The old contents are gone since the open, so a failure can leave a partial file.
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

bool WriteNCRFile(const char* fileName, const void* bytes, size_t length) {
    std::vector<UI8> image = BuildNCRImage(bytes, length);
    if (image.empty()) return false;
    return WriteWholeFile(fileName, image.data(), image.size());
}

bool IsNCRFile(const char* fileName) {
    FileBuffer file;
    if (!file.Load(fileName)) return false;
    return file.Size() >= NCR_HEADER_SIZE && HasNCRMark(file.Data(), file.Size());
}

SI32 EncodeFileToNCR(const char* source, const char* destination) {
    FileBuffer file;
    if (!file.Load(source) || file.Size() == 0) return NCR_ENCODE_FAILED;
    // A source that already bears the mark is not scrambled a second time, and the destination is
    // not written.
    if (HasNCRMark(file.Data(), file.Size())) return NCR_ENCODE_ALREADY;
    std::vector<UI8> image = BuildNCRImage(file.Data(), file.Size());
    if (image.empty()) return NCR_ENCODE_FAILED;
    return WriteWholeFile(destination, image.data(), image.size()) ? NCR_ENCODE_DONE : NCR_ENCODE_FAILED;
}

bool DecodeNCRFile(const char* source, const char* destination) {
    FileBuffer file;
    if (!file.Load(source) || file.Size() == 0) return false;
    sNCRHeader h;
    // Here the mark is required, unlike in LoadNCRFile, so a plain file is not descrambled into
    // rubbish.
    if (!ReadNCRHeader(file.Data(), file.Size(), true, &h)) return false;
    std::vector<UI8> body(h.uiBodyLength);
    DescrambleNCR(file.Data() + NCR_HEADER_SIZE, body.data(), body.size(), h.uiKey);
    return WriteWholeFile(destination, body.data(), body.size());
}

NCRSniff LoadSniffedNCRText(const char* fileName, char* text, size_t textSize, UI32* bodyLength) {
    FileBuffer file;
    if (!file.Load(fileName)) return NCRSniff::Unreadable;
    // A file without the mark is left to the caller: neither text nor bodyLength is touched.
    if (!HasNCRMark(file.Data(), file.Size())) return NCRSniff::Plain;
    UI32 length = 0;
    if (!text || textSize == 0 ||
        !DecodeNCRImage(file.Data(), file.Size(), false, reinterpret_cast<UI8*>(text), textSize - 1, &length))
        return NCRSniff::Refused;
    text[length] = 0;
    if (bodyLength) *bodyLength = length;
    return NCRSniff::Container;
}
