// The developer data dumps of the GM chat commands: tab-separated files in the current folder.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/logic/StandInManagers.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltSystemNPCManager.h"
#include "platform/Paths.h"

namespace {

constexpr SI32 kMaxDropTexts = 50;

// The file, replaced; closed with the scope. Null when it cannot be made.
struct DumpFile {
    explicit DumpFile(const char* name) : f(platform::OpenFile(name, "w")) {}
    ~DumpFile() {
        if (f) std::fclose(f);
    }
    // A copy would close the same FILE a second time.
    DumpFile(const DumpFile&) = delete;
    DumpFile& operator=(const DumpFile&) = delete;
    FILE* f;
};

// Turns one service area constant into its attribute bit. The match is exact, so 0 or several
// areas joined together give 0, which ForEachKind takes as no area filter.
UI32 AreaAtbOf(UI32 area) {
    switch (area) {
        case ConstServiceArea_Korea: return SERVICEAREA_ATB_KOREA;
        case ConstServiceArea_China: return SERVICEAREA_ATB_CHINA;
        case ConstServiceArea_Japan: return SERVICEAREA_ATB_JAPAN;
        case ConstServiceArea_English: return SERVICEAREA_ATB_ENGLISH;
        case ConstServiceArea_Taiwan: return SERVICEAREA_ATB_TAIWAN;
        case ConstServiceArea_USA: return SERVICEAREA_ATB_USA;
        case ConstServiceArea_QZTChina: return SERVICEAREA_ATB_QZTCHINA;
        case ConstServiceArea_Europe: return SERVICEAREA_ATB_EUROPE;
        default: return 0;
    }
}

// Each kind record of 0..399 with one of the attribute bits, none of the excluded ones, and the
// edition's area bit (every kind for an area outside the eight).
template <class F>
void ForEachKind(const cltClient& client, UI32 atb, UI32 excluded, F&& visit) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(&client);
    if (!kinds) return;
    const UI32 area = AreaAtbOf(client.uiServiceArea);
    for (SI32 kind = 0; kind < MAX_KINDINFO_NUMBER; ++kind) {
        const cltKindInfo* k = kinds->GetKindInfo(kind);
        // DumpNPCData passes 0 as excluded and so relies on IsAtb(0) answering false; a true
        // answer would skip every kind.
        if (!k || !k->IsAtb(atb) || k->IsAtb(excluded)) continue;
        if (area != 0 && !k->IsServiceAreaAtb(area)) continue;
        visit(kind, *k);
    }
}

// The role text of an NPC kind; empty for the others.
const char* NPCRoleText(const cltClient& client, SI32 kind) {
    struct Role {
        const char* name;
        SI32 text;
    };
    static constexpr Role kRoles[] = {
        {"KIND_WAITINGMAN2", 2383},   {"KIND_SUMMONMERCHANT", 300}, {SYSTEMNPC_OUTLAW_KIND_NAME, 2385},
        {"KIND_BATTLEZONE", 5497},    {"KIND_MERCHANTPOTTER", 518}, {"KIND_JAPANTRADER", 518},
        {"KIND_PRISONER", 2386},      {"KIND_MERCHANTHORSE", 299},  {"KIND_HONGILDONG", 5235},
    };
    for (const Role& r : kRoles) {
        // The names are resolved on each call, and 0 counts as not found: without the k != 0 test,
        // kind 0 would take the text of the first unresolved name.
        const SI32 k = client.GetUniqueFromHash(r.name);
        if (k != 0 && k == kind) return GetTxtFromMgr(r.text);
    }
    return "";
}

const char* ItemNameOf(const cltItemManager* items, SI32 unique) {
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    return info ? info->GetName() : "";
}

}  // namespace

// Writes two forms of row: first number, name and role text, then for each group entry of that
// kind a row that starts with the name and holds three texts.
void cltClient::DumpNPCData() {
    DumpFile out("makenpcdata.txt");
    if (!out.f) return;
    std::vector<sNPCGroupEntry> groups(kMaxNPCGroupEntries);
    ForEachKind(*this, ATB_SYSTEMNPC, 0, [&](SI32 kind, const cltKindInfo& k) {
        std::fprintf(out.f, "%d\t%s\t%s\n", static_cast<int>(kind), k.GetName(), NPCRoleText(*this, kind));
        // the instance-dungeon manager's list of the kind
        const SI32 n =
            MainManager<cltNPCGroupManager>(this) ? MainManager<cltNPCGroupManager>(this)->GetNPCGroupList(kind, groups.data(), kMaxNPCGroupEntries) : 0;
        // The count is cut to the buffer's size in case the manager reports more entries than fit.
        for (SI32 i = 0; i < std::min(n, kMaxNPCGroupEntries); ++i) {
            sNPCGroupEntry& g = groups[static_cast<size_t>(i)];
            // Each text is terminated by force because it is printed with %s; a text that fills
            // its array loses its last character. auto& keeps the array type, so sizeof gives the
            // array's size, not a pointer's.
            for (auto& text : g.szText) text[sizeof text - 1] = 0;
            std::fprintf(out.f, "%s\t%s\t%s\t%s\n", k.GetName(), g.szText[0], g.szText[1], g.szText[2]);
        }
    });
}

void cltClient::DumpMonsterData() {
    DumpFile out("makemondata.txt");
    if (!out.f) return;
    // the kind table holds no description text yet: the field stays empty
    ForEachKind(*this, ATB_MONSTER, ATB_WARMONSTER, [&](SI32 kind, const cltKindInfo& k) {
        std::fprintf(out.f, "%d\t%s\t%s\n", static_cast<int>(kind), k.GetName(), "");
    });
}

