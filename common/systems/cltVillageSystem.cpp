/*
 * Fills the village table from a regional text file and then keeps each village going from Action.
 * Both loaders end in the same row reader, whose rows go through AddVillage, and on the server
 * that also has the structure managers make their units. On the server Action recounts users and
 * crowded villages, then runs each village's investment request, guardian upkeep and pending
 * notice; in other modes it builds a village's missing title image. A guardian exists twice: as a
 * character whose id the village keeps, and as a city-hall record of kind, life, mana and level.
 * Summoning goes from record to character and storing goes back. The guardian getters and setters
 * share one lookup, which demands that id, record and character agree.
 */
#include "common/systems/cltVillageSystem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/DbMsg5000Startup.h"
#include "common/records/cltPersonInfo.h"
#include "NLib/Services.h"
#include "common/services/CharacterServices.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltStrInfo.h"
#include "common/systems/cltCityHallManager.h"
#include "common/systems/cltStrManager.h"

namespace {

// Compared with differences of CurrentClock, as is kGuardianInterval; the grading and the
// investment request count frames instead.
constexpr UI32 kCountInterval = 3000;
constexpr SI32 kCrowdedShops = 9;
constexpr UI32 kGuardianInterval = 60000;
constexpr SI32 kNoticeText = 1436;
// Every guardian record is reached through this slot of m_managers. The same index leads
// kUnitOrder, so a new village's unit from this manager is made before the others.
constexpr SI32 kCityHallIndex = 2;  // in the managers' order
constexpr SI32 kGodTileX = 30, kGodTileY = 30;
constexpr SI32 kMonumentTileX = 32, kMonumentTileY = 50;
constexpr SI32 kLowestGuardianLevel = 100;
constexpr SI32 kHighestGuardianLevel = 300;

// The units' order of making, as indexes into the managers' order.
constexpr SI32 kUnitOrder[kStructureManagerCount] = {2, 0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Distance between two clock values, whichever is larger. The subtraction is done in 64 bits, so a
// clock that has started over gives a large distance, not a negative one: now 200 and since
// 4294967000 give 4294966800, and the waiting step runs at once.
UI32 Elapsed(UI32 now, UI32 since) {
    const SI64 d = static_cast<SI64>(now) - since;
    return static_cast<UI32>(d < 0 ? -d : d);
}

}  // namespace

cltVillageSystem::cltVillageSystem(SI32 programMode, cltStrManager* const (&managers)[kStructureManagerCount])
    : cltVillageManager(programMode) {
    // The pointers are copied as they are and may be null; each use in this class tests its entry
    // first. The managers must outlive this object.
    for (SI32 i = 0; i < kStructureManagerCount; ++i) m_managers[i] = managers[i];
}

// An area without a case of its own falls back to the Korean table, so a name is returned for any
// value.
const char* cltVillageSystem::FileName(UI32 area) {
    switch (area) {
    case ConstServiceArea_Korea: return "Data/VillageInfoK.txt";
    case ConstServiceArea_China:
    case ConstServiceArea_QZTChina: return "Data/VillageInfoC.txt";
    case ConstServiceArea_Japan: return "Data/VillageInfoJ.txt";
    case ConstServiceArea_English: return "Data/VillageInfoE.txt";
    case ConstServiceArea_Taiwan: return "Data/VillageInfoT.txt";
    case ConstServiceArea_USA: return "Data/VillageInfoU.txt";
    case ConstServiceArea_Europe: return "Data/VillageInfoG.txt";
    default: return "Data/VillageInfoK.txt";
    }
}

bool cltVillageSystem::LoadVillageInfo(SI32 programMode, UI32 serviceArea) {
    // Set before any row is read: ReadRows takes its highest village number from the mode, and
    // AddVillage decides by it whether units are made.
    siProgramMode = programMode;
    TextTableReader table;
    const char* name = FileName(serviceArea);
    // Area 0 reads its table with LoadFile; any other area goes through LoadNCRFile.
    const bool container = serviceArea != 0;
    if (!(container ? table.LoadNCRFile(name) : table.LoadFile(name))) {
        ReportError("Not LoadFromFile VillageInfo", "Error");
        return false;
    }
    return ReadRows(table);
}

// Same rows from memory. It takes no mode, so the object's current siProgramMode governs the limit
// and the making of units.
bool cltVillageSystem::LoadVillageInfoBuffer(const void* bytes, size_t length) {
    TextTableReader table;
    if (!table.SetBuffer(bytes, length)) {
        ReportError("Not LoadFromFile VillageInfo", "Error");
        return false;
    }
    return ReadRows(table);
}

// A bad row is skipped and the rest still load, so the result is true even when rows were dropped;
// false comes from the loaders when the table itself can't be opened.
bool cltVillageSystem::ReadRows(TextTableReader& table) {
    SI32 unique = 0, x = 0, y = 0, column6 = 0, kind = 0, column8 = 0;
    char key[64] = {};
    char name[64] = {};
    char last[16] = {};  // read as text: a row cut short or short of columns leaves it empty
    const TextTableColumn columns[] = {
        {TEXTTABLE_INT32, &unique, 4},  {TEXTTABLE_TEXT, key, sizeof key}, {TEXTTABLE_TEXT, name, sizeof name},
        {TEXTTABLE_INT32, &x, 4},       {TEXTTABLE_INT32, &y, 4},          {TEXTTABLE_INT32, &column6, 4},
        {TEXTTABLE_INT32, &kind, 4},    {TEXTTABLE_INT32, &column8, 4},    {TEXTTABLE_TEXT, last, sizeof last},
        {TEXTTABLE_END, nullptr, 0},
    };
    // The columns hold the addresses of the locals above, and each ReadRow overwrites them, so the
    // row must be used up before the next read.
    table.SetColumns(columns);
    const SI32 highest = siProgramMode == PROGRAMMODE_MAPEDIT ? 100 : 88;
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        // The key only marks a row as filled in; it is not handed on to AddVillage.
        if (key[0] == '\0') continue;
        if (last[0] == '\0') {
            ReportError("VillageInfo", "not whole:%d", static_cast<int>(unique));
            continue;
        }
        const SI32 column9 = static_cast<SI32>(std::strtol(last, nullptr, 10));
        // Tested before the slot range so that these rows are dropped without a report. Number 95,
        // for example, is passed over on the server but gets through this test in the map editor.
        if (unique > highest) continue;
        if (unique < 1 || unique >= MAX_VILLAGE_NUMBER) {
            // no slot holds it
            ReportError("VillageInfo", "unique:%d", static_cast<int>(unique));
            continue;
        }
        // The last two columns become flags: 1 or more is true, while 0, a negative number or text
        // that doesn't start with a number is false.
        AddVillage(unique, name, x, y, column6, kind, column8 > 0, column9 > 0);
    }
    return true;
}

