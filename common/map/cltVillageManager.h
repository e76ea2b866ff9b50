#pragma once
// The villages: per village unique 1..99 its record, null when the village does not exist, with the
// war relations, the grades and the lookups the map, the characters and the structures ask. The game
// systems' form (common/systems) adds the table loader and the periodic steps.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/map/cltVillageStrSlots.h"

constexpr SI32 MAX_VILLAGE_NUMBER = 100;  // uniques 1..99
constexpr SI32 kVillageNameSize = 30;       // at most 29 bytes kept

class cltVillageManager;

class cltVillageInfo {
public:
    cltVillageInfo(cltVillageManager* manager, SI32 unique, const char* name, SI32 x, SI32 y, SI32 column6, SI32 kind,
                   bool flag8, bool flag9);
    virtual ~cltVillageInfo();
    cltVillageInfo(const cltVillageInfo&) = delete;
    cltVillageInfo& operator=(const cltVillageInfo&) = delete;

    cltVillageManager* pclManager;
    SI32 siVillageUnique = 0;
    char szName[kVillageNameSize] = {};
    SI32 siPosX = 0;  // on the world map (map 0)
    SI32 siPosY = 0;
    SI32 siColumn6 = 0;
    SI32 siKindValueA = 0;  // kind 0, 1, 2 -> 1, 2, 3
    SI32 siKindValueB = 0;  // kind 0, 1, 2 -> 0, 1, 2
    bool bFlag8 = false;
    bool bFlag9 = false;
    SI16 siUserCount = 0;  // users on the village map (server)
    SI32 siVisitorCount = 0;  // the characters' visits to the village map (server)
    bool bCrowded = false;  // more than nine open personal shops stand in the village (server)
    // The village ranking's two counts and further value (server); the village step keeps them.
    SI16 siRankCount[2] = {};
    SI32 siRankValue = 0;
    UI32 uiGuardianTime = 0;
    UI32 uiNoticeTime = 0;
    SI16 siGodId = 0;
    SI16 siCastleId = 0;
    // When the castle (first guardian) and the god (second) last fell.
    UI32 uiCastleDeathClock = 0, uiGodDeathClock = 0;
    // A guard of the village was struck (server).
    bool bUnderAttack = false;
    SI16 siMonumentId = 0;
    SI32 siNoticePending = 0;  // 1: text 1436 is to be sent
    SI32 siGradeScore = 0;
    SI32 siGrade = 0;
    SI32 siVillageScore = 0;  // ranks the villages (GetVillageRank)
    SI32 siParentVillage = 0;  // the village this one belongs to, 0 none
    SI64 siMoney = 0;          // set from the server's database answers
    SI32 siDisplayFlag = 0;   // the villages listed by the message of type 1170
    SI32 siHostPersonID = 0;  // the village's host (server), 0 none
    SI32 siNoticeFlag = 0;    // set by the messages of types 127 and 128
    cltVillageStrSlots clStrSlots;
    SI32 siWarTarget = 0;   // the village this one is at war with, 0 none (not a mere declaration)
    SI32 siMarkNumber = 0;  // the village's mark (cltVillageMark), 0 none
    UI8 uiStockRecord[2804] = {};  // the client's copy of the stock answer (1114)
    SI32 siEventValue = 0;          // the city hall's event page value (1157)
    SI64 siCurrentStockPrice = 0;   // the last trade's price of the village's stock (server)
    // By structure rank type: the head and the head's account name (5130).
    struct sStrHead {
        SI32 siPersonID;
        char szName[20];
    } clStrHead[20] = {};
    char szStrAccount[20][20] = {};
    UI8 uiDisplayByte = 0;        // 7236
    SI32 siVillageValue[5] = {};  // 7203: the five values of the village pages (the server: values 1 to 5)
    // The server's further village values the database answers keep: the sixth (8-bit), 7 and 8.
    UI8 uiVillageValue6 = 0;
    SI32 siVillageValue78[2] = {};
    // Builds the title label when it has none (client and map editor); false when it cannot.
    bool BuildTitle();
    // The label centred on x, 20 pixels above y; nothing until it is built.
    void DrawTitle(SI32 x, SI32 y) const;
    // The prepared title label (client); empty until built.
    std::vector<UI16> clTitleImage;  // run-length words keyed on 28945
    SI32 siTitleLength = 0;          // bytes of clTitleImage in use
    SI32 siTitleWidth = 0;
    SI32 siTitleHeight = 0;
};

constexpr SI32 kVillageTitleWidth = 300;  // the shared surface and the encoded image
constexpr SI32 kVillageTitleHeight = 64;
constexpr UI16 kVillageTitleKey = 28945;

// Where the pieces of a title label go: frame 0 at 0, frame 1 at each middle x, frame 2 at the
// right, the name one frame in and centred on the frame's height.
struct sVillageTitleLayout {
    SI32 siWidth = 0;
    SI32 siHeight = 0;
    std::vector<SI32> clMiddleX;
    SI32 siRightX = 0;
    SI32 siNameX = 0;
    SI32 siNameY = 0;
};
sVillageTitleLayout VillageTitleLayout(SI32 frameWidth, SI32 frameHeight, SI32 textWidth, SI32 textHeight);
// Frees the surface the labels are drawn on; the next build makes it again.
void ReleaseVillageTitleSurface();

