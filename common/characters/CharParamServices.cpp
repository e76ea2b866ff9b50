#include "common/characters/CharParamServices.h"

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharParam.h"
#include "common/items/ItemCharServices.h"
#include "common/items/SkillTotals.h"
#include "common/records/KindQueryServices.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltPersonInfo.h"

cltCharParamServices& CharParamServices() {
    static cltCharParamServices services;
    return services;
}

namespace {

// A bare computation (no character, no equipment) of a record's parameters with a kind.
void CalcBare(cltCharParam& param, cltPIPInfo& ip, const cltKindInfo& kind) {
    param.Init(pclClient ? MainManager<cltItemManager>() : nullptr, &ip, nullptr, &kind);
    param.Calc(nullptr, 0, eWeapon1, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0,
               pclClient ? pclClient->siProgramMode : 0, true, false);
}

}  // namespace

void InstallCharParamAnswers() {
    // The summon text's attack values: the kind at the level with the kind's abilities; the hand
    // ability keeps the record's start value.
    KindQueryServices().GetCharParamAttack = [](SI32, const cltKindInfo& record, SI32 level,
                                                const cltKindAbility& ability) {
        cltPIPInfo ip;
        cltBasicAbility& ba = ip.clCommon.clBA;
        ba.siStr = ability.siStr;
        ba.siDex = ability.siDex;
        ba.siVit = ability.siVit;
        ba.siMag = ability.siMag;
        ba.siLuk = ability.siLuk;
        ba.siWis = ability.siWis;
        ip.clCommon.siLevel = static_cast<SI16>(level);
        cltCharParam param;
        CalcBare(param, ip, record);
        cltKindAttackValues values;
        values.siFirst[0] = param.siClassicMinDamage;
        values.siFirst[1] = param.siClassicMaxDamage;
        values.siSecond[0] = param.siMinDamage;
        values.siSecond[1] = param.siMaxDamage;
        return values;
    };
    // The player's total level of a skill, the equipped items included.
    KindQueryServices().GetPlayerSkillLevel = [](SI32 skill) {
        cltCharManager* cm = pclClient ? MainManager<cltCharManager>() : nullptr;
        cltPersonInfo* person = cm ? cm->GetPersonInfo(PLAYER_CHAR_ID) : nullptr;
        if (!person) return 0;
        return GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem, cm, PLAYER_CHAR_ID);
    };
    // The summon equipment test: the summon's parameters from its record's ability block and kind.
    ItemCharServices().CalcSummonAbility = [](const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex,
                                              SI32& mag) {
        cltPIPInfo ip;
        ip.clCommon = summon.clIP;
        cltCharParam param;
        CalcBare(param, ip, kind);
        str = param.clTotalBA.siStr;
        dex = param.clTotalBA.siDex;
        mag = param.clTotalBA.siMag;
    };
}