// One row per drop, with number and name repeated on each; a monster without drops writes nothing.
void cltClient::DumpMonsterItemData() {
    DumpFile out("makemonitemdata.txt");
    if (!out.f) return;
    std::vector<sKindDropListing> drops(kMaxDropTexts);
    ForEachKind(*this, ATB_MONSTER, ATB_WARMONSTER, [&](SI32 kind, const cltKindInfo& k) {
        SI32 count = 0;
        // No null test is needed: ForEachKind runs this only after it has found the same kind set.
        MainManager<cltKindInfoSet>(this)->GetDropList(kind, drops.data(), kMaxDropTexts, count);
        for (SI32 i = 0; i < count; ++i) {
            const sKindDropListing& d = drops[static_cast<size_t>(i)];
            std::fprintf(out.f, "%d\t%s\t%s\t%s\t%s\n", static_cast<int>(kind), k.GetName(), d.szName, d.szCountText,
                         d.szRateText);
        }
    });
}

// Lists for each item the kinds that drop it beside the items it goes into. Both tables are
// searched in full for every item, so the work grows with the square of the item count. The item
// table is tested before the file is opened, so without it an existing file stays as it was.
void cltClient::DumpItemMakeData() {
    const cltItemManager* items = MainManager<cltItemManager>(this);
    if (!items) return;
    DumpFile out("MakeItemMakeData.txt");
    if (!out.f) return;
    struct Source {
        std::string kindName;
        SI32 percent, first, second;
    };
    struct Use {
        std::string itemName;
        SI32 count;
    };
    for (const cltItemInfo* info : items->pclItemInfo) {
        if (!info) continue;
        const SI32 u = info->GetUnique();
        // 1. the kinds that drop it
        std::vector<Source> sources;
        // All kinds count here, with no filter by attribute or service area.
        for (SI32 kind = 0; MainManager<cltKindInfoSet>(this) && kind < MAX_KINDINFO_NUMBER; ++kind) {
            const cltKindInfo* k = MainManager<cltKindInfoSet>(this)->GetKindInfo(kind);
            if (!k) continue;
            // The rate is in thousandths and becomes a whole percent rounded down: 255 gives 25
            // and 9 gives 0. The test of u keeps an item numbered 0 from matching drop entries
            // that hold 0.
            for (const cltKindDropEntry& d : k->clDrop)
                if (d.siItemUnique == u && u != 0)
                    sources.push_back({k->GetName(), d.siRate * 100 / 1000, d.siMinNum, d.siMaxNum});
        }
        // 2. the items it is a material of
        std::vector<Use> uses;
        for (const cltItemInfo* other : items->pclItemInfo) {
            if (!other) continue;
            for (const cltItemMaterial& m : other->clMaterial)
                if (m.siUnique == u && u != 0) uses.push_back({other->GetName(), m.siNum});
        }
        // 3.
        if (sources.empty() && uses.empty()) continue;
        // The two lists stand side by side, and the entries on one line are not related: 3 sources
        // and 1 use make 3 lines, and only the first carries the item's name and the use.
        const size_t lines = std::max(sources.size(), uses.size());
        for (size_t i = 0; i < lines; ++i) {
            if (i == 0) std::fprintf(out.f, "%6d %s", static_cast<int>(u), info->GetName());
            std::fputc('\t', out.f);
            if (i < sources.size()) {
                const Source& s = sources[i];
                std::fprintf(out.f, "%6d %s\t%3d%%\t%2d~%2d", static_cast<int>(u), s.kindName.c_str(),
                             static_cast<int>(s.percent), static_cast<int>(s.first), static_cast<int>(s.second));
            } else {
                // Stands for the two tabs inside a source cell, so the use columns stay in place
                // when the sources run out first.
                std::fputs("\t\t", out.f);
            }
            std::fputc('\t', out.f);
            if (i < uses.size()) std::fprintf(out.f, "%s\t%3d", uses[i].itemName.c_str(), static_cast<int>(uses[i].count));
            std::fputc('\n', out.f);
        }
        std::fputs("\t\t\n", out.f);
    }
}

void cltClient::DumpItemMaterialData() {
    const cltItemManager* items = MainManager<cltItemManager>(this);
    if (!items) return;
    DumpFile out("MakeItemMaterial.txt");
    if (!out.f) return;
    for (const cltItemInfo* info : items->pclItemInfo) {
        if (!info) continue;
        bool any = false;
        for (SI32 slot = 0; slot < MAX_MATERIAL_NUMBER; ++slot) {
            const cltItemMaterial& m = info->clMaterial[slot];
            // An empty slot is passed over and does not end the list.
            if (m.siUnique <= 0) continue;
            any = true;
            // Slot 0 carries the item's columns. Four tabs stand before the material number in
            // both forms, so later materials line up under the first.
            if (slot == 0)
                std::fprintf(out.f, "%d\t%s\t%d\t\t%d\t%s\t%d\n", static_cast<int>(info->GetUnique()), info->GetName(),
                             static_cast<int>(info->siProductionCount), static_cast<int>(m.siUnique),
                             ItemNameOf(items, m.siUnique), static_cast<int>(m.siNum));
            else
                std::fprintf(out.f, "\t\t\t\t%d\t%s\t%d\n", static_cast<int>(m.siUnique), ItemNameOf(items, m.siUnique),
                             static_cast<int>(m.siNum));
        }
        // The blank line closes an item's block; an item without materials leaves nothing in the
        // file.
        if (any) std::fputc('\n', out.f);
    }
}
