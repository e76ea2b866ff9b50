/*
 * Turns guild, guild war and guild dungeon messages into client state, windows and notices. kRows
 * maps each message to a handler, and GuildHandlerRows hands the table out. Two places hold the
 * state: the own person's clGuild keeps the membership, and cltGuildManager keeps the own guild's
 * raw record, the village's guild list and the running war. Many answers start with a result code
 * followed by a guild record; handlers check the code, store the record, and then refresh windows
 * from it or request newer data.
 */
#include "handlers/GuildHandlers.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cstdio>
#include <cstring>
#include <memory>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/net/TypedRequests.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/systems/cltStrInfo.h"
#include "NLib/NString.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/DateMoney.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "dialogs/government/cityhall/CNAppointmentDlg.h"
#include "dialogs/government/cityhall/CNCityhallGeneralMeetingDlg.h"
#include "dialogs/government/ministry/CNHozoBaseDlg.h"
#include "dialogs/government/ministry/CNYezoBaseDlg.h"
#include "dialogs/government/ministry/CNByungzoDlg.h"
#include "dialogs/government/ministry/CNGongzoDlg.h"
#include "dialogs/government/ministry/CNIzoBaseDlg.h"
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"
#include "dialogs/government/ruler/CNVardunSiegeDlg.h"
#include "dialogs/social/guild/CNBeGuildMemberDlg.h"
#include "dialogs/mall/events/GuildDungeon2Dialogs.h"
#include "dialogs/social/guild/CNGuildDungeonDlg.h"
#include "dialogs/social/guild/CNGuildInfoDlg.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/CNGuildWarApplyDlg.h"
#include "dialogs/social/guild/CNMyGuildBaseDlg.h"
#include "handlers/HandlerDialogs.h"
#include "handlers/VillageHandlerParts.h"

namespace {

using namespace villagehandlers;

// ---- guilds and guild wars ----

constexpr UI8 kGuildMember = 1;
// Status stored in the person's guild info after applying to a guild. Creating one stores
// kGuildMember instead.
constexpr UI8 kGuildApplicant = 3;

// Gives null when the manager, the own character or its person info is missing, so callers must
// check the result before touching the membership or the money.
cltPersonInfo* OwnPerson(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

// Copies the membership fields out of a guild record inside a message. The record argument is the
// byte offset where that record begins: kGuildAnswerRecord when a result code comes first, 0 when
// the body is the record itself. Without an own person nothing is stored.
void SetMembership(cltClient* client, const MsgView& body, UI32 record, UI8 status) {
    cltPersonInfo* person = OwnPerson(client);
    if (!person) return;
    char name[kGuildNameSize + 1];
    body.Text(record + kGuildName, kGuildNameSize, name, sizeof name);
    person->clBI.clGuild.Set(status, body.Get<SI32>(record + kGuildVillage), body.Get<SI32>(record + kGuildUnique), name,
                             body.Get<UI8>(record + kGuildConfirm), body.Get<SI32>(record + kGuildMark), 0, 0);
}

void SendGuildList(cltClient* client, SI32 village) { SendRequest<GAMEMSG_REQUEST_GUILD_LIST>(*client, sGuildListRequest{village, 0}); }
void SendMyGuild(cltClient* client) {
    cltPersonInfo* person = OwnPerson(client);
    // The braces fix the request body as one SI32. A guild number of 0 is sent when there is no
    // own person.
    SendRequest<GAMEMSG_REQUEST_GUILD_MYGUILD>(*client, SI32{person ? person->clBI.clGuild.siGuildUnique : 0});
}

// Result 1 stores the new membership and requests the guild list of the village named in the
// record. Result -2 has its own notice, and other results pass silently.
void OnGuildCreate(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 result = body.Get<SI32>(0);
    if (result == 1) {
        if (cltPersonInfo* person = OwnPerson(client)) person->clBI.clGuild.uiStatus = kGuildMember;
        SetMembership(client, body, kGuildAnswerRecord, kGuildMember);
        NotifyIfOpen(client, 6527, 6544);
        SendGuildList(client, body.Get<SI32>(kGuildAnswerRecord + kGuildVillage));
    } else if (result == -2) {
        NotifyIfOpen(client, 6605, 6604);
    }
}

void OnGuildNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    // Notices of kind 4 appear only in countries where this switch is on; other kinds don't depend
    // on it.
    if (body.Get<SI32>(4) == 4 && !client->IsCountrySwitch(Switch_Guild_DestroyOverMOnth)) return;
    NotifyIfOpen(client, 6621, 6627);
}

// There is no result code in this body: the guild record starts at byte 0, and arrival alone
// counts as success.
void OnGuildJoinApply(cltClient* client, const UI8* msg) {
    SetMembership(client, MsgView(msg), 0, kGuildApplicant);
    NotifyIfOpen(client, 6524, 6568);
}

void OnGuildLeave(cltClient* client, const UI8*) {
    // Membership and guild marks are kept apart, the first in the person info and the second in
    // the character's state, so both have to be cleared.
    if (cltPersonInfo* person = OwnPerson(client)) person->clBI.clGuild.Init();
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr)
        std::memset(me->clState.siGuildMark, 0, sizeof me->clState.siGuildMark);
    NotifyIfOpen(client, 6525, 6569);
}

