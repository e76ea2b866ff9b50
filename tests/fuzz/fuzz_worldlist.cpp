// The front server's world list (message 1002) and its load figures (message 9002). The input's
// first two bytes say where the list message ends and the status message begins; each message gets
// its own length as its size field, as a message handed out by the receive ring has. What loads
// must come back whole from the table: every record and status as the message carried it. The world
// list dialog's rows from the table hold every world once, with world 11 last.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/NWorldList.h"
#include "common/protocol/FrontMsg.h"
#include "dialogs/entry/CNSelectWorldListDlg.h"

namespace {

std::vector<UI8> Message(const uint8_t* data, size_t size, UI16 type) {
    std::vector<UI8> m(data, data + size);
    if (m.size() < kPacketHeaderSize) m.resize(kPacketHeaderSize, 0);
    SetPacketSize(m.data(), static_cast<UI16>(m.size()));
    SetPacketType(m.data(), type);
    return m;
}

UI16 Count(const std::vector<UI8>& m) {
    UI16 n = 0;
    if (m.size() >= NWorldList::kListHeaderSize) std::memcpy(&n, m.data() + kPacketHeaderSize, 2);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 2 + 65535) return 0;
    size_t split = (static_cast<size_t>(data[0]) | static_cast<size_t>(data[1]) << 8);
    data += 2;
    size -= 2;
    if (split > size) split = size;
    const std::vector<UI8> list = Message(data, split, FRONTMSG_WORLDLIST);
    const std::vector<UI8> status = Message(data + split, size - split, FRONTMSG_WORLDSTATUS);

    NWorldList worlds;
    UI16 n = Count(list);
    // A longer list than the table holds keeps its first hundred.
    const bool fits = list.size() >= NWorldList::kListHeaderSize &&
                      NWorldList::kListHeaderSize + size_t(n) * sizeof(sWorldInfo) <= list.size();
    if (worlds.LoadList(list.data()) != fits) __builtin_trap();
    if (!fits) {
        if (worlds.GetCount() != 0) __builtin_trap();
        return 0;
    }
    if (n > NWorldList::kMaxWorlds) n = NWorldList::kMaxWorlds;
    if (worlds.GetCount() != n) __builtin_trap();
    std::vector<UI8> built(NWorldList::kMaxListMsgSize);
    const size_t total = worlds.BuildList(FRONTMSG_WORLDLIST, built.data(), built.size());
    if (total != NWorldList::kListHeaderSize + size_t(n) * sizeof(sWorldInfo) ||
        Count(std::vector<UI8>(built.begin(), built.begin() + total)) != n ||
        std::memcmp(built.data() + NWorldList::kListHeaderSize, list.data() + NWorldList::kListHeaderSize,
                    total - NWorldList::kListHeaderSize) != 0)
        __builtin_trap();

    // Lookups by position, name and key stay within the table; names need not be terminated.
    for (SI32 i = 0; i <= n + 1; ++i) {
        sWorldInfo w;
        if (worlds.GetByIndex(i, &w) != (i >= 1 && i <= n)) __builtin_trap();
        if (i < 1 || i > n) continue;
        char name[sizeof w.szName + 1] = {};
        std::memcpy(name, w.szName, sizeof w.szName);
        sWorldInfo found;
        sWorldStatus st;
        if (!worlds.FindByName(name, &found) || !worlds.GetStatusByName(name, &st)) __builtin_trap();
        if (!worlds.FindById(w.uiWorldKey, &found) || found.uiWorldKey != w.uiWorldKey) __builtin_trap();
        worlds.GetStatusById(w.uiWorldKey, &st);
    }

    // The dialog's rows: a reordering of the table, world 11 in the last row when there is one, with
    // and without the load order and the login answer's world.
    std::vector<UI32> keys;
    bool special = false;
    for (SI32 i = 1; i <= n; ++i) {
        sWorldInfo w;
        worlds.GetByIndex(i, &w);
        keys.push_back(w.uiWorldKey);
        special |= w.uiWorldNo == 11;
    }
    std::sort(keys.begin(), keys.end());
    sWorldInfo first{};
    worlds.GetByIndex(1, &first);
    char firstName[sizeof first.szName + 1] = {};
    std::memcpy(firstName, first.szName, sizeof first.szName);
    for (int form = 0; form < 3; ++form) {
        const std::vector<sWorldInfo> rows = OrderWorldRows(worlds, form > 0, form == 2 ? firstName : nullptr);
        std::vector<UI32> rowKeys;
        for (const sWorldInfo& r : rows) rowKeys.push_back(r.uiWorldKey);
        std::sort(rowKeys.begin(), rowKeys.end());
        if (rowKeys != keys) __builtin_trap();
        if (special && rows.back().uiWorldNo != 11) __builtin_trap();
    }

    // Statuses rewrite the worlds in list order, as far as both go.
    const UI16 k = Count(status);
    const bool statusFits = status.size() >= NWorldList::kListHeaderSize &&
                            NWorldList::kListHeaderSize + size_t(k) * sizeof(sWorldStatus) <= status.size();
    if (worlds.LoadStatus(status.data()) != statusFits) __builtin_trap();
    for (SI32 i = 1; i <= n; ++i) {
        sWorldInfo w;
        worlds.GetByIndex(i, &w);
        const UI8* expected = i <= k && statusFits
                                  ? status.data() + NWorldList::kListHeaderSize + (i - 1) * sizeof(sWorldStatus)
                                  : list.data() + NWorldList::kListHeaderSize + (i - 1) * sizeof(sWorldInfo) +
                                        offsetof(sWorldInfo, stStatus);
        if (std::memcmp(&w.stStatus, expected, sizeof w.stStatus) != 0) __builtin_trap();
    }
    std::vector<UI8> out(NWorldList::kMaxStatusMsgSize);
    if (worlds.BuildStatus(FRONTMSG_WORLDSTATUS, out.data(), out.size()) != NWorldList::kListHeaderSize + size_t(n) * sizeof(sWorldStatus))
        __builtin_trap();
    return 0;
}
