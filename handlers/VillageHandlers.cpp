/*
 * Takes in the server's village and city-hall answers. Handlers that carry state copy it into the
 * village records or the city hall manager and raise a changed flag there, while others turn the
 * body into a notice, a head line or a dialog update. Villages are looked up through a
 * range-checked helper that gives null for an unknown number, so such answers lose their village
 * part. Some answers bring no full data and make the client ask the server again through
 * AskCityHallInfo. The table at the end binds message numbers to handlers and body sizes, and
 * VillageHandlerRows returns it.
 */
#include "handlers/VillageHandlers.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cstdio>
#include <cstring>
#include <memory>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/frame/ClientFrame.h"
#include "client/net/TypedRequests.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/CharEffectSet.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltTileSetManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100VillageBodies.h"
#include "common/systems/cltStrInfo.h"
#include "NLib/NString.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/protocol/MsgView.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/government/cityhall/CNAppointmentDlg.h"
#include "dialogs/government/cityhall/CNCityhallDlg.h"
#include "dialogs/government/cityhall/CNCityhallFundDlgs.h"
#include "dialogs/government/cityhall/CNCityhallGeneralMeetingDlg.h"
#include "dialogs/government/ministry/CNHozoBaseDlg.h"
#include "dialogs/government/ministry/CNYezoBaseDlg.h"
#include "dialogs/government/ministry/CNByungzoDlg.h"
#include "dialogs/government/ministry/CNIzoBaseDlg.h"
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"
#include "dialogs/social/guild/CNGuildInfoDlg.h"
#include "handlers/HandlerDialogs.h"
#include "handlers/VillageHandlerParts.h"

namespace {

using namespace villagehandlers;

// ---- villages and city hall ----

void OnVillageStructures(cltClient* client, const UI8* msg) {
    sMsgVillageStructures m{};
    if (!MsgView(msg).Read(0, &m)) return;
    // A negative village is reported and ends the handler early, so the waiting state below is not
    // released.
    if (m.siVillageUnique < 0) {
        ReportError("fd0284", "villageunique:%d", m.siVillageUnique);
        return;
    }
    if (cltVillageInfo* village = Village(client, m.siVillageUnique)) {
        // The slots are emptied first because a zero in the message means an empty place and is
        // not added. The position in the array is the slot number, so a lone value at index 3
        // fills slot 3.
        village->clStrSlots.Clear();
        for (SI32 slot = 0; slot < 10; ++slot)
            if (m.uiStr[slot] != 0) village->clStrSlots.Add(m.uiStr[slot], slot);
    }
    // The order matters: the slots are filled before the map objects are reloaded, and the wait
    // flag falls before the buffered characters are placed. These steps also run when the village
    // is unknown, so the wait ends then too.
    if (cltMapManager* maps = MainManager<cltMapManager>(client)) maps->ReloadMapObjects(maps->GetCurrentMapIndex());
    client->bVillageWait = false;
    client->PlaceBufferedChars();
}

// The player's post (rank kind, village) goes into the person record, and the boss mark restarts
// with its first byte as its kind.
void OnBossMark(cltClient* client, const UI8* msg) {
    cltSimpleRank rank;
    if (!MsgView(msg).Read(0, &rank)) return;
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharClient* who = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    if (!who) return;
    if (cltPersonInfo* person = who->GetPersonInfo()) person->clCharRank = rank;
    // The effects may be missing while the character exists; the rank is kept in the person record
    // regardless.
    if (who->pclEffects) who->pclEffects->SetBossMark(rank.uiRankType);
}

void OnStructureChief(cltClient* client, const UI8* msg) {
    sMsgStructureChief m{};
    cltCityHallManager* hall = CityHall(client);
    if (!hall || !MsgView(msg).Read(0, &m)) return;
    // The kind indexes the chief table directly, from 1 to 18, and the village is the second
    // index. Both are tested before the write because they come from the message.
    const SI32 kind = m.uiKind;
    if (kind >= 1 && kind <= 18 && m.siVillageUnique >= 0 && m.siVillageUnique < cltCityHallManager::kChiefVillages)
        hall->clStrChief[kind][m.siVillageUnique].Set(&m.clChief);
    // The flags depend on the kind alone: 1 marks the city hall chief and the other kinds share
    // one flag. Kinds 8 and 12 are stored above but raise no flag; they end in the report, as do
    // kinds outside 1 to 18.
    if (kind == 1) hall->bCityHallChiefChanged = true;
    else if (kind >= 2 && kind <= 18 && kind != 8 && kind != 12) hall->bStrChiefChanged = true;
    else ReportError("fd9872j", "f8f:%d", kind);
}

void OnVillageStockInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltVillageInfo* village = Village(client, body.Get<SI32>(0));
    // The village number is also the start of the stored record, since the copy begins at byte 0.
    // If the copy fails, neither flag is raised.
    if (!village || !body.Copy(0, village->uiStockRecord, sizeof village->uiStockRecord)) return;
    // The same record feeds two views, the stockholders of the city hall and the bidders of the
    // stock manager, and each has its own flag.
    if (cltCityHallManager* hall = CityHall(client)) hall->bStockholderChanged = true;
    if (cltStockManager* stock = MainManager<cltStockManager>(client)) stock->bBiddersChanged = true;
}