void OnGuildClose(cltClient* client, const UI8* msg) {
    NotifyIfOpen(client, 6619, 6628);
    // The village number sits at byte 24, which is why the row below gives this body 28 bytes.
    SendGuildList(client, MsgView(msg).Get<SI32>(24));
}

void OnMyGuild(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* guilds = MainManager<cltGuildManager>(client);
    if (body.Get<SI32>(0) != 1 || !guilds) return;
    // The record is stored before the confirm value is looked at, so the manager holds it for an
    // unconfirmed guild too.
    body.Copy(kGuildAnswerRecord, guilds->uiMyGuild, sizeof guilds->uiMyGuild);
    // A guild whose confirm value is 0 gets a notice and no window; any other value opens the
    // my-guild window on the stored record.
    if (body.Get<SI32>(kGuildAnswerRecord + kGuildConfirm) == 0) {
        NotifyIfOpen(client, 6523, 6533);
        return;
    }
    if (auto* window = client->OpenDialogAs<CNMyGuildBaseDlg>(DLG_MYGUILDBASE)) window->Refresh(guilds->uiMyGuild);
}

void OnGuildSetting(cltClient* client, const UI8* msg) {
    if (MsgView(msg).Get<SI32>(0) == 1) NotifyIfOpen(client, 6575, 6576);
}

// The answer brings no guild data that is used here, so the own guild is requested again.
void OnGuildChangeDone(cltClient* client, const UI8* msg) {
    if (MsgView(msg).Get<SI32>(0) != 1) return;
    SendMyGuild(client);
    NotifyIfOpen(client, 6582, 6583);
}

void OnGuildGiveMoney(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    {
        char text[256];
        // The amount is the second SI32 of the body. If the text can't be formatted just the
        // notice is skipped, and the guild is still requested below.
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(6579), {body.Get<SI32>(4)}))
            ShowNotify(client, GetTxtFromMgr(6578), text, false);
    }
    SendMyGuild(client);
}

void OnGuildWarApply(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    struct Code {
        SI32 code, text;
        const char* sound;
    };
    // Maps each result code to a text and a sound. Code 1 is the single success, and codes 4 and 9
    // share text 6690.
    static constexpr Code kCodes[] = {
        {1, 6687, "SOUND_EFFECT_SUCCESS"}, {2, 6688, "SOUND_EFFECT_FAILED"}, {3, 6689, "SOUND_EFFECT_FAILED"},
        {4, 6690, "SOUND_EFFECT_FAILED"},  {9, 6690, "SOUND_EFFECT_FAILED"}, {5, 6691, "SOUND_EFFECT_FAILED"},
        {7, 6692, "SOUND_EFFECT_FAILED"},
    };
    const SI32 code = body.Get<SI32>(0);
    // Stays empty for a code that isn't in the table, such as 6. The notice then has no text and
    // no sound is played.
    const char* text = "";
    for (const Code& c : kCodes)
        if (c.code == code) {
            text = GetTxtFromMgr(c.text);
            PlaySound(client, c.sound);
        }
    ShowNotify(client, GetTxtFromMgr(6694), text, false);
    // Sent whatever the code was, with the body's second SI32 as its argument, so the reserve list
    // is renewed after a refusal as well.
    SendRequest<GAMEMSG_REQUEST_GUILDWAR_RESERVELIST>(*client, body.Get<SI32>(4));
}

