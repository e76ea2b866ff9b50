/*
 * Keeps the villages' city halls: their account books, dividends, general meetings, residents and
 * guardians, and the manager that finds a village's unit and works on it. On the server DayStep
 * drives the work: it checks each hall's succession and meeting, asks for the monthly step, looks
 * for expired hires and structures, and writes a state log. These steps send database requests
 * through SendDB and change little themselves, apart from a hold state that stops a request from
 * being repeated. Stored dates are packed words, turned into day counts before they are compared.
 * The manager also serves the client's dialog with texts, offers and time left.
 */
#include "common/systems/cltCityHallManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltStrKindSet.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/DbMsg0400Guardians.h"
#include "common/protocol/DbMsg1100CityHall.h"
#include "common/protocol/Msg1100CityHall.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/services/EventTimeQueries.h"
#include "common/systems/cltMineItemManager.h"
#include "common/systems/cltVillageSystem.h"
#include "graphics/cltVillageMark.h"
#include "platform/Paths.h"

namespace {

constexpr SI32 kOwnCharId = 1;
constexpr SI32 kCityHallKindConstant = 10;
constexpr SI32 kMainExplainText = 1610;
constexpr SI32 kDeadlineText = 1644;
// The game calendar in day counts: twelve months of 30 days, so date sums here must not use real
// calendar lengths.
constexpr SI32 kYear = 360, kMonth = 30;

template <class T>
void SendDB(const T& request, UI16 type) {
    // Works on a copy so that the caller's request can stay const. The size is that of the
    // concrete type T, so pass the request itself and not a base class of it.
    T copy = request;
    copy.clHeader.uiSize = sizeof(T);
    copy.clHeader.uiType = type;
    if (pclClient) pclClient->SendDBMsg(0, &copy, sizeof copy);
}

// Packed words cannot be added to or subtracted in days; sums such as a date plus kYear are only
// right on the count returned here.
SI32 Days(SI32 word) {
    cltDate d;
    d.MakeFromWord(static_cast<UI32>(word));
    return d.GetDateVary();
}

cltDate Today() {
    cltDate d;
    d.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return d;
}

// The years, months and days from one day count to a later one; false (all 0) when it has passed.
bool DateSpan(SI32 fromDays, SI32 toDays, SI32& years, SI32& months, SI32& days) {
    years = months = days = 0;
    const SI32 span = toDays - fromDays;
    if (span < 0) return false;
    // A span of 400 days gives 1 year, 400 % 360 = 40 days or 1 month, and 400 % 30 = 10 days. A
    // span of 0 gives three zeros but still returns true.
    years = span / kYear;
    months = span % kYear / kMonth;
    days = span % kMonth;
    return true;
}

// A rank entry can exist with nobody in it; person id 0 means the post is vacant.
bool HasChief(SI32 village) {
    const cltRankManager* ranks = MainManager<cltRankManager>();
    const sRankInfo* chief = ranks ? ranks->GetRank(RANKTYPE_CITYHALL, village) : nullptr;
    return chief && chief->clPerson.GetPersonID() != 0;
}

void SendOwn(cltCharManager* chars, cltMsg& msg) {
    cltCharCommon* own = chars ? chars->GetChar(kOwnCharId) : nullptr;
    if (own) own->SendNetMsg(msg);
}

// Null text becomes an empty string, and the last byte is forced to 0 so that a cut text still
// ends. The size must be at least 1.
void CopyCut(char* out, size_t size, const char* text) {
    CopyStringN(out, text ? text : "", static_cast<SI32>(size));
    out[size - 1] = 0;
}

}  // namespace

// ---- the record's tables ----

void cltAccountBook::Add(SI32 counterpart, SI32 kind, const cltDate* date, SI64 amount, SI64 balance) {
    // The book lies over raw bytes of the city-hall record, so a count outside the table is
    // treated as an empty book instead of being used as an index.
    if (siCount < 0 || siCount > kMaxEntries) siCount = 0;
    if (siCount == kMaxEntries) {
        // Entries run from oldest to newest. In a full book the oldest is dropped and the rest
        // move down one, which frees the last place for the new entry.
        std::memmove(&clEntry[0], &clEntry[1], sizeof(sAccountBookEntry) * (kMaxEntries - 1));
        --siCount;
    }
    sAccountBookEntry& e = clEntry[siCount++];
    std::memset(&e, 0, sizeof e);
    e.siCounterpart = counterpart;
    e.siKind = kind;
    e.siDate = date ? static_cast<SI32>(date->GetWord()) : 0;
    e.siAmount = amount;
    e.siBalance = balance;
}

// The opposite order to the account book: the newest dividend is at index 0.
void cltDividendList::AddFirst(const cltDate* date, SI32 shares, SI64 perShare) {
    if (siCount < 0 || siCount > kMaxEntries) siCount = 0;
    // In a full list one entry fewer is moved, so the oldest falls off the end and the move stays
    // inside the table.
    const SI32 kept = siCount == kMaxEntries ? kMaxEntries - 1 : siCount;
    std::memmove(&clEntry[1], &clEntry[0], sizeof(sDividendEntry) * kept);
    sDividendEntry& e = clEntry[0];
    std::memset(&e, 0, sizeof e);
    e.siDate = date ? static_cast<SI32>(date->GetWord()) : 0;
    e.siShares = shares;
    e.siPerShare = perShare;
    siCount = kept + 1;
}

