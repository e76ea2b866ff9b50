#pragma once
// The character table of the world: one slot per id, each holding a character object that the table
// makes once (client objects for ids 3..449, all made with the table; server objects for
// 3,000..19,999, each made when its id is first taken, as most are never used) and reuses; the lower
// ids belong to their owners. Adding a character sets up an existing object and marks its id used;
// deleting marks the id free and empties the object, which stays in its slot. A slot whose id was
// never taken holds no object and answers as a free id. It answers the layers below the characters
// through cltCharacterServices.
#include <functional>

#include "NLib/NDataTypes.h"
#include "common/characters/ServerCharShared.h"
#include "common/characters/cltIDManager.h"
#include "common/records/cltCharTable.h"
#include "common/services/CharacterServices.h"

class cltCharClient;
class cltCharCommon;
class cltCharServer;
class cltItem;
class cltMsg;
class NSectorCell;
struct sCharIdentity;
struct sCharOrder;
struct sCharStatus;

class cltCharManager : public cltCharTable, public cltCharacterServices {
public:
    using ServiceInterface = cltCharacterServices;

    explicit cltCharManager(SI32 programMode);
    ~cltCharManager() override;
    cltCharManager(const cltCharManager&) = delete;
    cltCharManager& operator=(const cltCharManager&) = delete;

    // ---- lookups (IsLiveCharId: the character table's) ----
    // The unique-to-id table's entry for 1..19,999, else 0.
    SI32 CharIdFromUnique(SI32 charUnique) const { return GetCharIdOfUnique(charUnique); }
    SI32 GetActiveId(SI32 i) const { return m_clIDManager.GetActiveId(i); }
    // The object in the slot of an id 1..19,999 (used or not); null for an empty slot or another id.
    cltCharCommon* GetChar(SI32 id) const { return id >= 1 && id < MAX_ID_ENTRY ? m_pclChar[id] : nullptr; }
    // The object of a slot about to be set up: the table's own slots get theirs the first time their
    // id is taken. Null for an empty slot of an owner's id, another id, or an object that cannot be made.
    cltCharCommon* TakeChar(SI32 id);
    // The object of a valid id (IsValidCharId), null otherwise: the request dispatcher's sender
    // check, with no virtual call.
    cltCharCommon* GetValidChar(SI32 id) const {
        return id >= 1 && id < MAX_CHAR_NUMBER && cltCharManager::IsCharInUse(id) ? m_pclChar[id] : nullptr;
    }
    // The object of a valid id in the client (program mode 2) or the server (mode 1); null otherwise.
    // Each is defined by its side's library, so only that side's program can name it; the shared
    // rules ask GetCharOnClient / GetCharOnServer, the same object as the base class.
    cltCharClient* GetCharClient(SI32 id) const;
    cltCharServer* GetCharServer(SI32 id) const;
    cltCharCommon* GetCharOnClient(SI32 id) const;
    cltCharCommon* GetCharOnServer(SI32 id) const;

    // What a side's library gives the table: the objects of its slots and, for the server, the
    // making of an NPC or a monster. Each side installs its own when its library is linked.
    struct sSide {
        cltCharCommon* (*pfNewChar)() = nullptr;
        // A character set up on a map (cltCharServer::MakeChar); 0 when it cannot be placed.
        SI32 (*pfMakeChar)(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, const sCharIdentity* identity,
                           const sCharStatus* status, SI32 level, SI32 village, const sCharOrder* order) = nullptr;
        SI32 (*pfCreateNPC)(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) = nullptr;
        SI32 (*pfCreateMonster)(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 level) = nullptr;
    };
    static void InstallSide(bool server, const sSide& side);
    static const sSide& GetSide(bool server) { return s_clSides[server ? 0 : 1]; }

private:
    static sSide s_clSides[2];

public:
    SI32 GetProgramMode() const { return m_siProgramMode; }
    SI32 CharIdFromPersonId(SI32 personId) const;
    // The persons (ids below 3,000) on the map whose personal shop is open.
    SI32 CountOpenShopsOn(SI32 mapIndex) const;
    SI32 CharIdFromName(const char* name) const;
    // Client only: the lowest used id whose character has the kind; 0 when none or in the server.
    SI32 CharIdFromKind(SI32 kind) const;
    // The person id of the first character with a session whose name is exactly the text.
    SI32 PersonIdFromName(const char* name) const;
    cltIDManager* GetIDManager() { return &m_clIDManager; }
    const cltIDManager* GetIDManager() const { return &m_clIDManager; }
    // What the server characters share: the limit of a few request handlers' calls and the
    // play-time event the server's settings fill.
    cltGlobalRate clGlobalRate;
    sPlayTimeEvent clPlayTimeEvent;