SI32 cltVillageSystem::AddVillage(SI32 unique, const char* name, SI32 x, SI32 y, SI32 column6, SI32 kind,
                                  bool flag8, bool flag9) {
    // Must be asked before the base class adds the village; afterwards a new village and a
    // repeated one look alike, and a repeat would have its units made a second time.
    const bool wasThere = GetVillage(unique) != nullptr;
    const SI32 added = cltVillageManager::AddVillage(unique, name, x, y, column6, kind, flag8, flag9);
    // the structures' units are made on the server
    if (added && !wasThere && GetVillage(unique) && siProgramMode == PROGRAMMODE_SERVER)
        for (SI32 index : kUnitOrder)
            if (m_managers[index]) m_managers[index]->MakeUnit(unique);
    return added;
}

void cltVillageSystem::Action() {
    if (!pclClient) return;
    // the user counts are the server's
    if (siProgramMode == PROGRAMMODE_SERVER) {
        // The counts are rebuilt from zero each interval, not adjusted as characters come and go,
        // so between two passes they can lag by up to 3000 clock units.
        if (Elapsed(pclClient->CurrentClock, m_uiCountTime) >= kCountInterval) {
            m_uiCountTime = pclClient->CurrentClock;
            for (auto& v : m_village)
                if (v) v->siUserCount = 0;
            SI32 shops[MAX_VILLAGE_NUMBER] = {};
            const cltCharManager* chars = MainManager<cltCharManager>(pclClient);
            for (SI32 i = 0; chars; ++i) {
                const SI32 id = chars->GetActiveId(i);
                // Id 0 ends the list of active characters.
                if (id == 0) break;
                // only persons are users: the monsters and NPCs on a village map are not counted
                const cltCharCommon* c = IsPersonId(id) ? chars->GetChar(id) : nullptr;
                if (!c || !c->GetPersonInfo()) continue;
                // The map index doubles as the village number. A person on a map that belongs to
                // no village is counted nowhere.
                cltVillageInfo* v = GetVillage(c->GetMapIndex());
                if (!v) continue;
                ++v->siUserCount;
                const cltCharCommon* s = chars->GetCharOnServer(id);
                if (s && s->uiPersonalShop[0] == 1) ++shops[c->GetMapIndex()];
            }
            // a village with more than nine open personal shops is crowded
            for (SI32 unique = 0; unique < MAX_VILLAGE_NUMBER; ++unique)
                if (m_village[unique]) m_village[unique]->bCrowded = shops[unique] > kCrowdedShops;
        }
        // Grading starts at frame 80000 and repeats at 81000, 82000 and so on.
        if (pclClient->uiFrame % 1000 == 0 && pclClient->uiFrame >= 80000) GradeVillages();
    }
    for (SI32 v = 1; v < MAX_VILLAGE_NUMBER; ++v)
        if (m_village[v]) VillageStep(*m_village[v]);
}