// Sets up the war state in the manager from a packed body: the two names start at 0 and 13, and
// the two 16-bit values follow at 26 and 28. Both scores start again from zero.
void OnGuildWarStart(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* guilds = MainManager<cltGuildManager>(client);
    if (!guilds) return;
    guilds->bWarActive = true;
    body.Text(0, kGuildNameSize, guilds->szWarOwn, sizeof guilds->szWarOwn);
    body.Text(13, kGuildNameSize, guilds->szWarEnemy, sizeof guilds->szWarEnemy);
    guilds->siWarValueA = body.Get<SI16>(26);
    guilds->uiWarValueB = body.Get<UI16>(28);
    guilds->siWarOwnScore = guilds->siWarEnemyScore = 0;
    // Phase 1 lasts until OnGuildWarEnd sets 2, 3 or 4. The phase time and the end time are taken
    // from the same clock, so the end lies exactly kGuildWarMs after the start.
    guilds->siWarPhase = 1;
    guilds->uiWarPhaseTime = client->CurrentClock;
    guilds->uiWarEndTime = client->CurrentClock + kGuildWarMs;
}

void OnGuildWarEnd(cltClient* client, const UI8* msg) {
    const SI32 outcome = MsgView(msg).Get<SI32>(0);
    char text[256];
    // The sign of the outcome picks the text, and the number is shown without its sign: 3 gives
    // text 6702 with 3, -3 gives text 6703 with 3, and 0 gives text 6701.
    const bool made = outcome >= 1    ? FormatDataText(text, sizeof text, GetTxtFromMgr(6702), {outcome})
                      : outcome < 0 ? FormatDataText(text, sizeof text, GetTxtFromMgr(6703), {-outcome})
                                    : FormatDataText(text, sizeof text, GetTxtFromMgr(6701), {0});
    if (made) ShowNotify(client, GetTxtFromMgr(6704), text, false);
    // The notice comes before this check, so it appears even when there is no guild manager to
    // update.
    auto* guilds = MainManager<cltGuildManager>(client);
    if (!guilds) return;
    // Uses the same three cases as the text: phase 2 for an outcome of 1 or more, 3 for a negative
    // one, 4 for zero.
    guilds->siWarPhase = outcome >= 1 ? 2 : outcome < 0 ? 3 : 4;
    guilds->uiWarPhaseTime = client->CurrentClock;
    // A zero first byte is enough to make both names empty strings; the bytes after it stay.
    guilds->szWarOwn[0] = guilds->szWarEnemy[0] = 0;
    guilds->uiWarEndTime = 0;
}

void OnGuildWarScore(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* guilds = MainManager<cltGuildManager>(client)) {
        // The body carries full scores, so they replace the old ones and are not added to them.
        guilds->siWarOwnScore = body.Get<SI32>(0);
        guilds->siWarEnemyScore = body.Get<SI32>(4);
    }
}

void OnGuildDungeonApplyList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The window is looked up and not opened, so a list that arrives without it is dropped.
    if (auto* apply = client->GetDialogAs<CNGuildDungeonApplyDlg>(CNGuildDungeonApplyDlg::kIndex))
        apply->SetStatus(body.Body(), body.Size());
}

