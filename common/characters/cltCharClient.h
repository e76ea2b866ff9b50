#pragma once
// The client's character (program mode 2, and the map editor): where its image stands on the
// screen, which image and frame it shows, the effects over it, its name tag, speech balloon and rank
// mark, the timers that send requests to the game server, the die sounds, and the led horse that
// walks beside a person who owns a horse without riding it. The character table makes 450 of these
// at start-up; SetCharInfo sets each up again whenever a character is placed in its slot.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/characters/CharRecords.h"
#include "common/characters/cltCharCommon.h"
#include "common/records/cltPItemInfo.h"
#include "graphics/DrawChat.h"
#include "platform/SystemTime.h"

class cltMapClient;
class cltItem;
class cltCharEffectSet;
class CHitEffect;
class CCriticalEffect;
class CJimMark;
class CPartyMark;
class CDrawCharName;
struct cltCharDrawImage;
namespace platform {
struct SYSTEMTIME;
}

// The player character's event overlay of the frame drawing.
struct sCharEventOverlay {
    bool bEventFlag = false;  // the person record's event flag
    SI32 siKinds[4] = {};     // the four kind numbers the character keeps
    UI32 uiNoticeTime = 0;    // ms of the character's notice
    SI32 siNoticeCount = 0;
    SI32 siEventState = 0;
};

// The character's working values that the client's message handlers set and its drawing reads
// (zeroed at each set-up).
struct sCharClientState {
    UI32 uiPVPStartClock = 0;  // 0: not running
    UI32 uiPVPWaitClock = 0;
    UI8 uiPVPCountdown = 0;
    UI8 uiPVPResult[3] = {};  // win, lose, draw
    UI32 uiPVPResultClock = 0;
    UI8 uiHeart = 0;
    UI8 uiFourLeaf = 0;
    UI8 uiShopKind = 0;       // 1: the shop balloon shows the shop note
    UI8 uiElectionSpeech = 0;
    SI32 siMasterGrade = 0;
    UI8 uiBestGuild = 0;
    // The guild mark drawn over the character: seven values as the guild answers give them.
    SI32 siGuildMark[7] = {};
    UI8 uiSynchro = 0;
    UI8 uiNoFirstAttack = 0;
    UI8 uiNoIceAttack = 0;
    UI8 uiRoulette = 0;
    UI8 uiElixir = 0;
    SI32 siFieldPK = 0;
    UI8 uiDrain = 0;
    SI32 siDrainCounter = 0;
    UI8 uiEmblem = 0;  // 1..6 show the emblem
};

// The items the client knows another character to wear, one word each in the order of the packed
// looks the server builds (helmet, armour, mantle, weapon): the item unique in bits 0-15, the element in bits 16-18, the enchant grade in bits 19-23
// and the enchant type in bits 24-27. The game server sends them for characters whose item list the
// client does not hold.
struct sShownEquipWords {
    UI32 uiWord[4] = {};
    static SI32 Item(UI32 w) { return static_cast<SI32>(w & 0xFFFFu); }
    static SI32 Element(UI32 w) { return static_cast<SI32>((w >> 16) & 0x7u); }
    static SI32 Grade(UI32 w) { return static_cast<SI32>((w >> 19) & 0x1Fu); }
    static SI32 Type(UI32 w) { return static_cast<SI32>((w >> 24) & 0xFu); }
};
enum : SI32 { SHOWN_HELMET = 0, SHOWN_ARMOUR = 1, SHOWN_MANTLE = 2, SHOWN_WEAPON = 3 };

// The slots of szHeroCode, in the order the hero image takes them (the part tables number theirs
// apart, as HEROPART_*).
enum : SI32 { HEROCODE_HELMET = 0, HEROCODE_ARMOUR, HEROCODE_WEAPON, HEROCODE_MANTLE, HEROCODE_HORSE };
constexpr SI32 HEROPART_CODE_SIZE = 32;

constexpr SI32 RANKMARK_MAX_WIDTH = 600;
constexpr SI32 RANKMARK_MAX_HEIGHT = 500;
constexpr size_t RANKMARK_CAPACITY = 1200000;
constexpr UI16 RANKMARK_KEY = 0x7111;
constexpr SI32 RANKMARK_HELMET_ITEM = 23470;  // a title helmet of any type: mark 0