void cltVillageSystem::VillageStep(cltVillageInfo& village) {
    // the server steps the village; the client and the editor only draw its title
    if (siProgramMode != PROGRAMMODE_SERVER) {
        // Built once, while the image is still empty; later calls leave it alone.
        if (village.clTitleImage.empty()) village.BuildTitle();
        return;
    }
    const UI32 frame = pclClient->uiFrame;
    // Spreads the requests over the frames so that villages don't all ask at once: village 37 asks
    // at frame 3700, then at 13700, once in 10000 frames.
    if (frame % 100 == 0 && static_cast<SI32>((frame / 100) % 100) == village.siVillageUnique) {
        // Twelve bytes: size at 0, type at 3, village number at 8, the rest zero. The type sits at
        // an odd offset, so the fields are copied in with memcpy and not written through typed
        // pointers.
        UI8 request[12] = {};
        const UI16 size = sizeof request;
        const UI16 type = DBMSG_REQUEST_INVESTLIST;
        std::memcpy(request, &size, 2);
        std::memcpy(request + 3, &type, 2);  // the header: size, check byte, type
        std::memcpy(request + 8, &village.siVillageUnique, 4);
        pclClient->SendDBMsg(0, request, sizeof request);
    }
    // Each village has its own timer. It is restarted before the step, so a summon that fails is
    // tried again one interval later, not on the next call.
    if (Elapsed(pclClient->CurrentClock, village.uiGuardianTime) >= kGuardianInterval) {
        village.uiGuardianTime = pclClient->CurrentClock;
        GuardianStep(village);
    }
    // A notice marked pending waits for this timer, so it can go out up to one interval late.
    // Clearing the mark afterwards makes it go out once.
    if (Elapsed(pclClient->CurrentClock, village.uiNoticeTime) >= kGuardianInterval) {
        village.uiNoticeTime = pclClient->CurrentClock;
        if (village.siNoticePending == 1) {
            char text[256] = {};
            const char* format = GetTxtFromMgr(kNoticeText);
            // If the village name can't be put in, the text is sent unformatted; it passes through
            // "%s" so that its own percent signs are not taken as format codes.
            if (!FormatDataText(text, sizeof text, format ? format : "", {village.szName}))
                std::snprintf(text, sizeof text, "%s", format ? format : "");
            MainService<cltServerCore>().SendNoticeMsg(-1, 0, 0, text);
            village.siNoticePending = 0;
        }
    }
}

namespace {

// Null until the client object exists; callers have to test for it.
cltCharManager* Chars() { return pclClient ? MainManager<cltCharManager>(pclClient) : nullptr; }

// The kept id's character while it is still set up, else null.
cltCharCommon* LiveChar(SI32 id) {
    cltCharManager* chars = Chars();
    return id > 0 && chars && chars->IsValidCharId(id) ? chars->GetChar(id) : nullptr;
}

}  // namespace