// Writes the line for one book entry. What counterpart means depends on the kind: a rank type for
// 2, a village for 7 and 8, an item or other kind for 10; the remaining kinds ignore it. An
// unknown kind leaves the buffer empty.
void GetAccountBookText(SI32 kind, SI32 counterpart, SI64 amount, char* buffer, SI32 size) {
    if (!buffer || size <= 0) return;
    buffer[0] = 0;
    // the two empire entries have no text of their own: their words, in the Korean code page
    static constexpr char kEmpireBuilding[] = "\xC1\xA6\xB1\xB9\xB0\xC7\xBC\xB3";
    static constexpr char kEmpireCapital[] = "\xC1\xA6\xB1\xB9\xC0\xDA\xBA\xBB\xB1\xDD";
    const char* name = nullptr;
    char structure[64] = {};
    SI32 text = 0;
    switch (kind) {
    case 1: text = 1568; break;
    case 2: {
        const cltStrKindSet* kinds = MainManager<cltStrKindSet>();
        if (kinds) kinds->GetNameByRankType(counterpart, structure, sizeof structure);
        text = 1569;
        name = structure;
        break;
    }
    case 4: text = 1571; break;
    case 5: text = 1572; break;
    case 6: text = 1573; break;
    case 7:
    case 8: {
        const cltVillageManager* villages = MainManager<cltVillageManager>();
        text = kind == 7 ? 1574 : 1575;
        name = villages ? villages->GetName(counterpart) : nullptr;
        break;
    }
    case 10: {
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
        text = 1570;
        name = kinds ? kinds->GetName(counterpart) : nullptr;
        break;
    }
    case 11: text = 1578; break;
    case 13: text = 1576; break;
    case 14: text = 1577; break;
    case 15: text = 1579; break;
    case 16: text = 5321; break;
    case 17: text = 5617; break;
    case 18: text = 6016; break;
    case 19: text = 6017; break;
    // The one kind whose text depends on the sign of the amount: below 0 gives 6482, while 0 and
    // above give 6480.
    case 20: text = amount < 0 ? 6482 : 6480; break;
    case 21: text = 10162; break;
    case 22: CopyStringN(buffer, kEmpireBuilding, size); return;
    case 23: CopyStringN(buffer, kEmpireCapital, size); return;
    case 24: text = 1335; break;
    default: return;
    }
    // Only these four texts are formatted with a name. A new kind that sets name must be added
    // here too, or its name is never put in; a missing name is shown as empty.
    if (kind == 2 || kind == 7 || kind == 8 || kind == 10)
        FormatDataText(buffer, static_cast<size_t>(size), GetTxtFromMgr(text), {name ? name : ""});
    else
        CopyStringN(buffer, GetTxtFromMgr(text), size);
}

// The kind part sits 8-aligned in the structure information, and these tables at 8-aligned offsets.
cltAccountBook* GetAccountBook(cltCityHallPart* part) {
    // Returns a view into the record's bytes, not a copy, so writing through it changes the record
    // directly. The same holds for the dividend, hire and structure tables below.
    return part ? reinterpret_cast<cltAccountBook*>(part->uiAccountBook) : nullptr;
}
cltDividendList* GetDividendList(cltCityHallPart* part) {
    return part ? reinterpret_cast<cltDividendList*>(part->uiDividends) : nullptr;
}
sCityHallSlot* GetHiredNPCs(cltCityHallPart* part) {
    return part ? reinterpret_cast<sCityHallSlot*>(part->uiHiredNPC) : nullptr;
}
sCityHallSlot* GetEventStructures(cltCityHallPart* part) {
    return part ? reinterpret_cast<sCityHallSlot*>(part->uiEventStructures) : nullptr;
}
const sCityHallSlot* GetEventStructures(const cltCityHallPart* part) {
    return part ? reinterpret_cast<const sCityHallSlot*>(part->uiEventStructures) : nullptr;
}

// ---- the general meeting ----

sMeetingVote* cltGeneralMeeting::FindVoter(SI32 personId) {
    // Passes over a person whose vote is 2, though SetVoterValue still finds them. The test for id
    // 0 keeps a search for person 0 from matching a vacant place.
    for (sMeetingVote& v : clVoter)
        if (v.clPerson.GetPersonID() != 0 && v.clPerson.GetPersonID() == personId && v.siVote != 2) return &v;
    return nullptr;
}

sMeetingVote* cltGeneralMeeting::FindVoterWithShares(SI32 personId) {
    for (sMeetingVote& v : clVoter)
        if (v.clPerson.GetPersonID() != 0 && v.clPerson.GetPersonID() == personId && v.siShares > 0) return &v;
    return nullptr;
}