// The dialogs the client character opens, asks for or closes.

// What the composed hero is drawn with: the action row, hero direction, frame and place, the enchant
// colour codes of the weapon, helmet, armour and mantle, the premium flag and the horse's values.
struct sHeroDrawArgs {
    SI16 siAction = 0;
    SI8 siDirection = 0;
    SI16 siFrame = 0;
    SI16 siX = 0;
    SI16 siY = 0;
    SI32 siColour[4] = {};
    UI8 uiPremium = 0;
    SI32 siHorseValue[3] = {};
    SI16 siHorseType = 0;
};

class cltCharClient : public cltCharCommon {
public:
    cltCharClient();
    ~cltCharClient() override;
    bool IsClientSide() const override { return true; }
    bool TakeWaitPoseTurn(UI32 now, UI32 frame, UI32 waitMs) override;
    void SayHeadChat(const char* text) override;
    SI32 GetHeadChatCategory() const override;
    // The player's own friend list is the client core's; other characters' are not sent.
    const cltFriendList* GetFriendList() override;
    SI32 GetLeaderId() const override { return siLeaderId; }
    SI32 GetImageHeight() const override { return siImageHeight; }
    void SetShownEquip(const sPackedCharInfo& packed) override;

    // ---- the overridden virtual operations, in slot order ----
    void OnConnect() override {}
    void OnDisconnect() override {}
    void CalcPixelPos() override;
    SI32 IsPointInView(SI32 x, SI32 y, SI32* distance) override;
    void DrawName() override;
    void DrawHeadChat() override;
    SI32 GetMoveDrawX() override { return siMoveDrawX; }
    SI32 GetMoveDrawY() override { return siMoveDrawY; }
    void UpdateMoveDraw() override;
    void SetMoveDraw(SI32 x1, SI32 y1, SI32 x2, SI32 y2) override;
    void SetHitStateCopy(SI32 value) override { uiHitStateCopy = static_cast<UI8>(value); }
    void StepBossMarkEffect() override;
    void StepWarpEffect() override;
    void StartWarpEffect() override;
    void StepHitEffect() override;
    void StartHitEffect(SI32 weaponKind) override;
    void StartLevelUpEffect() override;
    void StartMVPEffect() override;
    void StartEnchantEffect(SI32 code) override;
    void StartQuestReceiveEffect() override;
    void StartQuestClearEffect() override;
    void StartSkillUpEffect() override;
    bool DyingStep() override;
    void GetDrawAnchor(sPixelPos* anchor) override;
    bool SetHeroImage(SI32 part, SI32 item) override;
    void ChangeHeroImage(SI32 horseType, const SI32* premiumValue, SI32 premiumCount) override;
    void BeforeDelete() override { DeleteChild(); }
    void DeleteChild() override;
    bool PassStep() override { return false; }
    UI32 GetDrawnFrame() override { return uiLastDrawnFrame; }
    void UpdateClaimMark() override;
    bool SetMakingProgress(SI32 durationMs) override;
    void ReportQuestCondition(SI32 kind) override;
    void RevealSight() override;
    bool RideHorse() override;
    bool UnrideHorse() override;
    void SetHitState(SI32 value) override;

    // ---- set-up and the per-frame step ----
    // The client's part of SetCharInfo.
    void InitClientChar();
    void SetUpSide() override { InitClientChar(); }
    // The body box from the display kind, after InitClientChar.
    void CalcBodyBox() override;
    // Run by the order dispatcher once per frame.
    void ClientAction() override;
    // 1 starts a blink of 6 half-periods, 0 stops it.
    void SetBlinkState(SI32 on);
    // 1 starts a one-count flash when no blink runs, 0 stops it.
    void SetFlashState(SI32 on);
    void StepFlash();
    // Emoticon 0..49 through the emoticon effect.
    void SetEmoticon(SI32 number);