// Asks for the structure data of the village open in the city hall; without a manager the village
// number sent is 0.
void AskCityHallInfo(cltClient* client) {
    cltCityHallManager* hall = CityHall(client);
    SendRequest<GAMEMSG_REQUEST_STRINFO>(*client, sStrInfoRequest{hall ? hall->siOpenVillage : 0, 1});
}

// Shared by the god and castle answers, which differ only in the array they fill.
void StoreGuardian(cltClient* client, const UI8* msg, bool castle) {
    sMsgGuardianValue m{};
    const MsgView body(msg);
    m.siWhich = body.Get<SI16>(4);
    // The value at byte 8 is 16 bits wide for numbers 1 and 4 and 32 bits for the others. A body
    // of 10 bytes is therefore complete for the narrow ones, and the fields are read one by one
    // rather than as a whole struct.
    const bool narrow = m.siWhich == 1 || m.siWhich == 4;
    m.siValue = narrow ? body.Get<SI16>(8) : body.Get<SI32>(8);
    cltCityHallManager* hall = CityHall(client);
    // Numbers 1 to 4 map to places 0 to 3, so number 4 of a castle answer lands in
    // siCastleValue[3]. Other numbers are not stored.
    if (hall && m.siWhich >= 1 && m.siWhich <= 4) {
        (castle ? hall->siCastleValue : hall->siGodValue)[m.siWhich - 1] = m.siValue;
        hall->bGuardianChanged = true;
    }
    // Sent even when nothing was stored, so the rest of the city hall's data is renewed in any
    // case.
    AskCityHallInfo(client);
}
void OnVillageGod(cltClient* client, const UI8* msg) { StoreGuardian(client, msg, false); }
void OnVillageCastle(cltClient* client, const UI8* msg) { StoreGuardian(client, msg, true); }

void OnStrInfoRefresh(cltClient* client, const UI8* msg) {
    // Only the value 1 asks for new data; any other value is ignored.
    if (MsgView(msg).Get<SI32>(0) == 1) AskCityHallInfo(client);
}

// A list of 100 entries from the body: the stated count, never more than the list or the body
// holds; an end mark after a shorter list.
template <size_t Width>
void CopyList(const MsgView& body, UI8 (&list)[cltCityHallManager::kListEntries][Width]) {
    // The count lies at byte 4 and the entries start after the head, each Width bytes long.
    const SI32 count = body.Count(body.Get<SI32>(4), kListHeadSize, Width, cltCityHallManager::kListEntries);
    for (SI32 i = 0; i < count; ++i) body.Copy(kListHeadSize + static_cast<UI32>(i) * Width, list[i], Width);
    // With 3 entries, list[0] to list[2] are copied and list[3] becomes the end mark. Later places
    // keep their old content, so a reader has to stop at the mark. A full list of 100 has no mark,
    // and its reader stops at the capacity.
    if (count < cltCityHallManager::kListEntries) {
        // The whole entry is cleared first because the mark covers only its leading id and name.
        // Width must be at least the size of sPersonIdName.
        std::memset(list[count], 0, Width);
        sPersonIdName end;
        end.Set(0, "NOPERSONNAME");
        std::memcpy(list[count], &end, sizeof end);
    }
}
void OnResidentApplyList(cltClient* client, const UI8* msg) {
    if (cltCityHallManager* hall = CityHall(client)) {
        CopyList(MsgView(msg), hall->uiApplicants);
        // Raised after the copy, so whoever sees the flag finds the new list in place.
        hall->bApplicantsChanged = true;
    }
}
void OnResidentList(cltClient* client, const UI8* msg) {
    if (cltCityHallManager* hall = CityHall(client)) {
        CopyList(MsgView(msg), hall->uiResidents);
        hall->bResidentsChanged = true;
    }
}

void OnResidentInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCityHallManager* hall = CityHall(client);
    if (!hall) return;
    // The record is copied only if the answer is 1. In other cases the old bytes stay in
    // uiResident, so bResidentValid has to be tested before they are used. A refusal needs just
    // the first four bytes.
    hall->bResidentValid = body.Get<SI32>(0) == 1 && body.Copy(4, hall->uiResident, sizeof hall->uiResident);
    // Raised for a refusal as well, so the view learns that there is no valid resident.
    hall->bResidentChanged = true;
}

// Adds or removes one structure of a village and announces it in the head line.
void StructureSite(cltClient* client, const UI8* msg, bool build) {
    sMsgStructureSite m{};
    if (!MsgView(msg).Read(0, &m) || m.siVillageUnique < 0 || m.siVillageUnique >= MAX_VILLAGE_NUMBER) return;
    cltVillageInfo* village = Village(client, m.siVillageUnique);
    if (!village || m.uiSlot >= MAX_VILLAGE_STR_SITE) return;
    // Only the low 16 bits count, so the number lies between 0 and 65535; a stored -1 would be
    // looked up as 65535.
    const SI32 unique = static_cast<UI16>(m.siStrUnique & 0xFFFF);
    // The slot is changed before the name is looked up, so a missing tile set costs only the head
    // line. Removal needs the slot alone.
    if (build) village->clStrSlots.Add(unique, m.uiSlot);
    else village->clStrSlots.Remove(m.uiSlot);
    cltTileSetManager* tiles = MainManager<cltTileSetManager>(client);
    cltTileSet* set = tiles ? tiles->GetTileSetOfUnique(unique) : nullptr;
    if (!set) return;
    char text[256];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(build ? 820 : 821), {set->szName}))
        HeadLine(client, text, kStructureLineColour);
}
void OnBuildStructure(cltClient* client, const UI8* msg) { StructureSite(client, msg, true); }
void OnDestroyStructure(cltClient* client, const UI8* msg) { StructureSite(client, msg, false); }

void OnVillageNoticeText(cltClient* client, const UI8* msg) {
    char text[256];
    // The text starts at byte 4; the four bytes before it are not used.
    MsgView(msg).Text(4, sizeof text, text, sizeof text);
    cltScreenObjects* screen = client->GetScreenObjects();
    // An empty text changes nothing, so a strip already running keeps its old line.
    if (!text[0] || !screen) return;
    screen->clNoticeStrip.SetText(text);
    screen->clNoticeStrip.Enable(true);
}

void OnCityHallInfoLists(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCityHallManager* hall = CityHall(client);
    if (!hall) return;
    // The values come first, one signed byte each and five to a group, and the names follow from
    // byte 20 in steps of 20. For g = 1 and e = 2 the value is at 5 + 2 = 7 and the name at 20 +
    // 100 + 40 = 160.
    for (SI32 g = 0; g < kInfoGroups; ++g)
        for (SI32 e = 0; e < kInfoEntries; ++e) {
            hall->siInfoValue[g][e] = body.Get<SI8>(static_cast<UI32>(5 * g + e));
            body.Text(static_cast<UI32>(20 + 100 * g + 20 * e), kInfoNameSize, hall->szInfoName[g][e], kInfoNameSize);
        }
    hall->bInfoChanged = true;
    hall->bInfoNamesChanged = true;
}

void OnVillageEvent(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // An event for a village that does not exist is dropped.
    if (cltVillageInfo* village = Village(client, body.Get<SI32>(0))) village->siEventValue = body.Get<SI32>(4);
}

void OnCityHallValues(cltClient* client, const UI8* msg) {
    sMsgCityHallValues m{};
    cltCityHallManager* hall = CityHall(client);
    if (!hall || !MsgView(msg).Read(0, &m)) return;
    hall->siHallValue[0] = m.siValueA;
    hall->siHallValue[1] = m.siValueB;
    hall->siHallValue[2] = m.siValueC;
    hall->siHallValue[3] = m.siValueD;
    hall->bHallValuesChanged = true;
}