bool cltGeneralMeeting::SetVoterValue(SI32 personId, SI32 value) {
    for (sMeetingVote& v : clVoter)
        if (v.clPerson.GetPersonID() != 0 && v.clPerson.GetPersonID() == personId) {
            v.siVote = value;
            return true;
        }
    return false;
}

// Weighs by shares, not by heads: one voter with 300 shares outweighs two with 100 each.
SI64 cltGeneralMeeting::SumShares(SI32 vote) const {
    SI64 total = 0;
    for (const sMeetingVote& v : clVoter)
        if (v.clPerson.GetPersonID() != 0 && v.siVote == vote) total += v.siShares;
    return total;
}

// Result 1 needs strictly more shares than result 2. With 500 against 500, or with no votes at
// all, the answer is 2.
SI32 cltGeneralMeeting::CountVotes() const { return SumShares(2) < SumShares(1) ? 1 : 2; }

// ---- the attendees ----

void cltMeetingAttendees::Add(SI32 charId, SI32 personId) {
    // Removing the person first keeps one entry per person, so someone who comes back with another
    // character id is not sent messages twice. If no place is free, the newcomer is not added.
    Remove(personId);
    for (sEntry& e : m_entry)
        if (e.siCharId == 0 && e.siPersonId == 0) {
            e = {charId, personId};
            return;
        }
}

void cltMeetingAttendees::Remove(SI32 personId) {
    for (sEntry& e : m_entry)
        if (e.siPersonId == personId) e = {};
}

// Also tidies the list: an entry whose character is gone, or now belongs to another person, is
// cleared here. Comparing the person id matters because a character id alone does not show who is
// using it.
void cltMeetingAttendees::Send(cltMsg& msg) {
    cltCharManager* chars = MainManager<cltCharManager>();
    for (sEntry& e : m_entry) {
        if (e.siCharId == 0 && e.siPersonId == 0) continue;
        cltCharCommon* c = chars && e.siCharId > 0 ? chars->GetCharOnServer(e.siCharId) : nullptr;
        if (c && c->GetPersonID() == e.siPersonId) c->SendNetMsg(msg);
        else e = {};
    }
}

void cltMeetingAttendees::Clear() {
    for (sEntry& e : m_entry) e = {};
}

SI32 cltMeetingAttendees::Count() const {
    SI32 n = 0;
    // The comparison gives 0 or 1, so the sum is the number of entries in use, including ones Send
    // has not yet cleared.
    for (const sEntry& e : m_entry) n += e.siCharId != 0 || e.siPersonId != 0;
    return n;
}

// ---- the unit ----

cltCityHallUnit::cltCityHallUnit(SI32 village) : cltStrUnit(village) { clStrInfo.siStrType = RANKTYPE_CITYHALL; }

SI32 cltCityHallUnit::DeleteResident(SI32 personId) {
    for (sCityHallResident& r : clResident)
        if (r.clPerson.GetPersonID() == personId && personId != 0) {
            std::memset(static_cast<void*>(&r), 0, sizeof r);
            // Init runs after the bytes are zeroed, so the person part ends in its own empty
            // state, which AddResidentRecord recognises by id 0.
            r.clPerson.Init();
            return 1;
        }
    return 0;
}

// Takes the first free place and does not look for the same person first, so a second call for one
// resident makes a second entry. Returns 0 when the list is full.
SI32 cltCityHallUnit::AddResidentRecord(const sCityHallResident* record) {
    if (!record) return 0;
    for (sCityHallResident& r : clResident)
        if (r.clPerson.GetPersonID() == 0) {
            std::memcpy(static_cast<void*>(&r), record, sizeof r);
            return 1;
        }
    return 0;
}

// Sends all four values read back from the record, even when one changed, so each setter below has
// to write the record before calling this. The flag picks the castle or the god.
void cltCityHallUnit::SendGuardian(bool castle) {
    const cltCityHallPart& hall = Record();
    sDBRequest_SetGuardian request;
    request.siVillage = siVillageUnique;
    request.siKind = castle ? hall.siCastleKind : hall.siGodKind;
    request.siLife = castle ? hall.siCastleLife : hall.siGodLife;
    request.siMana = castle ? hall.siCastleMana : hall.siGodMana;
    request.siLevel = castle ? hall.siCastleLevel : hall.siGodLevel;
    SendDB(request, castle ? DBMSG_REQUEST_SETCASTLE : DBMSG_REQUEST_SETGOD);
}

