#pragma once
// The city hall (structure kind 1): its record's account book, dividends, hired NPCs, event
// structures and guardians; the unit's candidates, residents, general meeting and attendees; the
// manager's client copies, the buildable event structures, the structure-kind table, the server's
// day step and its state log.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/services/VillageQueries.h"
#include "common/systems/cltRankManager.h"
#include "common/systems/cltStrInfo.h"
#include "common/systems/cltStrManager.h"
#include "common/systems/cltStrUnit.h"

class cltCharManager;
class cltMsg;
class cltVillageMark;

static_assert(offsetof(cltCityHallPart, uiDividends) == 968 && offsetof(cltCityHallPart, uiHiredNPC) == 1552);
static_assert(offsetof(cltCityHallPart, uiEventStructures) == 1680 && offsetof(cltCityHallPart, siResidentNum) == 1808);
static_assert(offsetof(cltCityHallPart, siWarDeclare) == 1844 && offsetof(cltCityHallPart, siGodKind) == 2256);
static_assert(offsetof(cltCityHallPart, uiSuccessionState) == 2332 && offsetof(cltCityHallPart, siVillageScore) == 2336);

// ---- the record's tables, read in place from the city-hall part ----

struct sAccountBookEntry {
    SI32 siCounterpart;
    SI32 siKind;  // transaction kind
    SI32 siDate;  // cltDate word
    UI8 uiPad12[4];
    SI64 siAmount;
    SI64 siBalance;
};
VARDUN_WIRE_RECORD(sAccountBookEntry, 32);

// The 30 latest transactions, oldest first.
struct cltAccountBook {
    static constexpr SI32 kMaxEntries = 30;
    SI32 siCount;
    UI8 uiPad4[4];
    sAccountBookEntry clEntry[kMaxEntries];

    // When 30 are held the oldest goes and the new one is the last.
    void Add(SI32 counterpart, SI32 kind, const cltDate* date, SI64 amount, SI64 balance);
};
VARDUN_WIRE_RECORD(cltAccountBook, 968);

struct sDividendEntry {
    SI32 siDate;
    UI8 uiPad4[4];
    SI32 siShares;
    UI8 uiPad12[4];
    SI64 siPerShare;
};
VARDUN_WIRE_RECORD(sDividendEntry, 24);
static_assert(offsetof(sDividendEntry, siShares) == 8 && offsetof(sDividendEntry, siPerShare) == 16);

// The 24 latest dividends, newest first.
struct cltDividendList {
    static constexpr SI32 kMaxEntries = 24;
    SI32 siCount;
    UI8 uiPad4[4];
    sDividendEntry clEntry[kMaxEntries];

    // Puts the entry first; when 24 are held the last one goes.
    void AddFirst(const cltDate* date, SI32 shares, SI64 perShare);
};
VARDUN_WIRE_RECORD(cltDividendList, 584);

// A hired NPC or an event structure of the record.
struct sCityHallSlot {
    SI32 siKind;  // 0 = empty
    SI32 siValue[5];
    SI32 siDate;  // hire or build date (cltDate word)
    SI32 siValue28;
};
VARDUN_WIRE_RECORD(sCityHallSlot, 32);
static_assert(offsetof(sCityHallSlot, siDate) == 24);
constexpr SI32 MAX_CITYHALL_SLOT = 4;

// The description the account-book page shows for an entry: its kind's text, with the name of the
// counterpart (a structure kind, a village or a character kind) where it has one; empty for a kind
// without one.
void GetAccountBookText(SI32 kind, SI32 counterpart, SI64 amount, char* buffer, SI32 size);

cltAccountBook* GetAccountBook(cltCityHallPart* part);
cltDividendList* GetDividendList(cltCityHallPart* part);
sCityHallSlot* GetHiredNPCs(cltCityHallPart* part);         // four entries
sCityHallSlot* GetEventStructures(cltCityHallPart* part);   // four entries
const sCityHallSlot* GetEventStructures(const cltCityHallPart* part);

// ---- the general meeting ----

struct sMeetingVote {
    sPersonIdName clPerson;
    SI32 siShares;
    SI32 siVote;  // 1 or 2
    SI32 siValue32;
};
VARDUN_WIRE_RECORD(sMeetingVote, 36);