// The my-guild window, when it exists, shown again from the guild record.
void RefreshMyGuildWindow(cltClient* client, const UI8* guildRecord) {
    if (auto* window = client->GetDialogAs<CNMyGuildBaseDlg>(DLG_MYGUILDBASE)) window->Refresh(guildRecord);
}

// My guild takes the answer's record; the my-guild window, when it exists, is given it.
void RefreshMyGuild(cltClient* client, const MsgView& body) {
    auto* guilds = MainManager<cltGuildManager>(client);
    // When the body is too short for the copy, the window isn't refreshed either.
    if (!guilds || !body.Copy(kGuildAnswerRecord, guilds->uiMyGuild, sizeof guilds->uiMyGuild)) return;
    RefreshMyGuildWindow(client, guilds->uiMyGuild);
}

// Null is written as an empty string, and text longer than the column is cut with the terminator
// kept.
void RowText(sGuildRow& row, SI32 column, const char* text) {
    std::snprintf(row.szText[column], sizeof row.szText[column], "%s", text ? text : "");
}
void RowNumber(sGuildRow& row, SI32 column, SI64 value) {
    // The cast makes the argument match %lld whatever type SI64 stands for.
    std::snprintf(row.szText[column], sizeof row.szText[column], "%lld", static_cast<long long>(value));
}
// Never gives null: a missing manager, an index of zero or less and an unknown map all give an
// empty string, so the result can go straight into a text.
const char* MapName(cltClient* client, SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>(client);
    const char* name = maps && mapIndex > 0 ? maps->GetMapName(mapIndex) : nullptr;
    return name ? name : "";
}

void OnMyGuildChange(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* guilds = MainManager<cltGuildManager>(client);
    // The copy has to come before the refreshes, because the my-guild window is drawn from the
    // manager's record and the applicants window is refreshed without being passed any data.
    if (!guilds || !body.Copy(kGuildAnswerRecord, guilds->uiMyGuild, sizeof guilds->uiMyGuild)) return;
    if (auto* applicants = client->GetDialogAs<CNBeGuildMemberDlg>(DLG_BEGUILDMEMBER)) applicants->Refresh();
    RefreshMyGuildWindow(client, guilds->uiMyGuild);
    // Refreshed without second values, unlike in OnGuildList, which passes one for each guild.
    if (auto* house = client->GetDialogAs<CNGuildStrDlg>(DLG_GUILDSTR)) house->Refresh(nullptr, 0);
}

void OnGuildList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The body is laid out by field and not by guild: each field is an array with one entry per
    // guild. For guild 3, the four-byte village number lies at kGuildListVillage + 12.
    auto column = [](UI32 offset, UI32 width, SI32 i) { return offset + width * static_cast<UI32>(i); };
    // The same message serves two windows. When the target field names the guild info window, the
    // raw body goes there and the manager's list stays as it was.
    if (body.Get<SI32>(kGuildListTarget) == DLG_GUILDINFO) {
        if (auto* info = client->GetDialogAs<CNGuildInfoDlg>(CNGuildInfoDlg::kIndex))
            info->SetGuildList(body.Body(), body.Size());
        return;
    }
    auto* guilds = MainManager<cltGuildManager>(client);
    if (!guilds) return;
    // These values have no place in the guild record, so they are gathered apart and handed to the
    // window beside the manager's list.
    SI16 second[kGuildListCount];
    for (SI32 i = 0; i < kGuildListCount; ++i) {
        UI8* record = guilds->uiGuilds[i];
        // Cleared first, so parts of the record that the list doesn't carry are zero and not left
        // over from the village shown before.
        std::memset(record, 0, sizeof guilds->uiGuilds[i]);
        // Writes exactly as many bytes as the value's type has, so the type given to Get decides
        // the width: two for the first value, one for the confirm byte, four for the village.
        // Copying bytes also works at offsets that aren't aligned.
        auto put = [record](UI32 offset, auto value) { std::memcpy(record + offset, &value, sizeof value); };
        put(kGuildUnique, body.Get<SI32>(column(kGuildListUnique, 4, i)));
        put(kGuildFirstValue, body.Get<SI16>(column(kGuildListFirst, 2, i)));
        body.Text(column(kGuildListName, kGuildNameSize, i), kGuildNameSize, reinterpret_cast<char*>(record + kGuildName),
                  kGuildNameSize);
        body.Text(column(kGuildListMaster, kGuildListMasterSize, i), kGuildListMasterSize,
                  reinterpret_cast<char*>(record + kGuildMaster), kGuildListMasterSize);
        put(kGuildConfirm, body.Get<UI8>(column(kGuildListByte, 1, i)));
        put(kGuildVillage, body.Get<SI32>(column(kGuildListVillage, 4, i)));
        put(kGuildFourthValue, body.Get<SI32>(column(kGuildListFourth, 4, i)));
        second[i] = body.Get<SI16>(column(kGuildListSecond, 2, i));
    }
    if (auto* house = client->GetDialogAs<CNGuildStrDlg>(DLG_GUILDSTR)) house->Refresh(second, kGuildListCount);
}

