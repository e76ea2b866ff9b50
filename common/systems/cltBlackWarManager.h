#pragma once
// The black-army war: an army of monsters around the villages for one hour, read from a unit file,
// grown by commander waves as it is killed and ended by a boss; the rewards of the best fighters
// and villages, the next war's unit file, and the client's result picture. The server runs it; the
// client shows its state.
#include <cstddef>
#include <string>

#include "NLib/NDataTypes.h"
#include "common/records/BasicRecords.h"
#include "common/services/BlackWarQueries.h"

// One row of a unit file.
struct sBlackWarUnit {
    SI32 siKind;
    SI32 siCount;
    SI32 siRate;  // percent
    SI32 siBasicLevel;
    SI32 siRandomLevel;
    SI32 siMade;
};

// The result picture of a war (global image 43), shown for ten seconds after each result.
class cltWarResultPicture {
public:
    static constexpr UI32 kShowTime = 10000;
    void Show(SI32 frame);
    // Nothing unless shown; past the show time it is hidden after this frame's drawing.
    void Draw(SI32 x, SI32 y);
    bool IsShown() const { return uiShow != 0; }
    SI32 GetFrame() const { return siFrame; }

private:
    UI8 uiShow = 0;
    SI32 siFrame = 0;  // 0 war begins, 1 won, 2 lost
    UI32 uiShownSince = 0;
};

class cltBlackWarManager : public cltBlackWarQueries {
public:
    using ServiceInterface = cltBlackWarQueries;
    static constexpr SI32 kMaxUnitRows = 10;
    static constexpr const char* kUnitFile = "ServerData\\War\\BlackWarInfo.txt";
    static constexpr const char* kNextWarFile = "War\\BlackWarInfo.txt";
    static constexpr const char* kLogFile = "Config\\BlackWarLog.log";
    static constexpr UI32 kWarTime = 3600000;
    static constexpr UI32 kTickTime = 10000;
    static constexpr UI32 kHeroTime = 86400000;
    static constexpr SI32 kWarMark = 2;

    cltBlackWarManager();
    ~cltBlackWarManager() override = default;
    void Reset();

    // ---- the server ----
    // False when the unit file cannot be read (the manager and the village scores are reset then).
    bool Start(UI32 clock, SI32 hour);
    // The unit file's rows from its text: the first five lines skipped; false for no text.
    bool ReadUnitText(const char* text, size_t length);
    void Action();
    void End();
    void PayRewards(bool won);
    void SendInfo(SI32 state, SI32 mapIndex, SI32 x, SI32 y, UI8 boss);
    // The next war's unit file, the counts changed by the result; false when it cannot be written.
    bool WriteNextWarFile(bool won) const;
    // The next war's file text.
    std::string NextWarText(bool won) const;
    // What the battle code counts: a black-army monster killed, the boss among them.
    void CountKill(bool boss) {
        ++siKilledUnits;
        if (boss) uiBossKilled = 1;
    }

    // ---- the client ----
    void ShowResult(SI32 state);
    void DrawResult(SI32 x, SI32 y);
    // The frame's war drawings: the war's own picture, and the war rooms' picture.
    virtual void DrawEvent(SI32 x, SI32 y);
    virtual void DrawDisplay(SI32 x, SI32 y);