void cltVillageSystem::GuardianStep(cltVillageInfo& village) {
    // Runs before the city-hall lookup because the monument doesn't depend on that record; a
    // village without one still gets its monument.
    KingMonument(village);
    cltStrInfo* info = m_managers[kCityHallIndex] ? m_managers[kCityHallIndex]->GetStrUnit(village.siVillageUnique)
                                                  : nullptr;
    if (!info) return;
    cltCityHallPart& hall = *info->CityHall();
    // Summoning comes before storing, so a guardian made in this step is written back in the same
    // step. The god is handled before the castle.
    SummonGuardian(village, hall, false);
    StoreGuardian(village, hall, false);
    SummonGuardian(village, hall, true);
    StoreGuardian(village, hall, true);
}

void cltVillageSystem::KingMonument(cltVillageInfo& village) {
    if (IsWarTime() && IsAtWar(village.siVillageUnique)) {
        // One monument stands at a time. If it is gone while the war lasts, the next guardian step
        // makes another.
        if (LiveChar(village.siMonumentId)) return;
        const SI32 kind = pclClient->GetUniqueFromHash("KIND_KINGMONUMENT");
        const SI32 id = MainService<cltCharacterServices>().CreateNPC(kind, village.siVillageUnique, kMonumentTileX,
                                                                        kMonumentTileY);
        // A failed creation is kept as 0, which LiveChar treats as no character, so the next step
        // tries again.
        village.siMonumentId = static_cast<SI16>(id > 0 ? id : 0);
        return;
    }
    if (village.siMonumentId == 0) return;
    // The monument may already have fallen; then there is nothing to remove and just the kept id
    // is cleared.
    if (LiveChar(village.siMonumentId)) MainService<cltCharacterServices>().RemoveNPC(village.siMonumentId);
    village.siMonumentId = 0;
}

void cltVillageSystem::SummonGuardian(cltVillageInfo& village, cltCityHallPart& hall, bool castle) {
    if (hall.siGodKind <= 0) return;  // the castle too stands only for a village with a god
    const SI32 kind = castle ? hall.siCastleKind : hall.siGodKind;
    // A reference, so the assignment further down stores the new id in the village itself.
    SI16& kept = castle ? village.siCastleId : village.siGodId;
    if (kind <= 0 || LiveChar(kept)) return;
    SI32 life = castle ? hall.siCastleLife : hall.siGodLife;
    SI32 mana = castle ? hall.siCastleMana : hall.siGodMana;
    SI32 level = castle ? hall.siCastleLevel : hall.siGodLevel;
    // A record without life means there is no earlier state to restore, so the values are worked
    // out from the new character. With life left, the guardian returns with its recorded life and
    // mana, even in war time.
    const bool first = life <= 0;
    // A guardian without recorded life is not raised during a war; the steps after the war do it.
    if (first && IsWarTime()) return;
    // The god stands on the village's own map at a fixed tile. The castle stands on map 0 beside
    // the village's position: a village at (100, 200) has its castle at (99, 203).
    const SI32 map = castle ? 0 : village.siVillageUnique;
    const SI32 x = castle ? village.siPosX - 1 : kGodTileX;
    const SI32 y = castle ? village.siPosY + 3 : kGodTileY;
    const SI32 id = MainService<cltCharacterServices>().CreateNPC(kind, map, x, y);
    cltCharCommon* c = LiveChar(id);
    // On failure neither the kept id nor the record has changed, so a later step can start over.
    if (!c) return;
    kept = static_cast<SI16>(id);
    // the creation takes no village: the guardian is given its home village here
    if (cltPersonInfo* person = c->GetPersonInfo())
        person->clBI.siHomeVillage = static_cast<SI8>(village.siVillageUnique);
    if (first) {
        // The maxima are read right after this call, so it has to come first.
        c->UpdateParam();
        life = c->clParam.GetMaxLife();
        mana = c->clParam.GetMaxMana();
        // A new castle starts with a tenth of its maximum life and mana, 5000 becoming 500, and
        // keeps its level. A new god starts full but four levels lower, never below 100: 150
        // becomes 146, 102 becomes 100.
        if (castle) {
            life /= 10;
            mana /= 10;
        } else {
            level = level - 4 < kLowestGuardianLevel ? kLowestGuardianLevel : level - 4;
        }
        // Record and character get the same starting values: the record here, the character in the
        // two calls below.
        SetGuardian(village.siVillageUnique, hall, castle, kind, life, mana, level);
    }
    // the character has no level value of its own yet: the record keeps it
    c->SetLife(life);
    c->SetMana(mana);
}

