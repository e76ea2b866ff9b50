#include "NLib/NFileUtil.h"

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/ShellPath.h"
#include "platform/VirtualMemory.h"

char* FormatText512V(char (&buf)[512], const char* format, va_list args) {
    // the caller's own format, forwarded with its arguments
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    int n = std::vsnprintf(buf, sizeof buf, format ? format : "", args);
#pragma GCC diagnostic pop
    if (n < 0) {
        buf[0] = 0;
    } else if (static_cast<size_t>(n) >= sizeof buf) {
        buf[platform::SafeCutLength(buf, static_cast<size_t>(n), sizeof buf - 1)] = 0;
    }
    return buf;
}

char* FormatText512(char (&buf)[512], const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatText512V(buf, format, args);
    va_end(args);
    return buf;
}

// ---- NApplicationDirectory --------------------------------------------------------------------------

NApplicationDirectory* NApplicationDirectory::ms_kThis = nullptr;

bool NApplicationDirectory::Create() {
    if (ms_kThis) return true;
    NApplicationDirectory* dir = new NApplicationDirectory;
    if (!dir->Init(platform::GetExecutablePath().c_str())) {
        delete dir;
        return false;
    }
    ms_kThis = dir;
    return true;
}

NApplicationDirectory* NApplicationDirectory::Get() {
    assert(ms_kThis);
    return ms_kThis;
}

void NApplicationDirectory::Destroy() {
    delete ms_kThis;
    ms_kThis = nullptr;
}

bool NApplicationDirectory::Init(const char* programFile) {
    if (!programFile) return false;
    size_t len = std::strlen(programFile);
    if (len == 0 || len >= sizeof m_szDirectory) return false;
    SI32 pos[CON_TREELEVEL_MAX + 1];
    SI32 count = 0;
    for (size_t i = 0; i < len; ++i) {
        if (programFile[i] != '/') continue;
        if (count > CON_TREELEVEL_MAX) return false;  // deeper than the levels we can climb
        pos[count++] = static_cast<SI32>(i);
    }
    if (count == 0) return false;
    // the last separator ends the folder; the levels are the separators before it
    std::memcpy(m_szDirectory, programFile, len + 1);
    m_szDirectory[pos[count - 1]] = 0;
    if (!m_szDirectory[0]) std::strcpy(m_szDirectory, "/");
    m_iTreeLevel = count - 1;
    std::memcpy(m_aiTreePos, pos, sizeof(SI32) * static_cast<size_t>(m_iTreeLevel));
    m_szResolved[0] = 0;
    return platform::SetCurrentDirectory(m_szDirectory);
}

const char* NApplicationDirectory::Resolve(const char* relativePath) {
    if (!relativePath) return nullptr;
    char folder[512];
    std::memcpy(folder, m_szDirectory, sizeof folder);
    const char* rest = relativePath;
    if (std::strncmp(rest, "..\\", 3) == 0) {
        SI32 climbs = 0;
        while (std::strncmp(rest, "..\\", 3) == 0) {
            rest += 3;
            ++climbs;
        }
        // each climb cuts at the folder's next separator from the end, the first one at most
        if (m_iTreeLevel > 0) {
            SI32 index = m_iTreeLevel > climbs ? m_iTreeLevel - climbs : 0;
            folder[m_aiTreePos[index]] = 0;
        }
    } else if (std::strncmp(rest, ".\\", 2) == 0) {
        rest += 2;
    } else if (rest[0] == '\\') {
        rest += 1;
    }
    FormatText512(m_szResolved, "%s\\%s", folder, rest);
    return m_szResolved;
}

// ---- Path compositions ------------------------------------------------------------------------------

bool PathReplaceFileName(char (&path)[260], const char* fileName) {
    if (!fileName) return false;
    platform::PathRemoveFileSpecA(path);
    return platform::PathAppendA(path, fileName);
}

bool PathAppendFormat(char (&path)[260], const char* format, ...) {
    char part[512];
    va_list args;
    va_start(args, format);
    FormatText512V(part, format, args);
    va_end(args);
    return platform::PathAppendA(path, part);
}

