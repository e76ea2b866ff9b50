#include "handlers/StructureHandlers.h"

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
#include "common/characters/cltCharClient.h"
#include "common/characters/cltScreenMsg.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltStrInfo.h"
#include "NLib/NString.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/protocol/MsgView.h"
#include "common/records/DateMoney.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNVillageinfoDlg.h"
#include "dialogs/entry/notices/CNRareItemDlg.h"
#include "dialogs/entry/notices/CNVillageWarInfoDlg.h"
#include "dialogs/government/cityhall/CNAppointmentDlg.h"
#include "dialogs/government/cityhall/CNCityhallDlg.h"
#include "dialogs/government/cityhall/CNCityhallFundDlgs.h"
#include "dialogs/government/cityhall/CNCityhallGeneralMeetingDlg.h"
#include "dialogs/government/cityhall/CNCityhallInfoDlg.h"
#include "dialogs/mall/events/EventStructureDialog.h"
#include "dialogs/government/ministry/CNHozoBaseDlg.h"
#include "dialogs/government/ministry/CNYezoBaseDlg.h"
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"
#include "dialogs/menus/letters/CNAutoHuntingDlg.h"
#include "dialogs/social/guild/CNBeGuildMemberDlg.h"
#include "handlers/HandlerDialogs.h"
#include "handlers/VillageHandlerParts.h"

namespace {

using namespace villagehandlers;

// ---- structure information, heads and village wars ----

// The structure manager of a kind; null for 8, 12 and kinds outside 1..18.
cltStrManager* StrManager(cltClient* client, SI32 kind) {
    switch (kind) {
        case 1: return MainManager<cltCityHallManager>(client);
        case 2: return MainManager<cltBankManager>(client);
        case 3: return MainManager<cltStockManager>(client);
        case 4: return MainManager<cltMarketManager>(client);
        case 5: return MainManager<cltHouseManager>(client);
        case 6: return MainManager<cltHuntManager>(client);
        case 7: return MainManager<cltPostOfficeManager>(client);
        case 9: return MainManager<cltHorseMarketManager>(client);
        case 10: return MainManager<cltRealEstateMarketManager>(client);
        case 11: return MainManager<cltSummonMarketManager>(client);
        case 13: return MainManager<cltLandManager>(client);
        case 14: return MainManager<cltFeastManager>(client);
        case 15: return MainManager<cltSummonHeroMarketManager>(client);
        case 16: return MainManager<cltMineManager>(client);
        case 17: return MainManager<cltGuildManager>(client);
        case 18: return MainManager<cltNewMarketManager>(client);
        default: return nullptr;
    }
}


// A date that makes no text changes only the stored date.
void OnGameDate(cltClient* client, const UI8* msg) {
    client->uiGameDate = MsgView(msg).Get<UI32>(0);
    cltDate date;
    date.MakeFromWord(client->uiGameDate);
    char text[64];
    if (date.GetDateText(text, sizeof text)) client->clPannelManager.SetDate(text);
}

void OnVillageNoticeA(cltClient* client, const UI8*) { ShowNotifyText(*client, 5614, GetTxtFromMgr(6082)); }
void OnVillageNoticeB(cltClient* client, const UI8*) { NotifyIfOpen(client, 5614, 7824); }

// The body is the record cut to its kind's length; the rest of the record stays zero.
void OnStrInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 kind = body.Get<SI32>(0);
    cltStrManager* manager = StrManager(client, kind);
    if (!manager) {
        ReportError("GAMEMSG_RESPONSE_STRINFO", "NoStr:%d", kind);
        return;
    }
    cltStrInfo info;
    if (!body.Copy(0, &info, std::min(body.Size(), std::min<UI32>(StrInfoWireSize(kind), sizeof info)))) return;
    manager->SetOpenStrInfo(&info);
    if (kind == 14) {
        auto* feast = MainManager<cltFeastManager>(client);
        feast->bPageRefresh[0] = feast->bPageRefresh[1] = true;
    }
}

void OnStrRecord(cltClient* client, const UI8* msg) {
    MsgView(msg).Copy(kStrRecordOffset, client->uiStrRecord, sizeof client->uiStrRecord);
}

