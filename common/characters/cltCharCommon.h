#pragma once
// Every character in the world (persons, their summons, monsters and NPCs) is made from this class:
// the client derives cltCharClient and the server cltCharServer; the base itself is never built, as
// AfterOrderStep has no body. A character lives in a slot of the character table, whose number is
// its id, and is set up again each time a character is placed there.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSession.h"
#include "common/characters/CharRecords.h"
#include "common/characters/clAniInfo.h"
#include "common/characters/cltBlessInfo.h"
#include "common/characters/cltCharParam.h"
#include "common/records/BasicRecords.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/TupleRecords.h"
#include "common/records/cltItem.h"

class cltCharManager;
class cltHeroImage;
class cltKindInfo;
class cltMapCommon;
class cltMsg;
class cltPersonInfo;

// Char uniques 1..2,999 are persons; the others are split at 8,500.
constexpr SI32 MAX_PERSON_NUMBER = 3000;
constexpr SI32 MIDDLE_CHARUNIQUE_END = 8500;
inline bool IsPersonCharUnique(SI32 charUnique) { return charUnique >= 1 && charUnique < MAX_PERSON_NUMBER; }
inline bool IsPersonId(SI32 id) { return id >= 1 && id < MAX_PERSON_NUMBER; }

// Order kinds the base reads.
enum : UI8 {
    ORDER_WAIT = 1,
    ORDER_MOVE = 4,
    ORDER_DYING = 7,
    ORDER_DEAD = 8,
};

// Tile bits a character sets in the collision word it stands on.
constexpr UI32 CHAR_TILE_BIT = 0x1000;
constexpr UI32 CHAR_SOLID_BIT = 0x4000;

constexpr SI32 MAX_CHAR_ITEM_STORE = 32;
constexpr SI32 SERVER_RECORD_WORDS = 22;
constexpr SI32 CHAR_WORK_VALUES = 16;

struct sPixelPos {
    SI32 siX = 0;
    SI32 siY = 0;
};

// A record of five 32-bit words (the display and the level records).
struct cltCharWords5 {
    SI32 siValue[5] = {};
};

class cltCharCommon : public NSessionUser {
public:
    cltCharCommon();
    ~cltCharCommon() override;
    cltCharCommon(const cltCharCommon&) = delete;
    cltCharCommon& operator=(const cltCharCommon&) = delete;

    // Places a character's description into this object (called by SetChar only).
    void SetCharInfo(SI32 id, SI32 charUnique, SI32 childSummonUnique, SI32 setupValue, SI32 direction,
                     cltMapCommon* map, const sCharIdentity* identity, cltPersonInfo* person,
                     const sCharStatus* status);

    // ---- the virtual operations, in their slot order (the destructor is the first) ----
    // The session notices of the network library: a session taken into use, and its release (Close).
    void OnConnect() override;
    void OnDisconnect() override;
    virtual void CalcPixelPos();
    virtual SI32 EnterMapSector();
    virtual void ClearMoveRequest();
    virtual void SetMoveRequest(const sWarpInfo& warp, SI32 value);
    virtual void OrderFromTable(SI32 table, SI32 entry, SI32 value);
    virtual SI32 IsPointInView(SI32 x, SI32 y, SI32* distance);
    virtual void SetTableEntry(SI32 index, SI32 value, SI32 value2);
    virtual void SetServerValue(SI32 value);
    virtual SI32 CanHoldItem(const cltItem* item);
    virtual bool TestItem(cltItem item);
    virtual void OnMapChange();
    virtual SI32 GetExtra();
    virtual void DrawName();
    virtual void SetExtra(SI32 value);
    virtual void DrawHeadChat();
    virtual SI32 GetMoveDrawX();
    virtual SI32 GetMoveDrawY();
    virtual void UpdateMoveDraw();
    virtual void SetMoveDraw(SI32 x1, SI32 y1, SI32 x2, SI32 y2);
    virtual void SetHitStateCopy(SI32 value);
    virtual void StepBossMarkEffect();
    virtual void StepWarpEffect();
    virtual void StartWarpEffect();
    virtual void StepHitEffect();
    virtual void StartHitEffect(SI32 weaponKind);
    virtual void StartLevelUpEffect();
    virtual void StartMVPEffect();
    virtual void StartEnchantEffect(SI32 code);
    virtual void StartQuestReceiveEffect();
    virtual void StartQuestClearEffect();
    virtual void StartSkillUpEffect();
    virtual void SetSpawnClock(UI32 clock);
    virtual void LeaveMapSector();
    virtual bool DyingStep();
    virtual void DeadStep();
    virtual void SendLetterMsg(const void* letter);
    virtual void GetDrawAnchor(sPixelPos* anchor);
    virtual void SetAvailableMana(SI32 value);
    virtual SI32 GetAvailableMana();
    virtual void AfterLevelUp(SI32 oldLevel, SI32 newLevel);
    virtual bool SetHeroImage(SI32 kind, SI32 value);
    virtual void ChangeHeroImage(SI32 a, SI32 b, SI32 c);
    virtual bool IsServerFlag();
    virtual void BeforeDelete();
    virtual void DeleteChild();
    virtual bool AfterOrderStep() = 0;
    virtual bool IsNearMoveRequest();
    virtual UI32 GetDrawnFrame();
    virtual void UpdateClaimMark();
    virtual bool TryMonsterAction();
    virtual bool IsWithinInterval(SI32 value);
    virtual bool UsedMakeMtrl(SI32 value);
    virtual bool SetTimedRecord(SI32 a, SI32 b);
    virtual bool SetMakingProgress(SI32 durationMs);
    virtual void ActionHook();
    virtual void ReportQuestCondition(SI32 kind);
    virtual void RevealSight();
    virtual void Reserved();
    virtual SI32 GetFrameNum(SI32 value);
    virtual bool RideHorse();
    virtual bool UnrideHorse();
    virtual void SetHitState(SI32 value);

