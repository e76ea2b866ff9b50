/*
 * Runs a duel as a small state machine kept on the two characters. An ask waits as a pending offer
 * between two persons, and agreeing takes that offer and writes the same pair of character ids
 * into both sides. Starting reads the sender's pair, clears it and makes each siDuelValue hold the
 * other's id. A defeat or a draw counts only while those two values point at each other, and
 * overwriting them ends the duel. A step that comes out of order fails its test and is dropped.
 */
#include "server/requests/DuelRequests.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg8100PVPDuel.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/protocol/SentBodies.h"
#include "common/records/cltPersonInfo.h"
#include "server/core/ServerApi.h"
#include "server/requests/PendingOffers.h"
#include "server/requests/RequestConventions.h"

namespace {

// The codes read from siStep. The values 3 and 4 have no case and end in the handler's default.
enum : SI16 { kAsk = 0, kStart = 1, kRefuse = 2, kDefeat = 5, kAgree = 6, kDraw = 7 };
constexpr SI16 kNoticeAgreed = 6, kNoticeCannotStart = 8;
constexpr SI32 kPalaceMap = 158, kNoDuelMap = 380, kMainField = 0;
constexpr UI32 kNoDuelTile = 0x200;
// Below zero on purpose of InDuel: a loser counts as free and can be asked again, yet differs from
// the 0 of one who has not lost.
constexpr SI16 kLoser = -100;
constexpr SI32 kDuelQuestCondition = 194;
constexpr SI32 kDuelRefusalOption = 5;

// The strict lookup, for asking, agreeing and starting. Ending or refusing goes through Valid,
// which tests the id with IsValidCharId instead. Both give null on a failed test or a missing
// manager.
cltCharServer* Live(cltServer* s, SI32 id) {
    cltCharManager* chars = MainManager<cltCharManager>(s);
    return chars && chars->IsLiveCharId(id) ? chars->GetCharServer(id) : nullptr;
}
cltCharServer* Valid(cltServer* s, SI32 id) {
    cltCharManager* chars = MainManager<cltCharManager>(s);
    return chars && chars->IsValidCharId(id) ? chars->GetCharServer(id) : nullptr;
}
// A summon's owner, else the character itself.
cltCharServer* Owner(cltServer* s, SI32 id) {
    // A parent id of 0 means the character stands for itself. If a parent is named but no longer
    // valid the result is null, not the summon.
    cltCharServer* c = Valid(s, id);
    const SI32 parent = c ? c->GetParentCharId() : 0;
    return parent ? Valid(s, parent) : c;
}
// siDuelValue is the opponent's character id during a duel, 0 outside one and kLoser after a
// defeat.
bool InDuel(const cltCharServer& c) { return c.siDuelValue > 0; }
// Both directions must match: with ids 12 and 40, character 12 must hold 40 and character 40 must
// hold 12.
bool DuelEachOther(const cltCharServer& a, const cltCharServer& b) {
    return a.siDuelValue == b.GetId() && b.siDuelValue == a.GetId();
}
void ClearPair(cltCharServer& c) { c.siDuelPair[0] = c.siDuelPair[1] = 0; }

// What a and b carry depends on kind: an ask sends the asker's id, a result sends the outcome and
// the character's unique. With around set the message goes out through SendClientMsg instead of to
// this one client. A long name is cut to leave the last byte of szName unwritten.
void Notice(cltCharServer& to, SI16 kind, SI32 a, SI32 b, bool around, const char* name = nullptr) {
    sMsgPVPDuel body;
    body.siKind = kind;
    body.siValue1 = a;
    body.siValue2 = b;
    if (name) std::memcpy(body.szName, name, strnlen(name, sizeof body.szName - 1));
    cltMsg msg = SentMsg<GAMEMSG_RESPONSE_PVP_DUEL>(body);
    if (around)
        to.SendClientMsg(msg, 1);
    else
        to.SendNetMsg(msg);
}

void Log(cltServer* s, const char* step, const char* first, const char* firstName, const char* second,
         const char* secondName) {
    cltLog* log = MainManager<cltLog>(s);
    if (!log) return;
    char path[64];
    // One file a day by the server's own time: 5 March 2024 gives PVPLog_20240305.log.
    std::snprintf(path, sizeof path, "Config\\PVPLog_%04d%02d%02d.log", s->sTime.wYear, s->sTime.wMonth, s->sTime.wDay);
    log->Write(path, " %s \t%s : \t[%s]\t \t%s : \t[%s]\t Time", step, first, firstName ? firstName : "", second,
               secondName ? secondName : "");
}
void PairLog(cltServer* s, const char* step, const cltCharServer& requester, const cltCharServer& other) {
    Log(s, step, "RequestPerson", requester.GetName(), "ACCEPTPERSON", other.GetName());
}

// A place where a duel may be asked for.
bool MayDuelHere(cltServer* s, const cltCharServer& c) {
    const SI32 map = c.GetMapIndex();
    if (map == kPalaceMap || map == kNoDuelMap || c.IsShopOpen()) return false;
    const cltMapManager* maps = MainManager<cltMapManager>(s);
    // a PVP field fights by its own rules: no duel is asked there
    if (maps && maps->IsPKField(map)) return false;
    // The tile flag matters on the main field only; on other maps the tests above decide alone.
    if (map == kMainField) {
        const cltMapCommon* m = maps ? maps->GetMap(map) : nullptr;
        if (m && (m->GetBlockFlagsAround(c.GetX(), c.GetY()) & kNoDuelTile)) return false;
    }
    return true;
}

// Both sides must stand where duels are allowed and be free. A failed test ends the ask without
// any answer to the asker.
void Ask(cltServer* s, cltCharServer& c, cltCharServer& o) {
    if (!MayDuelHere(s, c) || !MayDuelHere(s, o) || InDuel(c) || InDuel(o)) return;
    if (o.GetPersonInfo()->clBI.uiOption[kDuelRefusalOption] != 0) return;
    // The offer is keyed by person ids with the asker first, and TakeAsk must name them in the
    // same order to find it. It is stored before the notice goes out, so a quick answer already
    // finds it.
    PendingOffers(s).Offer(c.GetPersonID(), o.GetPersonID(), kOfferDuel, {}, s->CurrentClock, kCommunityOfferMs);
    Notice(o, PVPDUEL_REQUEST, c.GetId(), 0, false, c.GetName());
    PairLog(s, "PVPREQUEST", c, o);
}

// Taking uses the ask up, so one ask can be agreed to or refused once. The sender of the answer is
// the one who was asked, which is why callers pass the other character first.
bool TakeAsk(cltServer* s, const cltCharServer& requester, const cltCharServer& asked) {
    return PendingOffers(s).Take(requester.GetPersonID(), asked.GetPersonID(), kOfferDuel, {}, s->CurrentClock);
}

void Agree(cltServer* s, cltCharServer& c, cltCharServer& o) {
    // The duel tests stand before the take, so an agreement that fails them leaves the ask
    // waiting. The palace test below comes after it, and there the ask is spent.
    if (InDuel(c) || InDuel(o) || !TakeAsk(s, o, c)) return;
    if (c.GetMapIndex() == kPalaceMap || o.GetMapIndex() == kPalaceMap) {
        Notice(o, kNoticeCannotStart, 0, 0, false);
        Notice(c, kNoticeCannotStart, 0, 0, false);
        return;
    }
    // Both characters get the pair in the same order, asker first, so Start finds the same a and b
    // whichever of them sends it.
    for (cltCharServer* each : {&o, &c}) {
        each->siDuelPair[0] = static_cast<SI16>(o.GetId());
        each->siDuelPair[1] = static_cast<SI16>(c.GetId());
        Notice(*each, kNoticeAgreed, 0, 0, false);
    }
}

void Start(cltServer* s, cltCharServer& c) {
    cltCharServer* a = Live(s, c.siDuelPair[0]);
    cltCharServer* b = Live(s, c.siDuelPair[1]);
    // A cleared pair of 0 and 0 cannot start: both lookups give the same result, so either the
    // null test or a == b stops it.
    if (!a || !b || a == b || InDuel(*a) || InDuel(*b)) return;
    // The pair is kept here, so the start can be sent again once both are on one map.
    if (a->GetMapIndex() != b->GetMapIndex()) {
        PairLog(s, "PVPWARPBEFORESTART", *a, *b);
        return;
    }
    if (a->GetMapIndex() == kPalaceMap) {
        a->siDuelValue = b->siDuelValue = 0;
        Notice(*a, kNoticeCannotStart, 0, 0, false);
        Notice(*b, kNoticeCannotStart, 0, 0, false);
        return;
    }
    // The ids are stored crosswise; from here DuelEachOther holds for the two.
    a->siDuelValue = static_cast<SI16>(b->GetId());
    b->siDuelValue = static_cast<SI16>(a->GetId());
    // the agreement is spent: a later start needs a new one
    ClearPair(*a);
    ClearPair(*b);
    for (cltCharServer* each : {a, b}) {
        // the fight starts from parameters of the present equipment and summon record
        each->UpdateParam();
        // Must follow UpdateParam, so that the life given is measured by the refreshed maximum.
        each->IncreaseLife(each->clParam.GetMaxLife());
        Notice(*each, PVPDUEL_START, each->siDuelValue, each->GetId(), true);
    }
    PairLog(s, "PVPSTART", *a, *b);
}

// Only the asker is told. The log also names the asker first, as for the ask itself.
void Refuse(cltServer* s, cltCharServer& c, cltCharServer& o) {
    if (!TakeAsk(s, o, c)) return;
    Notice(o, PVPDUEL_REFUSE, c.GetId(), 0, false);
    PairLog(s, "PVPREFUSE", o, c);
}

// The sender is the one who loses, so nobody can declare his own victory with this step. Either id
// may be a summon's; Owner turns it into the character that holds the duel values.
void Defeat(cltServer* s, SI32 senderId, SI32 otherId) {
    cltCharServer* w = Owner(s, otherId);
    cltCharServer* l = Owner(s, senderId);
    if (!w || !l || !DuelEachOther(*w, *l)) return;
    // Overwriting both values makes a repeated message fail the test above, so the winner's quest
    // counts once for a duel.
    w->siDuelValue = 0;
    l->siDuelValue = kLoser;
    Notice(*w, PVPDUEL_RESULT, PVPDUEL_WIN, w->GetCharUnique(), true);
    w->IncQuestPara(kDuelQuestCondition);
    Notice(*l, PVPDUEL_RESULT, PVPDUEL_LOSE, l->GetCharUnique(), true);
}

// The names w and l only tell the two sides apart here; both are treated alike. Unlike a defeat, a
// draw also ends a set of statuses on each side.
void Draw(cltServer* s, SI32 senderId, SI32 otherId) {
    cltCharServer* w = Owner(s, otherId);
    cltCharServer* l = Owner(s, senderId);
    if (!w || !l || !DuelEachOther(*w, *l)) return;
    for (cltCharServer* each : {w, l}) {
        each->siDuelValue = 0;
        each->EndStatus1();
        each->EndStatus2();
        each->EndStatus4();
        each->EndStatus8();
        each->EndStatus64();
        each->EndStatus128();
        each->EndStatus256();
        each->EndStatus512();
    }
    Notice(*w, PVPDUEL_RESULT, PVPDUEL_DRAW, w->GetCharUnique(), true);
    Notice(*l, PVPDUEL_RESULT, PVPDUEL_DRAW, l->GetCharUnique(), true);
    Log(s, "PVPDRAW", "Person1", w->GetName(), " PERSON2", l->GetName());
}

void DoMsg_GAMEMSG_REQUEST_PVP_STEP(cltServer* server, const UI8* msg, SI32 senderId) {
    // With the country switch off every step is ignored, the ending ones included.
    if (!server->IsCountrySwitch(Switch_IKillU)) return;
    const sMsgPVPStep body = MsgPrefix<sMsgPVPStep>(msg, kPacketHeaderSize);
    const SI32 otherId = body.siValue;
    switch (body.siStep) {
        case kAsk:
        case kAgree: {
            cltCharServer* c = Live(server, senderId);
            cltCharServer* o = Live(server, otherId);
            if (!c || !o || c == o) return;
            if (body.siStep == kAsk)
                Ask(server, *c, *o);
            else
                Agree(server, *c, *o);
            return;
        }
        // Valid is enough for refusing, so a character that fails the live test can still turn
        // down an ask.
        case kRefuse: {
            cltCharServer* c = Valid(server, senderId);
            cltCharServer* o = Valid(server, otherId);
            if (c && o && c != o) Refuse(server, *c, *o);
            return;
        }
        case kStart:
            if (cltCharServer* c = Live(server, senderId)) Start(server, *c);
            return;
        case kDefeat: Defeat(server, senderId, otherId); return;
        case kDraw: Draw(server, senderId, otherId); return;
        default: return;
    }
}

// The handler's text and its address come from one name, so they cannot drift apart.
#define ROW(type, name, size) {type, "DoMsg_GAMEMSG_REQUEST_" #name, &DoMsg_GAMEMSG_REQUEST_##name, size}
const sServerRequestRow kRows[] = {
    ROW(GAMEMSG_REQUEST_PVP_STEP, PVP_STEP, sizeof(SI16)),
};
#undef ROW

}  // namespace

ServerRequestRows DuelRequestRows() { return kRows; }
