/*
 * Runs the reports against suspected auto-hunters, each in a slot from Add until an answer, the
 * time limit or a removal ends it. SendQuestion puts the slot's question to the suspect, Answer
 * judges the reply, and Action has to be called repeatedly to remind suspects and end overdue
 * reports. Sentences go to the database through SendPrison, and Punish takes experience from a
 * suspect who is online. Clock, characters, settings and messages are reached through
 * cltAutoHuntingWorld::Current, which Set can replace. Without the minister's settings, no
 * question, answer or time-out is handled.
 */
#include "common/systems/cltAutoHuntingManager.h"

#include <algorithm>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0100AutoHunt.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/ServerCore.h"
#include "common/systems/cltMinisterMgr.h"

namespace {

// Not owned: the object given to Set must outlive its use here. Null selects the default world.
cltAutoHuntingWorld* g_world = nullptr;

bool Empty(const char* s) { return !s || !*s; }

// A name of 20 or more characters never matches, so it cannot pass for a stored name that shares
// its first 19. name must not be null; the callers test it with Empty first.
bool SameName(const char* stored, const char* name) { return std::strncmp(stored, name, 19) == 0 && std::strlen(name) < 20; }

// The id is checked before the lookup. Null stands for no manager, a bad id or no such character,
// and the callers then do nothing or answer 0.
cltCharCommon* Server(SI32 charId) {
    cltCharManager* chars = MainManager<cltCharManager>();
    return chars && chars->IsValidCharId(charId) ? chars->GetCharOnServer(charId) : nullptr;
}

}  // namespace

// ---- the default world ----

bool cltAutoHuntingWorld::Minister(sAutoHuntSettings* out) {
    const cltMinisterMgr* ministers = MainManager<cltMinisterMgr>();
    const cltHyungzo* justice = ministers ? ministers->GetHyungzo() : nullptr;
    if (!justice || !justice->HasInfo()) return false;
    out->siTimeLimit = static_cast<SI16>(justice->clInfo.uiAutoHuntSeconds);
    out->siPrisonMinutes = static_cast<SI16>(justice->clInfo.uiPrisonMinutes);
    out->siPenaltyFactor = static_cast<SI16>(justice->clInfo.uiPenaltyFactor);
    return true;
}
UI32 cltAutoHuntingWorld::Clock() { return pclClient ? pclClient->CurrentClock : 0; }
SI32 cltAutoHuntingWorld::FindPerson(const char* name) {
    cltCharManager* chars = MainManager<cltCharManager>();
    const SI32 id = chars && !Empty(name) ? chars->CharIdFromName(name) : 0;
    // Ids outside 1 to 2999 count as not found, so 3000 gives 0 and callers can use the result as
    // a yes or no.
    return id >= 1 && id < 3000 ? id : 0;
}
SI32 cltAutoHuntingWorld::Level(SI32 charId) {
    cltCharCommon* c = Server(charId);
    return c ? c->GetLevel() : 0;
}
SI64 cltAutoHuntingWorld::TakeExp(SI32 charId, SI64 amount) {
    cltCharCommon* c = Server(charId);
    cltPersonInfo* p = c ? c->GetPersonInfo() : nullptr;
    if (!p || amount <= 0) return 0;
    // Never takes more than the person has: with 500 experience and an amount of 800 it takes 500
    // and leaves 0. A negative stock gives 0, so the subtraction cannot raise it.
    const SI64 taken = std::min(amount, std::max<SI64>(0, p->clIP.clCommon.siExp));
    p->clIP.clCommon.siExp -= taken;
    return taken;
}
void cltAutoHuntingWorld::GiveExp(SI32 charId, SI64 amount) {
    if (cltCharCommon* c = Server(charId)) c->IncreaseExp(amount, 0);
}
void cltAutoHuntingWorld::SendToChar(SI32 charId, UI16 type, const void* body, size_t size) {
    if (cltCharCommon* c = Server(charId)) {
        cltMsg msg(type, static_cast<UI32>(size), body);
        c->SendNetMsg(msg);
    }
}
void cltAutoHuntingWorld::SendDB(const void* packet, size_t size) {
    if (pclClient) pclClient->SendDBMsg(0, packet, size);
}
void cltAutoHuntingWorld::ServerResponse(SI32 charId, SI32 code) {
    MainService<cltServerCore>().SendServerResponse(code, 0, 0, charId);
}
SI32 cltAutoHuntingWorld::DayCount() {
    cltDate date;
    date.MakeFromWord(pclClient ? pclClient->uiGameDate : 0);
    return date.GetDateVary();
}
const char* cltAutoHuntingWorld::Text(SI32 number) {
    const char* text = GetTxtFromMgr(number);
    return text ? text : "";
}

cltAutoHuntingWorld& cltAutoHuntingWorld::Current() {
    static cltAutoHuntingWorld defaults;
    return g_world ? *g_world : defaults;
}
void cltAutoHuntingWorld::Set(cltAutoHuntingWorld* world) { g_world = world; }

// ---- the reports ----

void cltAutoHuntingManager::Clear() { std::memset(m_slot, 0, sizeof m_slot); }