    // ---- what the lower layers ask ----
    bool IsBlackWarRunning() override;
    void SetRanking(const char* title, const char (&first)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT],
                    const char (&second)[BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT]) override;
    // The ranking kept for the war dialog: the title and line i of column 0 or 1 (null outside).
    const char* GetRankingTitle() const { return szRankTitle; }
    const char* GetRankingLine(SI32 column, SI32 i) const;

    // ---- the state ----
    const sBlackWarUnit& GetUnit(SI32 row) const { return clUnit[row]; }
    SI32 GetUnitRowCount() const { return siUnitRowCount; }
    bool IsOn() const { return uiOn != 0; }
    SI32 GetTotalUnits() const { return siTotalUnits; }
    SI32 GetMadeUnits() const { return siMadeUnits; }
    SI32 GetLiveUnits() const { return siLiveUnits; }
    SI32 GetUnitsLeft() const { return siUnitsLeft; }
    SI32 GetKilledUnits() const { return siKilledUnits; }
    UI32 GetTimeLeft() const { return uiTimeLeft; }
    bool IsBossMade() const { return uiBossMade != 0; }
    bool IsWaveDone(SI32 wave) const { return wave >= 1 && wave <= 4 && uiWaveDone[wave - 1] != 0; }
    bool IsWon() const { return uiWon != 0; }
    SI32 GetStartHour() const { return siStartHour; }
    SI32 GetTopFighter(SI32 i) const { return i >= 0 && i < 5 ? siTopFighter[i] : 0; }
    SI32 GetHero() const { return siHero; }
    const cltWarResultPicture& GetPicture() const { return clPicture; }

    // The black-army war as the client last heard it (7302 for the war rooms: states 1 to 3).
    void SetState(SI32 state) { siArmyState = state; }
    SI32 siArmyState = 0;
    bool bArmyRunning = false;
    SI32 siArmyTimeLeft = 0;  // milliseconds
    SI32 siArmyValue = 0;
    // ---- the application and the war gates (server) ----
    static constexpr SI32 kMaxApplicants = 750;
    static constexpr SI32 kWars = 3;
    static constexpr SI32 kGatesPerWar = 5;
    struct sApplicant {
        sPersonIdName clPerson;
        SI16 siValue = 0;
        UI8 uiValue = 0;
        UI8 uiPad = 0;
    };
    // The new applicant's index; -2 when the person is listed already, -1 when the list is full.
    SI32 AddApplicant(const sPersonIdName& person);
    SI32 GetApplicantCount() const { return siApplicantCount; }
    const sApplicant* GetApplicant(SI32 i) const { return i >= 0 && i < siApplicantCount ? &clApplicant[i] : nullptr; }
    // Whether a gate number is one of the wars' gate entries.
    bool IsWarGate(SI32 gate) const;
    UI8 uiApplyOpen = 0;
    // The wars' results by key: each war's five best fighters (name and value).
    static constexpr SI32 kResults = 15;
    static constexpr SI32 kResultFighters = 5;
    struct sArmyResult {
        SI32 siKey = 0;
        struct sFighter {
            UI8 uiHead[8] = {};
            char szName[MAX_PLAYER_NAME] = {};
            SI32 siValue = 0;
        } clFighter[kResultFighters];
    };
    static_assert(sizeof(sArmyResult) == 164);
    sArmyResult clResult[kResults];
    // The gate-table numbers of each war's gates (0: none).
    SI32 siWarGate[kWars][kGatesPerWar] = {};

    // The black war event as the client last heard it (7307).
    bool bEventRunning = false;
    SI32 siEventState = 0;
    SI32 siEventTimeLeft = 0;  // milliseconds
    SI32 siEventValue = 0;     // the value shown

private:
    // The rows' own counts: the waves and the boss come at shares of it.
    SI32 BaseUnits() const;
    // A monster of the kind near a village slot 0..42; the new id, 0 when none was made.
    SI32 MakeNear(SI32 village, SI32 kind, SI32 level);
    // A slot 0..42 that holds a village, 0 when the draws found none.
    SI32 DrawVillage();
    void MakeUnits();
    void Tick(UI32 now);
    void GiveHero(SI32 id);

    sBlackWarUnit clUnit[kMaxUnitRows];
    UI8 uiOn;
    SI32 siTotalUnits;
    SI32 siLiveUnits;
    SI32 siMadeUnits;
    SI32 siUnitRowCount;
    SI32 siZero;
    UI32 uiTimeLeft;
    UI32 uiLastTick;
    SI32 siUnitsLeft;
    UI8 uiBossKilled;
    UI8 uiBossMade;
    UI8 uiWaveDone[4];
    SI32 siTopFighter[5];
    UI8 uiWon;
    SI32 siStartHour;
    SI32 siKilledUnits;
    UI32 uiHeroTime;
    SI32 siHero;
    cltWarResultPicture clPicture;

    sApplicant clApplicant[kMaxApplicants];
    SI32 siApplicantCount = 0;

    char szRankTitle[BLACKWAR_RANK_TEXT] = {};
    char szRank[2][BLACKWAR_RANK_LINES][BLACKWAR_RANK_TEXT] = {};
};