struct cltGeneralMeeting {
    static constexpr SI32 kMaxVoters = 100;
    SI32 siValue0;
    SI32 siStatus;  // positive while a meeting runs
    SI32 siValue8;
    SI32 siValue12;
    SI32 siStartDate;
    SI32 siEndDate;
    SI32 siProposer;
    UI8 uiValue28[20];
    SI32 siCount;
    sMeetingVote clVoter[kMaxVoters];

    bool IsRunning() const { return siStatus > 0; }
    // The entry of a person who has not voted 2; null when none.
    sMeetingVote* FindVoter(SI32 personId);
    sMeetingVote* FindVoterWithShares(SI32 personId);
    bool SetVoterValue(SI32 personId, SI32 value);
    // The shares of the voters that voted 1 (2).
    SI64 SumShares(SI32 vote) const;
    // 1 when fewer shares voted 2 than 1, else 2.
    SI32 CountVotes() const;
};
VARDUN_WIRE_RECORD(cltGeneralMeeting, 3652);
static_assert(offsetof(cltGeneralMeeting, siStartDate) == 16 && offsetof(cltGeneralMeeting, siProposer) == 24 &&
              offsetof(cltGeneralMeeting, siCount) == 48 && offsetof(cltGeneralMeeting, clVoter) == 52);

// The characters watching a city hall's meeting.
class cltMeetingAttendees {
public:
    static constexpr SI32 kMaxAttendees = 200;
    struct sEntry {
        SI32 siCharId;
        SI32 siPersonId;
    };
    // The person's earlier entry goes first; nothing when all 200 are taken.
    void Add(SI32 charId, SI32 personId);
    void Remove(SI32 personId);
    // To every entry whose character still carries its person; the others are cleared.
    void Send(cltMsg& msg);
    void Clear();
    SI32 Count() const;
    const sEntry& Get(SI32 i) const { return m_entry[i]; }

private:
    sEntry m_entry[kMaxAttendees] = {};
};

// ---- the unit ----

struct sCityHallResident {
    sPersonIdName clPerson;
    SI32 siValue24;
    SI32 siValue28;
};
VARDUN_WIRE_RECORD(sCityHallResident, 32);

struct sCityHallApplicant {
    sPersonIdName clPerson;
    UI8 uiValue24[16];
};
VARDUN_WIRE_RECORD(sCityHallApplicant, 40);

class cltCityHallUnit : public cltStrUnit {
public:
    static constexpr SI32 kMaxResidents = 100;
    static constexpr SI32 kMaxApplicants = 100;

    explicit cltCityHallUnit(SI32 village);
    cltCityHallPart& Record() { return *clStrInfo.CityHall(); }
    // The village mark the server event sets (the warp consults it).
    SI32 siVillageMark = 0;
    // While set the village's farm land is let at the ordinary rate in every service area.
    bool bFeeFree = false;

    // The candidates (rows are rank types).
    SI32 SetCandidate(SI32 rankType, const sPersonIdName* person, SI32 index) {
        return clCandidates.Set(rankType, index, person);
    }
    SI32 ClearCandidates(SI32 rankType) { return clCandidates.ClearRow(rankType); }
    SI32 DeleteCandidate(SI32 personId) { return clCandidates.RemovePerson(personId); }
    const sPersonIdName* FindCandidate(SI32 rankType, SI32 personId, SI32* index) const {
        return clCandidates.Find(rankType, personId, index);
    }
    SI32 GetCandidateCount(SI32 rankType) const { return clCandidates.Count(rankType); }
    const sPersonIdName* GetCandidate(SI32 rankType, SI32 index) const { return clCandidates.Get(rankType, index); }

    // Clears the person's first resident entry; 0 when none.
    SI32 DeleteResident(SI32 personId);
    // Into the first entry without a person; 0 when all 100 are used.
    SI32 AddResidentRecord(const sCityHallResident* record);

    // The guardians: each setter stores its values and asks the database to store the guardian
    // (410 the god, 414 the castle).
    void SetGod(SI32 kind, SI32 life, SI32 mana, SI32 level);
    void SetGodLife(SI32 life);
    void SetGodMana(SI32 mana);
    void SetGodLevel(SI32 level);
    void SetCastle(SI32 kind, SI32 life, SI32 mana, SI32 level);
    void SetCastleLife(SI32 life);
    void SetCastleMana(SI32 mana);
    void SetCastleLevel(SI32 level);

