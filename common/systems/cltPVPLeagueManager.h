#pragma once
// The PVP league (the game server only): sign-ups, a five-minute cycle of matching, arena fights and
// judging inside the sign-up and match events' hours, results to the database, and what a result
// means for a person's record: streak prizes and grade steps along the grade table.
#include <cstddef>
#include <string>

#include "NLib/NDataTypes.h"
#include "common/characters/CharRecords.h"
#include "platform/SystemTime.h"

class cltEventTimeManager;
class cltItem;
class TextTableReader;

// What the league does to the world, by person id: the default reaches the server's characters and
// services, tests record.
class cltPVPLeagueWorld {
public:
    virtual ~cltPVPLeagueWorld() = default;
    // The person's character passes the character checks.
    virtual bool IsValid(SI32 personId);
    // ... and is live.
    virtual bool IsLive(SI32 personId);
    // The character's person record still names this person.
    virtual bool HoldsPerson(SI32 personId);
    // The league record of the person's character (of a summon's owner), null when it has none.
    virtual sPVPLeagueInfo* Record(SI32 personId);
    virtual SI32 CharId(SI32 personId);
    virtual SI32 CharUnique(SI32 personId);
    virtual SI32 Level(SI32 personId);
    virtual std::string Name(SI32 personId);
    virtual SI32 MapIndex(SI32 personId);
    // The collision word of the tile under the character, and the block flags around it.
    virtual UI32 TileWord(SI32 personId);
    virtual UI32 BlockFlags(SI32 personId);
    // The item type of the weapon in the active weapon slot.
    virtual SI32 WeaponType(SI32 personId);
    // The two pair members and the PVP-state member of the server character.
    virtual void SetPair(SI32 personId, SI32 charA, SI32 charB);
    virtual void SetPVPState(SI32 personId, SI32 value);
    virtual void IncQuestCondition(SI32 personId, SI32 kind);
    // A body sent to the person's client, and to every character.
    virtual void SendToPerson(SI32 personId, UI16 type, const void* body, size_t size);
    virtual void SendToAll(UI16 type, const void* body, size_t size);
    // The warp request (3000) and the warp; with the summon, the character's summon goes along.
    virtual void Warp(SI32 personId, SI32 mapIndex, SI32 x, SI32 y, bool withSummon);
    // A whole request on a session of the database link.
    virtual void SendDB(SI32 session, const void* packet, size_t size);
    // The chat notice (112) to every character, and a queued server notice.
    virtual void ChatNoticeToAll(const char* name, const char* text);
    virtual void QueueNotice(const char* text, const char* title, SI32 selector);
    virtual void Log(const char* file, const char* line);
    virtual platform::SYSTEMTIME Now();
    virtual cltEventTimeManager* Events();
    virtual SI64 GlobalValue(const char* key);
    // One item of the unique; false when none can be made.
    virtual bool MakeItem(SI32 unique, cltItem* item);
    // Gives the item with a reason: 0 when given, else the give's failure code.
    virtual SI32 GiveItem(SI32 personId, const cltItem& item, SI32 reason);

    static cltPVPLeagueWorld& Current();
    static void Set(cltPVPLeagueWorld* world);
};

struct sPVPLeagueReserve {
    SI32 siPersonID;
    SI8 siGrade;
    UI8 uiState;  // 1 waiting, 2 left over after a matching pass
};

struct sPVPLeagueMatch {
    SI32 siPersonA;
    SI32 siPersonB;
    SI32 siScore;
};

struct sPVPLeaguePair {
    SI32 siPersonA;
    SI32 siPersonB;
};

struct sPVPMapInfo {
    SI16 siColumn1;
    SI16 siColumn2;
    SI16 siAX, siAY, siBX, siBY;
};

struct sPVPGradeInfo {
    SI16 siOrdinal;
    SI16 siGrade;
    SI16 siWinsToRise;
    SI16 siLossesToFall;
};