    // ---- queries and small state operations ----
    SI16 GetX() const;
    SI16 GetY() const;
    void SetX(SI16 x);
    void SetY(SI16 y);
    SI32 GetKind() const;
    SI32 GetMapIndex() const;
    const char* GetName() const;
    void SetName(const char* name);
    SI32 GetLife() const;
    void SetLife(SI32 life);
    SI32 GetMana() const;
    void SetMana(SI32 mana);
    SI32 GetPersonID() const;
    SI32 GetLevel() const;
    SI32 GetId() const { return siID; }
    SI32 GetCharUnique() const { return siCharUnique; }
    UI8 GetCurrentOrder() const { return clCurrentOrder.uiOrder; }
    void SetCurrentOrder(UI8 order) { clCurrentOrder.uiOrder = order; }
    SI16 GetAttackPhase() const { return siAttackPhase; }
    sPixelPos GetPixelPos() const { return clPixelPos; }
    void GetPixelPos(SI32* x, SI32* y) const;
    SI32 GetPixelX() const { return clPixelPos.siX; }
    SI32 GetPixelY() const { return clPixelPos.siY; }
    SI32 GetAttackType() const { return clParam.GetAttackType(); }
    SI32 GetAttackRange() const { return clParam.GetAttackRange(); }
    SI32 GetRandomDamage() const { return clParam.GetRandomDamage(); }
    SI32 GetMaxWeight() const { return clParam.GetMaxWeight(); }
    SI32 GetTotalWeight() const;
    SI32 GetMoveProgress() const { return clMoveProgress.siProgress; }
    SI16 GetGMLevel() const { return siGMLevel; }
    void SetGMLevel(SI16 level) { siGMLevel = level; }
    SI16 GetNextMakeValue(SI32 index) const { return index >= 0 && index < 4 ? siNextMake[index] : 0; }
    void SetNextMakeValues(SI16 a, SI16 b, SI16 c, SI16 d);
    void SetNextMakeExtra(UI8 flag, SI16 value);
    SI16 GetCurrentMagic() const { return siCurrentMagic; }
    // No forbid source is known yet, so casting is never blocked.
    bool IsMagicBlocked() const { return false; }
    UI8 GetCurrentMagicClass() const { return uiCurrentMagicClass; }
    // The magic and its target class (the magic kind's category).
    void SetCurrentMagic(SI16 magic, UI8 targetClass);
    void SetNeedRefresh(SI32 value) { siNeedRefresh = value; }
    SI32 GetNeedRefresh() const { return siNeedRefresh; }
    void SetCharManager(cltCharManager* manager) { pclCM = manager; }
    cltCharManager* GetCharManager() const { return pclCM; }
    void SetPendingStatusValue(SI16 value);
    SI16 GetPendingStatusValue() const { return siPendingStatusValue; }
    // A session in the established state.
    bool IsConnected() const;
    bool IsAtb(UI32 bits) const { return (uiAtb & bits) != 0; }
    bool IsDefenceAtb(UI32 atb) const { return uiDefenceAtb == atb; }
    // The kind record that drives the looks: the disguise kind's when disguised.
    const cltKindInfo* GetKindInfo() const;
    const cltKindInfo* GetOwnKindInfo() const { return pclKindInfo; }
    bool IsSleeping() const;
    bool IsSystemAccount() const;
    SI32 GetMapVillageUnique() const;
    SI32 GetMapNumber200() const;
    SI64 GetKindLevelIndex() const;
    SI32 GetSummonIndex() const;
    cltMapCommon* GetMap() const { return pclMap; }
    cltPersonInfo* GetPersonInfo() const { return pclCI.get(); }
    const sCharIdentity& GetIdentity() const { return clIdentity; }
    bool IsSummon() const { return clIdentity.uiIdentity == IDENTITY_SUMMON; }
    UI32 GetBlockMask() const { return uiBlockMask; }
    UI32 GetTileBits() const { return uiTileBits; }
    bool IsOnMap() const { return siOnMap != 0; }
    bool HasDisguise() const { return uiDisguise == 1 && uiDisguiseKind < 400; }

