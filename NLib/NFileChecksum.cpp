/*
 * Computes a table-driven 32-bit checksum over a file's raw bytes and keeps it with path and size
 * in records that can be compared. ChecksumOfFile does the reading; ChecksumOfPath and Fill open
 * and close the file around it. The list builds one record per path through Fill and keeps them in
 * the order given, since Equals compares by position. Zero serves as the failure value throughout,
 * so a checksum or size of 0 does not count as a usable result.
 */
#include "NLib/NFileChecksum.h"

#include <cstring>

#include "platform/Paths.h"

namespace {

// The system's own checksum table, shared by every program that computes or compares these
// checksums: never change a value. The top bytes are a permutation of 0..255, so each step is a
// bijection and any one changed byte changes the checksum.
constexpr UI32 kDataFileChecksumTable[256] = {
    0xC83CA21Cu, 0x643CA4AAu, 0xF387232Du, 0xE6BF6102u, 0x9DDF3ADBu, 0x70D0021Cu,
    0x3389160Cu, 0x47440A24u, 0x27D079AEu, 0x40EFC088u, 0xB2D4145Eu, 0x8EC031CAu,
    0x00ED71D9u, 0xD6FCB8FAu, 0x7173EBC8u, 0x07BACA76u, 0x1E9F3D5Du, 0xAF876497u,
    0x1BA53CDDu, 0x73F2F840u, 0x3973FBAAu, 0x03125292u, 0x4E80EA2Au, 0x3EC50D13u,
    0x59FB345Fu, 0xAA1C376Au, 0xAB97634Eu, 0x06B3B6BDu, 0xECE7FBA0u, 0x9E3BCEDEu,
    0x5EFEA6C7u, 0x451520C8u, 0xD8700A98u, 0xC0A31040u, 0x5145AC39u, 0x7F1E9575u,
    0xA4C89D01u, 0x1856B49Bu, 0x0D7DC9F5u, 0x888C09E6u, 0x8AE351B7u, 0x3A080829u,
    0xDEC32E13u, 0x7CE58E1Au, 0x9CE44A94u, 0x97038BB5u, 0x16255924u, 0xA7104B9Du,
    0xFA604E72u, 0xC4232C96u, 0xF0A011E9u, 0x569DAA37u, 0xDD28DB81u, 0x44601921u,
    0x0CCD1582u, 0xF1B230B8u, 0x91BE67F5u, 0xE33FB9CAu, 0xFB7A667Bu, 0xA51ECCF9u,
    0xD41B48ECu, 0x62D7ADCDu, 0xAEDFD215u, 0x3701C78Eu, 0x3B920213u, 0xB38D628Cu,
    0x0559488Du, 0xDC2164B6u, 0x5233F153u, 0x5CA47B83u, 0x6EECDFF9u, 0xA6B8D0B5u,
    0x600B57C7u, 0xA1149B1Bu, 0xB81B164Bu, 0xDBF82991u, 0x9B0F94F1u, 0xB1885372u,
    0x4B93B9C9u, 0x282215F8u, 0x57C84E8Eu, 0x682B7539u, 0xD347E49Fu, 0x34E0842Au,
    0x75D307F2u, 0xDA414472u, 0x324997CBu, 0xBD0E1D77u, 0xE206CB72u, 0xE5C82E69u,
    0xBF8367C4u, 0x8687BF37u, 0x35914A5Cu, 0x313A48B2u, 0x8D539D54u, 0x54B81D1Eu,
    0x8C705974u, 0x3C2358BAu, 0x7ACABBF6u, 0xFECBDF37u, 0x29CE09EBu, 0x78A8CFC3u,
    0x42D5A841u, 0x6612423Fu, 0x6A9A26E1u, 0x2D4B9972u, 0x550910EDu, 0xD591BA97u,
    0x0814FAF0u, 0xA238E061u, 0x2E1DB1D3u, 0xC9D3E0B6u, 0x0B0B50B3u, 0x7D68F48Au,
    0xB6CAB26Au, 0xE9DCD72Bu, 0x3F11282Du, 0x6C98A336u, 0x1D63C771u, 0x72E90917u,
    0xFC435308u, 0xB9DB0F43u, 0x8B7320A9u, 0xA0D5E916u, 0x4A99D1EAu, 0x85A56275u,
    0xF489680Cu, 0x0F4D6464u, 0xA9FF302Bu, 0xE4AD6CEDu, 0x261F2E2Bu, 0xBA9707F4u,
    0x3DD38EE1u, 0xBE2BEAC4u, 0x63B8E456u, 0x87A69D53u, 0xD1FE442Bu, 0x22E060DEu,
    0x80CC0AF4u, 0x302BD17Du, 0x7620B487u, 0xE03003B5u, 0x8339F533u, 0xFD91B15Bu,
    0x48D8F028u, 0x79E68878u, 0x69DFC3DCu, 0x41441986u, 0xEF3BEB4Au, 0xB47FEBDBu,
    0x02C6C44Du, 0x8F47B946u, 0xCEACBFC2u, 0x9AD10FCDu, 0x906CD68Au, 0xCFAACA16u,
    0x4D07D11Eu, 0x6F62679Du, 0x58EC47D2u, 0xEEB4DA8Eu, 0x7E1922C5u, 0xED2AE7EEu,
    0x99284C54u, 0xA3D86C44u, 0xF6CD0714u, 0x94ACF844u, 0x7B2973BBu, 0x82242421u,
    0xD79CC868u, 0x1CC51F86u, 0x09DF99EDu, 0xB5A065A2u, 0xEB49FC90u, 0xAC79EDE8u,
    0xF21046F4u, 0xF7047B66u, 0x618691A1u, 0x3637A0CBu, 0xF9ADC39Du, 0xCA9C98B6u,
    0x116AFC31u, 0x205AE971u, 0x7722E116u, 0x173E1798u, 0x9FD01F2Bu, 0xCDE492DCu,
    0x14AB4106u, 0x1390969Bu, 0xEA5ADD5Du, 0xF84DAF39u, 0x6B76C116u, 0xC72A7CF7u,
    0xB71E237Fu, 0x9203C8B4u, 0x6568B0ECu, 0xE8EC13C2u, 0x506C0DA1u, 0x5F59FC8Bu,
    0xF51A4333u, 0x2C9B00EEu, 0xC6A57C24u, 0xBB2C352Fu, 0xBC7108DCu, 0x4383438Cu,
    0x5A3D6515u, 0x2A519C02u, 0x01F1FE85u, 0xD0F68910u, 0x891DCD29u, 0x158BF8D3u,
    0xA81CA841u, 0x989F960Bu, 0xCC146277u, 0x46770C38u, 0x385CC33Eu, 0x2FE760F2u,
    0x259A2810u, 0x936EF350u, 0x53DE00D7u, 0xB0DF9189u, 0x499A6503u, 0x1A7EC42Eu,
    0x5D9AB56Eu, 0xCB394B2Cu, 0x74767DC6u, 0x241B0C8Fu, 0x2B8B1038u, 0x96A25BB1u,
    0x0AF8576Du, 0xC3960E9Cu, 0x6D24F2D9u, 0x21C80A50u, 0xD926798Bu, 0x4F79B32Eu,
    0x120C4D43u, 0x95D325A1u, 0xE1AA5C78u, 0x19E8C8EBu, 0x1F785D0Eu, 0x5BB7209Fu,
    0x1045988Eu, 0x8499CF75u, 0x81A3DD9Fu, 0xE7E5478Au, 0xD22E4EA5u, 0xC12F2C60u,
    0xC5AAFC13u, 0x678801BFu, 0xC2407F1Fu, 0xFFEC32AEu, 0x4C90A0B3u, 0x045EED22u,
    0x23C3F460u, 0xAD30E99Bu, 0xDF416162u, 0x0E6675B8u,
};

// In a checksum step the shifted old value has a zero top byte, so the new top byte comes from the
// table entry alone. With distinct top bytes it identifies the entry used, which is what makes the
// step reversible.
constexpr bool TopBytesArePermutation() {
    bool seen[256] = {};
    for (UI32 v : kDataFileChecksumTable) {
        if (seen[v >> 24]) return false;
        seen[v >> 24] = true;
    }
    // 256 entries without a repeat must cover all 256 byte values, so no second pass is needed.
    return true;
}
// Stops the build when an edit makes two top bytes equal; a change confined to the lower 24 bits
// of an entry is not noticed here.
static_assert(TopBytesArePermutation());

// The size affects only the reading, not the result, because the running checksum carries over
// from block to block.
constexpr size_t kBlockSize = 65536;

}  // namespace