void cltCityHallUnit::SetGod(SI32 kind, SI32 life, SI32 mana, SI32 level) {
    cltCityHallPart& hall = Record();
    // Kind and level are held in 16 bits, so larger values would be cut; life and mana keep the
    // full width.
    hall.siGodKind = static_cast<SI16>(kind);
    hall.siGodLife = life;
    hall.siGodMana = mana;
    hall.siGodLevel = static_cast<SI16>(level);
    SendGuardian(false);
}
void cltCityHallUnit::SetGodLife(SI32 life) {
    Record().siGodLife = life;
    SendGuardian(false);
}
void cltCityHallUnit::SetGodMana(SI32 mana) {
    Record().siGodMana = mana;
    SendGuardian(false);
}
void cltCityHallUnit::SetGodLevel(SI32 level) {
    Record().siGodLevel = static_cast<SI16>(level);
    SendGuardian(false);
}
void cltCityHallUnit::SetCastle(SI32 kind, SI32 life, SI32 mana, SI32 level) {
    cltCityHallPart& hall = Record();
    hall.siCastleKind = static_cast<SI16>(kind);
    hall.siCastleLife = life;
    hall.siCastleMana = mana;
    hall.siCastleLevel = static_cast<SI16>(level);
    SendGuardian(true);
}
void cltCityHallUnit::SetCastleLife(SI32 life) {
    Record().siCastleLife = life;
    SendGuardian(true);
}
void cltCityHallUnit::SetCastleMana(SI32 mana) {
    Record().siCastleMana = mana;
    SendGuardian(true);
}
void cltCityHallUnit::SetCastleLevel(SI32 level) {
    Record().siCastleLevel = static_cast<SI16>(level);
    SendGuardian(true);
}

// ---- the manager ----

cltCityHallManager::cltCityHallManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait)
    : cltStrManager(kCityHallKindConstant, chars, rankType, portrait), siProgramMode(programMode) {
    // the client lists the candidates the server sends
    if (programMode == PROGRAMMODE_CLIENT) pclCandidates = std::make_unique<cltRankCandidateTable>();

    struct sOffer {
        SI32 siSwitch, siNumber, siPrice, siName, siExplain1, siExplain2;
    };
    static constexpr sOffer kOffers[] = {
        {14, 1, 20000000, 1606, 1607, 6721},
        {15, 2, 30000000, 7068, 7069, 7070},
        {106, 3, 26000000, 8117, 8118, 0},
    };
    for (const sOffer& o : kOffers) {
        if (!Switch(o.siSwitch)) continue;
        // Offers are packed without gaps: if only switch 106 is on, offer number 3 sits at index
        // 0. Look an offer up by siNumber, not by its index.
        sEventStructureOffer& e = clEventStructureOffer[siEventStructureOfferCount++];
        e.siNumber = o.siNumber;
        e.siPrice = o.siPrice;
        CopyCut(e.szName, sizeof e.szName, GetTxtFromMgr(o.siName));
        if (o.siExplain2) {
            // Joined in a buffer of the field's size, so snprintf cuts an overlong pair of texts
            // instead of running past the end.
            char joined[sizeof e.szExplain];
            std::snprintf(joined, sizeof joined, "%s\r\n%s", GetTxtFromMgr(o.siExplain1), GetTxtFromMgr(o.siExplain2));
            CopyCut(e.szExplain, sizeof e.szExplain, joined);
        } else {
            CopyCut(e.szExplain, sizeof e.szExplain, GetTxtFromMgr(o.siExplain1));
        }
    }

    for (SI32 k = 1; k <= kStrKindRows; ++k) {
        // Row k - 1 holds kind k. A row with siKind 0 ends the searches below, so the rows must be
        // filled from the front without holes.
        clStrKind[k - 1].siKind = k;
        clStrKind[k - 1].siApplyLevel = k == RANKTYPE_CITYHALL ? 35 : 30;
    }
}

void cltCityHallManager::Action() {
    // The village manager may be of another class than cltVillageSystem; the cast then gives null
    // and the step is skipped.
    auto* villages = pclClient ? dynamic_cast<cltVillageSystem*>(MainManager<cltVillageManager>(pclClient)) : nullptr;
    if (villages) villages->Action();
}

SI32 cltCityHallManager::GetStructureValue(SI32 village, SI32 slot) {
    const cltVillageManager* villages = pclClient ? MainManager<cltVillageManager>(pclClient) : nullptr;
    const cltVillageInfo* info = villages ? villages->GetVillage(village) : nullptr;
    return info ? info->clStrSlots.GetStr(slot) : 0;
}

bool cltCityHallManager::GetVillageLevel(SI32 village, SI32& villageLevel) {
    (void)village;
    (void)villageLevel;
    NotBuilt("cltCityHallManager::GetVillageLevel");
    return false;
}

// Copies the kinds from the first places of the event-structure table. If the village has no unit,
// kinds is left untouched and false is returned.
bool cltCityHallManager::GetVillageTowers(SI32 village, SI32 (&kinds)[MAX_VILLAGE_TOWER]) {
    cltCityHallUnit* unit = GetCityHallUnit(village);
    if (!unit) return false;
    const sCityHallSlot* slots = GetEventStructures(&unit->Record());
    for (SI32 i = 0; i < MAX_VILLAGE_TOWER; ++i) kinds[i] = slots[i].siKind;
    return true;
}

bool cltCityHallManager::IsWorldWar() { return cltVillageManager::IsWarTime(); }