bool PathCanonicalizeInPlace(char (&path)[260]) {
    char copy[260];
    std::memcpy(copy, path, sizeof copy);
    copy[sizeof copy - 1] = 0;
    char result[260];
    if (!platform::PathCanonicalizeA(result, copy)) return false;
    std::memcpy(path, result, sizeof path);
    return true;
}

bool PathCopyExtension(const char* path, char (&out)[260]) {
    out[0] = 0;
    if (!path) return false;
    return platform::CopyText(out, sizeof out, platform::PathFindExtensionA(path));
}

bool PathCopyFileName(const char* path, char (&out)[260]) {
    out[0] = 0;
    if (!path) return false;
    return platform::CopyText(out, sizeof out, platform::PathFindFileNameA(path));
}

bool PathCopyRoot(const char* path, char (&out)[260]) {
    out[0] = 0;
    if (!path || !platform::CopyText(out, sizeof out, path)) {
        out[0] = 0;
        return false;
    }
    return platform::PathStripToRootA(out);
}

bool PathCombineExisting(char (&out)[260], const char* folder, const char* fileName) {
    if (!platform::PathIsDirectoryA(folder)) return false;
    char result[260];
    if (!platform::PathCombineA(result, folder, fileName)) return false;
    std::memcpy(out, result, sizeof out);
    return true;
}

// ---- NVirtualArena ----------------------------------------------------------------------------------

namespace {
// size rounded up to whole pages; 0 when that overflows
size_t RoundToPages(size_t size, size_t page) {
    if (size > SIZE_MAX - (page - 1)) return 0;
    return (size + page - 1) / page * page;
}
}  // namespace

void* NVirtualArena::Init(size_t size) {
    Release();
    m_uiPageSize = platform::PageSize();
    size_t reserved = RoundToPages(size, m_uiPageSize);
    if (reserved == 0) return nullptr;
    m_pBase = static_cast<UI8*>(platform::ReserveMemory(reserved));
    if (!m_pBase) return nullptr;
    m_pCommitEnd = m_pBase;
    m_uiReserved = reserved;
    return m_pBase;
}

void* NVirtualArena::Alloc(size_t size) {
    if (!m_pBase || size > m_uiReserved - m_uiUsed) return nullptr;
    size_t used = m_uiUsed + size;
    if (used > m_uiCommitted) {
        size_t grow = RoundToPages(used, m_uiPageSize) - m_uiCommitted;
        if (!platform::CommitMemory(m_pCommitEnd, grow)) return nullptr;
        m_pCommitEnd += grow;
        m_uiCommitted += grow;
    }
    UI8* p = m_pBase + m_uiUsed;
    m_uiUsed = used;
    return p;
}

void NVirtualArena::Release() {
    platform::ReleaseMemory(m_pBase, m_uiReserved);
    m_pBase = m_pCommitEnd = nullptr;
    m_uiReserved = m_uiCommitted = m_uiUsed = 0;
}

// ---- NByteBuffer ------------------------------------------------------------------------------------

bool NByteBuffer::Resize(size_t size) {
    Free();
    if (size == 0) return true;
    m_pData = new (std::nothrow) UI8[size]();
    if (!m_pData) return false;
    m_uiSize = size;
    return true;
}

void NByteBuffer::Zero() {
    if (m_pData) std::memset(m_pData, 0, m_uiSize);
}

void NByteBuffer::Free() {
    delete[] m_pData;
    m_pData = nullptr;
    m_uiSize = 0;
}

bool NByteBuffer::CopyWideChars(NByteBuffer& dst, const NByteBuffer& src, size_t count) {
    const size_t bytes = count * sizeof(char16_t);
    if (count > SIZE_MAX / sizeof(char16_t) || dst.m_uiSize < bytes || src.m_uiSize < bytes) return false;
    if (bytes) std::memmove(dst.m_pData, src.m_pData, bytes);
    return true;
}