void OnGeneralMeetingState(cltClient* client, const UI8* msg) {
    cltCityHallManager* hall = CityHall(client);
    // The flag goes up only if the full record could be copied; a short body leaves the old state
    // unmarked.
    if (hall && MsgView(msg).Copy(0, hall->uiGeneralMeeting, sizeof hall->uiGeneralMeeting))
        hall->bGeneralMeetingChanged = true;
}


void OnVillageMarks(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The message lists the complete set of marked villages, so all marks are cleared first;
    // otherwise a village no longer listed would keep its mark.
    for (SI32 unique = 0; unique < MAX_VILLAGE_NUMBER; ++unique)
        if (cltVillageInfo* village = Village(client, unique)) village->siDisplayFlag = 0;
    for (SI32 i = 0; i < kVillageListCount; ++i)
        if (cltVillageInfo* village = Village(client, body.Get<SI32>(static_cast<UI32>(4 * i))))
            village->siDisplayFlag = 1;
}

void OnVillageNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltVillageInfo* village = Village(client, body.Get<SI32>(0));
    if (!village) return;
    // Two selectors shape the text: this one picks an optional lead, and the next byte picks
    // title, line and joiner. An unknown lead value gives an empty one.
    const UI8 prefixKind = body.Get<UI8>(4);
    const char* prefix = prefixKind == 1 ? GetTxtFromMgr(5175)
                         : prefixKind == 2 ? GetTxtFromMgr(5179)
                         : prefixKind == 3 ? GetTxtFromMgr(5171)
                                           : "";
    struct Kind {
        SI32 title, line;
        const char* join;  // between the prefix and the line
    };
    static constexpr Kind kKinds[] = {
        {5172, 5173, "\r"}, {5177, 5176, " "}, {4004, 1549, "\r"}, {1546, 1549, "\r"}, {1471, 5181, "\r"},
    };
    const UI8 kind = body.Get<UI8>(5);
    // Tested before the table is indexed; kind 1 is the first row.
    if (kind < 1 || kind > 5) return;
    const Kind& k = kKinds[kind - 1];
    char joined[256];
    // The lead and the line are joined before formatting, so a placeholder in either part can take
    // the village's name. Lead 1 with kind 2 gives text 5175, a space and text 5176 under title
    // 5177. A joined text over 255 characters is cut.
    std::snprintf(joined, sizeof joined, "%s%s%s", prefix, k.join, GetTxtFromMgr(k.line));
    char text[512];
    if (FormatDataText(text, sizeof text, joined, {village->szName})) ShowNotifyText(*client, k.title, text);
}

void OnGeneralMeetingLetter(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    SI32 villages[kVillageListCount] = {};
    SI32 count = 0;
    for (SI32 i = 0; i < kVillageListCount; ++i) {
        const SI32 unique = body.Get<SI32>(static_cast<UI32>(4 * i));
        // A zero marks an unused place. The others are packed to the front: 0, 7, 0, 12 becomes 7,
        // 12 with a count of 2, and each of them also gets its own notice.
        if (unique == 0) continue;
        villages[count++] = unique;
        NotifyFormatted(client, kNoticeTitle, 2951, {VillageName(client, unique)});
    }
    if (auto* letter = client->OpenDialogAs<CNGeneralMeetingLetterDlg>(DLG_GENERALMEETINGLETTER))
        letter->SetVillages(villages, count);
}

void OnGeneralMeetingLetterResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* letter = client->GetDialogAs<CNGeneralMeetingLetterDlg>(DLG_GENERALMEETINGLETTER);
    // The result matters only while the letter is open; without it there is no notice either.
    if (!letter) return;
    letter->DeleteDialog();
    // The village is at byte 0 and the answer at byte 4: 1 selects text 5840 and any other value
    // 5851.
    NotifyFormatted(client, kNoticeTitle, body.Get<SI32>(4) == 1 ? 5840 : 5851, {VillageName(client, body.Get<SI32>(0))});
}