// Result 0 ends here without a notice. Otherwise the byte after the guild record chooses between
// the two notices, and the village's guild list is requested in both cases.
void OnGuildApplyResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) == 0) return;
    if (body.Get<UI8>(kGuildAnswerExtra) != 0) NotifyIfOpen(client, 6536, 6570);
    else NotifyIfOpen(client, 6537, 6571);
    SendGuildList(client, body.Get<SI32>(kGuildAnswerRecord + kGuildVillage));
}

void OnGuildConfirmMember(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    // The record in the answer replaces the stored one, so no separate request for the own guild
    // is needed.
    RefreshMyGuild(client, body);
    NotifyIfOpen(client, 6547, body.Get<UI8>(kGuildAnswerExtra) != 0 ? 6545 : 6546);
}

void OnGuildPay(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    // The message carries the new balance, not the amount to add, so the money is overwritten. It
    // follows the two SI32 values that the notice shows, at 8 bytes past the start of the extra
    // part.
    if (cltPersonInfo* person = OwnPerson(client)) person->clIP.siMoney = body.Get<SI64>(kGuildAnswerExtra + 8);
    RefreshMyGuild(client, body);
    {
        char text[256];
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(6543),
                           {body.Get<SI32>(kGuildAnswerExtra), body.Get<SI32>(kGuildAnswerExtra + 4)}))
            ShowNotify(client, GetTxtFromMgr(6501), text, false);
    }
}

// Result -2 gets a notice of its own, and any other result than 1 is ignored. On success the new
// name follows the result code at byte 4.
void OnGuildChangeName(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 result = body.Get<SI32>(0);
    if (result == -2) {
        NotifyIfOpen(client, 6606, 6607);
        return;
    }
    if (result != 1) return;
    char name[kGuildNameSize + 1];
    body.Text(4, kGuildNameSize, name, sizeof name);
    {
        char text[256];
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(6581), {name})) ShowNotify(client, GetTxtFromMgr(6580), text, false);
    }
    // Nothing stored is renamed here; the own guild and the village's list are both requested
    // again. The village comes from the own membership, or is 0 without an own person.
    SendMyGuild(client);
    cltPersonInfo* person = OwnPerson(client);
    SendGuildList(client, person ? person->clBI.clGuild.siVillageUnique : 0);
}

void OnGuildChangeMaster(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    RefreshMyGuild(client, body);
    // The byte after the record picks the notice; the stored guild has been replaced by then in
    // either case.
    if (body.Get<UI8>(kGuildAnswerExtra) != 0) NotifyIfOpen(client, 6648, 7545);
    else NotifyIfOpen(client, 6547, 8813);
}

void OnGuildWarReserveList(cltClient* client, const UI8* msg) {
    // The window is told a fixed count of kGuildWarReserves, whatever the body's length, so the
    // body has to hold that many entries.
    if (auto* house = client->GetDialogAs<CNGuildStrDlg>(DLG_GUILDSTR))
        house->SetWarReserves(MsgView(msg).Body(), kGuildWarReserves);
}

