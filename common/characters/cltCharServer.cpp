#include "common/characters/cltCharServer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NSession.h"
#include "NLib/NString.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/DbMsg5100Letters.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"

namespace {

// A death on the beginners' map has its own cause, without a killer.
constexpr SI32 kBeginnersDeathMap = 108;
constexpr SI16 kBeginnersDeathCause = 3;

}  // namespace

bool cltCharServer::bKeepCallTrace = true;

void cltCharServer::Record(const char* format, ...) {
    if (!bKeepCallTrace) return;
    char line[256];
    va_list args;
    va_start(args, format);
    // the caller's own format, forwarded with its arguments
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::vsnprintf(line, sizeof line, format, args);
#pragma GCC diagnostic pop
    va_end(args);
    clCalls.emplace_back(line);
}

void cltCharServer::OnConnect() {
    siLinkValue = -2;
    bRenewCoderKey = 1;
    Record("OnConnect");
}

void cltCharServer::OnDisconnect() {
    // the pool's update runs on the logic thread: the close may change every list it touches
    if (pclCM && pclCM->IsValidCharId(GetId()) && pclCM->GetChar(GetId()) == this) Close();
}

void cltCharServer::CalcPixelPos() {
    clPixelPos.siX = (GetX() - GetY()) * 40;
    clPixelPos.siY = (GetX() + GetY()) * 20;
}

void cltCharServer::ClearWarp() {
    clPendingWarp.Init();
    siWarpReason = 0;
}

void cltCharServer::SetWarp(const sWarpInfo& warp, SI32 reason) {
    clPendingWarp.Copy(&warp);
    siWarpReason = reason;
}

void cltCharServer::SetUpdateSwitch(SI32 kind, SI32 on, SI32 argument) {
    if (kind < 0 || kind >= kUpdateSwitchCount) return;
    clUpdateSwitch[kind].uiOn = static_cast<UI8>(on);
    clUpdateSwitch[kind].siArgument = argument;
}


void cltCharServer::GetDrawAnchor(sPixelPos* anchor) {
    if (anchor) *anchor = clPixelPos;
}


void cltCharServer::SendLetterMsg(const void* letter) {
    if (!letter) return;
    UI8 body[kLetterWireSize];
    std::memcpy(body, letter, sizeof body);
    cltMsg msg(GAMEMSG_RESPONSE_LETTER, sizeof body, body);
    SendNetMsg(msg);
}

// A person on a new map: the items whose time has come and, with the four-leaf event, its items.
void cltCharServer::OnMapChange() {
    if (!IsPersonId(GetId())) return;
    CheckDatedItems();
    if (pclClient && pclClient->IsCountrySwitch(Switch_FourLeaf)) CheckEventItems();
}

bool cltCharServer::SetTimedRecord(const cltElixirInfo& record, bool refresh) {
    if (pclElixir) *pclElixir = record;
    else pclElixir = std::make_unique<cltElixirInfo>(record);
    clAnswers.bElixirActive = record.uiMultiple >= 1 && record.uiMultiple <= 3;
    if (refresh) SetNeedRefresh(1);
    return clAnswers.bElixirActive != 0;
}

SI32 cltCharServer::GetFrameNum(SI32) {
    static constexpr SI32 kMsPerDelay = 50;
    static constexpr SI32 kLongestElapsed = 10000;
    bool lacking = false;
    const SI32 frames = CurrentFrameCount(&lacking);
    if (frames <= 0) return 0;
    if (clAni.siAniStep + 1 == frames) {
        clAni.siAniStep = 0;
        clAni.uiRestartClock = NowClock();
        return 1;
    }
    SI32 elapsed = static_cast<SI32>(NowClock() - clAni.uiRestartClock);
    if (elapsed < 0 || elapsed > kLongestElapsed) elapsed = kLongestElapsed;
    const SI32 delay = clAni.siDelay;
    SI32 frame = delay > 0 ? elapsed / (delay * kMsPerDelay) : 0;
    if (frame > frames - 1) frame = frames - 1;
    if (frame == clAni.siAniStep) return 0;
    clAni.siAniStep = frame;
    return 1;
}

// On the server the condition is met here and now: the quests of the kind move on.
void cltCharServer::ReportQuestCondition(SI32 kind) { IncQuestPara(kind); }

void cltCharServer::SetBalloon(UI8 flag, const char* text) {
    clTalk.bHeadMsg = flag;
    if (text) CopyStringN(clTalk.szHeadMsg, text, sizeof clTalk.szHeadMsg);
}


bool cltCharServer::TakeRecordedAttacker(sCharOrder* out) {
    if (!out || siRecordedAttacker == 0) return false;
    const SI32 attacker = siRecordedAttacker;
    siRecordedAttacker = 0;
    out->Init();
    // a character's own orders name their target by id (message 241 alone carries char uniques)
    if (!pclCM || !pclCM->IsLiveCharId(attacker)) return false;
    out->Set(ORDER_ATTACK, 0, 0, static_cast<SI16>(attacker), 0, 0);
    return true;
}



// The self-destruct of an attack: the end of life that a waiting self-bomber takes when idle.
void cltCharServer::SelfBomb() { EndLife(0); }