UI32 ChecksumOfFile(FILE* file, UI32* size) {
    // Set first, so each early return already reports size 0.
    if (size) *size = 0;
    if (!file) return 0;
    const long position = std::ftell(file);
    // Besides moving to the start, rewind clears the stream's error flag, so the ferror test below
    // reflects only this read.
    std::rewind(file);
    std::vector<UI8> block(kBlockSize);
    UI32 c = 0xFFFFFFFFu;
    UI32 total = 0;
    size_t n;
    while ((n = std::fread(block.data(), 1, kBlockSize, file)) > 0) {
        total += static_cast<UI32>(n);
        // The low byte of the running value, mixed with the data byte, picks the table entry; the
        // other three bytes move down by one. Starting from 0xFFFFFFFF, a first byte of 0x01 picks
        // entry 0xFE.
        for (size_t i = 0; i < n; ++i) c = kDataFileChecksumTable[(c ^ block[i]) & 0xFF] ^ (c >> 8);
    }
    // Must be read before clearerr wipes it. The flags are cleared so that the caller can go on
    // using the stream.
    const bool failed = std::ferror(file) != 0;
    std::clearerr(file);
    // ftell gives -1 for a stream that cannot report its position; there is then nothing to go
    // back to.
    if (position >= 0) std::fseek(file, position, SEEK_SET);
    if (failed) return 0;
    if (size) *size = total;
    // For an empty file the running value is still 0xFFFFFFFF, so the result is 0 with size 0, the
    // same as for a failure.
    return ~c;
}

