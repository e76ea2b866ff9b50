/*
 * Keeps the day's table of guild wars, books entries in it and opens each war when its half hour
 * comes. Booking fills one entry, queues a notice, sends the entry to the database and writes a
 * letter to the members of both guilds. Action follows the local clock: it clears the table for a
 * new day and calls Start on due entries, which fills and starts the war room of that field.
 * IsTaken and CheckReserve only read the table, and Reserve does not call them, so a caller that
 * wants their answer has to ask first.
 */
#include "common/characters/cltCharCommon.h"
#include "common/systems/cltGuildWarReserve.h"

#include <cstdio>
#include <cstring>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltGuildWarRoom.h"
#include "platform/SystemTime.h"
#include "NLib/Services.h"
#include "common/services/ServerCore.h"

namespace {

constexpr SI32 kNoticeText = 8279;
constexpr SI32 kNoticeCaption = 6757;
constexpr SI32 kNoticeKind = 2;

// The buffer is cleared first because Reserve later copies all 13 bytes into the letter, and bytes
// of a longer earlier name could otherwise go out with it.
void CopyName(char (&out)[GUILDWAR_NAME_SIZE], const char* name) {
    std::memset(out, 0, sizeof out);
    CopyStringN(out, name, GUILDWAR_NAME_SIZE);
}

}  // namespace

void sGuildWarReserveUnit::Set(SI32 slot, SI32 home, const char* homeName, SI32 away, const char* awayName) {
    if (home <= 0 || away <= 0 || !homeName || !awayName) return;
    siSlot = slot;
    siHomeGuild = home;
    CopyName(szHomeName, homeName);
    siAwayGuild = away;
    CopyName(szAwayName, awayName);
}

// Copies the whole record, bStarted included, so the copy of a started war counts as started too.
// Null leaves this entry unchanged.
void sGuildWarReserveUnit::Copy(const sGuildWarReserveUnit* other) {
    if (other) std::memcpy(static_cast<void*>(this), other, sizeof *this);
}

void sGuildWarReserveUnit::Start(SI32 field) {
    // An entry without both guilds returns before the mark is set, so a slot booked during its own
    // starting minute can still open.
    if (!pclClient || siHomeGuild == 0 || siAwayGuild == 0) return;
    // Action comes here on every frame of the starting minute, and this mark limits the entry to
    // one attempt. It is set before the lookups, so a missing guild is not tried again on the next
    // frame.
    bStarted = 1;
    cltGuildManager* guilds = MainManager<cltGuildManager>();
    if (!guilds) return;
    cltGuildWarRoom* room = guilds->GetWarRoom(field);
    // Wipes the members, scores and clocks of the field's previous war, so it has to come before
    // SetGuilds and AddMember.
    room->Init();
    const cltGuild* home = guilds->GetGuild(siHomeGuild);
    const cltGuild* away = guilds->GetGuild(siAwayGuild);
    if (!home || !away) return;
    // The names come from the guild records as they are now, not from the copies made at booking.
    // AddMember compares against the uniques set here, so this precedes the member loop.
    room->SetGuilds(siHomeGuild, home->szName, siAwayGuild, away->szName);
    cltCharManager* chars = MainManager<cltCharManager>();
    if (!chars) return;
    // Each field has its own map: field 2 plays on 195 + 2 = 197.
    const SI32 map = GUILDWAR_FIRST_MAP + field;
    for (SI32 m = 0; m < MAX_GUILD_MEMBER_NUM; ++m)
        for (SI32 side = 0; side < 2; ++side) {
            const cltGuild* g = side == cltGuildWarRoom::kHome ? home : away;
            const SI32 person = g->clMember[m].siPersonID;
            if (person <= 0) continue;
            const SI32 id = chars->CharIdFromPersonId(person);
            if (!chars->IsValidCharId(id)) continue;
            // Only a character that WarpToSpawn took is entered. The room's Start reads a room
            // without members as a war nobody came to.
            if (cltGuildWarRoom::WarpToSpawn(chars->GetCharOnServer(id), side, map)) room->AddMember(person, g->siUnique);
        }
    room->Start();
}

