/*
 * Routes the server's ministry answers to the ministry windows. kRows pairs each packet type with
 * a handler and a body size. Information answers pass through MakeMinistryInfo, which names the
 * window and checks the body, and then SetMinistryInfo hands that window the raw body. List
 * answers are forwarded when their leading result is 1, while the policy answer goes straight to
 * its window. The answers to a setting show no list themselves: they send a fresh list request,
 * whose answer comes back through the same table. A window that does not exist is skipped and
 * nothing is kept for it.
 */
#include "handlers/MinistryHandlers.h"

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
#include "common/characters/cltScreenMsg.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "NLib/NString.h"
#include "common/protocol/MsgView.h"
#include "common/items/cltItemManager.h"
#include "dialogs/government/cityhall/CNAppointmentDlg.h"
#include "dialogs/government/cityhall/CNCityhallGeneralMeetingDlg.h"
#include "dialogs/government/ministry/CNHozoBaseDlg.h"
#include "dialogs/government/ministry/CNYezoBaseDlg.h"
#include "dialogs/government/ministry/CNByungzoDlg.h"
#include "dialogs/government/ministry/CNGongzoDlg.h"
#include "dialogs/government/ministry/CNIzoBaseDlg.h"
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"
#include "dialogs/government/ruler/CNVardunDlg.h"
#include "handlers/HandlerDialogs.h"
#include "handlers/VillageHandlerParts.h"