    cltRankCandidateTable clCandidates;
    sCityHallResident clResident[kMaxResidents] = {};
    sCityHallApplicant clApplicant[kMaxApplicants] = {};
    cltGeneralMeeting clMeeting = {};
    cltMeetingAttendees clAttendees;
    SI32 siValue = 0;
    // ---- values the database's answers keep (server) ----
    UI32 uiResignValue = 0;    // from the chief's resignation
    SI32 siTornDownValue = 0;  // from the latest structure torn down

private:
    void SendGuardian(bool castle);
};

// ---- the manager ----

// A buildable event structure.
struct sEventStructureOffer {
    SI32 siNumber;
    SI32 siValue4;
    SI32 siPrice;
    SI32 siValue12;
    char szName[32];
    char szExplain[512];
};
VARDUN_WIRE_RECORD(sEventStructureOffer, 560);

// A row of the structure-kind table, which is also the table of the village posts' titles: the
// structure's name, the post's title and its description.
struct sStrKindRow {
    SI32 siKind;  // the rank type
    char szName[64];
    char szSecondName[64];  // the post title
    SI32 siApplyLevel;
    char szExplain[256];
};
VARDUN_WIRE_RECORD(sStrKindRow, 392);

// The day step's record: a new day has begun, on that date.
struct sDayChange {
    bool bNewDay = false;
    cltDate clDate;
};

// A guard kind the chiefs may hire, with its three values.
struct sHireableNPC {
    SI32 siKind;  // 0 = empty
    SI32 siValue[3];
};
VARDUN_WIRE_RECORD(sHireableNPC, 16);

class cltCityHallManager : public cltStrManager, public cltVillageQueries {
public:
    using ServiceInterface = cltVillageQueries;
    static constexpr const char* kStateLogFile = "Config/CityHallState.log";
    static constexpr SI32 kMaxEventStructureOffers = 20;
    static constexpr SI32 kStrKindRows = 18;

    cltCityHallManager(cltCharManager* chars, SI32 programMode, SI32 rankType, const char* portrait);

    // The villages' per-frame step.
    virtual void Action();
    // The structure kind standing on a site of a village's map; 0 none.
    virtual SI32 GetStructureValue(SI32 village, SI32 slot);

    // ---- the villages' queries ----
    bool GetVillageLevel(SI32 village, SI32& villageLevel) override;
    bool GetVillageTowers(SI32 village, SI32 (&kinds)[MAX_VILLAGE_TOWER]) override;
    bool IsWorldWar() override;
    bool HasMine(SI32 mineNumber) override;
    SI32 GetGuardVillage() override;
    bool HasEventStatue(SI32 village, SI32 kind) override;
    // A new castle (the first castle kind) or the same god, both without life and mana and five
    // levels down, at least 100.
    void EndGuardian(SI32 village, bool castle) override;
    SI32 GetGuardianKind(SI32 village, bool castle) override;
    bool GetRankNameText(SI32 postKind, char* buffer, SI32 size) override;
    bool GetMarkSpr(SI32 mark, CSprFile** image, SI32* frame) override;
    // The marks' images (the client's, loaded with country switch 56); none without.
    void SetVillageMarks(cltVillageMark* marks) { pclVillageMark = marks; }

    // ---- the structure manager's steps ----
    void SetMainExplain(void* window) override;
    void OnOpenDlg(SI32 arg) override;
    // 5100 for the open village and the city hall again.
    void RequestInfoAgain();

    // The city-hall unit of a village 1..99; null otherwise.
    cltCityHallUnit* GetCityHallUnit(SI32 village);
    // Candidate forwarders: the unit named by the pair's village (second byte), row its rank type.
    SI32 SetCandidate(const sBytePair* rank, const sPersonIdName* person, SI32 index);
    SI32 DeleteCandidate(SI32 village, SI32 personId);
    SI32 ClearCandidates(const sBytePair* rank);

    bool IsMeetingRunning(SI32 village);
    // The succession state; 5 without a unit or for a village of 0 or less.
    SI32 GetState(SI32 village);
    bool FindTopVillage(SI32& village, SI32& value);
    // The client's time left until the deadline of the open city hall's state; false (0) when
    // passed or for a state without one.
    bool GetTimeLeft(SI32& years, SI32& months, SI32& days) const;