bool cltAutoHuntingManager::GetSettings(sAutoHuntSettings* out) {
    // Filled locally first, so out changes only on success.
    sAutoHuntSettings s = {};
    if (!cltAutoHuntingWorld::Current().Minister(&s)) return false;
    // The limits hold whatever the minister set: 10 seconds become 20 and 400 become 300. The
    // penalty factor passes through unclamped.
    s.siTimeLimit = std::clamp<SI16>(s.siTimeLimit, 20, 300);
    s.siPrisonMinutes = std::clamp<SI16>(s.siPrisonMinutes, 5, 60);
    *out = s;
    return true;
}

bool cltAutoHuntingManager::IsReported(const char* suspect) const {
    if (Empty(suspect)) return false;
    for (const sSlot& s : m_slot)
        if (s.uiInUse && SameName(s.szSuspect, suspect)) return true;
    return false;
}

// Takes the first free slot and returns false when all are in use or the reporter's id is not
// positive. It does not look for an earlier report on the same suspect; IsReported answers that.
// slot is written only on success.
bool cltAutoHuntingManager::Add(const char* answer, const char* reporter, const char* suspect, SI32* slot,
                                SI32 reporterPersonId) {
    if (reporterPersonId <= 0) return false;
    for (SI32 i = 0; i < kSlots; ++i) {
        sSlot& s = m_slot[i];
        if (s.uiInUse) continue;
        s = sSlot{};
        s.uiInUse = 1;
        s.siReporterPersonID = reporterPersonId;
        // Both clocks start together, so the first reminder comes a full notice interval after the
        // report.
        s.uiStartClock = s.uiNoticeClock = cltAutoHuntingWorld::Current().Clock();
        CopyStringN(s.szReporter, reporter ? reporter : "", sizeof s.szReporter);
        CopyStringN(s.szSuspect, suspect ? suspect : "", sizeof s.szSuspect);
        CopyStringN(s.szAnswer, answer ? answer : "", sizeof s.szAnswer);
        if (slot) *slot = i;
        return true;
    }
    return false;
}

void cltAutoHuntingManager::Remove(SI32 slot) {
    if (slot >= 0 && slot < kSlots) m_slot[slot] = sSlot{};
}

void cltAutoHuntingManager::RemoveBySuspect(const char* suspect) {
    if (Empty(suspect)) return;
    // Goes through all slots, since Add lets one suspect hold several.
    for (sSlot& s : m_slot)
        if (s.uiInUse && SameName(s.szSuspect, suspect)) s = sSlot{};
}

void cltAutoHuntingManager::SendPrison(const char* name, SI32 personId, SI32 minutes, const char* reason) {
    // Person id 0 is let through because Answer sentences a reporter by name alone.
    if (Empty(name) || personId < 0) return;
    cltAutoHuntingWorld& w = cltAutoHuntingWorld::Current();
    sDBRequest_Prison req;
    req.clHeader.uiSize = sizeof req;
    req.clHeader.uiType = DBMSG_REQUEST_PRISON;
    req.siDateVary = w.DayCount();
    CopyStringN(req.szName, name, sizeof req.szName);
    req.siPersonID = personId;
    // Time left and total start equal: 5 minutes give 300 in both.
    req.clPrison.siSeconds = req.clPrison.siTotalSeconds = minutes * 60;
    CopyStringN(req.clPrison.szReason, reason ? reason : "", sizeof req.clPrison.szReason);
    w.SendDB(&req, sizeof req);
}

void cltAutoHuntingManager::SendQuestion(SI32 slot, SI32 suspectCharId) {
    sAutoHuntSettings set;
    // GetSettings comes last, so set is filled whenever the code below runs.
    if (slot < 0 || slot >= kSlots || !m_slot[slot].uiInUse || !GetSettings(&set)) return;
    cltAutoHuntingWorld& w = cltAutoHuntingWorld::Current();
    sMsgAutoHuntQuestion q;
    q.siTimeLimit = set.siTimeLimit;
    // The slot number goes along because Answer needs it to find the report.
    q.siSlot = slot;
    q.siPrisonMinutes = set.siPrisonMinutes;
    q.siPenaltyFactor = set.siPenaltyFactor;
    CopyStringN(q.szAnswer, m_slot[slot].szAnswer, sizeof q.szAnswer);
    w.SendToChar(suspectCharId, GAMEMSG_RESPONSE_AUTOHUNT_INFO, &q, sizeof q);
    sMsgAutoHuntReminder r;
    r.siKind = 2;
    r.siTimeLimit = set.siTimeLimit;
    w.SendToChar(suspectCharId, GAMEMSG_RESPONSE_AUTOHUNT_COUNT, &r, sizeof r);
}