void cltVillageSystem::StoreGuardian(cltVillageInfo& village, cltCityHallPart& hall, bool castle) {
    const SI16 id = castle ? village.siCastleId : village.siGodId;
    const cltCharCommon* c = LiveChar(id);
    // Without a live character on the expected map nothing is written, so the record keeps its
    // last stored values for the next summon.
    if (!c || c->GetMapIndex() != (castle ? 0 : village.siVillageUnique)) return;
    const SI32 kind = castle ? hall.siCastleKind : hall.siGodKind;
    const SI32 level = castle ? hall.siCastleLevel : hall.siGodLevel;
    // Life and mana come from the character; kind and level are passed back unchanged from the
    // record.
    SetGuardian(village.siVillageUnique, hall, castle, kind, c->GetLife(), c->GetMana(), level);
}

void cltVillageSystem::SetGuardian(SI32 village, cltCityHallPart& hall, bool castle, SI32 kind, SI32 life, SI32 mana,
                                   SI32 level) {
    (void)hall;  // the city-hall unit writes its own record
    cltStrManager* manager = m_managers[kCityHallIndex];
    // The cast gives null when the unit is missing or is not a city-hall unit, and then nothing is
    // written.
    auto* unit = manager ? dynamic_cast<cltCityHallUnit*>(manager->GetUnit(village)) : nullptr;
    if (!unit) return;
    if (castle) unit->SetCastle(kind, life, mana, level);
    else unit->SetGod(kind, life, mana, level);
}

// Null when the manager, the village or its unit is missing. A non-null result therefore also
// proves that the village exists, and Guardian and KillGuardian rely on that when they use
// GetVillage unchecked.
cltCityHallPart* cltVillageSystem::CityHallRecord(SI32 unique) {
    cltStrManager* hall = m_managers[kCityHallIndex];
    cltStrInfo* info = hall && GetVillage(unique) ? hall->GetStrUnit(unique) : nullptr;
    return info ? info->CityHall() : nullptr;
}

// Gives the lowest village number whose record has both succession state 0 and total stock 0.
// Villages without a record are passed over, and 0 means none was found.
SI32 cltVillageSystem::FirstVillageWithoutChief() {
    for (SI32 v = 1; v < MAX_VILLAGE_NUMBER; ++v) {
        const cltCityHallPart* hall = CityHallRecord(v);
        if (hall && hall->uiSuccessionState == 0 && hall->siTotalStock == 0) return v;
    }
    return 0;
}

// The characters have no guard mark yet: the id the village kept when it summoned the guardian
// stands for it.
cltCharCommon* cltVillageSystem::Guardian(SI32 unique, bool castle) {
    const cltCityHallPart* hall = CityHallRecord(unique);
    if (!hall) return nullptr;
    const SI32 kind = castle ? hall->siCastleKind : hall->siGodKind;
    const cltVillageInfo* village = GetVillage(unique);
    cltCharCommon* c = LiveChar(castle ? village->siCastleId : village->siGodId);
    // A live id alone is not enough, since it could belong to another character by now. Kind and
    // home village must match as well.
    if (kind <= 0 || !c || c->GetKind() != kind) return nullptr;
    const cltPersonInfo* person = c->GetPersonInfo();
    if (!person || person->clBI.siHomeVillage != unique) return nullptr;
    return c;
}

bool cltVillageSystem::GetGodChar(SI32 unique, SI32& id) {
    const cltCharCommon* c = Guardian(unique, false);
    // The id is written on failure too, as 0, so the caller never keeps an old value.
    id = c ? GetVillage(unique)->siGodId : 0;
    return c != nullptr;
}

bool cltVillageSystem::GetCastleChar(SI32 unique, SI32& id) {
    const cltCharCommon* c = Guardian(unique, true);
    id = c ? GetVillage(unique)->siCastleId : 0;
    return c != nullptr;
}

// 0 stands both for no guardian and for a guardian with no life left; GetGodChar tells them apart.
SI32 cltVillageSystem::GetGodLife(SI32 unique) {
    const cltCharCommon* c = Guardian(unique, false);
    return c ? c->GetLife() : 0;
}