bool cltCityHallManager::HasMine(SI32 mineNumber) {
    // the client knows a mine by its field object
    const cltMineItemManager* mines = pclClient ? MainManager<cltMineItemManager>(pclClient) : nullptr;
    return mines && mines->IsMineObject(mineNumber);
}

SI32 cltCityHallManager::GetGuardVillage() {
    NotBuilt("cltCityHallManager::GetGuardVillage");
    return 0;
}

void cltCityHallManager::EndGuardian(SI32 village, bool castle) {
    cltCityHallUnit* unit = GetCityHallUnit(village);
    if (!unit) return;
    constexpr SI32 kLevelDrop = 5, kLowestLevel = 100;
    const cltCityHallPart& hall = unit->Record();
    // The level falls by 5 but never ends below 100: 130 becomes 125 and 102 becomes 100. A level
    // already under 100 is raised to 100.
    const SI32 level = std::max<SI32>((castle ? hall.siCastleLevel : hall.siGodLevel) - kLevelDrop, kLowestLevel);
    if (!castle) {
        // The god keeps its kind and loses life and mana; the castle below goes back to the
        // default kind instead.
        unit->SetGod(hall.siGodKind, 0, 0, level);
        return;
    }
    SI32 kind = 0;
    if (const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr)
        for (SI32 k = 0; k < MAX_KINDINFO_NUMBER && kind == 0; ++k)
            if (const cltKindInfo* info = kinds->GetKindInfo(k); info && info->IsAtb(ATB_DEFAULTCASTLE)) kind = k;
    if (kind == 0 && pclClient) kind = pclClient->GetUniqueFromHash("KIND_CASTLE");
    unit->SetCastle(kind, 0, 0, level);
}

SI32 cltCityHallManager::GetGuardianKind(SI32 village, bool castle) {
    cltCityHallUnit* unit = GetCityHallUnit(village);
    return unit ? (castle ? unit->Record().siCastleKind : unit->Record().siGodKind) : 0;
}

bool cltCityHallManager::HasEventStatue(SI32 village, SI32 kind) {
    cltCityHallUnit* unit = GetCityHallUnit(village);
    if (!unit) return false;
    const sCityHallSlot* slots = GetEventStructures(&unit->Record());
    for (SI32 i = 0; i < MAX_CITYHALL_SLOT; ++i)
        if (slots[i].siKind == kind) return true;
    return false;
}

bool cltCityHallManager::GetRankNameText(SI32 postKind, char* buffer, SI32 size) {
    return ::GetRankNameText(nullptr, buffer, size, postKind);
}

bool cltCityHallManager::GetMarkSpr(SI32 mark, CSprFile** image, SI32* frame) {
    if (!pclVillageMark) return false;
    // Looked up into locals first, so the caller's image and frame stay unchanged on failure.
    // Either pointer may be null if that part is not wanted.
    CSprFile* spr = nullptr;
    SI32 f = 0;
    if (!pclVillageMark->GetMarkSpr(mark, &spr, &f) || !spr) return false;
    if (image) *image = spr;
    if (frame) *frame = f;
    return true;
}

void cltCityHallManager::SetMainExplain(void* window) {
    (void)window;
    SetExplainText(GetTxtFromMgr(kMainExplainText));
}

void cltCityHallManager::OnOpenDlg(SI32 arg) {
    // Cleared before the base call, so the test below sees only a village set by this opening and
    // not one left from the last.
    siOpenVillage = 0;
    cltStrManager::OnOpenDlg(arg);
    bApplicantsChanged = false;
    bResidentsChanged = false;
    if (siOpenVillage < 1) return;
    cltMsg details(GAMEMSG_REQUEST_RANKLIST, sizeof siOpenVillage, &siOpenVillage);
    SendOwn(pclCM, details);
}

void cltCityHallManager::RequestInfoAgain() {
    const SI32 request[2] = {siOpenVillage, RANKTYPE_CITYHALL};
    cltMsg info(GAMEMSG_REQUEST_STRINFO, sizeof request, request);
    SendOwn(pclCM, info);
}

cltCityHallUnit* cltCityHallManager::GetCityHallUnit(SI32 village) {
    // Gives null both for a village without a unit and for a unit of another structure type, so
    // callers need just one test.
    return dynamic_cast<cltCityHallUnit*>(GetUnit(village));
}

// The pair carries the rank type first and the village second; the village finds the unit and the
// first part is passed on to it. 0 means there was no unit or the unit gave 0.
SI32 cltCityHallManager::SetCandidate(const sBytePair* rank, const sPersonIdName* person, SI32 index) {
    cltCityHallUnit* unit = rank ? GetCityHallUnit(rank->GetSecond()) : nullptr;
    return unit ? unit->SetCandidate(rank->GetFirst(), person, index) : 0;
}

SI32 cltCityHallManager::DeleteCandidate(SI32 village, SI32 personId) {
    cltCityHallUnit* unit = GetCityHallUnit(village);
    return unit ? unit->DeleteCandidate(personId) : 0;
}