void WarLine(cltClient* client, SI32 textNumber, SI32 who, SI32 whom) {
    char text[256];
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(textNumber), "who", VillageName(client, who), "whom",
                     VillageName(client, whom));
    HeadLine(client, text, kWarLineColour);
}

void OnDeclareWar(cltClient* client, const UI8* msg) {
    sMsgDeclareWar m{};
    cltVillageManager* villages = Villages(client);
    if (!villages || !MsgView(msg).Read(0, &m) || m.siVillage < 0 || m.siVillage >= MAX_VILLAGE_NUMBER) return;
    villages->siDeclareWar[m.siVillage] = m.siTarget;
    villages->clDeclareDate[m.siVillage] = {static_cast<SI16>(m.uiYear), m.uiMonth, m.uiDay};
    if (cltCityHallManager* hall = CityHall(client)) {
        if (m.siTarget >= 0 && m.siTarget < MAX_VILLAGE_NUMBER) hall->siWarDeclared[m.siTarget] = 1;
        hall->siDeclareYear = static_cast<SI16>(m.uiYear);
        hall->uiDeclareMonth = m.uiMonth;
        hall->uiDeclareDay = m.uiDay;
        hall->siWarRefresh = 1;
    }
    WarLine(client, 822, m.siVillage, m.siTarget);
}

void OnCancelDeclareWar(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 village = body.Get<SI32>(0);
    const SI32 target = body.Get<SI32>(4);
    cltVillageManager* villages = Villages(client);
    if (!villages || village < 0 || village >= MAX_VILLAGE_NUMBER) return;
    villages->siDeclareWar[village] = 0;
    if (cltVillageInfo* v = villages->GetVillage(village)) v->siWarTarget = 0;
    if (cltCityHallManager* hall = CityHall(client)) {
        if (target >= 0 && target < MAX_VILLAGE_NUMBER) hall->siWarDeclared[target] = 0;
        hall->siWarRefresh = 1;
    }
    WarLine(client, 823, village, target);
}

void OnVillageWarResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 winner = body.Get<SI32>(0);
    const SI32 loser = body.Get<SI32>(4);
    if (auto* notice = client->OpenDialogAs<CNVillageWarInfoDlg>(DLG_VILLAGEWARINFO)) notice->SetResult(winner, loser);
    const SI32 own = OwnVillage(client);
    cltScreenObjects* screen = client->GetScreenObjects();
    if (!screen) return;
    if (winner == own) screen->clVillageWar.Start(3);
    else if (loser == own) screen->clVillageWar.Start(4);
}

void OnVillageWarClear(cltClient* client, const UI8*) {
    if (cltVillageManager* villages = Villages(client)) villages->ClearWarTables();
}

void OnVillagePageText(cltClient* client, const UI8* msg) {
    char text[256];
    MsgView(msg).Text(0, sizeof text, text, sizeof text);
    if (CNVillageinfoDlg* page = VillagePage(client)) page->SetInfoText(text);
}

// The city hall's page of the info book: its state, chief, meeting, stock and details.
void CityHallDetail(const char* name, const cltStrInfo& info, SI32 chief, SI32 meeting,
                    char* out, size_t outSize) {
    const cltCityHallPart& hall = *info.CityHall();
    const UI8 state = hall.uiSuccessionState;
    const char* stateText = "";
    const char* next = "";
    switch (state) {
        case 0: stateText = GetTxtFromMgr(5239); next = GetTxtFromMgr(5240); break;
        case 1: stateText = GetTxtFromMgr(5240); break;
        case 2: stateText = GetTxtFromMgr(5241); break;
        case 3: stateText = GetTxtFromMgr(5242); next = GetTxtFromMgr(5239); break;
        default: break;
    }
    char stock[16];
    std::snprintf(stock, sizeof stock, "%d", hall.siTotalStock > 0 ? hall.siTotalStock : 0);
    char detail1[256];
    char detail2[256] = "";
    std::snprintf(detail1, sizeof detail1, "%s", GetTxtFromMgr(1287));
    if (state == 0 && chief < 1) {
        const UI32 date = static_cast<UI32>(hall.siSuccessionDate);
        FormatDataText(detail1, sizeof detail1, GetTxtFromMgr(1644),
                       {static_cast<SI32>(date & 0xFF), static_cast<SI32>((date >> 8) & 0xF),
                        static_cast<SI32>((date >> 12) & 0x3F)});
    } else if (state == 1) {
        std::snprintf(detail2, sizeof detail2, "%s", GetTxtFromMgr(5198));
    } else if (state == 2) {
        std::snprintf(detail2, sizeof detail2, "%s", GetTxtFromMgr(5241));
    } else if (state == 3) {
        FormatDataText(detail1, sizeof detail1, GetTxtFromMgr(1644), {0, 0, 0});
        FormatDataText(detail2, sizeof detail2, GetTxtFromMgr(5163), {1});
    }
    FillTextTemplate(out, outSize, GetTxtFromMgr(5421), "villagename", name, "state", stateText, "chief",
                     GetTxtFromMgr(chief > 0 ? 1952 : 1287), "meeting", GetTxtFromMgr(meeting > 0 ? 1952 : 1287),
                     "stock", stock, "next", next, "detail1", detail1, "detail2", detail2);
}

