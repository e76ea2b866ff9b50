// A person's play time, the play-time event notice and the tired system's state and rates.
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/records/cltPersonInfo.h"
#include "platform/SystemTime.h"

namespace {

constexpr UI32 kSecondMs = 1000;
constexpr SI32 kLittleTiredSeconds = 10800, kMuchTiredSeconds = 18000;
constexpr SI32 kMaxResidentVillage = 88;
constexpr const char* kTiredLog = "Config\\TiredSystemLog.log";

SI32 DayNumberOf(const platform::SYSTEMTIME& t) {
    NDate d;
    d.Set(t.wYear, static_cast<UI8>(t.wMonth), static_cast<UI8>(t.wDay));
    return d.GetDayNumber();
}

}  // namespace

SI32& cltCharServer::ResidentPlaySeconds(cltPersonInfo& person) { return person.clBI.siValue40[4]; }

void cltCharServer::CalcPlayTime() {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || !pclClient) return;
    const UI32 now = NowClock();
    const UI32 s = ClockInterval(now, dwPlayClock) / kSecondMs;
    // only whole seconds are charged: the part of a second not counted stays on the clock
    if (static_cast<SI32>(now - dwPlayClock) >= 0) dwPlayClock += s * kSecondMs;
    else dwPlayClock -= s * kSecondMs;
    cltBasicInfo& bi = person->clBI;
    bi.siValue40[0] += static_cast<SI32>(s);
    bi.siValue40[1] += static_cast<SI32>(s);
    dwPlayingTime += s;
    dwSessionPlaySeconds += static_cast<SI32>(s);
    PlayTimeEventStep(*person);
    if (bTiredSystem == 1) {
        const SI32 playing = static_cast<SI32>(dwPlayingTime);
        if (playing > kMuchTiredSeconds) SetTiredState(2, "MUCH_TIRED");
        else if (playing > kLittleTiredSeconds) SetTiredState(1, "LITTLE_TIRED");
        else SetTiredState(0, "NORMAL");
    }
    if (bi.siHomeVillage >= 1 && bi.siHomeVillage <= kMaxResidentVillage)
        ResidentPlaySeconds(*person) += static_cast<SI32>(s);
}

void cltCharServer::PlayTimeEventStep(cltPersonInfo& person) {
    const cltCharManager* cm = GetCharManager();
    if (!cm) return;
    const sPlayTimeEvent& event = cm->clPlayTimeEvent;
    if (static_cast<UI32>(dwSessionPlaySeconds) <= static_cast<UI32>(event.siMinutes) * 60u) return;
    if (event.clFirst.GetDayNumber() <= 0 || event.clLast.GetDayNumber() <= 0) return;
    platform::SYSTEMTIME today;
    platform::GetLocalTime(&today);
    const SI32 day = DayNumberOf(today);
    if (day < event.clFirst.GetDayNumber() || day > event.clLast.GetDayNumber()) return;
    // the record names no place for the two event bytes: two of its unnamed bytes hold them
    UI8& sent = person.clBI.uiValue196[0];
    UI8& reached = person.clBI.uiValue182[1];
    if (!sent && !reached) {
        UI8 body[6] = {};
        const SI32 all = -1;
        std::memcpy(body, &all, 4);
        body[4] = 3, body[5] = 1;
        cltMsg msg(GAMEMSG_RESPONSE_ATTENDANCE, sizeof body, body);
        SendNetMsg(msg);
    }
    reached = 1;
}

void cltCharServer::SetTiredState(UI8 state, const char* name) {
    if (uiTiredState == state) return;
    if (cltLog* log = MainManager<cltLog>()) {
        const cltPersonInfo* person = GetPersonInfo();
        char account[sizeof person->clBI.szAccountID + 1] = {};
        std::memcpy(account, person->clBI.szAccountID, sizeof person->clBI.szAccountID);
        log->Write(kTiredLog, "[CalcPlayTime - %s]szAccountID : %s - bTiredSystem : %d  ,dwPlayingTime:%d", name, account,
                   static_cast<int>(bTiredSystem), static_cast<int>(dwPlayingTime));
    }
    uiTiredState = state;
    const SI16 shown = state;
    cltMsg msg(GAMEMSG_RESPONSE_TIRED_STATUS, sizeof shown, &shown);
    SendNetMsg(msg);
}

// Halved by an arithmetic shift, so a negative amount rounds down.
SI64 cltCharServer::ApplyTiredRate(SI64 amount) const {
    if (uiTiredState == 1) return amount >> 1;
    if (uiTiredState == 2) return 0;
    return amount;
}

SI16 cltCharServer::ApplyTiredRate16(SI16 amount) const { return static_cast<SI16>(ApplyTiredRate(amount)); }