void OnGeneralMeetingChat(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // The name field is 24 bytes and the text field 100, so both buffers keep room for a
    // terminator after a full field.
    char name[31];
    char text[101];
    body.Text(0, 24, name, sizeof name);
    body.Text(24, 100, text, sizeof text);
    // A line that arrives while the meeting window is closed is dropped, not kept for later.
    if (auto* meeting = client->GetDialogAs<CNCityhallGeneralMeeting2Dlg>(DLG_CITYHALLGENERALMEETING2))
        meeting->AddChatLine(name, text);
}

void OnGeneralMeetingOpen(cltClient* client, const UI8*) {
    // A meeting window already open is left alone, so its chat lines are not lost to a rebuild.
    if (!client->GetDialog(DLG_CITYHALLGENERALMEETING2)) client->CreateInterface(DLG_CITYHALLGENERALMEETING2, false);
}

void OnGeneralMeetingVillage(cltClient* client, const UI8* msg) {
    // The same notice as for a letter's villages, but for a single village and without opening the
    // letter.
    NotifyFormatted(client, kNoticeTitle, 2951, {VillageName(client, MsgView(msg).Get<SI32>(0))});
}

void OnVillagePairNotice(cltClient* client, const UI8* msg) {
    sMsgVillagePairNotice m{};
    if (!MsgView(msg).Read(0, &m)) return;
    // The arguments are passed in a fixed order, two names and then three numbers, and text 6479
    // has to use them in that order.
    NotifyFormatted(client, 3710, 6479,
                    {VillageName(client, m.siVillageA), VillageName(client, m.siVillageB), m.siNumber8, m.siNumber16,
                     m.siNumber20});
}

void OnMapValueNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Only the numbers at bytes 8 and 12 are shown; the first eight bytes are not read.
    NotifyFormatted(client, 10162, 10160, {body.Get<SI32>(8), body.Get<SI32>(12)});
}

void OnDonationList(cltClient* client, const UI8* msg) {
    sMsgDonationList m{};
    // The message size is copied, not the struct size, and the struct is zeroed first, so any part
    // of it beyond the body stays 0.
    if (!MsgView(msg).Copy(0, &m, kDonationListBody)) return;
    auto* window = client->GetDialogAs<CNCityhallDlg>(DLG_CITYHALL);
    // The page is reached through its window, and the cast gives null if the page at that place is
    // of another type. Without window or page the list is dropped.
    auto* page = window ? dynamic_cast<CNCityhallDonateDlg*>(window->GetPage(CNCityhallDlg::USER_DONATE, 0)) : nullptr;
    if (page) page->SetDonorList(m.clEntry, m.siPages);
}


