#pragma once
// The answer to the records' and the item rules' questions (common/records/RecordServices.h): each
// one goes to the interface of the subsystem that owns it, so they reach the NPC groups, the
// villages, the characters, the magic, the timed events, the gacha, the ministers and the quests
// without naming a layer above them.
#include "common/records/RecordServices.h"

class cltRecordServicesForwarder final : public cltRecordServices {
public:
    SI32 GetNPCGroupLevel(SI32 kind) override;
    SI32 GetNPCGroupKinds(SI32 low, SI32 high, SI32* kinds, SI32 capacity) override;
    bool GetVillageLevel(SI32 village, SI32& villageLevel) override;
    SI32 GetPlayerSkillLevel(SI32 skill) override;
    cltKindAttackValues GetCharParamAttack(SI32 kind, const cltKindInfo& record, SI32 level,
                                           const cltKindAbility& ability) override;
    SI32 FindMagicKind(const char* name) override;
    SI32 FindQuestType(const char* name) override;
    bool IsEventTimeNow(const char* eventName) override;
    bool IsRareGachaItem(SI32 itemUnique) override;
    bool GetMinisterRate(SI32& rate) override;
    bool IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) override;
    SI32 GetSummonCharId(SI32 personCharId) override;
    void CalcSummonAbility(const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex, SI32& mag) override;
};

// Fills the records' slot with the one forwarder. It holds no state and answers with the null
// objects' answers while the owners are absent, so it may stay installed for the process.
void InstallRecordServicesForwarder();
