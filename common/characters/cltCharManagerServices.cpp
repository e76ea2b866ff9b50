// The character manager's answers to the layers below the characters (cltCharacterServices): the
// kind texts' skill level and attack values, the item manager's summon questions, the map events'
// sends, warps, parties and gates, and the client map's scene.
#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharParam.h"
#include "common/characters/cltScreenMsg.h"
#include "common/items/SkillTotals.h"
#include "common/records/BasicRecords.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"

namespace {

// A bare computation (no character, no equipment) of a record's parameters with a kind.
void CalcBare(cltCharParam& param, cltPIPInfo& ip, const cltKindInfo& kind) {
    param.Init(pclClient ? MainManager<cltItemManager>() : nullptr, &ip, nullptr, &kind);
    param.Calc(nullptr, 0, eWeapon1, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0,
               pclClient ? pclClient->siProgramMode : 0, true, false);
}

// The request a warp leaves with the character, as the characters' own warps set it.
constexpr SI32 kWarpRequestValue = 3000;

}  // namespace

// ---- the kinds ----

SI32 cltCharManager::GetPlayerSkillLevel(SI32 skill) {
    cltPersonInfo* person = GetPersonInfo(PLAYER_CHAR_ID);
    if (!person) return 0;
    return GetTotalSkillLevel(&person->clCharSkill, skill, 0, 0, &person->clCharItem, this, PLAYER_CHAR_ID);
}

// The summon text's attack values: the kind at the level with the kind's abilities; the hand ability
// keeps the record's start value.
cltKindAttackValues cltCharManager::GetCharParamAttack(SI32, const cltKindInfo& record, SI32 level,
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
}

// ---- the items ----

SI32 cltCharManager::GetSummonCharId(SI32 personCharId) {
    return IsValidCharId(personCharId) ? GetChar(personCharId)->GetSummonCharId() : 0;
}

// The summon equipment test: the summon's parameters from its record's ability block and kind.
void cltCharManager::CalcSummonAbility(const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex,
                                       SI32& mag) {
    cltPIPInfo ip;
    ip.clCommon = summon.clIP;
    cltCharParam param;
    CalcBare(param, ip, kind);
    str = param.clTotalBA.siStr;
    dex = param.clTotalBA.siDex;
    mag = param.clTotalBA.siMag;
}

// ---- the map events ----

void cltCharManager::SendToChar(SI32 id, cltMsg& msg) {
    if (IsValidCharId(id)) GetChar(id)->SendNetMsg(msg);
}

void cltCharManager::SendToAllChars(cltMsg& msg) { SendMsgToAllChars(msg); }

void cltCharManager::SendToGuild(cltMsg& msg, SI32 guildUnique, const char* guildName) {
    SendMsgToGuild(msg, guildUnique, guildName);
}

void cltCharManager::WarpChar(SI32 id, const sWarpInfo& warp) {
    cltCharCommon* c = GetCharOnServer(id);
    if (!c) return;
    c->SetWarp(warp, kWarpRequestValue);
    c->WarpToMap(0);
}

void cltCharManager::ClearWarpRequest(SI32 id) {
    if (IsValidCharId(id)) GetChar(id)->ClearWarp();
}

SI32 cltCharManager::GetPartyUnique(SI32 id) {
    return IsValidCharId(id) ? static_cast<SI32>(GetChar(id)->siPartyIndex) : 0;
}

SI32 cltCharManager::CreateNPC(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) {
    const auto make = s_clSides[0].pfCreateNPC;
    return make ? make(kind, mapIndex, x, y) : 0;
}

SI32 cltCharManager::CreateMonster(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 level) {
    const auto make = s_clSides[0].pfCreateMonster;
    return make ? make(kind, mapIndex, x, y, level) : 0;
}

bool cltCharManager::RemoveNPC(SI32 id) {
    cltCharCommon* c = GetCharOnServer(id);
    if (!c) return false;
    c->RemoveNPC();
    return DeleteChar(id) != 0;
}

// ---- the client map's scene ----

void cltCharManager::ForEachActiveChar(const std::function<void(const sMapSceneChar&)>& visit) {
    const cltKindInfoSet* kinds = pclClient ? MainManager<cltKindInfoSet>() : nullptr;
    for (SI32 i = 0;; ++i) {
        const SI32 id = GetActiveId(i);
        if (id == 0) return;
        const cltCharCommon* c = IsValidCharId(id) ? GetChar(id) : nullptr;
        if (!c) continue;
        sMapSceneChar scene;
        scene.siId = id;
        scene.siX = c->GetX();
        scene.siY = c->GetY();
        const cltKindInfo* kind = kinds ? kinds->GetKindInfo(c->GetKind()) : nullptr;
        scene.uiKindAtb = kind ? kind->uiAtb : 0;
        scene.siIdentityType = c->GetIdentity().uiIdentity;
        scene.bOwnSummon = c->IsSummon() && pclClient && pclClient->IsMyId(c->GetIdentity().siOwnerCharUnique);
        scene.bDead = c->GetCurrentOrder() == ORDER_DEAD;
        visit(scene);
    }
}

void cltCharManager::DrawChar(SI32 id) {
    if (cltCharCommon* c = GetCharOnClient(id)) c->Draw();
}

// the notice colour of the client's own screen notices, with no shadow
void cltCharManager::SetScreenMsg(const char* text) {
    if (pclClient && MainManager<cltScreenMsg>()) MainManager<cltScreenMsg>()->SetMsg(text, nullptr, 0xDCDCDC, 0);
}