UI32 ChecksumOfPath(const char* path, UI32* size) {
    if (size) *size = 0;
    if (!path || !*path) return 0;
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return 0;
    const UI32 checksum = ChecksumOfFile(f, size);
    std::fclose(f);
    return checksum;
}

bool sFileChecksum::Fill(const char* path) {
    if (!path || !*path) return false;
    FILE* f = platform::OpenFile(path, "rb");
    if (!f) return false;
    UI32 size = 0;
    const UI32 checksum = ChecksumOfFile(f, &size);
    std::fclose(f);
    // This turns away empty files and read errors, and also a file whose checksum really is 0.
    // Path and checksum are written only past this point.
    if (checksum == 0 || size == 0) {
        uiSize = 0;
        return false;
    }
    // The limit of 259 leaves the last byte of szPath for the terminator. Older bytes after the
    // terminator may remain; Compare stops at the zero and does not see them.
    const size_t len = strnlen(path, sizeof szPath - 1);
    std::memcpy(szPath, path, len);
    szPath[len] = 0;
    uiChecksum = checksum;
    uiSize = size;
    return true;
}

SI8 sFileChecksum::Compare(const sFileChecksum& other) const {
    // The first difference decides the result, so a record with another path gives -1 even if its
    // size differs too. The length limit keeps the comparison inside both arrays when a path has
    // no terminator.
    if (std::strncmp(szPath, other.szPath, sizeof szPath) != 0) return -1;
    if (uiSize != other.uiSize) return -2;
    if (uiChecksum != other.uiChecksum) return -3;
    return 1;
}

bool NFileChecksumList::Create(const char (*paths)[FILECHECKSUM_PATH_SIZE], SI32 count) {
    // The old records go before the arguments are checked, so a refused call leaves an empty list.
    Destroy();
    if (!paths || count <= 0 || count > MAX_COUNT) return false;
    // The list was just emptied, so all records here are new and zeroed; one that Fill cannot
    // complete keeps an empty path.
    m_records.resize(static_cast<size_t>(count));
    for (SI32 i = 0; i < count; ++i) {
        // a path that fills its 260 bytes is cut to 259 characters
        char path[FILECHECKSUM_PATH_SIZE];
        std::memcpy(path, paths[i], sizeof path);
        path[sizeof path - 1] = 0;
        // The result of Fill is ignored on purpose of position: a failed file keeps its slot, so
        // index i still belongs to paths[i], and Create returns true regardless.
        m_records[static_cast<size_t>(i)].Fill(path);
    }
    return true;
}

const sFileChecksum* NFileChecksumList::Get(SI32 index) const {
    if (index < 0 || index >= GetCount()) return nullptr;
    return &m_records[static_cast<size_t>(index)];
}

bool NFileChecksumList::Equals(const sFileChecksum* records, SI32 count) const {
    if (count != GetCount()) return false;
    // Two empty lists are equal, and this comes before the null test so that a null pointer with
    // count 0 is accepted.
    if (count == 0) return true;
    if (!records) return false;
    // Order matters: the same files listed in another order are not equal.
    for (SI32 i = 0; i < count; ++i)
        if (m_records[static_cast<size_t>(i)].Compare(records[i]) != 1) return false;
    return true;
}

void NFileChecksumList::Destroy() { m_records.clear(); }