namespace {

using namespace villagehandlers;

// A ministry's list or policy answer to its window, when the window exists.
void SetMinistryAnswer(cltClient* client, UI16 type, const UI8* body, UI32 size) {
    // The list bodies start with the 32-bit result that OnMinistryListAnswer has tested, so their
    // entries are copied from offset 4. The copies have a fixed length, which is why each case
    // compares the size before it touches the body.
    switch (type) {
        case GAMEMSG_RESPONSE_HOZO_LIST1:
        case GAMEMSG_RESPONSE_HOZO_LIST2:
            if (auto* hozo = client->GetDialogAs<CNHozoBaseDlg>(DLG_HOZOBASE); hozo && size >= kHozoListBody) {
                sHozoAngelEntry entries[HOZO_ANGEL_ENTRIES];
                std::memcpy(static_cast<void*>(entries), body + 4, sizeof entries);
                // The list is filled in only when ShowAppointment accepts the page, 1 for LIST1
                // and 2 for LIST2. The entries are a local array, so SetAppointmentList has to
                // take what it needs before it returns.
                if (hozo->ShowAppointment(type == GAMEMSG_RESPONSE_HOZO_LIST1 ? 1 : 2)) hozo->SetAppointmentList(entries);
            }
            return;
        case GAMEMSG_RESPONSE_HYUNGZO_LIST1:
            if (auto* justice = client->GetDialogAs<CNHyungzoBaseDlg>(DLG_HYUNGZOBASE); justice && size >= kHyungzoList1Body) {
                sHyungzoPoliceEntry entries[HYUNGZO_POLICE_ENTRIES];
                std::memcpy(static_cast<void*>(entries), body + 4, sizeof entries);
                justice->SetPoliceList(entries);
            }
            return;
        case GAMEMSG_RESPONSE_HYUNGZO_LIST2:
            if (auto* justice = client->GetDialogAs<CNHyungzoBaseDlg>(DLG_HYUNGZOBASE); justice && size >= kHyungzoList2Body) {
                // This list is held on the heap rather than the stack and is released at the end
                // of the block, so the window must not keep the pointer.
                auto entries = std::make_unique<sHyungzoCriminalEntry[]>(HYUNGZO_CRIMINAL_ENTRIES);
                std::memcpy(static_cast<void*>(entries.get()), body + 4, HYUNGZO_CRIMINAL_ENTRIES * sizeof(sHyungzoCriminalEntry));
                justice->SetCriminalList(entries.get());
            }
            return;
        case GAMEMSG_RESPONSE_VARDUN_POLICY:
            if (auto* policy = client->GetDialogAs<CNVardunPolicyDlg>(DLG_VARDUNPOLICY); policy && size >= kVardunPolicyBody) {
                // The policy body has no result in front: the hours are read from offset 0, and
                // the byte that tells whether they may be edited is read separately.
                sVardunPolicy hours{};
                std::memcpy(&hours, body, sizeof hours);
                policy->SetPolicy(hours.siFirstHour, hours.siSecondHour, body[kVardunPolicyEditable] != 0);
            }
            return;
        default: return;
    }
}
// The ministry's window, when it exists: with its pending-notice flag set it shows only the notice;
// else its sound once per opening, the information and its own fields of the body.
void SetMinistryInfo(cltClient* client, const sMinistryInfo& info, const UI8* body, UI32 size) {
    // Only siWindow of the prepared information is used here. The window gets the raw body and its
    // size and reads its fields from them itself.
    switch (info.siWindow) {
        case DLG_HOZOBASE:
            if (auto* hozo = client->GetDialogAs<CNHozoBaseDlg>(DLG_HOZOBASE)) hozo->SetHozoInfo(body, size);
            return;
        case DLG_BYUNGZO:
            if (auto* byungzo = client->GetDialogAs<CNByungzoDlg>(DLG_BYUNGZO)) byungzo->SetByungzoInfo(body, size);
            return;
        case DLG_IZOBASE:
            if (auto* izo = client->GetDialogAs<CNIzoBaseDlg>(DLG_IZOBASE)) izo->SetIzoInfo(body, size);
            return;
        case DLG_GONGZO:
            if (auto* gongzo = client->GetDialogAs<CNGongzoDlg>(DLG_GONGZO)) gongzo->SetGongzoInfo(body, size);
            return;
        case DLG_VARDUN:
            if (auto* ruler = client->GetDialogAs<CNVardunDlg>(DLG_VARDUN)) ruler->SetVardunInfo(body, size);
            return;
        case DLG_YEZOBASE:
            if (auto* yezo = client->GetDialogAs<CNYezoBaseDlg>(DLG_YEZOBASE)) yezo->SetYezoInfo(body, size);
            return;
        case DLG_HYUNGZOBASE:
            if (auto* justice = client->GetDialogAs<CNHyungzoBaseDlg>(DLG_HYUNGZOBASE)) justice->SetHyungzoInfo(body, size);
            return;
        default: return;
    }
}

// ---- the ministries ----

// The list and policy answers go to the ministry windows, which are told only while they exist.
void OnMinistryAnswer(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    SetMinistryAnswer(client, GetPacketType(msg), body.Body(), body.Size());
}
// One handler serves the seven information types, because the packet type is what selects the
// ministry. An unknown type or a body too short for the minister record ends here without reaching
// a window.
void OnMinistryInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    sMinistryInfo info;
    if (MakeMinistryInfo(GetPacketType(msg), body.Body(), body.Size(), info))
        SetMinistryInfo(client, info, body.Body(), body.Size());
}
// The first 32-bit value is the result. Any value but 1 drops the answer without a notice, and the
// window keeps what it shows.
void OnMinistryListAnswer(cltClient* client, const UI8* msg) {
    if (MsgView(msg).Get<SI32>(0) == 1) OnMinistryAnswer(client, msg);
}
// The answer's body is not looked at. The list is requested again whatever the outcome, so the
// window ends up with the server's state rather than a local guess.
void OnHozoSet1(cltClient* client, const UI8*) { SendEmptyRequest<GAMEMSG_REQUEST_HOZO_LIST1>(*client); }
void OnHozoSet2(cltClient* client, const UI8*) { SendEmptyRequest<GAMEMSG_REQUEST_HOZO_LIST2>(*client); }
// Unlike the two Hozo settings, this one asks for the list again only after a result of 1.
void OnHyungzoSet1(cltClient* client, const UI8* msg) {
    if (MsgView(msg).Get<SI32>(0) == 1) SendEmptyRequest<GAMEMSG_REQUEST_HYUNGZO_LIST1>(*client);
}
void OnHyungzoSet2(cltClient* client, const UI8* msg) {
    // The result is 16 bits wide here but 32 bits in OnHyungzoSet1, which is why their rows give 2
    // and 4 bytes. Result 2 leads to a notice, and other values do nothing.
    const SI16 result = MsgView(msg).Get<SI16>(0);
    if (result == 1) SendEmptyRequest<GAMEMSG_REQUEST_HYUNGZO_LIST2>(*client);
    else if (result == 2) NotifyIfOpen(client, 2029, 6426);
}