    // An owner's own object for a slot below the first bound (the client's two characters); the
    // table never deletes it. False for any other id or when the slot is taken.
    bool SetForeignChar(SI32 id, cltCharCommon* character);

    // ---- adding and deleting ----
    // The last step of a character's set-up; 1, or 0 (reported) when the id table refuses it.
    SI32 AddChar(cltCharCommon* character);
    SI32 DeleteChar(SI32 id);
    SI32 DeleteNonPersonsOnMap(SI32 mapIndex);
    SI32 DeleteAllChars();

    // ---- the per-frame pass ----
    SI32 ActionAll();
    // A monster that went to sleep in its cell, alive: the frame keeps its cell and passes it on its
    // frames, as its step would, while nobody is near, without reading its object or its record. A
    // change to what the sleep rested on drops it: its set-up, its cell, its waking, and any write of
    // its life (SetLife, the parameters' computation), so that a noted monster is a living one.
    void NoteDozing(SI32 id, const NSectorCell* cell);
    void ForgetDozing(SI32 id) {
        if (id >= 1 && id < MAX_ID_ENTRY) m_doze[id] = {};
    }
    bool IsNotedDozing(SI32 id) const { return id >= 1 && id < MAX_ID_ENTRY && m_doze[id].cell; }

    // ---- messages to groups (characters with a session) ----
    SI32 SendMsgToAllChars(cltMsg& msg);
    void SendMsgToChannel(cltMsg& msg, SI32 channel);
    SI32 SendMsgToMapTypeChars(cltMsg& msg, SI32 mapType);
    void SendMsgToMapChars(cltMsg& msg, SI32 mapIndex);
    SI32 SendMsgToVillageResidents(cltMsg& msg, SI32 village);
    void SendMsgToGuild(cltMsg& msg, SI32 guildUnique, const char* guildName);

    // ---- sessions ----
    void DisconnectAll();
    bool DisconnectPerson(SI32 personId);

    // ---- searches near a place (distance: the larger of the x and y differences) ----
    SI32 FindIdleCharNear(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 useFlag, SI32 village) const;
    SI32 FindWoundedCharNear(SI32 startId, SI32 mapIndex, SI32 x, SI32 y) const;

    // ---- lists and warps (server) ----
    void ListResidentsOnVillageMap(SI32 village);
    void WarpOutOfVillageMap(SI32 mapIndex);

    // ---- instances (server) ----
    // A server character's two counters of the instance it stands in; both 0 for any other id.
    void GetInstanceCounters(SI32 id, SI32& first, SI32& second) const override;

    // ---- rewards (server) ----
    void GiveItemToChars(SI32 id, SI32 itemUnique, SI32 count, SI32 mode, SI32 reason, SI32 extra, SI32 replyId,
                         SI32 minLevel, SI32 village);
    // The item's count is the number to share among the persons on the map.
    void ShareItemOnMap(const cltItem& item, SI32 mapIndex, SI32 reason);
    void IncreaseExpByPersonId(SI32 personId, SI64 amount, SI32 reason);
    void IncreaseFameExpByPersonId(SI32 personId, SI32 amount, SI32 value, SI32 reason);

    // ---- score lists ----
    // The n best persons, best first, into a zeroed array; false when the scratch scores cannot be
    // allocated.
    bool RankWarScores(SI32* ids, SI32 n);
    bool RankTeamScores(SI32* ids, SI32 n, SI32 team);
    SI32 ResetWarScores();