cltGuildWarReserveManager::cltGuildWarReserveManager() {
    clSpare.Clear();
    ResetDay();
}

void cltGuildWarReserveManager::ResetDay() {
    for (SI32 f = 0; f < GUILDWAR_FIELD_NUM; ++f)
        for (SI32 s = 0; s < GUILDWAR_SLOT_NUM; ++s) {
            clUnit[f][s].Clear();
            // Clear has zeroed the slot number, so it is written back to match the entry's place
            // in the table.
            clUnit[f][s].siSlot = s;
        }
    platform::SYSTEMTIME now{};
    platform::GetLocalTime(&now);
    // The stored day keeps Action from clearing the table again on the later frames of hour 0.
    siResetDay = static_cast<SI16>(now.wDay);
}

sGuildWarReserveUnit* cltGuildWarReserveManager::GetUnit(SI32 field, SI32 slot) {
    if (field < 0 || field >= GUILDWAR_FIELD_NUM || slot < 0 || slot >= GUILDWAR_SLOT_NUM) {
        ReportError("EXCEPTION_ARRAY_BOUNDS_EXCEEDED", "guild war field %d slot %d", field, slot);
        // Cleared on every bad call, so values written through an earlier spare pointer do not
        // show up in the next one.
        clSpare.Clear();
        return &clSpare;
    }
    return &clUnit[field][slot];
}

bool cltGuildWarReserveManager::IsTaken(SI32 field, SI32 slot) const {
    // A place outside the table answers as taken, so it is never offered as free.
    if (field < 0 || field >= GUILDWAR_FIELD_NUM || slot < 0 || slot >= GUILDWAR_SLOT_NUM) return true;
    return clUnit[field][slot].siHomeGuild > 0 || clUnit[field][slot].siAwayGuild > 0;
}

// Both uniques must be above 0, because empty entries hold 0 and would match. The home limit is
// tested before the busy slots and counts the whole day over all fields; wars as the away guild do
// not count towards it. A guild with three home wars is refused on either side.
SI32 cltGuildWarReserveManager::CheckReserve(SI32 ignored, SI32 slot, SI32 first, SI32 second) const {
    (void)ignored;
    if (slot < 0 || slot >= GUILDWAR_SLOT_NUM) return GUILDWAR_RESERVE_FIRST_BUSY;
    SI32 homeFirst = 0, homeSecond = 0;
    for (const auto& field : clUnit)
        for (const sGuildWarReserveUnit& u : field) {
            if (u.siHomeGuild == first) ++homeFirst;
            if (u.siHomeGuild == second) ++homeSecond;
        }
    if (homeFirst >= GUILDWAR_MAX_HOME_SLOTS || homeSecond >= GUILDWAR_MAX_HOME_SLOTS) return GUILDWAR_RESERVE_TOO_MANY;
    // A guild can fight in only one field per half hour, so the same slot is looked at in each
    // field. If both guilds are busy, the lower field decides the answer, and within one field the
    // first guild does.
    for (const auto& field : clUnit) {
        const sGuildWarReserveUnit& u = field[slot];
        if (u.siHomeGuild == first || u.siAwayGuild == first) return GUILDWAR_RESERVE_FIRST_BUSY;
        if (u.siHomeGuild == second || u.siAwayGuild == second) return GUILDWAR_RESERVE_SECOND_BUSY;
    }
    return GUILDWAR_RESERVE_OK;
}

