#pragma once
// The black-army war in fifteen war rooms: applications in the defence ministry's war hour, the
// applicants spread over the rooms (parties together), each room's army in waves with its boss and
// escort, the rooms' ranking, rewards and notices, the war's hero, and the client's result picture.
// The last war's ranking records are kept in their own table (cltBlackWarRecordTable).
#include <cstddef>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg7300BlackWar.h"
#include "common/records/BasicRecords.h"
#include "common/systems/cltBlackWarManager.h"

struct sBlackWarApplicant {
    sPersonIdName clPerson;
    SI16 siMap;  // the room's map once placed
    UI8 uiPlaced;
};

struct sBlackWarUnitRow {
    SI32 siKind;
    SI32 siCount;
    SI32 siBasicLevel;
    SI32 siRandomLevel;
    SI32 siAlive;
    SI32 siMade;
};

constexpr SI32 kBlackWarRooms = 15;
constexpr SI32 kBlackWarUnitRows = 10;
constexpr SI32 kBlackWarRoomFighters = 50;

struct sBlackWarRoom {
    SI32 siFighterCount;
    SI16 siMap;
    SI32 siExitGate;
    SI32 siStrength;
    SI32 siAliveUnits;
    SI32 siMadeUnits;
    SI16 siState;  // 2 won, 3 lost, 4 running
    UI8 uiActive;
    UI8 uiBossMade;
    sBlackWarUnitRow clUnit[kBlackWarUnitRows];
    sBlackWarApplicant clFighter[kBlackWarRoomFighters];
};

// The last war's ranking, one record per room, as the database answers give it.
class cltBlackWarRecordTable {
public:
    sBlackWarRank clRank[kBlackWarRooms];
};

class cltBlackWarReformManager {
public:
    static constexpr SI32 kMaxApplicants = 750;
    static constexpr SI32 kPartyMembers = 6;
    static constexpr const char* kUnitFile = "ServerInfo\\WarInfo.txt";
    static constexpr UI32 kWarTime = 1800000;
    static constexpr UI32 kTickTime = 10000;
    static constexpr UI32 kHeroDelay = 10000;
    static constexpr SI64 kFee = 5000;
    static constexpr SI32 kMaxAlive = 150;
    static constexpr SI32 kTopUpAt = 20;
    static constexpr SI32 kEscorts = 20;

    cltBlackWarReformManager();

    // ---- the unit table ----
    bool LoadUnitFile();
    // The table from a WarInfo text (the fuzz target's and the tests' way in); false when the text
    // cannot be read.
    bool LoadUnitBuffer(const void* bytes, size_t length);
    SI32 GetOrdinaryRowCount() const { return siOrdinaryRows; }
    const sBlackWarUnitRow& GetUnitRow(SI32 row) const { return clUnit[row]; }
    // The last of room 0's rows of the kind, -1 when none.
    SI32 FindUnitRow(SI32 kind) const;

    // ---- applications and the war ----
    // The index, -2 when the person is listed already, -1 when the list is full.
    SI32 AddApplicant(const sPersonIdName& person);
    SI32 FindApplicant(SI32 personId) const;
    bool Start(UI32 clock);
    void Action();
    void EndRoom(SI32 room);
    void EndAll();
    void SendRoomInfo(SI32 state, SI32 room);
    // A ranking record into its room's slot of the table; its first place gets the hero mark.
    void StoreRank(cltBlackWarRecordTable& table, const sBlackWarRank& record);
    static bool FindHero(const cltBlackWarRecordTable& table, SI32 personId);

    // ---- the client ----
    void ShowResult(SI32 state);
    void DrawResult(SI32 x, SI32 y);

    // ---- the state (the battle code counts kills and wins rooms through GetRoom) ----
    sBlackWarRoom& GetRoom(SI32 n) { return clRoom[n]; }
    const sBlackWarRoom& GetRoom(SI32 n) const { return clRoom[n]; }
    SI32 GetApplicantCount() const { return siApplicantCount; }
    const sBlackWarApplicant& GetApplicant(SI32 i) const { return clApplicant[i]; }
    bool IsRunning() const { return uiRunning != 0; }
    bool IsWarHour() const { return uiWarHour != 0; }
    bool IsStartedBySchedule() const { return uiStartedBySchedule != 0; }
    UI32 GetTimeLeft() const { return uiTimeLeft; }
    SI32 GetStrength() const { return siStrength; }
    SI32 GetNextRoom() const { return siNextRoom; }
    size_t GetHeroListSize() const { return clHeroList.size(); }
    const cltWarResultPicture& GetPicture() const { return clPicture; }

private:
    void ReadUnitRows(const void* bytes, size_t length, bool bosses, SI32& rows);
    void PlaceAlone(SI32 applicant);
    void PlaceParty(SI32 applicant);
    void Place(SI32 applicant, SI32 room);
    void MakeUnits(SI32 room);
    void MakeBoss(SI32 room);
    void TopFive(SI32 room, SI32 (&ids)[5]);
    void SendMoney(SI32 id, SI64 amount, SI16 reason);

    struct sHero {
        UI32 uiClock;
        SI32 siId;
    };

    SI32 siApplicantCount;
    sBlackWarApplicant clApplicant[kMaxApplicants];
    sBlackWarRoom clRoom[kBlackWarRooms];
    sBlackWarUnitRow clUnit[kBlackWarUnitRows];
    SI32 siOrdinaryRows;
    UI32 uiTimeLeft;
    UI32 uiLastTick;
    SI32 siNextRoom;
    SI32 siStrength;
    UI8 uiRunning;
    UI8 uiWarHour;
    UI8 uiStartedBySchedule;
    UI8 uiUnitFileTried = 0;  // the file is read at the first start that finds the table empty
    std::vector<sHero> clHeroList;
    cltWarResultPicture clPicture;
};