    // ---- drawing (cltCharClientDraw.cpp) ----
    // Draws the character on the locked surface; false when it was not drawn.
    bool Draw() override;
    bool DrawBody();
    bool DrawHero();
    // The hero's drawing arguments as they stand (DrawHero has lowered a type-17 rider already).
    sHeroDrawArgs GetHeroDrawArgs() const;
    void CalcDrawPos();
    void UpdateDrawImg();
    void DrawMakeItemBar(CSurface16* surface, SI32 x, SI32 y);
    static SI32 GetEnchantColor(SI32 element, SI32 type, SI32 grade, SI32 flag);
    static SI32 GetHeroDirection(SI32 direction);
    void DrawMasterMark(SI32 grade);
    void DrawGMMark();
    void DrawBestGuildMark();
    void DrawKingEffect();
    void DrawGodEffect();
    void DrawSynchroEffect();
    void DrawGachaSummonEffect();
    void DrawQuestNpcMark(SI32 state);
    SI32 GetQuestNpcState(SI32 questType, SI32 entryMode) const;
    void DrawLifeBar();

    // ---- name tag and rank mark (cltCharNameTag.cpp) ----
    // Builds the tag text of other (this character when null) into this character's tag; false when
    // nothing was rebuilt.
    bool MakeNameText(const cltCharCommon* other) override;
    // Rebuilds the rank mark; the mark number, or 0 without one.
    SI32 MakeRankMarkEncBuffer();
    void DrawRankMark();

    // ---- the drawing terms ----
    // The display kind, the own kind while asleep.
    const cltKindInfo* GetDrawKind() const;
    SI32 GetCentreX() const { return siDrawX + siImageWidth / 2; }
    SI32 GetFootLine() const;
    SI32 GetHeadLine() const;
    SI32 GetHalfHeadLine() const;
    // The shown item of an equipment position (the person record's slot, else the shown word).
    SI32 GetShownItem(SI32 slot, SI32 shownWord) const;
    bool IsPlayer() const { return siID == 1; }

    // ---- what the client core reads of the character before its record names the field ----
    // Each answers neutrally and reports itself through NotBuilt until the field it reads has a name.
    // The image hit test at a screen point is IsPointInView.
    // Restriction bytes 0 to 2 (the first and second both set forbid attacking and casting; the
    // first also refuses whole-server chat; the third above 0 refuses the special item uses): 0.
    virtual UI8 GetRestrictionByte(SI32 index) const;
    // The commanded-summon slot; -1 while summon control is off.
    virtual SI32 GetCommandedSummonSlot() const;
    virtual UI8 GetEventFlag() const;
    // A renamed summon: the name goes into its record and its name tag is rebuilt (when its turn has come).
    void SetNamePlate(const char* name);
    // The player's 16-bit field that keeps it out of the mouse picking while it is -1: false.
    virtual bool IsSkippedByPicking() const;
    // The display byte (the person record's GM state) holds 2: the character is never hovered.
    virtual bool IsHoverHidden() const;
    // The person's cleared bit of the quest is set (false for a quest the quest manager does not
    // hold, or without a person record).
    virtual bool HasQuestBit(SI32 questUnique) const;
    // Marks the character as hovered for drawing: on starts the one-count flash, off stops it.
    virtual void SetHoverMark(bool on);
    // The person record's event value, and the 32-bit field of its own kind record that the outlaw
    // NPC reads: 0.
    virtual SI32 GetPersonEventValue() const;
    virtual SI32 GetOwnKindOutlawValue() const;
    // The state of an entry of the person's event record: 0.
    virtual SI32 GetEventEntryState(SI32 entry) const;
    // The second chat byte (1 refuses whole-server chat) and the weapon-swap flag (1 while a swap
    // is under way): 0.
    virtual UI8 GetSecondChatByte() const;
    virtual UI8 GetSwapFlag() const;
    // The chat mute: true with the time it ends while the player is muted (the stored end's year is
    // not 0).
    virtual bool GetMuteEnd(platform::SYSTEMTIME* end) const;
    // The mute's end as the server states it; a zero year lifts the mute.
    void SetMuteEnd(const platform::SYSTEMTIME& end);
    // The person record's chat channel byte (1 allows chat modes 3 and 9): 0.
    virtual UI8 GetChatChannel() const;
    // The weapon-skill test of weapon slot 2 or 8 (the person's weapon-use rule): false with the
    // skill the refusal names. True without a person record.
    virtual bool CheckWeaponSkill(SI32 slot, const cltItem& item, SI32* skill) const;
    // The frame drawing: the special overlay (nothing) and the event overlay (false: none).
    virtual void DrawSpecialOverlay();
    virtual bool GetEventOverlay(sCharEventOverlay* out) const;
    // The health record's warning bits at a level (bits 0 to 2 over-eating, 6 to 8 hunger).
    static constexpr UI32 kHealthWarningBits = 0x1C7;
    virtual UI32 GetHealthWarnings(SI32 level) const;
    // The carried amount has reached its limit: false.
    virtual bool IsCarryFull() const;
    // The health record's health point is below 100.
    virtual bool IsHealthValueLow() const;
    // The character is told of an event: nothing.
    virtual void TellEvent(SI32 event);