SI32 cltVillageSystem::GetCastleLife(SI32 unique) {
    const cltCharCommon* c = Guardian(unique, true);
    return c ? c->GetLife() : 0;
}

namespace {
enum { kGuardianLife, kGuardianMana, kGuardianLevel, kGuardianAddLevel };
}  // namespace

// Common path of the eight setters below; false means that the village has no standing guardian of
// that sort and nothing was changed.
bool cltVillageSystem::SetGuardianValue(SI32 unique, bool castle, SI32 what, SI32 value) {
    cltCharCommon* c = Guardian(unique, castle);
    if (!c) return false;
    // Guardian() has already found this record, so it can't be null here.
    cltCityHallPart& hall = *CityHallRecord(unique);
    // the character has no level value of its own yet: the record keeps it, and the next store
    // step sends it with the life and mana
    SI16& level = castle ? hall.siCastleLevel : hall.siGodLevel;
    switch (what) {
    // Changes just the character; StoreGuardian carries the value to the record at the next
    // guardian step.
    case kGuardianLife: c->SetLife(value); break;
    case kGuardianMana: c->SetMana(value); break;
    case kGuardianLevel: level = static_cast<SI16>(value); break;
    default: {
        // Handles kGuardianAddLevel. The sum is 64-bit, so a huge amount can't overflow before it
        // is limited to 100..300: 290 plus 20 gives 300, and 105 minus 10 gives 100.
        SI64 sum = static_cast<SI64>(level) + value;
        if (sum < kLowestGuardianLevel) sum = kLowestGuardianLevel;
        if (sum > kHighestGuardianLevel) sum = kHighestGuardianLevel;
        level = static_cast<SI16>(sum);
    }
    }
    return true;
}

bool cltVillageSystem::SetGodLife(SI32 unique, SI32 life) {
    return SetGuardianValue(unique, false, kGuardianLife, life);
}
bool cltVillageSystem::SetCastleLife(SI32 unique, SI32 life) {
    return SetGuardianValue(unique, true, kGuardianLife, life);
}
bool cltVillageSystem::SetGodMana(SI32 unique, SI32 mana) {
    return SetGuardianValue(unique, false, kGuardianMana, mana);
}
bool cltVillageSystem::SetCastleMana(SI32 unique, SI32 mana) {
    return SetGuardianValue(unique, true, kGuardianMana, mana);
}
bool cltVillageSystem::SetGodLevel(SI32 unique, SI32 level) {
    return SetGuardianValue(unique, false, kGuardianLevel, level);
}
bool cltVillageSystem::SetCastleLevel(SI32 unique, SI32 level) {
    return SetGuardianValue(unique, true, kGuardianLevel, level);
}
bool cltVillageSystem::AddGodLevel(SI32 unique, SI32 amount) {
    return SetGuardianValue(unique, false, kGuardianAddLevel, amount);
}
bool cltVillageSystem::AddCastleLevel(SI32 unique, SI32 amount) {
    return SetGuardianValue(unique, true, kGuardianAddLevel, amount);
}

// Replaces the guardian with one of the given kind: remove the old character, reset the record,
// summon again.
void cltVillageSystem::KillGuardian(SI32 unique, bool castle, SI32 kind) {
    cltCityHallPart* hall = CityHallRecord(unique);
    if (!hall) return;
    cltVillageInfo& village = *GetVillage(unique);
    SI16& kept = castle ? village.siCastleId : village.siGodId;
    if (LiveChar(kept)) MainService<cltCharacterServices>().RemoveNPC(kept);
    // Cleared after the removal, which still needs the id, and before the summon, which does
    // nothing while the kept id is live.
    kept = 0;
    // Zero life is what SummonGuardian reads as a fresh start. Outside a war the successor can
    // then appear at once; during one it waits. For a god the level stays 100, since 100 minus 4
    // is raised to the minimum again.
    SetGuardian(unique, *hall, castle, kind, 0, 0, kLowestGuardianLevel);
    SummonGuardian(village, *hall, castle);
}

void cltVillageSystem::KillGod(SI32 unique, SI32 kind) { KillGuardian(unique, false, kind); }
void cltVillageSystem::KillCastle(SI32 unique, SI32 kind) { KillGuardian(unique, true, kind); }