void HuntDetail(cltClient* client, const UI8* record, char* out, size_t outSize) {
    const MsgView r(record, sizeof(cltStrInfo));
    std::snprintf(out, outSize, "%s", GetTxtFromMgr(r.Get<SI16>(552) != 0 ? 1393 : 1392));
    auto append = [&](const char* line) {
        const size_t used = std::strlen(out);
        if (used < outSize) std::snprintf(out + used, outSize - used, "%s", line);
    };
    char line[256];
    if (FormatDataText(line, sizeof line, GetTxtFromMgr(1394), {r.Get<SI32>(568)})) append(line);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    for (UI32 i = 0; i < 10; ++i) {
        const SI16 kind = r.Get<SI16>(612 + 6 * i);
        if (kind <= 0) continue;
        const char* kindName = kinds ? kinds->GetName(kind) : nullptr;
        if (FormatDataText(line, sizeof line, GetTxtFromMgr(1395), {kindName ? kindName : "", SI32{r.Get<SI16>(614 + 6 * i)}}))
            append(line);
    }
}

void OnVillageDetail(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char text[2048];
    if (!MakeVillageDetailText(client, body.Body(), body.Size(), text, sizeof text)) return;
    if (CNVillageinfoDlg* page = VillagePage(client)) page->SetInfoText(text);
}

void OnStrChief(cltClient* client, const UI8* msg) {
    sMsgStrChief m{};
    if (!MsgView(msg).Read(0, &m) || m.uiVillage < 1 || m.uiVillage > 99 || m.uiKind > 19) return;
    cltVillageInfo* village = Village(client, m.uiVillage);
    if (!village) return;
    village->clStrHead[m.uiKind].siPersonID = m.clHead.siPersonID;
    std::memcpy(village->clStrHead[m.uiKind].szName, m.clHead.szName, sizeof m.clHead.szName);
    village->clStrHead[m.uiKind].szName[sizeof m.clHead.szName - 1] = 0;
    char* account = village->szStrAccount[m.uiKind];
    std::memcpy(account, m.szAccount, sizeof m.szAccount);
    account[sizeof m.szAccount - 1] = 0;
    cltStrManager* manager = StrManager(client, m.uiKind);
    if (!manager) {
        ReportError("fds8fhjv8", "vc97fj:%d", m.uiKind);
        return;
    }
    manager->uiFlag[0] = manager->uiFlag[1] = 1;
}

void OnStrDurability(cltClient* client, const UI8* msg) {
    sMsgStrDurability m{};
    if (!MsgView(msg).Read(0, &m)) return;
    cltStrManager* manager = StrManager(client, m.siKind);
    if (!manager) {
        ReportError("fdshs632", "vcga1fj:%d", m.siKind);
        return;
    }
    cltStrInfo& info = manager->clOpenStrInfo;
    info.siValue532 = m.siRepairPoints;
    const SI32 halves[2] = {m.siBaseMoneyLow, m.siBaseMoneyHigh};
    std::memcpy(reinterpret_cast<UI8*>(&info) + 536, halves, sizeof halves);
}