    // The rank mark's off-screen surface (the device's; tests put in a failing one).
    static SI32 (*s_pfnCreateOffScreen)(std::unique_ptr<CSurface16>& surface, SI32 width, SI32 height, UI16 key);

    // ---- members ----
    CSprFile* pclBodyImage = nullptr;  // the animation data's, not owned
    SI32 siBodyFrame = 0;
    SI32 siLightFrame = -1;
    SI32 siSecondAni = 0;
    SI32 siSecondFrame = -1;
    SI32 siVisible = 1;
    SI32 siBodyWidthPercent = 100;
    SI32 siBodyHeightPercent = 100;
    UI32 uiLastDrawnFrame = 0;
    SI16 siBlendMode = 1;
    SI8 siAlphaLevel = 0;
    SI32 siImageWidth = 0;
    SI32 siImageHeight = 0;
    SI32 siBobOffset = 0;
    SI32 siBobbing = 0;
    UI8 uiFlash = 0;
    UI8 uiBlink = 0;
    SI32 siBlinkCounter = 0;
    SI32 siFlashCounter = 0;
    SI32 siDrawX = 0;
    SI32 siDrawY = 0;
    char szHeroCode[5][HEROPART_CODE_SIZE] = {};
    UI8 uiMirror = 0;
    SI32 siBodyBox[4] = {};    // left, right, top, foot
    SI32 siScreenBox[4] = {};  // left, top, right, bottom
    UI8 uiDeathHandled = 0;
    UI8 uiDieMusicPlayed = 0;
    SI32 siMoveDrawX = 0;
    SI32 siMoveDrawY = 0;
    SI32 siMovePoint[4] = {};
    // The boss mark, warp flash, bursts, heart, clover, cushions, MVP glow, aura, quest effects,
    // emoticon and numbers, made by combat (none without an effect maker).
    std::unique_ptr<cltCharEffectSet> pclEffects;
    // The game server's presence and state messages' values that have no other home yet.
    UI8 uiAfterSetupValue = 0;  // the description's byte handed over after the set-up
    SI32 siDisplayValue = 0;    // 4 for the NPCs shown with their full record
    SI32 siEffectValue = 0;     // the effect value of the state messages, and its copy
    SI32 siEffectValueCopy = 0;
    UI8 uiFormByte = 0;
    UI8 uiHitMark = 0;          // set by a hit report
    UI8 uiPersonByteA = 0;      // the two person-record bytes of the state message
    UI8 uiPersonByteB = 0;
    UI8 uiStatusByte[23] = {};  // the on flags of the status kinds that only store them, by kind
    SI16 siStatusValue13 = 0;
    SI16 siCurrentWeaponKind = 0;  // status kind 21's value
    UI8 uiMagicTarget[48] = {};  // the own character's magic target record
    cltItem clSpaceBox[2][MAX_ITEM_SPACE_BOX] = {};  // the own character's two space box lists (A, B), empty until 349
    UI8 uiGuildPrivilege = 0;  // 1 after a guild-dungeon notice of the own guild
    sPackedCharInfo clPackedLook;  // the last look record the server sent (its first words are shown)
    SI32 siPVPResult[7] = {};    // the own character's PVP result values, in the server's order
    platform::SYSTEMTIME clMuteEnd = {};  // the chat mute's end; a zero year: not muted
    SI32 siRecommendCounter[4] = {};  // the own character's recommendation counters (5217)
    SI32 siEventCounter = 0;          // a village-event monster's counter (7710)
    SI32 siRecord20[5] = {};          // the 20-byte record of 8179 and 8181, and the clock 8181 stamps
    UI32 dwRecord20Clock = 0;
    SI32 siOrderShowValue = 0;   // the display value an order of kind 17 gives
    SI32 siValuePair1[2] = {};   // the two value pairs of the server's pair messages
    SI32 siValuePair2[2] = {};
    SI16 siShopTextColor = 0;
    char szShopTitle[256] = {};
    char szShopNote[21] = {};
    UI8 uiHitStateCopy = 0;
    std::unique_ptr<CHitEffect> pclHitEffect;
    std::unique_ptr<CCriticalEffect> pclCriticalEffect;
    std::unique_ptr<CJimMark> pclJimMark;
    std::unique_ptr<CPartyMark> pclPartyMark;
    // The speech balloon over the head: made once, cleared at each set-up.
    CDrawChatBalloon clHeadChat;
    // The name tag: made anew at each set-up.
    std::unique_ptr<CDrawCharName> pclNameTag;
    SI32 siLedHorseOwner = 0;  // on a led horse: the person it follows
    SI32 siLedHorse = 0;       // on a person: its led horse
    SI32 siLastNameFrame = 0;
    char szNameText[128] = {};
    UI32 uiSetupClock = 0;
    UI32 uiHealClock = 0;
    UI8 uiMakeItemBar = 0;
    UI32 uiMakeItemStart = 0;
    UI32 uiMakeItemDuration = 0;
    sPersonShopData clShopData;
    SI32 siShopCheckPending = 0;  // set by the personal-shop dialog
    std::unique_ptr<UI16[]> pclRankMark;
    size_t uiRankMarkLength = 0;  // bytes encoded
    SI32 siRankMarkWidth = 0;
    SI32 siRankMarkHeight = 0;
    SI32 siSetItemCounter[2] = {};