SI32 cltCityHallManager::ClearCandidates(const sBytePair* rank) {
    cltCityHallUnit* unit = rank ? GetCityHallUnit(rank->GetSecond()) : nullptr;
    return unit ? unit->ClearCandidates(rank->GetFirst()) : 0;
}

bool cltCityHallManager::IsMeetingRunning(SI32 village) {
    cltCityHallUnit* unit = GetCityHallUnit(village);
    return unit && unit->clMeeting.IsRunning();
}

SI32 cltCityHallManager::GetState(SI32 village) {
    cltCityHallUnit* unit = village > 0 ? GetCityHallUnit(village) : nullptr;
    // 5 means no city hall; it lies outside the states 0 to 4 that the day step works with.
    return unit ? unit->Record().uiSuccessionState : 5;
}

bool cltCityHallManager::FindTopVillage(SI32& village, SI32& value) {
    village = 0;
    value = 0;
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) {
        cltCityHallUnit* unit = GetCityHallUnit(v);
        if (!unit) continue;
        const SI32 top = unit->Record().siTopValue;
        // Strictly greater, so among equal values the village with the lowest number wins. If no
        // value is above 0, both outputs stay 0 and the result is false.
        if (top > 0 && top > value) {
            village = v;
            value = top;
        }
    }
    return village > 0;
}

bool cltCityHallManager::GetTimeLeft(SI32& years, SI32& months, SI32& days) const {
    years = months = days = 0;
    const cltCityHallPart& hall = *clOpenStrInfo.CityHall();
    SI32 deadline = 0;
    // Only states 0 and 3 have a deadline, one year from the succession date or from the chief's
    // date. With succession on day 1000 and today 1300, the deadline is 1360 and 60 days remain: 2
    // months.
    if (hall.uiSuccessionState == 0) deadline = Days(hall.siSuccessionDate) + kYear;
    else if (hall.uiSuccessionState == 3) deadline = Days(hall.siChiefDate) + kYear;
    else return false;
    return DateSpan(Today().GetDateVary(), deadline, years, months, days);
}

SI32 cltCityHallManager::GetApplyLevel(SI32 kind) const {
    for (const sStrKindRow& row : clStrKind) {
        if (row.siKind == 0) break;
        if (row.siKind == kind) return row.siApplyLevel;
    }
    return 0;
}

void cltCityHallManager::FillRankTitles() {
    for (SI32 k = 1; k <= kStrKindRows; ++k) {
        sStrKindRow& row = clStrKind[k - 1];
        // The three texts of a kind lie 16 numbers apart: kind 1 uses 5004, 5020 and 5036. The
        // guild and the new market fall outside these runs and have numbers of their own.
        SI32 name = 5003 + k, title = 5019 + k, explain = 5035 + k;
        if (k == RANKTYPE_GUILD) name = 5360, title = 5361, explain = 5362;
        else if (k == RANKTYPE_NEWMARKET) name = 9832, title = 9835, explain = 9836;
        CopyCut(row.szName, sizeof row.szName, GetTxtFromMgr(name));
        CopyCut(row.szSecondName, sizeof row.szSecondName, GetTxtFromMgr(title));
        CopyCut(row.szExplain, sizeof row.szExplain, GetTxtFromMgr(explain));
    }
}

SI32 cltCityHallManager::GetRankTypeByTitle(const char* text) const {
    if (!text) return 0;
    for (const sStrKindRow& row : clStrKind) {
        if (row.siKind == 0) break;
        // Compares with the text as FillRankTitles stored it, in the language loaded then and cut
        // to the field's size, so a longer title does not match. GetRankTypeByName works alike on
        // the first name.
        if (std::strcmp(row.szSecondName, text) == 0) return row.siKind;
    }
    return 0;
}

SI32 cltCityHallManager::GetRankTypeByName(const char* text) const {
    if (!text) return 0;
    for (const sStrKindRow& row : clStrKind) {
        if (row.siKind == 0) break;
        if (std::strcmp(row.szName, text) == 0) return row.siKind;
    }
    return 0;
}

sStrKindRow* cltCityHallManager::GetStrKindRow(SI32 kind) {
    // Reuses the const search; the cast is sound because this object is itself not const.
    return const_cast<sStrKindRow*>(static_cast<const cltCityHallManager*>(this)->GetStrKindRow(kind));
}

const sStrKindRow* cltCityHallManager::GetStrKindRow(SI32 kind) const {
    for (const sStrKindRow& row : clStrKind) {
        if (row.siKind == 0) break;
        if (row.siKind == kind) return &row;
    }
    return nullptr;
}

// ---- the server's day step ----

bool cltCityHallManager::SkipsVillage(SI32 village) const { return village == 1 && Switch(98); }