// A further information type needs three entries to work: a row here, a line in kMinistries and a
// case in SetMinistryInfo. Without one of the last two its answer is dropped silently.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_GETBYUNGZOINFO, "GAMEMSG_RESPONSE_GETBYUNGZOINFO", &OnMinistryInfo, kByungzoInfoBody},
    {GAMEMSG_RESPONSE_GETGONGZOINFO, "GAMEMSG_RESPONSE_GETGONGZOINFO", &OnMinistryInfo, kGongzoInfoBody},
    {GAMEMSG_RESPONSE_GETHYUNGZOINFO, "GAMEMSG_RESPONSE_GETHYUNGZOINFO", &OnMinistryInfo, kHyungzoInfoBody},
    {GAMEMSG_RESPONSE_GETHOZOINFO, "GAMEMSG_RESPONSE_GETHOZOINFO", &OnMinistryInfo, kHozoInfoRead},
    {GAMEMSG_RESPONSE_GETIZOINFO, "GAMEMSG_RESPONSE_GETIZOINFO", &OnMinistryInfo, kIzoInfoRead},
    {GAMEMSG_RESPONSE_GETYEZOINFO, "GAMEMSG_RESPONSE_GETYEZOINFO", &OnMinistryInfo, kYezoInfoBody},
    {GAMEMSG_RESPONSE_GETVARDUNINFO, "GAMEMSG_RESPONSE_GETVARDUNINFO", &OnMinistryInfo, kVardunInfoBody},
    {GAMEMSG_RESPONSE_HOZO_LIST1, "GAMEMSG_RESPONSE_HOZO_LIST1", &OnMinistryListAnswer, kHozoListBody},
    {GAMEMSG_RESPONSE_HOZO_LIST2, "GAMEMSG_RESPONSE_HOZO_LIST2", &OnMinistryListAnswer, kHozoListBody},
    {GAMEMSG_RESPONSE_HOZO_SET1, "GAMEMSG_RESPONSE_HOZO_SET1", &OnHozoSet1, 0},
    {GAMEMSG_RESPONSE_HOZO_SET2, "GAMEMSG_RESPONSE_HOZO_SET2", &OnHozoSet2, 0},
    {GAMEMSG_RESPONSE_HOZO_SET3, "GAMEMSG_RESPONSE_HOZO_SET3", &OnIgnored, kHozoSet3Body},
    {GAMEMSG_RESPONSE_HYUNGZO_LIST1, "GAMEMSG_RESPONSE_HYUNGZO_LIST1", &OnMinistryListAnswer, kHyungzoList1Body},
    {GAMEMSG_RESPONSE_HYUNGZO_SET1, "GAMEMSG_RESPONSE_HYUNGZO_SET1", &OnHyungzoSet1, 4},
    {GAMEMSG_RESPONSE_HYUNGZO_LIST2, "GAMEMSG_RESPONSE_HYUNGZO_LIST2", &OnMinistryListAnswer, kHyungzoList2Body},
    {GAMEMSG_RESPONSE_HYUNGZO_SET2, "GAMEMSG_RESPONSE_HYUNGZO_SET2", &OnHyungzoSet2, 2},
    {GAMEMSG_RESPONSE_VARDUN_POLICY, "GAMEMSG_RESPONSE_VARDUN_POLICY", &OnMinistryAnswer, kVardunPolicyBody},
};

}  // namespace