// The sizes follow what each handler must find: 10 for the guardian answers, whose narrow value
// ends there, and 4 for the resident answer, whose refusal carries no record. The four ignored
// numbers have rows too, so they are known to the table but change nothing.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_VILLAGESTRUCTURES, "GAMEMSG_RESPONSE_VILLAGESTRUCTURES", &OnVillageStructures, sizeof(sMsgVillageStructures)},
    {GAMEMSG_RESPONSE_BOSSMARK, "GAMEMSG_RESPONSE_BOSSMARK", &OnBossMark, 2},
    {GAMEMSG_RESPONSE_STRUCTURECHIEF, "GAMEMSG_RESPONSE_STRUCTURECHIEF", &OnStructureChief, sizeof(sMsgStructureChief)},
    {GAMEMSG_RESPONSE_VILLAGESTOCKINFO, "GAMEMSG_RESPONSE_VILLAGESTOCKINFO", &OnVillageStockInfo, kVillageStockRecordSize},
    {GAMEMSG_RESPONSE_VILLAGEGOD, "GAMEMSG_RESPONSE_VILLAGEGOD", &OnVillageGod, 10},
    {GAMEMSG_RESPONSE_VILLAGECASTLE, "GAMEMSG_RESPONSE_VILLAGECASTLE", &OnVillageCastle, 10},
    {GAMEMSG_RESPONSE_STRINFOREFRESH, "GAMEMSG_RESPONSE_STRINFOREFRESH", &OnStrInfoRefresh, 4},
    {GAMEMSG_RESPONSE_RESIDENTAPPLYLIST, "GAMEMSG_RESPONSE_RESIDENTAPPLYLIST", &OnResidentApplyList, kListHeadSize},
    {GAMEMSG_RESPONSE_RESIDENTLIST, "GAMEMSG_RESPONSE_RESIDENTLIST", &OnResidentList, kListHeadSize},
    {GAMEMSG_RESPONSE_RESIDENTINFO, "GAMEMSG_RESPONSE_RESIDENTINFO", &OnResidentInfo, 4},
    {GAMEMSG_RESPONSE_BUILDSTRUCTURE, "GAMEMSG_RESPONSE_BUILDSTRUCTURE", &OnBuildStructure, sizeof(sMsgStructureSite)},
    {GAMEMSG_RESPONSE_DESTROYSTRUCTURE, "GAMEMSG_RESPONSE_DESTROYSTRUCTURE", &OnDestroyStructure, sizeof(sMsgStructureSite)},
    {GAMEMSG_RESPONSE_VILLAGENOTICETEXT, "GAMEMSG_RESPONSE_VILLAGENOTICETEXT", &OnVillageNoticeText, 4},
    {GAMEMSG_RESPONSE_CITYHALLINFOLISTS, "GAMEMSG_RESPONSE_CITYHALLINFOLISTS", &OnCityHallInfoLists, kCityHallInfoListsBody},
    {GAMEMSG_RESPONSE_VILLAGEEVENT, "GAMEMSG_RESPONSE_VILLAGEEVENT", &OnVillageEvent, 8},
    {GAMEMSG_RESPONSE_CITYHALLVALUES, "GAMEMSG_RESPONSE_CITYHALLVALUES", &OnCityHallValues, sizeof(sMsgCityHallValues)},
    {GAMEMSG_RESPONSE_GENERALMEETINGSTATE, "GAMEMSG_RESPONSE_GENERALMEETINGSTATE", &OnGeneralMeetingState, kGeneralMeetingRecordSize},
    {GAMEMSG_RESPONSE_IGNORED1165, "GAMEMSG_RESPONSE_IGNORED1165", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED1167, "GAMEMSG_RESPONSE_IGNORED1167", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_IGNORED1169, "GAMEMSG_RESPONSE_IGNORED1169", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_VILLAGEMARKS, "GAMEMSG_RESPONSE_VILLAGEMARKS", &OnVillageMarks, 4 * kVillageListCount},
    {GAMEMSG_RESPONSE_VILLAGENOTICE, "GAMEMSG_RESPONSE_VILLAGENOTICE", &OnVillageNotice, kVillageNoticeBody},
    {GAMEMSG_RESPONSE_GENERALMEETINGLETTER, "GAMEMSG_RESPONSE_GENERALMEETINGLETTER", &OnGeneralMeetingLetter, 4 * kVillageListCount},
    {GAMEMSG_RESPONSE_GENERALMEETINGLETTERRESULT, "GAMEMSG_RESPONSE_GENERALMEETINGLETTERRESULT", &OnGeneralMeetingLetterResult, 8},
    {GAMEMSG_RESPONSE_GENERALMEETINGCHAT, "GAMEMSG_RESPONSE_GENERALMEETINGCHAT", &OnGeneralMeetingChat, sizeof(sMsgMeetingChat)},
    {GAMEMSG_RESPONSE_GENERALMEETINGOPEN, "GAMEMSG_RESPONSE_GENERALMEETINGOPEN", &OnGeneralMeetingOpen, 0},
    {GAMEMSG_RESPONSE_IGNORED1180, "GAMEMSG_RESPONSE_IGNORED1180", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_GENERALMEETINGVILLAGE, "GAMEMSG_RESPONSE_GENERALMEETINGVILLAGE", &OnGeneralMeetingVillage, 4},
    {GAMEMSG_RESPONSE_VILLAGEPAIRNOTICE, "GAMEMSG_RESPONSE_VILLAGEPAIRNOTICE", &OnVillagePairNotice, sizeof(sMsgVillagePairNotice)},
    {GAMEMSG_RESPONSE_MAPVALUENOTICE, "GAMEMSG_RESPONSE_MAPVALUENOTICE", &OnMapValueNotice, 16},
    {GAMEMSG_RESPONSE_DONATIONLIST, "GAMEMSG_RESPONSE_DONATIONLIST", &OnDonationList, kDonationListBody},
};

}  // namespace

// Gives the table to code outside this source, where kRows itself cannot be named.
ClientHandlerRows VillageHandlerRows() { return kRows; }
