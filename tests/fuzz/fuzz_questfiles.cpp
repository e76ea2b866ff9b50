// The quest readers from memory: the first byte picks a list file, a quest file, the naming list or
// a naming level file; whatever the rest holds, every record kept stays within its tables and its
// texts stay terminated.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NLib/NTextTable.h"
#include "common/systems/cltNamingQuestManager.h"
#include "common/systems/cltQuestManager.h"
#include "platform/ErrorSink.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    if (size < 1) return 0;
    const char* body = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;
    switch (data[0] % 4) {
        case 0:
        case 1: {
            static cltQuestManager quests(PROGRAMMODE_MAPEDIT, 0);
            if (data[0] % 4 == 0) {
                quests.ReadQuestTypeList(1, body, length);
            } else {
                static const char kList[] = "\n\n\n\n\n\n\n\n0 100\n";
                quests.ReadQuestTypeList(1, kList, sizeof kList - 1);
                quests.ReadQuestText(1, 100, body, length, nullptr);
            }
            for (SI32 i = 0; i < MAX_QUEST_TYPE_INDEX; ++i) {
                const cltQuestInfo* info = quests.GetQuestInfo(quests.GetQuestUnique(1, i));
                if (!info) continue;
                if (::strnlen(info->szTitle, sizeof info->szTitle) >= sizeof info->szTitle) __builtin_trap();
                if (info->siNeedLevel < 0 || info->siNeedClearQuest < 0) __builtin_trap();
            }
            quests.LoadQuestFiles();  // clears what was read; no folder here
            break;
        }
        default: {
            cltNamingQuestManager naming;
            TextTableReader table;
            if (!table.SetBuffer(body, length)) break;
            if (data[0] % 4 == 2) naming.ReadNamingList(table);
            else naming.ReadNamingLevels(0, table);
            for (SI32 t = 0; t < MAX_NAMINGQUEST_TYPE; ++t) {
                const SI32 top = naming.GetMaxLevel(t);
                if (top < 0 || top >= MAX_NAMINGQUEST_LEVEL) __builtin_trap();
                for (SI32 l = 1; l <= top; ++l) {
                    const cltNamingLevelRecord* r = naming.GetLevelInfo(t, l);
                    if (!r || ::strnlen(r->szTitle, sizeof r->szTitle) >= sizeof r->szTitle) __builtin_trap();
                }
            }
            break;
        }
    }
    platform::TakeRecordedErrors();
    return 0;
}