class cltPVPLeagueManager {
public:
    static constexpr SI32 kMaxReserve = 500;
    static constexpr SI32 kMaxMatch = 5;
    static constexpr SI32 kMaxGrade = 20;
    static constexpr SI32 kArenaBit = 0x200;
    static constexpr SI32 kSession = 4;
    static constexpr const char* kReserveEvent = "PVP_LeagueReserve";
    static constexpr const char* kMatchEvent = "PVP_LeagueMatch";
    static constexpr const char* kMapFile = "Data/PVPMapInfo.txt";
    static constexpr const char* kGradeFile = "Data/PVPGradeInfo.txt";

    cltPVPLeagueManager();

    bool LoadMapInfo();
    bool LoadGradeInfo();
    // The readers over a buffer (the fuzz target's and the tests' way in).
    bool LoadMapInfoBuffer(const void* bytes, size_t length);
    bool LoadGradeInfoBuffer(const void* bytes, size_t length);

    // ---- sign-ups ----
    SI32 Reserve(SI32 personId, SI32 grade);
    // 0 no person, 1 listed, 2 already listed, 3 list full.
    SI32 AddReservation(SI32 personId, SI32 grade);
    void CancelReservation(SI32 personId);
    void Withdraw(SI32 personId);
    void ConfirmReservation(SI32 personId, bool keep);
    SI32 GetReservationCount() const;
    void CompactReservations();

    // ---- the cycle ----
    void Action();
    void Clear();
    bool IsInArena(SI32 personId);
    void ReportWin(SI32 winner, SI32 loser);
    void ReportDraw(SI32 a, SI32 b);

    // ---- results, prizes and grades ----
    // The database's answer of a result: the first person of the request is updated.
    void OnResult(SI32 personId, SI32 otherPersonId, SI32 kind);
    SI32 GetNextGrade(SI32 grade, SI32 count, SI32 direction) const;

    SI32 GetState() const { return m_siState; }
    void SetState(SI32 state) { m_siState = state; }
    const sPVPLeagueReserve& GetReserve(SI32 i) const { return m_reserve[i]; }
    const sPVPLeagueMatch& GetMatch(SI32 i) const { return m_match[i]; }
    const sPVPLeaguePair& GetFinished(SI32 i) const { return m_finished[i]; }
    const sPVPMapInfo& GetMapInfo(SI32 i) const { return m_mapInfo[i]; }
    const sPVPGradeInfo& GetGradeInfo(SI32 i) const { return m_grade[i]; }
    SI32 GetLastGradeIndex() const { return m_siLastGrade; }
    // The matching pass of cycle minute 4 (the tests reach it alone).
    void MakeMatches();
    static std::string LogFileName(const platform::SYSTEMTIME& now);

private:
    void ReadMapRows(TextTableReader& table);
    void ReadGradeRows(TextTableReader& table);
    SI32 FindOpponent(SI32 index) const;
    bool CanPair(SI32 a, SI32 b) const;
    SI32 Score(SI32 a, SI32 b) const;
    void MarkLeftOvers();
    void AnnounceStart();
    void AnnounceEnd();
    void AnnounceTopMatch();
    void LogMatches();
    void SendKind(SI32 personId, SI16 kind, SI32 value1 = 0, SI32 value2 = 0);
    void SendIntoArena();
    void StartFights();
    void Judge();
    void TimeOver();
    void SendOut();
    bool IsFinished(SI32 personId) const;
    void MoveToFinished(SI32 a, SI32 b);
    void SendResult(SI32 person, SI32 other, SI32 result);
    void Log(const char* format, ...);

    void ApplyWin(SI32 personId);
    void ApplyDraw(SI32 personId);
    void ApplyLoss(SI32 personId);
    void GiveStreakPrize(SI32 personId, SI32 streak, bool draw);
    void GivePrize(SI32 personId, SI32 unique, bool special);
    void AnnouncePrize(SI32 personId, SI32 unique);
    void TryChangeGrade(SI32 personId, SI32 count, SI32 direction);

    sPVPLeagueReserve m_reserve[kMaxReserve];
    sPVPLeagueMatch m_match[kMaxMatch];
    sPVPLeaguePair m_finished[kMaxMatch];
    sPVPMapInfo m_mapInfo[kMaxMatch];
    sPVPGradeInfo m_grade[kMaxGrade];
    SI32 m_siLastGrade = 0;
    SI32 m_siState = 0;
    UI8 m_uiEndNotice = 0;
};