// Finds the ministry by packet type, then reads the minister record that the information bodies
// have in common, and last the few fields that belong to one ministry. On false the caller's info
// is untouched; on true it has been reset and filled completely.
bool MakeMinistryInfo(UI16 type, const UI8* bodyBytes, UI32 size, sMinistryInfo& info) {
    struct Ministry {
        UI16 type;
        SI16 window;
        const char* sound;
        SI32 title;
    };
    // Ties each packet type to its window, its sound and the number of its title text. The sound
    // may be null, so a user of pszSound has to test it.
    static constexpr Ministry kMinistries[] = {
        {GAMEMSG_RESPONSE_GETBYUNGZOINFO, DLG_BYUNGZO, "SOUND_EFFECT_BYUNGZO", 2109},
        {GAMEMSG_RESPONSE_GETGONGZOINFO, DLG_GONGZO, "SOUND_EFFECT_GONGZO", 2050},
        {GAMEMSG_RESPONSE_GETHYUNGZOINFO, DLG_HYUNGZOBASE, "SOUND_EFFECT_HYUNGZO", 2047},
        {GAMEMSG_RESPONSE_GETHOZOINFO, DLG_HOZOBASE, nullptr, 2087},
        {GAMEMSG_RESPONSE_GETIZOINFO, DLG_IZOBASE, "SOUND_EFFECT_IZO", 2067},
        {GAMEMSG_RESPONSE_GETYEZOINFO, DLG_YEZOBASE, "SOUND_EFFECT_YEZO", 2106},
        {GAMEMSG_RESPONSE_GETVARDUNINFO, DLG_VARDUN, "SOUND_EFFECT_MINISTER_VARDUN", 2112},
    };
    const Ministry* ministry = nullptr;
    // The loop does not stop at a match, which is harmless because each type stands in the table
    // once. The pointer stays null for a type that is not listed.
    for (const Ministry& m : kMinistries)
        if (m.type == type) ministry = &m;
    // This view is made from the bare body and its size, not from a whole message, so the offsets
    // below count from the body's first byte.
    const MsgView body(bodyBytes, size);
    if (!ministry || !body.Has(0, kMinisterRecordSize)) return false;
    // The reset also puts siDateCount back to 0, and addDate relies on that when it picks its row.
    info = sMinistryInfo{};
    info.siWindow = ministry->window;
    info.pszSound = ministry->sound;
    info.siMinisterId = body.Get<SI32>(0);
    body.Text(4, MAX_PLAYER_NAME, info.szMinister, sizeof info.szMinister);
    body.Text(kMinisterCharName, MAX_PLAYER_NAME, info.szCharName, sizeof info.szCharName);
    body.Text(kMinisterGreeting, kMinisterGreetingSize, info.szGreeting, sizeof info.szGreeting);
    // The title depends on szCharName, so the names have to be read first. If formatting fails the
    // title is made empty, and the heading below is then just text 2048.
    if (!FormatDataText(info.szTitle, sizeof info.szTitle, GetTxtFromMgr(ministry->title), {info.szCharName}))
        info.szTitle[0] = 0;
    std::snprintf(info.szHeading, sizeof info.szHeading, "%s%s", info.szTitle, GetTxtFromMgr(2048));
    if (type == GAMEMSG_RESPONSE_GETBYUNGZOINFO) {
        const SI32 mode = body.Get<SI32>(kByungzoMode);
        // Mode 50 gives 1 and mode 60 gives 2; any other mode gives 0.
        info.siCheckBox = mode == 50 ? 1 : mode == 60 ? 2 : 0;
    }
    // The inverse of the calendar's day count (year × 360 + month × 30 + day − 31).
    auto addDate = [&](UI32 offset) {
        // For example, year 3, month 5, day 7 is stored as 1080 + 150 + 7 - 31 = 1206. Back again,
        // 1206 / 360 is 3, the remainder 126 / 30 + 1 is 5, and 1206 % 30 + 1 is 7.
        const SI32 days = body.Get<SI32>(offset);
        // Each call takes the next row and raises the count. siDate has two rows, which the two
        // Hozo dates fill, so a third call for one type would write past the array.
        SI32* out = info.siDate[info.siDateCount++];
        out[0] = days / 360;
        out[1] = days % 360 / 30 + 1;
        out[2] = days % 30 + 1;
    };
    if (type == GAMEMSG_RESPONSE_GETGONGZOINFO) addDate(kGongzoDate);
    if (type == GAMEMSG_RESPONSE_GETHOZOINFO) {
        addDate(kHozoDate1);
        addDate(kHozoDate2);
    }
    return true;
}

// kRows has static storage, so the rows stay valid for as long as the program runs.
ClientHandlerRows MinistryHandlerRows() { return kRows; }