// The first byte tells success from failure. On success the apply window asks for its status
// again, and the notice names the map whose index is at byte 4.
void OnGuildDungeonApply(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<UI8>(0) != 0) {
        if (auto* apply = client->GetDialogAs<CNGuildDungeonApplyDlg>(CNGuildDungeonApplyDlg::kIndex))
            apply->RequestStatus();
        {
            char text[256];
            if (FormatDataText(text, sizeof text, GetTxtFromMgr(6740), {MapName(client, body.Get<SI32>(4))}))
                ShowNotify(client, GetTxtFromMgr(6739), text, false);
        }
        PlaySound(client, "SOUND_EFFECT_SUCCESS");
    } else {
        NotifyIfOpen(client, 6739, 6748);
        PlaySound(client, "SOUND_EFFECT_FAILED");
    }
}

// With the newer hunting-map war the list goes to the second dungeon window (387).
void OnGuildDungeonList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The switch alone picks the window. When it is on and the second window doesn't exist, the
    // list is dropped and the older window isn't tried.
    if (client->IsCountrySwitch(Switch_NewGuildHuntMapWar)) {
        if (auto* dungeons = client->GetDialogAs<CNGuildDungeon2Dlg>(CNGuildDungeon2Dlg::kIndex))
            dungeons->SetDungeonList(body.Body(), body.Size());
    } else if (auto* dungeons = client->GetDialogAs<CNGuildDungeonDlg>(CNGuildDungeonDlg::kIndex)) {
        dungeons->SetList(body.Body(), body.Size());
    }
}

void OnGuildMemberList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* members = client->GetDialogAs<CNGuildMemberDlg>(CNGuildMemberDlg::kIndex))
        members->SetMemberList(body.Body(), body.Size());
}

// The length goes along with the bytes because this list has no fixed size; its row below has 0.
void OnGuildVillageList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* info = client->GetDialogAs<CNGuildInfoDlg>(CNGuildInfoDlg::kIndex))
        info->SetVillageList(body.Body(), body.Size());
}

void OnGuildWarApplyInfo(cltClient* client, const UI8* msg) {
    // Opens the window if need be, where the list handlers above fill just one that exists. The
    // body goes over without its length, so the window depends on the fixed size given in the row.
    if (auto* apply = client->OpenDialogAs<CNGuildWarApplyDlg>(DLG_GUILDWARAPPLY))
        apply->SetApplication(MsgView(msg).Body());
}

void OnGuildWarRecommendList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const std::vector<sGuildRow> rows = MakeGuildRows(client, GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST, body.Body(), body.Size());
    // The rows belong to this function, so the pointer given to SetList is good only for the
    // length of the call.
    if (auto* recommend = client->GetDialogAs<CNGuildWarRecommandDlg>(DLG_GUILDWARRECOMMAND))
        recommend->SetList(rows.data(), static_cast<SI32>(rows.size()));
}


// A character's guild membership: the body's when it is a member, else none.
void OnGuildCharInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars) return;
    const SI32 id = chars->CharIdFromUnique(body.Get<SI32>(kGuildCharUnique));
    // Only ids above zero are looked up. For a character that isn't known here the message has no
    // effect.
    cltCharClient* who = id > 0 ? chars->GetCharClient(id) : nullptr;
    cltPersonInfo* person = who ? who->GetPersonInfo() : nullptr;
    if (!person) return;
    sPersonGuildInfo membership;
    body.Read(kGuildCharMembership, &membership);
    if (membership.IsMember()) {
        // The marks come from the start of the body and are set together with the membership. The
        // other branch clears both, so a character that has left its guild doesn't keep the old
        // mark.
        body.Copy(0, who->clState.siGuildMark, sizeof who->clState.siGuildMark);
        person->clBI.clGuild.Copy(&membership);
    } else {
        person->clBI.clGuild.Init();
        std::memset(who->clState.siGuildMark, 0, sizeof who->clState.siGuildMark);
    }
}

