#pragma once
// The game worlds the front server announces (message 1002) and their load figures (message 9002),
// kept in message order, up to 100. Every operation holds the table's lock.
#include <cstddef>
#include <mutex>
#include <type_traits>

#include "NLib/NDataTypes.h"

struct sWorldStatus {
    UI16 uiPicture;  // 0 none, n = picture frame n - 1
    UI16 uiState;    // 0 open; any other state admits privileged accounts only
    UI16 uiLoad;     // players on the world
};
static_assert(sizeof(sWorldStatus) == 6);

// One world, 428 bytes on the wire; the bytes between the named fields are carried unchanged.
struct sWorldInfo {
    UI16 uiWorldNo;        // world number
    char szName[22];       // NUL-terminated when shorter than the field
    UI32 uiWorldKey;       // identifies the world when fresh records arrive
    char szIP[16];         // game server address
    UI16 uiPort;           // game server port
    UI8 reserved46[82];
    sWorldStatus stStatus; // rewritten by message 9002
    UI8 reserved134[2];
    char szTitle[20];      // short title; empty = no description
    char szExplain[256];
    SI32 siInfoA;
    SI32 siCrowd;          // picks the information text
    UI8 reserved420[4];
    SI32 siInfoB;
};
static_assert(sizeof(sWorldInfo) == 428);
static_assert(offsetof(sWorldInfo, szName) == 2 && offsetof(sWorldInfo, uiWorldKey) == 24 &&
              offsetof(sWorldInfo, szIP) == 28 && offsetof(sWorldInfo, uiPort) == 44 &&
              offsetof(sWorldInfo, stStatus) == 128 && offsetof(sWorldInfo, szTitle) == 136 &&
              offsetof(sWorldInfo, szExplain) == 156 && offsetof(sWorldInfo, siInfoA) == 412 &&
              offsetof(sWorldInfo, siCrowd) == 416 && offsetof(sWorldInfo, siInfoB) == 424);
static_assert(std::is_trivially_copyable_v<sWorldInfo>);

class NWorldList {
public:
    static constexpr SI32 kMaxWorlds = 100;
    static constexpr size_t kListHeaderSize = 7;  // sPacketHeader, then the u16 count
    static constexpr size_t kMaxListMsgSize = kListHeaderSize + kMaxWorlds * sizeof(sWorldInfo);
    static constexpr size_t kMaxStatusMsgSize = kListHeaderSize + kMaxWorlds * sizeof(sWorldStatus);

    NWorldList() = default;
    NWorldList(const NWorldList&) = delete;
    NWorldList& operator=(const NWorldList&) = delete;

    void Clear();
    SI32 GetCount() const;

    // msg: a whole message of its total size. False, and the table unchanged, for more entries
    // than the total size holds; of a count above 100 the first 100 are taken.
    bool LoadList(const void* msg);
    bool LoadStatus(const void* msg);

    bool GetByIndex(SI32 position, sWorldInfo* out) const;  // position from 1
    bool FindByName(const char* name, sWorldInfo* out) const;
    bool FindById(UI32 id, sWorldInfo* out) const;
    bool GetStatusByName(const char* name, sWorldStatus* out) const;
    bool GetStatusById(UI32 id, sWorldStatus* out) const;

    // Positions 1..count + 1 (count + 1 appends), the record as given; other positions are ignored.
    void SetRecord(SI32 position, const sWorldInfo& record);
    // Positions 1..count, the status as given.
    void SetStatus(SI32 position, const sWorldStatus& status);

    // Write the list or the status message with the type the caller's link gives it (byte 2 is left
    // for the coder); the total size, 0 when the output is too small.
    size_t BuildList(UI16 type, void* out, size_t capacity) const;
    size_t BuildStatus(UI16 type, void* out, size_t capacity) const;

private:
    SI32 FindName(const char* name) const;  // index or -1; under the lock
    SI32 FindKey(UI32 id) const;

    sWorldInfo m_worlds[kMaxWorlds] = {};
    SI32 m_count = 0;
    mutable std::mutex m_lock;
};