// Runs only on a new day and only on the server, since a client doing the same would send the
// requests a second time. The pclClient test here also covers the helpers below, which use it
// unchecked.
void cltCityHallManager::DayStep(const sDayChange* change) {
    // the day's step of the city halls runs on the server
    if (!change || !change->bNewDay || siProgramMode != PROGRAMMODE_SERVER || !pclClient) return;
    const cltDate today = Today();
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) {
        cltCityHallUnit* unit = GetCityHallUnit(v);
        if (unit && !SkipsVillage(v)) DayStepVillage(v, *unit, today);
    }

    // On the first of each month, and from year 3 on, each hall's monthly step is requested with
    // the date one year back. The year condition keeps that earlier date at year 2 or later.
    if (change->clDate.uiDay == 1 && today.uiYear > 2) {
        cltDate yearAgo = today;
        yearAgo.uiYear = today.uiYear - 1;
        for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) {
            if (!GetCityHallUnit(v) || SkipsVillage(v)) continue;
            sDBRequest_CityHallMonth request;
            request.siVillage = v;
            request.siYearAgo = static_cast<SI32>(yearAgo.GetWord());
            SendDB(request, DBMSG_REQUEST_CITYHALLMONTH);
        }
    }

    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v)
        if (cltCityHallUnit* unit = GetCityHallUnit(v)) RemoveExpired(v, *unit, today);

    WriteStateLog();
}

void cltCityHallManager::DayStepVillage(SI32 village, cltCityHallUnit& unit, const cltDate& today) {
    cltCityHallPart& hall = unit.Record();
    const SI32 now = today.GetDateVary();
    auto changeState = [&](UI8 from, UI8 to, bool hold) {
        // State 4 matches no case of the switch, so the request is not repeated each day while the
        // answer is awaited. The hall stays on hold until other code sets its state.
        if (hold) hall.uiSuccessionState = 4;
        sDBRequest_CityHallState request;
        request.uiOldState = from;
        request.uiNewState = to;
        request.siVillage = village;
        SendDB(request, DBMSG_REQUEST_CITYHALLSTATE);
    };
    const bool chief = HasChief(village);
    switch (hall.uiSuccessionState) {
    case 0:
        if (chief) {
            // In state 0 a chief may stay two years: with a chief date of day 1000, the end of
            // term is requested from day 1721 on. A date of 0 means none is recorded and is left
            // alone.
            if (hall.siChiefDate != 0 && Days(hall.siChiefDate) + 2 * kYear < now) {
                const cltRankManager* ranks = MainManager<cltRankManager>();
                sDBRequest_ChiefTermEnd request;
                // Neither pointer needs a test here, since HasChief found this same rank entry
                // just before.
                request.siPersonID = ranks->GetRank(RANKTYPE_CITYHALL, village)->clPerson.GetPersonID();
                request.uiRankType = RANKTYPE_CITYHALL;
                request.uiVillage = static_cast<UI8>(village);
                SendDB(request, DBMSG_REQUEST_CHIEFTERMEND);
            }
        } else {
            const SI32 succession = Days(hall.siSuccessionDate);
            // Tested for equality so that the notice goes out once, 180 days after the succession
            // date, and not on each later day.
            if (now == succession + 6 * kMonth) {
                sDBRequest_SuccessionNotice request;
                request.siVillage = village;
                SendDB(request, DBMSG_REQUEST_SUCCESSIONNOTICE);
            }
            // After a full year without a chief the hall moves on, but not during a meeting. No
            // hold is set, so the state stays 0 here and the request is sent again on later days
            // while the conditions last.
            if (now >= succession + kYear && !unit.clMeeting.IsRunning()) changeState(0, 1, false);
        }
        break;
    case 1:
        // States 1 and 2 are left only when no stock remains, and each passes through the hold.
        if (hall.siTotalStock == 0) changeState(1, 2, true);
        break;
    case 2:
        if (hall.siTotalStock == 0) changeState(2, 3, true);
        break;
    case 3:
        // State 3 lasts while the chief is within the first year; without a chief the hall stays
        // in it.
        if (chief && Days(hall.siChiefDate) + kYear < now) changeState(3, 0, true);
        break;
    default: break;
    }

    const cltGeneralMeeting& meeting = unit.clMeeting;
    if (!meeting.IsRunning()) return;
    sDBRequest_GeneralMeetingClose close;
    close.siDate = static_cast<SI32>(today.GetWord());
    close.siVillage = village;
    // The end day is already outside the meeting: one running from day 1000 to 1090 is closed on
    // day 1090, with the share count as its result.
    if (now < Days(meeting.siStartDate) || now >= Days(meeting.siEndDate)) {
        close.siResult = meeting.CountVotes();
        SendDB(close, DBMSG_REQUEST_GENERALMEETINGCLOSE);
    } else if (Days(meeting.siStartDate) + kMonth < now && meeting.siCount < 1) {
        close.siResult = 0;
        SendDB(close, DBMSG_REQUEST_GENERALMEETINGCLOSE);
    }
}