    // The open city hall's general meeting (the client's copy).
    cltGeneralMeeting& Meeting() { return *reinterpret_cast<cltGeneralMeeting*>(uiGeneralMeeting); }

    // The structure-kind table.
    SI32 GetApplyLevel(SI32 kind) const;
    // The names, titles and descriptions from the text table: rank r of 1..16 takes texts 5003 + r,
    // 5019 + r and 5035 + r, 17 texts 5360 to 5362, 18 texts 9832, 9835 and 9836.
    void FillRankTitles();
    // The rank type of the row with that post title (that structure name); 0 when none.
    SI32 GetRankTypeByTitle(const char* text) const;
    SI32 GetRankTypeByName(const char* text) const;
    sStrKindRow* GetStrKindRow(SI32 kind);
    const sStrKindRow* GetStrKindRow(SI32 kind) const;

    // The buildable event structures.
    SI32 GetEventStructureOfferCount() const { return siEventStructureOfferCount; }
    const sEventStructureOffer* GetEventStructureOffer(SI32 i) const {
        return i >= 0 && i < siEventStructureOfferCount ? &clEventStructureOffer[i] : nullptr;
    }

    // The server's day step and its state log.
    void DayStep(const sDayChange* change);
    void WriteStateLog();

    // ---- the client's copies the city-hall messages fill; each flag tells its dialogs to read
    // them again, and the dialogs clear it ----
    static constexpr SI32 kChiefKinds = 20;      // by structure rank type
    static constexpr SI32 kChiefVillages = 100;  // by village unique
    static constexpr SI32 kListEntries = 100;    // applicants and residents
    sPersonIdName clStrChief[kChiefKinds][kChiefVillages];
    bool bCityHallChiefChanged = false;
    bool bStrChiefChanged = false;
    bool bStockholderChanged = false;
    UI8 uiApplicants[kListEntries][32] = {};
    bool bApplicantsChanged = false;
    UI8 uiResidents[kListEntries][40] = {};
    bool bResidentsChanged = false;
    UI8 uiResident[40] = {};
    bool bResidentValid = false;
    bool bResidentChanged = false;
    SI32 siInfoValue[4][5] = {};
    char szInfoName[4][5][20] = {};
    bool bInfoChanged = false;
    bool bInfoNamesChanged = false;
    SI32 siGodValue[4] = {};  // 16, 32, 32 and 16 bits wide on the wire
    SI32 siCastleValue[4] = {};
    bool bGuardianChanged = false;
    SI32 siHallValue[4] = {};  // three 16-bit values and one 32-bit
    bool bHallValuesChanged = false;
    alignas(8) UI8 uiGeneralMeeting[3652] = {};
    bool bGeneralMeetingChanged = false;
    bool bAccountBookShown = false;  // the account book drew its list; its page clears it when built
    bool bChanged = false;  // the village tables behind the city-hall pages changed
    SI32 siWarDeclared[100] = {};  // by village unique: a war was declared on it
    SI16 siDeclareYear = 0;         // the latest declaration's date
    UI8 uiDeclareMonth = 0;
    UI8 uiDeclareDay = 0;
    SI32 siWarRefresh = 0;  // the city-hall window clears it after redrawing

    // The guard kinds the chiefs may hire, in the order their price list shows them (server).
    static constexpr SI32 kMaxHireableNPC = 80;
    sHireableNPC clHireableNPC[kMaxHireableNPC] = {};

    SI32 siProgramMode;
    // The open city hall's candidates (the client's).
    std::unique_ptr<cltRankCandidateTable> pclCandidates;

protected:
    std::unique_ptr<cltStrUnit> NewUnit(SI32 village) override { return std::make_unique<cltCityHallUnit>(village); }

private:
    void DayStepVillage(SI32 village, cltCityHallUnit& unit, const cltDate& today);
    void RemoveExpired(SI32 village, cltCityHallUnit& unit, const cltDate& today);
    bool SkipsVillage(SI32 village) const;

    cltVillageMark* pclVillageMark = nullptr;
    sEventStructureOffer clEventStructureOffer[kMaxEventStructureOffers] = {};
    SI32 siEventStructureOfferCount = 0;
    sStrKindRow clStrKind[kStrKindRows + 1] = {};
};
