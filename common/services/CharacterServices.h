#pragma once
// What the shared game layers below the characters ask of them: the player's skill level and a
// kind's attack values for the kind texts, a person's summon and a summon's parameters for the item
// manager, the sends, warps, parties and event gates of the map events, and the active characters,
// their drawing and the screen notices of the client map's scene. The character manager implements
// it; without one the null object answers: no skill, no summon, nothing sent, made or drawn.
#include <functional>

#include "NLib/NDataTypes.h"
#include "common/records/RecordServices.h"

class cltKindInfo;
class cltMsg;
struct cltKindAbility;
struct sSummon;
struct sWarpInfo;

// One active character as the scene drawing sees it.
struct sMapSceneChar {
    SI32 siId = 0;
    SI32 siX = 0;
    SI32 siY = 0;
    UI32 uiKindAtb = 0;        // the ATB_ bits of its kind
    SI32 siIdentityType = 0;   // 4: a summon
    bool bOwnSummon = false;   // a summon of the player's own character
    bool bDead = false;        // its current order is ORDER_DEAD
};

class cltCharacterServices {
public:
    virtual ~cltCharacterServices() = default;

    // ---- the kinds ----
    // The player's total level of a skill, the equipped items included; 0 without a player.
    virtual SI32 GetPlayerSkillLevel(SI32 skill) = 0;
    // The character parameters of a kind at a level, computed from the ability record and the kind's
    // record; all 0 without characters.
    virtual cltKindAttackValues GetCharParamAttack(SI32 kind, const cltKindInfo& record, SI32 level,
                                                   const cltKindAbility& ability) = 0;

    // ---- the items ----
    // The character id of the person's summon; 0 when it has none.
    virtual SI32 GetSummonCharId(SI32 personCharId) = 0;
    // Strength, dexterity and magic of the summon's computed parameters (ability block and kind).
    // They come in as the abilities of the summon's record and stay so without characters.
    virtual void CalcSummonAbility(const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex,
                                   SI32& mag) = 0;

    // ---- the map events ----
    // The message to a valid character; to everybody with a session; to the members of a guild.
    virtual void SendToChar(SI32 id, cltMsg& msg) = 0;
    virtual void SendToAllChars(cltMsg& msg) = 0;
    virtual void SendToGuild(cltMsg& msg, SI32 guildUnique, const char* guildName) = 0;
    // Sets the warp request (3000) of a server character and carries it out; clears a valid
    // character's warp request.
    virtual void WarpChar(SI32 id, const sWarpInfo& warp) = 0;
    virtual void ClearWarpRequest(SI32 id) = 0;
    // The party unique of a valid character, 0 when none.
    virtual SI32 GetPartyUnique(SI32 id) = 0;
    // The server's NPC creation: the new character's id, 0 when none was made.
    virtual SI32 CreateNPC(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) = 0;
    // The server's monster creation: of the level, on the side opposite the persons'.
    virtual SI32 CreateMonster(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 level) = 0;
    // The server character's removal operation, then its delete; true when the delete succeeded.
    virtual bool RemoveNPC(SI32 id) = 0;

    // ---- the client map's scene ----
    // Every active character, in the order of the active list.
    virtual void ForEachActiveChar(const std::function<void(const sMapSceneChar&)>& visit) = 0;
    // The client character's drawing.
    virtual void DrawChar(SI32 id) = 0;
    // A screen notice the map posts.
    virtual void SetScreenMsg(const char* text) = 0;

    // The neutral answers, while no character manager implements this.
    static cltCharacterServices& Null();
};

class cltNullCharacterServices final : public cltCharacterServices {
public:
    SI32 GetPlayerSkillLevel(SI32) override { return 0; }
    cltKindAttackValues GetCharParamAttack(SI32, const cltKindInfo&, SI32, const cltKindAbility&) override {
        return cltKindAttackValues();
    }
    SI32 GetSummonCharId(SI32) override { return 0; }
    void CalcSummonAbility(const sSummon&, const cltKindInfo&, SI32&, SI32&, SI32&) override {}
    void SendToChar(SI32, cltMsg&) override {}
    void SendToAllChars(cltMsg&) override {}
    void SendToGuild(cltMsg&, SI32, const char*) override {}
    void WarpChar(SI32, const sWarpInfo&) override {}
    void ClearWarpRequest(SI32) override {}
    SI32 GetPartyUnique(SI32) override { return 0; }
    SI32 CreateNPC(SI32, SI32, SI32, SI32) override { return 0; }
    SI32 CreateMonster(SI32, SI32, SI32, SI32, SI32) override { return 0; }
    bool RemoveNPC(SI32) override { return false; }
    void ForEachActiveChar(const std::function<void(const sMapSceneChar&)>&) override {}
    void DrawChar(SI32) override {}
    void SetScreenMsg(const char*) override {}
};