void cltCharServer::DecreaseLife(SI32 amount) {
    Record("DecreaseLife %d", static_cast<int>(amount));
    const SI32 before = GetLife();
    const SI64 life = static_cast<SI64>(before) - std::max(amount, 0);
    SetLife(static_cast<SI32>(life < 0 ? 0 : life));
    // the death is counted once: a blow on the fallen changes nothing more
    if (GetLife() > 0 || before <= 0 || !pclClient) return;
    if (cltKindInfoSet* kinds = MainManager<cltKindInfoSet>())
        kinds->AddKillStat(GetKind(), static_cast<SI32>(std::min<UI32>(pclClient->uiFrame - uiSetupFrame, INT32_MAX / 50) * 50));
    if (!IsPersonCharUnique(GetCharUnique())) return;
    if (GetMapIndex() == 0) siWorldX = GetX(), siWorldY = GetY();
    SendPositionSave();
    if (GetMapIndex() == kBeginnersDeathMap) {
        siDeathCause = kBeginnersDeathCause;
        std::memset(szKillerName, 0, sizeof szKillerName);
    }
}

void cltCharServer::SetKillTime(UI32 clock) {
    uiKillClock = clock;
    Record("SetKillTime %u", static_cast<unsigned>(clock));
}

// The hit motion is the hit state: a struck character with a hit animation plays it.
void cltCharServer::SetHitMotion(SI32 on) {
    SetHitState(on);
    Record("SetHitMotion %d", static_cast<int>(on));
}

namespace {

constexpr SI32 kStatusShownDead = 2;  // a dead character under status 2 is still shown
constexpr UI32 kShopOpenFlag = 1u << 1;  // of the eight flags of the ninth word: the receiver asks for the banner

SI32 DayCountOf(const cltDate& date) { return date.GetWord() != 0 ? date.GetDateVary() : 0; }

}  // namespace

const cltHorse* cltCharServer::RiddenHorse() const {
    const cltPersonInfo* person = GetPersonInfo();
    return person && person->clHorseInfo.uiRiding == 1 ? person->clHorseInfo.GetCurrentHorse() : nullptr;
}

sCharOrder cltCharServer::ShownOrder() const {
    sCharOrder shown;
    shown.Set(ORDER_STOP, 0, 0, 0, 0, 0);
    const sCharOrder& now = clCurrentOrder;
    switch (now.uiKind) {
        case ORDER_MOVE:
        case ORDER_STRAIGHTMOVE:
            // a goal on another map is no walk the newcomer can see
            if (siMoveMapIndex == GetMapIndex())
                shown.Set(now.uiKind, 0, PackOrderPlace(siMoveGoalX, siMoveGoalY), 0, 0, 0);
            break;
        case ORDER_ATTACK:
        case ORDER_ATTACK_NOFORCE: {
            const SI32 target = clAttackTarget.siKind;
            const cltCharCommon* t = pclCM && pclCM->IsValidCharId(target) ? pclCM->GetChar(target) : nullptr;
            const sShort3& at = clAttackTarget.clShort3;
            shown.Set(now.uiKind, 0, PackOrderPlace(at.siSecond, at.siThird),
                      static_cast<SI16>(t ? t->GetCharUnique() : 0), 0, 0);
            break;
        }
        case ORDER_DYING:
        case ORDER_DEAD: shown.Set(ORDER_DYING, 0, 0, 0, 0, 0); break;
        case ORDER_FISH:
        case ORDER_FARM:
        case ORDER_MINE:
        case ORDER_SIT: shown.Copy(&now); break;
        case ORDER_ACTION: shown.Set(ORDER_ACTION, 0, 0, 0, 0, 0); break;
        default: break;
    }
    return shown;
}

bool cltCharServer::GetMakeInfo(sCharMakeInfo* info, bool withOrder, SI32) {
    if (!info || (GetLife() <= 0 && !(clStatus.siStatus & kStatusShownDead))) return false;
    sCharMakeArgs args;
    args.siKind = GetKind();
    args.siCharUnique = GetCharUnique();
    args.siLevel = GetLevel();
    args.siLife = GetLife();
    args.siX = GetX();
    args.siY = GetY();
    args.siMapIndex = GetMapIndex();
    const cltPersonInfo* person = GetPersonInfo();
    args.siHomeVillage = person ? person->clBI.siHomeVillage : 0;
    const sCharOrder shown = ShownOrder();
    if (withOrder) args.pclOrder = &shown;
    args.pclIdentity = &clIdentity;
    args.pclStatus = &clStatus;
    // a person shows its worn looks as last built, its guild, post and 68-byte block as its record holds them
    if (IsPersonCharUnique(GetCharUnique())) {
        args.pclPacked = &clParam.clPackedChar;
        if (person) {
            args.pclGuild = &person->clBI.clGuild;
            args.pclRank = &person->clCharRank;
            args.pclBlock68 = &person->clBlock68;
        }
    }
    // the current horse with its dates as day counts; its parts follow as date and item pairs
    if (const cltHorse* horse = person ? person->clHorseInfo.GetCurrentHorse() : nullptr; horse && horse->siHorseType > 0) {
        args.siHorseType = horse->siHorseType;
        args.uiValue17a = RiddenHorse() ? 1 : 0;
        args.siValue14[0] = DayCountOf(horse->clPremiumStartDate);
        args.siValue14[1] = horse->siPremiumYears;
        for (SI32 i = 0; i < MAX_HORSE_PARTS; ++i) {
            args.siValue19[2 * i] = DayCountOf(horse->clPart[i].clDate);
            args.siValue19[2 * i + 1] = horse->clPart[i].siItemUnique;
        }
        args.siValue19[2 * MAX_HORSE_PARTS] = horse->siPartsInUse;
    }
    if (uiPersonalShop[0] != 0) args.uiFlags9 |= kShopOpenFlag;
    info->Set(args);
    return true;
}