// The suspect online: the penalty comes off his experience and a tenth of it goes to an online
// reporter.
void cltAutoHuntingManager::Punish(const sSlot& s, SI32 suspectCharId, SI32 factor, bool timeOut) {
    cltAutoHuntingWorld& w = cltAutoHuntingWorld::Current();
    if (timeOut) {
        sMsgAutoHuntTimeOut t;
        t.siPenaltyFactor = static_cast<SI16>(factor);
        w.SendToChar(suspectCharId, GAMEMSG_RESPONSE_AUTOHUNT_RESULT, &t, sizeof t);
    }
    // Widened before the multiplication. Factor 50 at level 40 gives 2000; a suspect with 1500
    // experience loses 1500 and is sent -1500.
    const SI64 penalty = static_cast<SI64>(factor) * w.Level(suspectCharId);
    const SI64 taken = w.TakeExp(suspectCharId, penalty);
    sMsgAutoHuntExpChange e;
    e.siCharId = static_cast<SI16>(suspectCharId);
    e.siChange = static_cast<SI32>(-taken);
    w.SendToChar(suspectCharId, GAMEMSG_RESPONSE_GET_EXP, &e, sizeof e);
    // One byte longer than the field and zeroed, so the name is terminated even if it fills the
    // field.
    char reporter[sizeof s.szReporter + 1] = {};
    std::memcpy(reporter, s.szReporter, sizeof s.szReporter);
    if (const SI32 r = w.FindPerson(reporter)) {
        // The share comes from the full penalty, not from what was taken: 2000 gives 200 even if
        // the suspect had only 1500.
        w.GiveExp(r, penalty / 10);
        w.ServerResponse(r, 0);
    }
}

// Returns true only for the right answer, which closes the report. A wrong one returns false, also
// when it brings the sentence, and count then receives the new total.
bool cltAutoHuntingManager::Answer(const char* suspect, const char* answer, SI32 slot, SI32* count) {
    sAutoHuntSettings set;
    if (slot < 0 || slot >= kSlots || Empty(suspect) || Empty(answer)) return false;
    sSlot& s = m_slot[slot];
    if (!s.uiInUse || !SameName(s.szSuspect, suspect) || !GetSettings(&set)) return false;
    cltAutoHuntingWorld& w = cltAutoHuntingWorld::Current();
    if (std::strncmp(s.szAnswer, answer, sizeof s.szAnswer) == 0) {
        char reporter[sizeof s.szReporter + 1] = {};
        std::memcpy(reporter, s.szReporter, sizeof s.szReporter);
        const SI32 r = w.FindPerson(reporter);
        // A right answer turns against the reporter: he is jailed when below kFreeLevel, and also
        // when offline, as his level cannot be read then.
        if (!r || w.Level(r) < kFreeLevel) {
            SendPrison(reporter, 0, kReporterPrisonMinutes, w.Text(kTextRightAnswer));
            if (r) w.ServerResponse(r, 0);
        }
        Remove(slot);
        return true;
    }
    ++s.siWrongAnswers;
    if (count) *count = s.siWrongAnswers;
    const SI32 suspectId = w.FindPerson(suspect);
    if (s.siWrongAnswers != kWrongAnswers || !suspectId) return false;
    SendPrison(suspect, s.siReporterPersonID, set.siPrisonMinutes, w.Text(kTextWrongAnswers));
    // s refers to the slot that Remove clears, so Punish needs this copy to still find the
    // reporter's name.
    const sSlot done = s;
    Remove(slot);
    Punish(done, suspectId, set.siPenaltyFactor, false);
    return false;
}

void cltAutoHuntingManager::Action() {
    sAutoHuntSettings set;
    // Without settings the pass is skipped but the start clocks stand, so overdue reports end in
    // the first pass that has settings again.
    if (!GetSettings(&set)) return;
    cltAutoHuntingWorld& w = cltAutoHuntingWorld::Current();
    for (SI32 i = 0; i < kSlots; ++i) {
        sSlot& s = m_slot[i];
        if (!s.uiInUse) continue;
        const UI32 now = w.Clock();
        char suspect[sizeof s.szSuspect + 1] = {};
        std::memcpy(suspect, s.szSuspect, sizeof s.szSuspect);
        const SI32 suspectId = w.FindPerson(suspect);
        // Unsigned subtraction keeps the elapsed time right when the clock wraps. A limit of 20
        // ends the report once more than 20000 ms have passed. This test comes before the
        // reminder, so an overdue report is sentenced even with the suspect offline.
        if (now - s.uiStartClock > static_cast<UI32>(set.siTimeLimit) * 1000) {
            SendPrison(suspect, s.siReporterPersonID, set.siPrisonMinutes, w.Text(kTextTimeOut));
            const sSlot done = s;
            Remove(i);
            // The sentence above needs only the name, but the experience penalty needs the suspect
            // online.
            if (suspectId) Punish(done, suspectId, set.siPenaltyFactor, true);
        } else if (now - s.uiNoticeClock > kNoticeInterval) {
            s.uiNoticeClock = now;
            // A suspect found offline when a reminder is due has the report dropped without a
            // sentence.
            if (!suspectId) {
                Remove(i);
                continue;
            }
            sMsgAutoHuntReminder r;
            r.siKind = 2;
            r.siTimeLimit = set.siTimeLimit;
            w.SendToChar(suspectId, GAMEMSG_RESPONSE_AUTOHUNT_COUNT, &r, sizeof r);
        }
    }
}