// The last value of a row follows the part of the body its handler reads: OnGuildPay reads past
// the guild record and has kGuildPayBody, while OnGuildLeave reads nothing and has 0. When a
// handler reads further, adjust its row too.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_GUILD_CREATE, "GAMEMSG_RESPONSE_GUILD_CREATE", &OnGuildCreate, 4},
    {GAMEMSG_RESPONSE_GUILD_NOTICE, "GAMEMSG_RESPONSE_GUILD_NOTICE", &OnGuildNotice, 8},
    {GAMEMSG_RESPONSE_GUILD_JOINAPPLY, "GAMEMSG_RESPONSE_GUILD_JOINAPPLY", &OnGuildJoinApply, kGuildRecordSize},
    {GAMEMSG_RESPONSE_GUILD_LEAVE, "GAMEMSG_RESPONSE_GUILD_LEAVE", &OnGuildLeave, 0},
    {GAMEMSG_RESPONSE_GUILD_CLOSE, "GAMEMSG_RESPONSE_GUILD_CLOSE", &OnGuildClose, 28},
    {GAMEMSG_RESPONSE_GUILD_MYGUILD, "GAMEMSG_RESPONSE_GUILD_MYGUILD", &OnMyGuild, kGuildAnswerRecord + kGuildRecordSize},
    {GAMEMSG_RESPONSE_GUILD_SETTING, "GAMEMSG_RESPONSE_GUILD_SETTING", &OnGuildSetting, 4},
    {GAMEMSG_RESPONSE_GUILD_CHANGEDONE, "GAMEMSG_RESPONSE_GUILD_CHANGEDONE", &OnGuildChangeDone, 4},
    {GAMEMSG_RESPONSE_GUILD_GIVEMONEY, "GAMEMSG_RESPONSE_GUILD_GIVEMONEY", &OnGuildGiveMoney, 8},
    {GAMEMSG_RESPONSE_GUILDWAR_APPLY, "GAMEMSG_RESPONSE_GUILDWAR_APPLY", &OnGuildWarApply, 8},
    {GAMEMSG_RESPONSE_GUILDWAR_START, "GAMEMSG_RESPONSE_GUILDWAR_START", &OnGuildWarStart, kGuildWarStartBody},
    {GAMEMSG_RESPONSE_GUILDWAR_END, "GAMEMSG_RESPONSE_GUILDWAR_END", &OnGuildWarEnd, 4},
    {GAMEMSG_RESPONSE_GUILDWAR_SCORE, "GAMEMSG_RESPONSE_GUILDWAR_SCORE", &OnGuildWarScore, 8},
    {GAMEMSG_RESPONSE_GUILDDUNGEON_APPLYLIST, "GAMEMSG_RESPONSE_GUILDDUNGEON_APPLYLIST", &OnGuildDungeonApplyList, kDungeonApplyListBody},
    {GAMEMSG_RESPONSE_GUILD_CHARINFO, "GAMEMSG_RESPONSE_GUILD_CHARINFO", &OnGuildCharInfo, kGuildCharInfoBody},
    {GAMEMSG_RESPONSE_GUILD_MYGUILDCHANGE, "GAMEMSG_RESPONSE_GUILD_MYGUILDCHANGE", &OnMyGuildChange, kGuildAnswerExtra},
    {GAMEMSG_RESPONSE_GUILD_LIST, "GAMEMSG_RESPONSE_GUILD_LIST", &OnGuildList, kGuildListBody},
    {GAMEMSG_RESPONSE_GUILD_APPLYRESULT, "GAMEMSG_RESPONSE_GUILD_APPLYRESULT", &OnGuildApplyResult, kGuildAnswerExtra + 1},
    {GAMEMSG_RESPONSE_GUILD_CONFIRMMEMBER, "GAMEMSG_RESPONSE_GUILD_CONFIRMMEMBER", &OnGuildConfirmMember, kGuildAnswerExtra + 1},
    {GAMEMSG_RESPONSE_GUILD_PAY, "GAMEMSG_RESPONSE_GUILD_PAY", &OnGuildPay, kGuildPayBody},
    {GAMEMSG_RESPONSE_GUILD_CHANGENAME, "GAMEMSG_RESPONSE_GUILD_CHANGENAME", &OnGuildChangeName, 4},
    {GAMEMSG_RESPONSE_GUILD_CHANGEMASTER, "GAMEMSG_RESPONSE_GUILD_CHANGEMASTER", &OnGuildChangeMaster, kGuildAnswerExtra + 1},
    {GAMEMSG_RESPONSE_GUILDWAR_RESERVELIST, "GAMEMSG_RESPONSE_GUILDWAR_RESERVELIST", &OnGuildWarReserveList, kGuildWarReserveBody},
    {GAMEMSG_RESPONSE_GUILDDUNGEON_APPLY, "GAMEMSG_RESPONSE_GUILDDUNGEON_APPLY", &OnGuildDungeonApply, kGuildDungeonApplyBody},
    {GAMEMSG_RESPONSE_GUILDDUNGEON_LIST, "GAMEMSG_RESPONSE_GUILDDUNGEON_LIST", &OnGuildDungeonList, kGuildDungeonListBody},
    {GAMEMSG_RESPONSE_GUILD_MEMBERLIST, "GAMEMSG_RESPONSE_GUILD_MEMBERLIST", &OnGuildMemberList, kGuildMemberListBody},
    {GAMEMSG_RESPONSE_GUILD_VILLAGELIST, "GAMEMSG_RESPONSE_GUILD_VILLAGELIST", &OnGuildVillageList, 0},
    {GAMEMSG_RESPONSE_GUILDWAR_APPLYINFO, "GAMEMSG_RESPONSE_GUILDWAR_APPLYINFO", &OnGuildWarApplyInfo, kGuildWarApplyInfoBody},
    {GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST, "GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST", &OnGuildWarRecommendList, kGuildRecommendListBody},
};

}  // namespace