void OnEventStructureMake(cltClient* client, const UI8* msg) {
    const SI32 result = MsgView(msg).Get<SI32>(0);
    if (result == 1) NotifyIfOpen(client, 7651, 7683);
    else if (result < 0) NotifyIfOpen(client, 7651, 7656);
}

void OnEventStructureDonate(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<UI16>(8) == 1001 && body.Get<SI32>(0) == 1) NotifyIfOpen(client, 7663, 7684);
}


// The dividend block to the finance tab of the city hall while its window is shown.
void OnCityHallChiefInfo(cltClient* client, const UI8* msg) {
    auto* window = client->GetDialogAs<CNCityhallDlg>(DLG_CITYHALL);
    if (!window || !window->m_bCreated || !window->IsShown()) return;
    if (auto* finance = dynamic_cast<CNCityhallInfo2Dlg*>(window->GetPage(CNCityhallDlg::USER_FINANCE, 0)))
        finance->SetHistory(MsgView(msg).Body() + kCityHallChiefBlock);
}

// The residency window, while it is open and built, drops the applicant's rows.
void OnResidentApplyCancel(cltClient* client, const UI8* msg) {
    auto* window = client->GetDialogAs<CNBeResidentDlg>(DLG_BERESIDENT);
    if (window && window->m_bCreated) window->RemoveApplicant(MsgView(msg).Get<SI32>(0));
}

void OnPostBoxClear(cltClient* client, const UI8* msg) {
    auto* post = MainManager<cltPostOfficeManager>(client);
    if (post && MsgView(msg).Get<SI32>(0) == kPostOfficeBox) post->ClearBox();
}

void OnPostBoxRemove(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* post = MainManager<cltPostOfficeManager>(client);
    if (post && body.Get<SI32>(0) == kPostOfficeBox) post->RemoveEntry(body.Get<SI32>(4));
}

void OnEventStructureStatus(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    SI16 counts[kEventStructureMaterials] = {};
    body.Copy(kEventStructureCounts, counts, sizeof counts);
    if (auto* window = client->GetDialogAs<CNChristnasEventDlg>(DLG_CHRISTNASEVENT))
        window->SetDonationState(body.Get<UI16>(kEventStructureKind), counts);
}

void OnEventStructureNotice(cltClient* client, const UI8* msg) {
    sMsgEventStructureNotice m{};
    cltVillageManager* villages = Villages(client);
    if (!villages || !MsgView(msg).Read(0, &m)) return;
    const char* village = villages->GetName(m.siVillage);
    if (!village) return;
    char text[256] = "";
    bool made = false;
    if (m.uiKind == 1 || m.uiKind == 10) {
        made = FormatDataText(text, sizeof text, GetTxtFromMgr(7659), {village});
    } else {
        const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
        const char* kind = kinds ? kinds->GetName(m.siCharKind) : nullptr;
        if (!kind) return;
        made = FormatDataText(text, sizeof text, GetTxtFromMgr(8463), {village, kind});
    }
    if (!made || !text[0]) return;
    if (auto* notice = OpenRareNotice(client))
        notice->ShowBuff(m.siVillage, GetTxtFromMgr(7653), text, static_cast<SI16>(m.uiKind));
}


constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_GAMEDATE, "GAMEMSG_RESPONSE_GAMEDATE", &OnGameDate, 4},
    {GAMEMSG_RESPONSE_VILLAGENOTICE_A, "GAMEMSG_RESPONSE_VILLAGENOTICE_A", &OnVillageNoticeA, 0},
    {GAMEMSG_RESPONSE_VILLAGENOTICE_B, "GAMEMSG_RESPONSE_VILLAGENOTICE_B", &OnVillageNoticeB, 0},
    {GAMEMSG_RESPONSE_STRINFO, "GAMEMSG_RESPONSE_STRINFO", &OnStrInfo, 4},
    {GAMEMSG_RESPONSE_STRRECORD, "GAMEMSG_RESPONSE_STRRECORD", &OnStrRecord, kStrRecordOffset + kStrRecordSize},
    {GAMEMSG_RESPONSE_DECLAREWAR, "GAMEMSG_RESPONSE_DECLAREWAR", &OnDeclareWar, sizeof(sMsgDeclareWar)},
    {GAMEMSG_RESPONSE_CANCELDECLAREWAR, "GAMEMSG_RESPONSE_CANCELDECLAREWAR", &OnCancelDeclareWar, 8},
    {GAMEMSG_RESPONSE_VILLAGEWARRESULT, "GAMEMSG_RESPONSE_VILLAGEWARRESULT", &OnVillageWarResult, 8},
    {GAMEMSG_RESPONSE_VILLAGEWARCLEAR, "GAMEMSG_RESPONSE_VILLAGEWARCLEAR", &OnVillageWarClear, 0},
    {GAMEMSG_RESPONSE_VILLAGEPAGETEXT, "GAMEMSG_RESPONSE_VILLAGEPAGETEXT", &OnVillagePageText, 0},
    {GAMEMSG_RESPONSE_VILLAGESTRUCTLIST, "GAMEMSG_RESPONSE_VILLAGESTRUCTLIST", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_VILLAGEDETAIL, "GAMEMSG_RESPONSE_VILLAGEDETAIL", &OnVillageDetail, kVillageDetailBody},
    {GAMEMSG_RESPONSE_STRCHIEF, "GAMEMSG_RESPONSE_STRCHIEF", &OnStrChief, sizeof(sMsgStrChief)},
    {GAMEMSG_RESPONSE_STRDURABILITY, "GAMEMSG_RESPONSE_STRDURABILITY", &OnStrDurability, sizeof(sMsgStrDurability)},
    {GAMEMSG_RESPONSE_STRREPAIRDONE, "GAMEMSG_RESPONSE_STRREPAIRDONE", &OnIgnored, 0},
    {GAMEMSG_RESPONSE_EVENTSTRUCTURE_MAKE, "GAMEMSG_RESPONSE_EVENTSTRUCTURE_MAKE", &OnEventStructureMake, 4},
    {GAMEMSG_RESPONSE_EVENTSTRUCTURE_DONATE, "GAMEMSG_RESPONSE_EVENTSTRUCTURE_DONATE", &OnEventStructureDonate, 10},
    {GAMEMSG_RESPONSE_CITYHALLCHIEFINFO, "GAMEMSG_RESPONSE_CITYHALLCHIEFINFO", &OnCityHallChiefInfo, kCityHallChiefBlock + kCityHallChiefBlockSize},
    {GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL, "GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL", &OnResidentApplyCancel, 4},
    {GAMEMSG_RESPONSE_POSTBOXCLEAR, "GAMEMSG_RESPONSE_POSTBOXCLEAR", &OnPostBoxClear, 4},
    {GAMEMSG_RESPONSE_POSTBOXREMOVE, "GAMEMSG_RESPONSE_POSTBOXREMOVE", &OnPostBoxRemove, 8},
    {GAMEMSG_RESPONSE_EVENTSTRUCTURE_STATUS, "GAMEMSG_RESPONSE_EVENTSTRUCTURE_STATUS", &OnEventStructureStatus, kEventStructureStatusBody},
    {GAMEMSG_RESPONSE_EVENTSTRUCTURE_NOTICE, "GAMEMSG_RESPONSE_EVENTSTRUCTURE_NOTICE", &OnEventStructureNotice, sizeof(sMsgEventStructureNotice)},
};

}  // namespace

bool MakeVillageDetailText(cltClient* client, const UI8* bodyBytes, UI32 size, char* text, size_t textSize) {
    const MsgView body(bodyBytes, size);
    const SI32 kind = body.Get<SI32>(4);
    cltStrInfo info;
    if (!body.Read(kVillageDetailRecord, &info)) return false;
    const char* villageName = Villages(client) ? Villages(client)->GetName(body.Get<SI32>(0)) : nullptr;
    char name[260];
    std::snprintf(name, sizeof name, "%s", villageName ? villageName : "");
    if (kind == 1)
        CityHallDetail(name, info, body.Get<SI32>(kVillageDetailChief), body.Get<SI32>(kVillageDetailMeeting),
                       text, textSize);
    else if (kind == 6)
        HuntDetail(client, reinterpret_cast<const UI8*>(&info), text, textSize);
    else
        return false;
    return true;
}

ClientHandlerRows StructureHandlerRows() { return kRows; }