    // The league record (persons only; 0 or nothing without it).
    SI32 GetPVPMarker() const;
    void SetPVPMarker(SI32 v);
    SI32 GetPVPLossStreak() const;
    void SetPVPLossStreak(SI32 v);
    SI32 GetPVPDrawStreak() const;
    void SetPVPDrawStreak(SI32 v);
    SI32 GetPVPWinStreak() const;
    void SetPVPWinStreak(SI32 v);
    SI32 GetPVPGrade() const;
    void SetPVPGrade(SI32 v);
    SI32 GetPVPGradeLosses() const;
    void SetPVPGradeLosses(SI32 v);
    SI32 GetPVPGradeWins() const;
    void SetPVPGradeWins(SI32 v);
    void SetPVPDates(const platform::SYSTEMTIME& time);
    bool IsRecentOpponent(SI32 personId) const;
    void AddRecentOpponent(SI32 personId);
    const sPVPLeagueInfo* GetPVPLeagueInfo() const { return pclPVPLeague.get(); }

    SI32 IncreaseLife(SI32 amount);
    SI32 DecreaseMana(SI32 amount);
    SI32 IncreaseMana(SI32 amount);
    void SetDirection(SI16 direction);
    SI32 SetDirectionResult(SI16 direction) {
        SetDirection(direction);
        return 1;
    }
    SI16 GetDirection() const { return siDirection; }
    SI32 PlaceOnMap();
    SI32 RemoveFromMap();
    void ClearAttackState();
    SI32 GetSummonCharId() const;
    SI32 GetParentCharId() const;
    // Recomputes the parameters (cltCharParam::Calc) from the person record, or for a summon with a
    // valid owner from its equipment and levels in the owner's summon list.
    void UpdateParam();
    SI32 GetChildSummonUnique() const { return siChildSummonUnique; }
    void SetChildSummonUnique(SI32 unique) { siChildSummonUnique = static_cast<SI16>(unique); }

    // ---- send ----
    // Sends a message to the character's client: in the server queued on its session (compressed
    // from the main object's threshold up), in the client handed to the main object's SendMsg.
    void SendNetMsg(cltMsg& msg);
    // The same for a message record in a byte buffer (header first).
    void SendNetMsg(const void* msg);
    // Store a pass flag and tell the client with message 231 (effect kind 11 or 16).
    void SetPassFlagA(UI8 value);
    void SetPassFlagB(UI8 value);
    UI8 GetPassFlagA() const;
    UI8 GetPassFlagB() const;

    // ---- orders and steps (stand-ins until the order dispatcher and the action step exist) ----
    // One step of the character: runs ActionHook; after the dead step of a dead character, 0.
    SI32 CharOrder();
    // Moves the character toward a tile: the move order becomes the reserved order.
    void OrderMove(SI32 x, SI32 y, SI32 autoFlag);
    // The movement mask from the kind's block word.
    void UpdateBlockMask();
    // The server's item checks at a person's set-up (database requests 308 and 310).
    void CheckDatedItems();
    void CheckEventItems();

    // The debug status line (text 2804); false when the map has no name.
    bool MakeDebugText(char (&out)[1024]) const;

