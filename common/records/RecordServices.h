#pragma once
// What the records and the item rules ask of the game systems above them: the NPC groups' levels and
// kinds, a village's level, the player's skill level and a kind's attack values for the kind texts,
// a magic kind and a quest type by name; and for the items a person's summon and its parameters, a timed event, the gacha's rare list, the
// ministers' rate and a running quest. Both sit below the owners, so they ask this one; the service
// layer answers it by forwarding each question to its owner's interface. Until that forwarder is
// installed the null object answers as the owners' null objects do: no group, no village, no skill,
// no magic kind, no quest type, no event, nothing rare, no rate and no quest running.
#include "NLib/NDataTypes.h"
#include "common/records/QuestGoing.h"

class cltKindInfo;
struct cltKindAbility;
struct sSummon;

// The two pairs of attack values of the character parameters; the second pair counts with country
// switch 105.
struct cltKindAttackValues {
    SI32 siFirst[2] = {};
    SI32 siSecond[2] = {};
};

class cltRecordServices {
public:
    virtual ~cltRecordServices() = default;

    // The NPC-group level of a kind, 0 when none; the kinds of the groups of levels low..high, at most
    // capacity of them, and their count.
    virtual SI32 GetNPCGroupLevel(SI32 kind) = 0;
    virtual SI32 GetNPCGroupKinds(SI32 low, SI32 high, SI32* kinds, SI32 capacity) = 0;
    // A village's structure level; false when no village answers.
    virtual bool GetVillageLevel(SI32 village, SI32& villageLevel) = 0;
    // The player's total level of a skill; a kind's attack values at a level.
    virtual SI32 GetPlayerSkillLevel(SI32 skill) = 0;
    virtual cltKindAttackValues GetCharParamAttack(SI32 kind, const cltKindInfo& record, SI32 level,
                                                   const cltKindAbility& ability) = 0;
    // The magic kind of a code name, -1 for none; the quest type of a name, -1 for none.
    virtual SI32 FindMagicKind(const char* name) = 0;
    virtual SI32 FindQuestType(const char* name) = 0;
    // The item rules': whether the named timed event runs now (this machine's local time), whether
    // the gacha lists the item as rare, the ministers' rate (false when none is set), the
    // character's running quest of that clear condition (false when none runs).
    virtual bool IsEventTimeNow(const char* eventName) = 0;
    virtual bool IsRareGachaItem(SI32 itemUnique) = 0;
    virtual bool GetMinisterRate(SI32& rate) = 0;
    virtual bool IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) = 0;
    // The character id of the person's summon (0 when none); strength, dexterity and magic of the
    // summon's computed parameters, left as they come without characters.
    virtual SI32 GetSummonCharId(SI32 personCharId) = 0;
    virtual void CalcSummonAbility(const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex,
                                   SI32& mag) = 0;

    // The neutral answers, while no forwarder is installed.
    static cltRecordServices& Null();
};

class cltNullRecordServices final : public cltRecordServices {
public:
    SI32 GetNPCGroupLevel(SI32) override { return 0; }
    SI32 GetNPCGroupKinds(SI32, SI32, SI32*, SI32) override { return 0; }
    bool GetVillageLevel(SI32, SI32&) override { return false; }
    SI32 GetPlayerSkillLevel(SI32) override { return 0; }
    cltKindAttackValues GetCharParamAttack(SI32, const cltKindInfo&, SI32, const cltKindAbility&) override {
        return cltKindAttackValues();
    }
    SI32 FindMagicKind(const char*) override { return -1; }
    SI32 FindQuestType(const char*) override { return -1; }
    bool IsEventTimeNow(const char*) override { return false; }
    bool IsRareGachaItem(SI32) override { return false; }
    bool GetMinisterRate(SI32&) override { return false; }
    bool IsQuestGoing(SI32, SI32, cltQuestGoing*) override { return false; }
    SI32 GetSummonCharId(SI32) override { return 0; }
    void CalcSummonAbility(const sSummon&, const cltKindInfo&, SI32&, SI32&, SI32&) override {}
};