    // ---- client passes ----
    void RemakeAllNameTexts();
    // Every character in use reveals the fog around itself, the player's character first.
    void RevealAllSight();
    void DrawNames();
    void DrawHeadChats();
    SI32 UpdateAllBlockMasks();

    // ---- what the layers below ask (cltCharacterServices) ----
    SI32 GetPlayerSkillLevel(SI32 skill) override;
    cltKindAttackValues GetCharParamAttack(SI32 kind, const cltKindInfo& record, SI32 level,
                                           const cltKindAbility& ability) override;
    SI32 GetSummonCharId(SI32 personCharId) override;
    void CalcSummonAbility(const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex, SI32& mag) override;
    void SendToChar(SI32 id, cltMsg& msg) override;
    void SendToAllChars(cltMsg& msg) override;
    void SendToGuild(cltMsg& msg, SI32 guildUnique, const char* guildName) override;
    void WarpChar(SI32 id, const sWarpInfo& warp) override;
    void ClearWarpRequest(SI32 id) override;
    SI32 GetPartyUnique(SI32 id) override;
    SI32 CreateNPC(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) override;
    SI32 CreateMonster(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 level) override;
    bool RemoveNPC(SI32 id) override;
    void ForEachActiveChar(const std::function<void(const sMapSceneChar&)>& visit) override;
    void DrawChar(SI32 id) override;
    void SetScreenMsg(const char* text) override;

    SI32 GetLifeStep() const { return m_siLifeStep; }
    void SetLifeStep(SI32 step) { m_siLifeStep = step; }
    SI32 GetSummonRefreshInterval() const { return m_siSummonRefreshInterval; }
    SI32 GetFirstBound() const { return m_siFirstBound; }

protected:
    bool IsCharInUse(SI32 id) const final { return m_clIDManager.IsUsed(id) && m_pclChar[id] != nullptr; }
    cltPersonInfo* PersonInfoOf(SI32 id) override;
    SI32 CharUniqueOf(SI32 id) const override;
    SI16 ActiveWeaponPosOf(SI32 id) const override;
    bool AbilityCheckOf(SI32 id) const override;
    UI8 SpecialStateOf(SI32 id) const override;
    cltCharSetState SetStateOf(SI32 id) const override;
    UI32 BlockMaskOf(SI32 id) const override;
    // The character's parameters' TotalBA.
    const cltBasicAbility* TotalAbilityOf(SI32 id) const override;

private:
    // Characters with a session, walked over the active list.
    template <class Pick>
    void SendToPicked(cltMsg& msg, Pick pick);
    bool RankBy(SI32* ids, SI32 n, SI32 team, bool byTeam);
    SI32 Distance(const cltCharCommon* c, SI32 x, SI32 y) const;

    // Makes the object of an own slot that has none.
    cltCharCommon* MakeSlotChar(SI32 id);

    SI32 m_siProgramMode;
    SI32 m_siFirstBound;
    SI32 m_siSecondSize;
    // held here rather than behind a pointer: every id check reads it
    cltIDManager m_clIDManager;
    cltCharCommon* m_pclChar[MAX_ID_ENTRY] = {};
    UI8 m_uiForeign[MAX_ID_ENTRY];
    struct DozeNote {
        const NSectorCell* cell = nullptr;
    };
    DozeNote m_doze[MAX_ID_ENTRY] = {};
    SI32 m_siWeaponTally[14] = {};
    SI32 m_siSummonRefreshInterval;
    SI32 m_siLifeStep;
};

// The lower-level placement of the main object: the map of the person record's map index, then the
// set-up of the object in the id's slot and its spawn clock. The id, or 0 (no map, no table, no
// object).
SI32 SetChar(SI32 id, SI32 charUnique, SI32 childSummonUnique, SI32 setupValue, const sCharIdentity* identity,
             cltPersonInfo* person, const sCharStatus* status);

// The characters' script functions as globals of a Lua state.
class NLuaScript;
void RegisterCharScriptFunctions(NLuaScript& script);
