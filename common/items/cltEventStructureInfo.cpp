#include "common/items/cltEventStructureInfo.h"

#include <cstdlib>
#include <cstring>

#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"

cltEventStructureInfo::cltEventStructureInfo(const cltItemManager* manager) : m_pclItemManager(manager) {
    for (sEventStructure*& p : pclInfo) p = nullptr;
    Load("Data/EventStructure.txt");
}

cltEventStructureInfo::~cltEventStructureInfo() {
    for (sEventStructure*& p : pclInfo) {
        delete p;
        p = nullptr;
    }
}

namespace {

// A number token of a term; one longer than this makes the term unreadable.
struct Token {
    static constexpr size_t kMax = 127;
    char text[kMax + 1] = {};
    size_t len = 0;
    bool overflow = false;

    void Clear() { *this = Token(); }
    void Append(char c) {
        if (len >= kMax) {
            overflow = true;
            return;
        }
        text[len++] = c;
        text[len] = 0;
    }
    long Value() const { return overflow ? -1 : std::strtol(text, nullptr, 10); }
};

}  // namespace

bool cltEventStructureInfo::ParseItemList(const cltItemManager* manager, const char* text, sEventStructure* out) {
    if (!out) return false;
    Token unique, count;
    bool inCount = false;
    for (const char* p = text; p && *p; ++p) {
        const char c = *p;
        if (c == ' ') continue;
        if (c == '+') {
            unique.Clear();
            count.Clear();
            inCount = false;
        } else if (c == '(') {
            inCount = true;
        } else if (c == ')') {
            if (!unique.overflow && std::strcmp(unique.text, "NULL") == 0) return false;
            const long u = unique.Value();
            const long n = count.Value();
            count.Clear();
            if (u < 1 || u >= MAX_ITEM_UNIQUE || n < 1 || n > MAX_EVENTSTRUCTURE_ITEM_NUM) continue;
            if (!manager || manager->GetItemRef(static_cast<SI32>(u)) <= 0) continue;
            for (sEventStructureItem& item : out->clItem) {
                if (item.siUnique != 0) continue;
                item.siUnique = static_cast<SI32>(u);
                item.siNum = static_cast<SI32>(n);
                break;
            }
        } else if (inCount) {
            count.Append(c);
        } else {
            unique.Append(c);
        }
    }
    return true;
}

bool cltEventStructureInfo::Load(const char* fileName) {
    TextTableReader table;
    const bool container = pclClient && pclClient->IsWhereServiceArea(255);
    if (!(container ? table.LoadNCRFile(fileName) : table.LoadFile(fileName))) return false;

    SI32 key = 0;
    char items[EVENTSTRUCTURE_ITEMLIST_SIZE] = {};
    SI32 value1 = 0;
    SI32 value2 = 0;
    const TextTableColumn columns[] = {
        {TEXTTABLE_INT32, &key, 4},
        {TEXTTABLE_TEXT, items, sizeof items},
        {TEXTTABLE_INT32, &value1, 4},
        {TEXTTABLE_INT32, &value2, 4},
        {TEXTTABLE_END, nullptr, 0},
    };
    table.SetColumns(columns);

    SI32 stored = 0;
    while (!table.IsEnd() && stored < MAX_EVENTSTRUCTURE_INFO) {
        if (!table.ReadRow()) continue;
        sEventStructure* info = new sEventStructure{};
        info->siKey = static_cast<SI16>(key);
        ParseItemList(m_pclItemManager, items, info);
        info->siValue1 = static_cast<SI16>(value1);
        info->siValue2 = static_cast<SI16>(value2);
        delete pclInfo[stored];
        pclInfo[stored++] = info;
    }
    return true;
}

const sEventStructure* cltEventStructureInfo::Find(SI32 key) const {
    if (key <= 0) return nullptr;
    for (const sEventStructure* info : pclInfo)
        if (info && info->siKey == key) return info;
    return nullptr;
}