// A war declaration's date; year 0: none.
struct sVillageWarDate {
    SI16 siYear;
    UI8 uiMonth;
    UI8 uiDay;
};
static_assert(sizeof(sVillageWarDate) == 4);

struct sVillageWarScore {
    SI32 siVillageUnique;
    SI32 siWarPoints;
};

constexpr SI32 kTopVillageCount = 5;

class cltVillageManager {
public:
    explicit cltVillageManager(SI32 programMode = 0);
    virtual ~cltVillageManager();
    cltVillageManager(const cltVillageManager&) = delete;
    cltVillageManager& operator=(const cltVillageManager&) = delete;

    // Null for a unique outside 1..99 or a village that does not exist.
    cltVillageInfo* GetVillage(SI32 unique) const;
    // The flag of a unique 1..99: the village exists. False outside.
    bool GetFlag100(SI32 unique) const { return GetVillage(unique) != nullptr; }
    // Nothing for a village that does not exist.
    void SetStockPrice(SI32 unique, SI64 price) {
        if (cltVillageInfo* v = GetVillage(unique)) v->siCurrentStockPrice = price;
    }
    // Makes the village in its slot: 0 for a null name or a unique outside 1..99, else 1 (also when
    // the slot was taken, which is reported).
    virtual SI32 AddVillage(SI32 unique, const char* name, SI32 x, SI32 y, SI32 column6, SI32 kind, bool flag8,
                            bool flag9);
    void DeleteAllVillages();

    // The slot whose name equals the text, -1 when none; GetVillageUnique also -1 unless 1..99.
    SI32 FindVillageUnique(const char* name) const;
    SI32 GetVillageUnique(const char* name) const;
    // The name, null when the village does not exist.
    const char* GetName(SI32 unique) const;
    SI32 GetUserCount(SI32 unique) const;
    // The village nearest to a world-map position by the larger of the two axis distances (below
    // 10,000), the lower unique on a tie; 0 when none.
    SI32 FindNearVillage(SI32 x, SI32 y) const;
    // Both 1..99: true when either village's war target is the other.
    bool IsWarBetween(SI32 a, SI32 b) const;
    // While the village-war time runs: the village has a war target or is one.
    bool IsAtWar(SI32 unique) const;
    // The village record (0..99) names the person as its host.
    bool IsVillageHost(SI32 unique, SI32 personId) const;
    // The village's second guardian (its god) and its id while it stands; the village manager alone
    // keeps no guardians (false, id 0), the game systems' villages do.
    virtual bool GetGodChar(SI32 unique, SI32& id);
    // The main object's village-war-time flag.
    static bool IsWarTime();
    // 1 + the villages scoring more; 0 for a unique outside 1..99 or an empty slot.
    SI32 GetVillageRank(SI32 unique) const;
    // Ranks by grade score: position p gets (100 - p) / 10.
    void GradeVillages();
    bool GetGrade(SI32 unique, SI32& grade) const;
    // The five highest village scores' villages, highest first (the earlier slot on a tie); the
    // count written.
    SI32 GetTopVillages(SI32 (&uniques)[kTopVillageCount]) const;
    // Whether the village has a structure of the rank type 0..19.
    bool IsStructureBuilt(SI32 unique, SI32 rankType) const;
    // The tile of the first site holding the structure kind on the village's map; false (x and y
    // untouched) when none does or the village does not exist.
    bool FindStructureSite(SI32 unique, SI32 kind, SI32& x, SI32& y) const;
    // Whether village a is met following the belongs-to links up from village b.
    bool IsSubordinate(SI32 a, SI32 b) const;
    void SetVillageMoney(SI32 unique, SI64 money);
    // Zeroes the declarations, their dates and every war target (the war's end).
    void ClearWarTables();

    SI32 siProgramMode;
    // By village: the village it declared war on (0 none) and the declaration's date.
    SI32 siDeclareWar[MAX_VILLAGE_NUMBER] = {};
    sVillageWarDate clDeclareDate[MAX_VILLAGE_NUMBER] = {};
    // Set by the database answer 427, read and cleared by 429.
    SI32 siAnswerVillage = 0;
    SI64 siMoneySum = 0;
    // Entry i holds village i + 1 until the black-army war sorts them.
    sVillageWarScore clWarScore[MAX_VILLAGE_NUMBER] = {};
    // The client's two village tables of the all-villages answer (7203), by village unique.
    SI32 siFirstTable[MAX_VILLAGE_NUMBER] = {};
    SI32 siSecondTable[MAX_VILLAGE_NUMBER] = {};

protected:
    std::unique_ptr<cltVillageInfo> m_village[MAX_VILLAGE_NUMBER];
    bool m_bGradesValid = false;
};

class cltCommonLogic;
// GetFlag100 of the main object's village manager; false without one.
bool GetFlag100(const cltCommonLogic* main, SI32 unique);