    // ---- members read by the other Parts ----
    sCharOrder clCurrentOrder;
    sCharOrder clReservedOrder;
    UI8 uiBusy = 0;
    sMovePath clPath;
    SI16 siPreviousMapIndex = -1;
    SI16 siLinkValue = 0;
    SI16 siWorkValue16 = 0;
    SI32 siWorkValue32 = 0;
    SI16 siSetupValue = 0;
    cltItem clCarriedItem;
    UI8 uiFlag1 = 0;
    UI8 uiFlag2 = 0;
    sDamageInfo clAttackTarget;
    SI16 siAttackMotion = 0;
    SI32 siAwake = 0;
    cltCharParam clParam;
    std::unique_ptr<cltPersonList> pclPersonList;
    std::unique_ptr<cltItemList32> pclItemStore1;
    std::unique_ptr<cltItemList32> pclItemStore2;
    std::unique_ptr<cltCharWords5> pclDisplay;
    std::unique_ptr<cltCharWords5> pclLevelRecord;
    std::unique_ptr<SI32[]> pclServerRecord;  // the server character's 22 words
    SI16 siAnimation = 0;
    SI16 siAnimationRow = 0;
    UI8 uiDirectionChanged = 0;
    SI16 siStepValue[3] = {};
    SI16 siWantedDirection = 0;
    SI32 siAttackTiming[5] = {};
    SI16 siEquipSlot[3] = {2, 12, 11};
    SI32 siMoveState[8] = {};
    sMoveProgress clMoveProgress;
    SI16 siMoveTarget[4] = {};
    clAniInfo clAni;
    std::unique_ptr<cltHeroImage> pclHeroImage;
    SI16 siHeroPartIndex = -1;
    UI8 uiStrikeDone = 0;
    sCharStatus clStatus;
    // The client's drawing and the server's working values.
    SI32 siWorkBlock[CHAR_WORK_VALUES] = {};
    UI8 uiHitState = 0;
    sCharClaim clClaim;
    SI16 siPartyIndex = 0;
    UI32 uiSetupFrame = 0;
    UI8 uiDyingHandled = 0;
    UI8 uiPersonalShop[2] = {};
    UI8 uiPoseByte = 0;
    UI8 uiSpecialPose = 0;
    SI16 siTransformKind = 0;
    UI16 uiDisguiseKind = 0;
    UI8 uiDisguise = 0;
    SI16 siPVPOpponent = 0;
    SI16 siGMLevel = 0;
    SI16 siNextMake[4] = {};
    UI8 uiNextMakeFlag = 0;
    SI16 siNextMakeValue = 0;
    SI32 siNeedRefresh = 0;
    // Two pairs {set type, set step}; a pair counts for type 1..12 at step 4..7.
    SI16 siSetItem[4] = {};
    UI8 uiShopSearch = 0;
    char szNameText1[21] = {};
    char szNameText2[258] = {};
    cltBlessInfo clBless;
    UI8 uiTailFlag1 = 0;
    UI8 uiTailBytes[16] = {};
    UI8 uiTailFlag2 = 0;
    SI32 siLastMember = -1;
    SI32 siAniStateIndex = -1;
    // War scores: the black-war pair while the black-army war runs, else the other pair; the team
    // and its score for the team ranking.
    SI32 siBlackWarScore[2] = {};
    SI32 siWarScore[2] = {};
    SI32 siTeam = -1;
    SI32 siTeamScore = 0;
    SI32 siTeamValue2 = 0;
    SI32 siWarState = 0;  // the person's war state; 3 is reset with the war scores
    // What the parameters read besides the person record: the disguise list (kind and accumulated
    // time each), the elixir (none: null) and the kinds of the home village's event statues as the
    // client knows them.
    cltTransformInfo clTransform;
    std::unique_ptr<cltElixirInfo> pclElixir;
    SI32 siEventKind[4] = {};

protected:
    cltCharManager* pclCM = nullptr;
    sPixelPos clPixelPos;
    SI16 siAttackPhase = 0;
    SI16 siPendingStatusValue = 0;
    cltMapCommon* pclMap = nullptr;
    SI16 siID = 0;
    SI16 siCharUnique = 0;
    sCharIdentity clIdentity;
    SI16 siChildSummonUnique = 0;
    UI32 uiAtb = 0;
    UI32 uiDefenceAtb = 0;
    std::unique_ptr<cltPersonInfo> pclCI;
    const cltKindInfo* pclKindInfo = nullptr;
    UI32 uiTileBits = 0;
    UI32 uiBlockMask = 0;
    SI32 siOnMap = 0;
    SI16 siDirection = 0;
    SI16 siDirectionCopy = 0;
    SI16 siCurrentMagic = 0;
    UI8 uiCurrentMagicClass = 0;
    std::unique_ptr<sPVPLeagueInfo> pclPVPLeague;

private:
    // Binds the parameters to this character's records and the kind.
    void BindParam(const cltKindInfo* kind);
    void SendServerMsg(const UI8* msg);
    void SendPassFlag(SI32 effectKind, UI8 value);
};