bool cltGuildWarReserveManager::Reserve(SI32 field, SI32 slot, SI32 home, SI32 away) {
    if (field < 0 || field >= GUILDWAR_FIELD_NUM || slot < 0 || slot >= GUILDWAR_SLOT_NUM) return false;
    cltGuildManager* guilds = MainManager<cltGuildManager>();
    const cltGuild* homeGuild = guilds ? guilds->GetGuild(home) : nullptr;
    const cltGuild* awayGuild = guilds ? guilds->GetGuild(away) : nullptr;
    // Nothing has been changed or sent up to here, so a missing guild leaves no trace.
    if (!homeGuild || !awayGuild) return false;
    sGuildWarReserveUnit& unit = clUnit[field][slot];
    unit.Set(slot, home, homeGuild->szName, away, awayGuild->szName);

    char hour[8], minute[8];
    // Slot 37 gives hour 37 / 2 = 18 and minute 1110 % 60 = 30, so the notice says 18 and 30.
    std::snprintf(hour, sizeof hour, "%02d", slot / 2);
    std::snprintf(minute, sizeof minute, "%02d", (slot * 30) % 60);
    char text[256] = {};
    const char* tmpl = GetTxtFromMgr(kNoticeText);
    FillTextTemplate(text, sizeof text, tmpl ? tmpl : "", "hour", hour, "minute", minute, "aGuild",
                     unit.szAwayName, "hGuild", unit.szHomeName);
    const char* caption = GetTxtFromMgr(kNoticeCaption);
    QueueNotice(text, caption ? caption : "", kNoticeKind);

    sDBRequest_GuildWar_Reserve request;
    request.clHeader.uiSize = sizeof request;
    request.clHeader.uiType = DBMSG_REQUEST_GUILDWAR_RESERVE;
    request.siField = field;
    request.siSlot = slot;
    request.siHomeGuild = home;
    request.siAwayGuild = away;
    if (pclClient) pclClient->SendDBMsg(0, &request, sizeof request);

    sLetterGuildWarReserve letter{};
    letter.siKind = LETTER_GUILDWAR_RESERVE;
    letter.siSize = sizeof letter;
    letter.siField = field;
    letter.siSlot = slot;
    std::memcpy(letter.szHomeName, unit.szHomeName, GUILDWAR_NAME_SIZE);
    std::memcpy(letter.szAwayName, unit.szAwayName, GUILDWAR_NAME_SIZE);
    for (SI32 m = 0; m < MAX_GUILD_MEMBER_NUM; ++m)
        for (const cltGuild* g : {homeGuild, awayGuild})
            if (g->clMember[m].siPersonID > 0) SendLetterMsg(g->clMember[m].siPersonID, &letter, sizeof letter);
    return true;
}

void cltGuildWarReserveManager::RequestReserveList() {
    if (!pclClient) return;
    for (SI32 f = 0; f < GUILDWAR_FIELD_NUM; ++f) {
        sDBRequest_GuildWar_ReserveList request;
        request.clHeader.uiSize = sizeof request;
        request.clHeader.uiType = DBMSG_REQUEST_GUILDWAR_RESERVELIST;
        request.siField = f;
        pclClient->SendDBMsg(0, &request, sizeof request);
    }
}

void cltGuildWarReserveManager::Action() {
    platform::SYSTEMTIME now{};
    platform::GetLocalTime(&now);
    if (now.wHour == 0 && siResetDay != static_cast<SI16>(now.wDay)) ResetDay();
    if (now.wMinute != 0 && now.wMinute != 30) return;
    // The reverse of the time in Reserve's notice: 18:30 gives 30 / 30 + 18 * 2 = 37.
    const SI32 slot = now.wMinute / 30 + now.wHour * 2;
    if (slot >= GUILDWAR_SLOT_NUM) return;
    for (SI32 f = 0; f < GUILDWAR_FIELD_NUM; ++f)
        if (!clUnit[f][slot].bStarted && Switch(Switch_EnableGuildWar)) clUnit[f][slot].Start(f);
}

SI32 cltGuildWarReserveManager::ReserveOther(SI32, SI32, SI32, SI32) const { return 0; }

void cltGuildWarReserveManager::QueueNotice(const char* text, const char* caption, SI32 kind) {
    MainService<cltServerCore>().AddNotice(text, caption, "", kind, 0);
}

void cltGuildWarReserveManager::SendLetterMsg(SI32 personId, const void* letter, size_t size) {
    MainService<cltServerCore>().SendLetterMsg(personId, letter, size);
}
