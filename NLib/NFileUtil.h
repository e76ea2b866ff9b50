#pragma once
// Files, paths and memory: a bounded formatter into 512-byte buffers, the program's own folder,
// compositions of the shell path functions (platform/ShellPath.h) on 260-byte buffers, an arena of
// reserved address space and a small owned byte buffer.
#include <cstdarg>
#include <cstddef>

#include "NLib/NDataTypes.h"

// Formats at most 511 bytes (never splitting a double-byte character) and terminates; returns buf.
char* FormatText512(char (&buf)[512], const char* format, ...) NLIB_PRINTF(2, 3);
char* FormatText512V(char (&buf)[512], const char* format, va_list args);

// The program's folder, and paths resolved against it. One instance, made by Create.
class NApplicationDirectory {
public:
    static constexpr SI32 CON_TREELEVEL_MAX = 64;

    // Makes and initialises the instance for the running program when there is none; true when it
    // exists afterwards.
    static bool Create();
    static NApplicationDirectory* Get();  // asserts that the instance exists
    static void Destroy();

    // Takes the program's full file name (a real path, '/'-separated, at most 511 bytes and 64
    // levels), keeps its folder and makes that the current directory. False when the name does not
    // qualify or the folder cannot be entered.
    bool Init(const char* programFile);

    // Leading "..\" climb one folder each (not above the first level), a leading ".\" or "\" is
    // dropped; the result is "<folder>\<rest>", a game path the resolver accepts. Null for a null path.
    const char* Resolve(const char* relativePath);
    const char* GetDirectory() const { return m_szDirectory; }

private:
    NApplicationDirectory() = default;
    static NApplicationDirectory* ms_kThis;

    char m_szDirectory[512] = {};
    char m_szResolved[512] = {};
    SI32 m_aiTreePos[CON_TREELEVEL_MAX] = {};  // separator positions of the folder
    SI32 m_iTreeLevel = 0;
};

// ---- Compositions on 260-byte path buffers ----------------------------------------------------------

// Replaces the last part of the path (removes it, then appends fileName).
bool PathReplaceFileName(char (&path)[260], const char* fileName);
// Appends a formatted part (at most 511 bytes).
bool PathAppendFormat(char (&path)[260], const char* format, ...) NLIB_PRINTF(2, 3);
// Canonicalises the path in place through a copy.
bool PathCanonicalizeInPlace(char (&path)[260]);
// Copy the path's extension, file name or root into out ("" when there is none).
bool PathCopyExtension(const char* path, char (&out)[260]);
bool PathCopyFileName(const char* path, char (&out)[260]);
bool PathCopyRoot(const char* path, char (&out)[260]);
// out := folder combined with fileName, canonicalised; false, and out left alone, when the folder
// does not exist.
bool PathCombineExisting(char (&out)[260], const char* folder, const char* fileName);

// ---- Memory -----------------------------------------------------------------------------------------

// Reserved address space handed out front to back; pages are committed as the arena grows and single
// allocations are never freed. No alignment beyond the base's.
class NVirtualArena {
public:
    NVirtualArena() = default;
    ~NVirtualArena() { Release(); }
    NVirtualArena(const NVirtualArena&) = delete;
    NVirtualArena& operator=(const NVirtualArena&) = delete;

    // Reserves size rounded up to whole pages (releasing any earlier reservation); the base address,
    // null on failure.
    void* Init(size_t size);
    // The next size bytes; null when the reservation is exhausted or a page cannot be committed.
    void* Alloc(size_t size);
    void Release();

    void* Base() const { return m_pBase; }
    size_t ReservedSize() const { return m_uiReserved; }
    size_t CommittedSize() const { return m_uiCommitted; }
    size_t UsedSize() const { return m_uiUsed; }

private:
    size_t m_uiPageSize = 0;
    UI8* m_pBase = nullptr;
    UI8* m_pCommitEnd = nullptr;
    size_t m_uiReserved = 0;
    size_t m_uiCommitted = 0;
    size_t m_uiUsed = 0;
};

// Owned bytes of a fixed size.
class NByteBuffer {
public:
    NByteBuffer() = default;
    ~NByteBuffer() { Free(); }
    NByteBuffer(const NByteBuffer&) = delete;
    NByteBuffer& operator=(const NByteBuffer&) = delete;

    // Frees the old data and allocates size zeroed bytes; false (and empty) when that fails.
    bool Resize(size_t size);
    void Zero();
    void Free();

    UI8* Data() { return m_pData; }
    const UI8* Data() const { return m_pData; }
    size_t Size() const { return m_uiSize; }

    // Copies count UTF-16 cells from the start of src to the start of dst; false when either is
    // smaller than count cells.
    static bool CopyWideChars(NByteBuffer& dst, const NByteBuffer& src, size_t count);

private:
    UI8* m_pData = nullptr;
    size_t m_uiSize = 0;
};