void cltCityHallManager::RemoveExpired(SI32 village, cltCityHallUnit& unit, const cltDate& today) {
    cltCityHallPart& hall = unit.Record();
    const SI32 now = today.GetDateVary();
    // Only asks the database for the removal; the place is not cleared here. The index means a
    // place in one of two tables, and the flag tells which.
    auto remove = [&](SI32 index, bool eventStructure) {
        sDBRequest_CityHallRemove request;
        request.siVillage = village;
        request.siIndex = static_cast<SI16>(index);
        request.siToday = static_cast<SI32>(today.GetWord());
        request.uiEventStructure = eventStructure ? 1 : 0;
        SendDB(request, DBMSG_REQUEST_CITYHALLREMOVE);
    };

    const sCityHallSlot* hired = GetHiredNPCs(&hall);
    for (SI32 i = 0; i < MAX_CITYHALL_SLOT; ++i)
        if (hired[i].siKind > 0 && now - Days(hired[i].siDate) > kYear) remove(i, false);

    // the seasonal structures stand while their event runs
    struct sSeasonal {
        const char* szKind;
        const char* szEvent;
    };
    static constexpr sSeasonal kSeasonal[] = {
        {"KIND_ROULETTESTATUEBASE", "Hero_Bronze"},  {"KIND_ROULETTESTATUE", "Hero_Bronze"},
        {"KIND_HALLOWEENBASE", "HalloweenEvent"},    {"KIND_HALLOWEEN", "HalloweenEvent"},
        {"KIND_CHRISTMASTREEBASE", "ChristmasEvent"}, {"KIND_CHRISTMASTREE1", "ChristmasEvent"},
        {"KIND_NEWYEARTREEBASE", "NewYearEvent"},    {"KIND_NEWYEARTREE", "NewYearEvent"},
        {"KIND_HINADOLL", "Hinamatsuri"},
    };
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const SI32 returnTower = pclClient->GetUniqueFromHash("KIND_RETURNTOWER");
    const sCityHallSlot* built = GetEventStructures(&hall);
    for (SI32 i = 0; i < MAX_CITYHALL_SLOT; ++i) {
        const SI32 kind = built[i].siKind;
        if (!kinds || !kinds->IsValidKind(kind)) continue;
        const char* event = nullptr;
        for (const sSeasonal& s : kSeasonal)
            if (pclClient->GetUniqueFromHash(s.szKind) == kind) {
                event = s.szEvent;
                break;
            }
        if (event) {
            // A seasonal structure goes by its event alone, in local time; its age is not looked
            // at, hence the continue.
            if (!IsEventTimeAtLocalTime(event)) remove(i, true);
            continue;
        }
        // The return tower stands for two years, 720 days, and other structures without an event
        // for 360.
        const SI32 lifetime = kind == returnTower ? 2 * kYear : kYear;
        if (now - Days(built[i].siDate) > lifetime) remove(i, true);
    }
}

void cltCityHallManager::WriteStateLog() {
    // Opened for writing from the start, so the file holds only the latest day's state.
    FILE* file = platform::OpenFile(kStateLogFile, "wb");
    if (!file) return;
    std::fprintf(file, "%s\t\t\t%s\t%s\t%s\t%s\t%s\n", "Name", "State", "DeadLine", "Chief", "GeneralMeeting",
                 "TotalStock");
    const cltVillageManager* villages = MainManager<cltVillageManager>();
    const SI32 now = Today().GetDateVary();
    for (SI32 v = 1; v < MAX_STR_VILLAGE; ++v) {
        cltCityHallUnit* unit = GetCityHallUnit(v);
        if (!unit) continue;
        const char* name = villages ? villages->GetName(v) : nullptr;
        // The first village without a name ends the log, even if units follow it. Without a
        // village manager only the heading line is written.
        if (!name || !*name) break;
        const cltCityHallPart& hall = unit->Record();
        static constexpr SI32 kStateTexts[] = {5239, 5240, 5241, 5242};
        const SI32 state = hall.uiSuccessionState;
        // State 4, the hold, has no entry in the table of four texts and is written as "Error", so
        // that word can also mean a hall awaiting an answer.
        const char* stateText = state < 4 ? GetTxtFromMgr(kStateTexts[state]) : "Error";
        const bool chief = HasChief(v);

        char deadline[256] = {};
        auto span = [&](SI32 until) {
            SI32 y = 0, m = 0, d = 0;
            DateSpan(now, until, y, m, d);
            FormatDataText(deadline, sizeof deadline, GetTxtFromMgr(kDeadlineText), {y, m, d});
        };
        // Fills in a span of zero first, which stays for states without a deadline and for state 3
        // without a chief. The branches below overwrite it; a deadline that has passed also shows
        // as zeros.
        span(now);
        if (state == 0) span(Days(hall.siSuccessionDate) + kYear);
        else if (state == 1) std::snprintf(deadline, sizeof deadline, "%s%s", GetTxtFromMgr(5241), GetTxtFromMgr(1223));
        else if (state == 3 && chief) span(Days(hall.siChiefDate) + kYear);

        std::fprintf(file, "%s\t\t\t%s\t%s\t%s\t%s\t%d\n", name, stateText, deadline, chief ? "O" : "X",
                     unit->clMeeting.IsRunning() ? "O" : "X", static_cast<int>(hall.siTotalStock));
    }
    std::fclose(file);
}