// Builds display rows from a raw body, with the message type choosing the layout. Only the guild
// war recommend list has one; any other type gives an empty vector.
std::vector<sGuildRow> MakeGuildRows(cltClient*, UI16 type, const UI8* bodyBytes, UI32 size) {
    const MsgView body(bodyBytes, size);
    std::vector<sGuildRow> rows;
    auto at = [](UI32 offset, UI32 width, SI32 i) { return offset + width * static_cast<UI32>(i); };
    auto text = [&body](UI32 offset, UI32 width, char* out, size_t outSize) { body.Text(offset, width, out, outSize); };
    // Both buffers are one byte longer than their fields, which leaves room for a terminator after
    // a name that fills its field.
    char name[kGuildNameSize + 1];
    char second[kGuildListMasterSize + 1];
    switch (type) {
        case GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST:
            for (SI32 i = 0; i < kGuildRecommends; ++i) {
                const SI32 first = body.Get<SI32>(at(kGuildRecommendFirstValue, 4, i));
                // An entry with a first value of zero or less is skipped without ending the list:
                // first values of 5, 0 and 7 give two rows, from entries 0 and 2.
                if (first <= 0) continue;
                // Value-initialised, so columns past the four set below stay empty strings.
                sGuildRow row{};
                text(at(0, kGuildNameSize, i), kGuildNameSize, name, sizeof name);
                text(at(kGuildRecommendSecond, kGuildRecommendSecondSize, i), kGuildRecommendSecondSize, second,
                     sizeof second);
                RowText(row, 0, name);
                RowText(row, 1, second);
                RowNumber(row, 2, first);
                RowNumber(row, 3, body.Get<SI32>(at(kGuildRecommendSecondValue, 4, i)));
                rows.push_back(row);
            }
            break;
        default: break;
    }
    return rows;
}

// kRows is a constant with static lifetime, so the result may refer to it for as long as the
// program runs.
ClientHandlerRows GuildHandlerRows() { return kRows; }