    // The working values set by the message handlers, and the shown equipment of others.
    sCharClientState clState;
    sShownEquipWords clShown;

    // The campaign speech over the character: the candidate line and the speech (kept in the name
    // texts the balloon shows, each bounded by its field), and its end.
    void SetStumpSpeech(const char* candidate, const char* speech);
    void ClearStumpSpeech();
    bool IsStumpSpeechRunning() const { return clState.uiElectionSpeech == 1; }

    // The idle step's state: the main clock and the frame counter when the last ANITYPE_WAIT1
    // started, and the character this one follows (0: none).
    UI32 uiWaitClock = 0;
    UI32 uiWaitStartFrame = 0;
    SI32 siLeaderId = 0;

    // The naming quests beside the fixed-size person record: the highest level earned of each of the
    // fifteen naming types (0 none), and the title worn (type and level; level 0 none).
    SI32 siNamingLevel[15] = {};
    SI32 siSelectedNamingType = 0;
    SI32 siSelectedNamingLevel = 0;

private:
    // The size of the display kind's first animation of a number 1 or more; false (reported) when
    // it has none.
    bool MeasureFirstAnimation(const cltKindInfo* kind);
    void RecreateEffects();
    void StepLedHorse();
    // The quest-condition step of the player: one 5700 for each special quest whose clear condition
    // is met.
    void ReportQuests();
    void CheckShopMoney();
    // The walk between two screen points at a percent (0..100) of the way.
    static void WalkPoint(SI32 x1, SI32 y1, SI32 x2, SI32 y2, SI32 percent, SI32& ox, SI32& oy);
    // The riding and seated shifts of the marks over the head.
    SI32 MarkShift() const;
    // The player's own character (id 1); null when it is not a client character.
    cltCharClient* Player() const;
    // The GM state byte of a character's person record (1 GM, 2 hidden GM, 3 MVP, 5 GM with the king
    // effect); 0 without one.
    static SI32 GMStateOf(const cltCharCommon* c);
    static constexpr SI32 kGMStateHidden = 2;
    // The rank-mark number of a kind record (-1 none): layout column 24.
    static SI32 RankMarkNumberOf(const cltKindInfo* kind);
};
