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
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/protocol/Msg2900GuildBodies.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "NLib/CountrySwitches.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltStrInfo.h"
#include "NLib/NString.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/DateMoney.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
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
#include "dialogs/government/ministry/CNByungzoDlg.h"
#include "dialogs/government/ministry/CNGongzoDlg.h"
#include "dialogs/government/ministry/CNIzoBaseDlg.h"
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"
#include "dialogs/government/ruler/CNVardunDlg.h"
#include "dialogs/government/ruler/CNVardunSiegeDlg.h"
#include "dialogs/menus/letters/CNAutoHuntingDlg.h"
#include "dialogs/social/chat/CNResidentsDlg.h"
#include "dialogs/social/guild/CNBeGuildMemberDlg.h"
#include "dialogs/mall/events/GuildDungeon2Dialogs.h"
#include "dialogs/social/guild/CNGuildDungeonDlg.h"
#include "dialogs/social/guild/CNGuildInfoDlg.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/CNGuildWarApplyDlg.h"
#include "dialogs/social/guild/CNMyGuildBaseDlg.h"
#include "dialogs/social/guild/CNPlayMatchDlg.h"
#include "handlers/HandlerDialogs.h"

namespace {

constexpr UI32 kStructureLineColour = 0xDCDCDC;
constexpr SI32 kNoticeTitle = 3465;

cltVillageManager* Villages(cltClient* client) { return MainManager<cltVillageManager>(client); }
cltCityHallManager* CityHall(cltClient* client) { return MainManager<cltCityHallManager>(client); }

// The village of a unique 0..99 that exists; null otherwise.
cltVillageInfo* Village(cltClient* client, SI32 unique) {
    cltVillageManager* villages = Villages(client);
    return villages && unique >= 0 && unique < MAX_VILLAGE_NUMBER ? villages->GetVillage(unique) : nullptr;
}
const char* VillageName(cltClient* client, SI32 unique) {
    cltVillageInfo* village = Village(client, unique);
    return village ? village->szName : "";
}

void HeadLine(cltClient* client, const char* text, UI32 colour) {
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(text, nullptr, colour, 0);
}

// The notice window with the title's text and a text number formatted with the arguments; nothing
// when the text cannot be made.
void NotifyFormatted(cltClient* client, SI32 title, SI32 textNumber, std::initializer_list<cltDataTextArg> args) {
    char text[512];
    if (FormatDataText(text, sizeof text, GetTxtFromMgr(textNumber), args)) ShowNotifyText(*client, title, text);
}

// ---- the dialogs these answers reach ----

// The main book's (227) village page; null when the book is not built.
CNVillageinfoDlg* VillagePage(cltClient* client) {
    return BookPage<CNVillageinfoDlg>(client, DLG_INFOPARENT0, CNInfoParentDlg::TAB_VILLAGE);
}

// The auto-hunting question (100) deleted, when it exists.
void CloseAutoHunting(cltClient* client) {
    if (auto* question = client->GetDialogAs<CNAutoHuntingDlg>(DLG_AUTOHUNTING)) question->Close();
}

// A ministry's list or policy answer to its window, when the window exists.
void SetMinistryAnswer(cltClient* client, UI16 type, const UI8* body, UI32 size) {
    switch (type) {
        case GAMEMSG_RESPONSE_HOZO_LIST1:
        case GAMEMSG_RESPONSE_HOZO_LIST2:
            if (auto* hozo = client->GetDialogAs<CNHozoBaseDlg>(DLG_HOZOBASE); hozo && size >= kHozoListBody) {
                sHozoAngelEntry entries[HOZO_ANGEL_ENTRIES];
                std::memcpy(static_cast<void*>(entries), body + 4, sizeof entries);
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
                auto entries = std::make_unique<sHyungzoCriminalEntry[]>(HYUNGZO_CRIMINAL_ENTRIES);
                std::memcpy(static_cast<void*>(entries.get()), body + 4, HYUNGZO_CRIMINAL_ENTRIES * sizeof(sHyungzoCriminalEntry));
                justice->SetCriminalList(entries.get());
            }
            return;
        case GAMEMSG_RESPONSE_VARDUN_POLICY:
            if (auto* policy = client->GetDialogAs<CNVardunPolicyDlg>(DLG_VARDUNPOLICY); policy && size >= kVardunPolicyBody) {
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

// ---- villages and city hall ----

void OnVillageStructures(cltClient* client, const UI8* msg) {
    sMsgVillageStructures m{};
    if (!MsgView(msg).Read(0, &m)) return;
    if (m.siVillageUnique < 0) {
        ReportError("fd0284", "villageunique:%d", m.siVillageUnique);
        return;
    }
    if (cltVillageInfo* village = Village(client, m.siVillageUnique)) {
        village->clStrSlots.Clear();
        for (SI32 slot = 0; slot < 10; ++slot)
            if (m.uiStr[slot] != 0) village->clStrSlots.Add(m.uiStr[slot], slot);
    }
    if (cltMapManager* maps = MainManager<cltMapManager>(client)) maps->ReloadMapObjects(maps->GetCurrentMapIndex());
    client->bVillageWait = false;
    client->PlaceBufferedChars();
}

// The boss mark of the player's character restarts with the value's first byte as its kind.
void OnBossMark(cltClient* client, const UI8* msg) {
    const SI16 value = MsgView(msg).Get<SI16>(0);
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharClient* who = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    if (who && who->pclEffects) who->pclEffects->SetBossMark(static_cast<UI8>(value & 0xFF));
}

void OnStructureChief(cltClient* client, const UI8* msg) {
    sMsgStructureChief m{};
    cltCityHallManager* hall = CityHall(client);
    if (!hall || !MsgView(msg).Read(0, &m)) return;
    const SI32 kind = m.uiKind;
    if (kind >= 1 && kind <= 18 && m.siVillageUnique >= 0 && m.siVillageUnique < cltCityHallManager::kChiefVillages)
        hall->clStrChief[kind][m.siVillageUnique].Set(&m.clChief);
    if (kind == 1) hall->bCityHallChiefChanged = true;
    else if (kind >= 2 && kind <= 18 && kind != 8 && kind != 12) hall->bStrChiefChanged = true;
    else ReportError("fd9872j", "f8f:%d", kind);
}

void OnVillageStockInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltVillageInfo* village = Village(client, body.Get<SI32>(0));
    if (!village || !body.Copy(0, village->uiStockRecord, sizeof village->uiStockRecord)) return;
    if (cltCityHallManager* hall = CityHall(client)) hall->bStockholderChanged = true;
    if (cltStockManager* stock = MainManager<cltStockManager>(client)) stock->bBiddersChanged = true;
}

void AskCityHallInfo(cltClient* client) {
    cltCityHallManager* hall = CityHall(client);
    SendRequest<GAMEMSG_REQUEST_STRINFO>(*client, sStrInfoRequest{hall ? hall->siOpenVillage : 0, 1});
}

void StoreGuardian(cltClient* client, const UI8* msg, bool castle) {
    sMsgGuardianValue m{};
    const MsgView body(msg);
    m.siWhich = body.Get<SI16>(4);
    const bool narrow = m.siWhich == 1 || m.siWhich == 4;
    m.siValue = narrow ? body.Get<SI16>(8) : body.Get<SI32>(8);
    cltCityHallManager* hall = CityHall(client);
    if (hall && m.siWhich >= 1 && m.siWhich <= 4) {
        (castle ? hall->siCastleValue : hall->siGodValue)[m.siWhich - 1] = m.siValue;
        hall->bGuardianChanged = true;
    }
    AskCityHallInfo(client);
}
void OnVillageGod(cltClient* client, const UI8* msg) { StoreGuardian(client, msg, false); }
void OnVillageCastle(cltClient* client, const UI8* msg) { StoreGuardian(client, msg, true); }

void OnStrInfoRefresh(cltClient* client, const UI8* msg) {
    if (MsgView(msg).Get<SI32>(0) == 1) AskCityHallInfo(client);
}

// A list of 100 entries from the body: the stated count, never more than the list or the body
// holds; an end mark after a shorter list.
template <size_t Width>
void CopyList(const MsgView& body, UI8 (&list)[cltCityHallManager::kListEntries][Width]) {
    const SI32 count = body.Count(body.Get<SI32>(4), kListHeadSize, Width, cltCityHallManager::kListEntries);
    for (SI32 i = 0; i < count; ++i) body.Copy(kListHeadSize + static_cast<UI32>(i) * Width, list[i], Width);
    if (count < cltCityHallManager::kListEntries) {
        std::memset(list[count], 0, Width);
        sPersonIdName end;
        end.Set(0, "NOPERSONNAME");
        std::memcpy(list[count], &end, sizeof end);
    }
}
void OnResidentApplyList(cltClient* client, const UI8* msg) {
    if (cltCityHallManager* hall = CityHall(client)) {
        CopyList(MsgView(msg), hall->uiApplicants);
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
    hall->bResidentValid = body.Get<SI32>(0) == 1 && body.Copy(4, hall->uiResident, sizeof hall->uiResident);
    hall->bResidentChanged = true;
}

void StructureSite(cltClient* client, const UI8* msg, bool build) {
    sMsgStructureSite m{};
    if (!MsgView(msg).Read(0, &m) || m.siVillageUnique < 0 || m.siVillageUnique >= MAX_VILLAGE_NUMBER) return;
    cltVillageInfo* village = Village(client, m.siVillageUnique);
    if (!village || m.uiSlot >= MAX_VILLAGE_STR_SITE) return;
    const SI32 unique = static_cast<UI16>(m.siStrUnique & 0xFFFF);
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
    MsgView(msg).Text(4, sizeof text, text, sizeof text);
    cltScreenObjects* screen = client->GetScreenObjects();
    if (!text[0] || !screen) return;
    screen->clNoticeStrip.SetText(text);
    screen->clNoticeStrip.Enable(true);
}

void OnCityHallInfoLists(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCityHallManager* hall = CityHall(client);
    if (!hall) return;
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
    if (hall && MsgView(msg).Copy(0, hall->uiGeneralMeeting, sizeof hall->uiGeneralMeeting))
        hall->bGeneralMeetingChanged = true;
}

void OnIgnored(cltClient*, const UI8*) {}

void OnVillageMarks(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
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
    if (kind < 1 || kind > 5) return;
    const Kind& k = kKinds[kind - 1];
    char joined[256];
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
    if (!letter) return;
    letter->DeleteDialog();
    NotifyFormatted(client, kNoticeTitle, body.Get<SI32>(4) == 1 ? 5840 : 5851, {VillageName(client, body.Get<SI32>(0))});
}

void OnGeneralMeetingChat(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char name[31];
    char text[101];
    body.Text(0, 24, name, sizeof name);
    body.Text(24, 100, text, sizeof text);
    if (auto* meeting = client->GetDialogAs<CNCityhallGeneralMeeting2Dlg>(DLG_CITYHALLGENERALMEETING2))
        meeting->AddChatLine(name, text);
}

void OnGeneralMeetingOpen(cltClient* client, const UI8*) {
    if (!client->GetDialog(DLG_CITYHALLGENERALMEETING2)) client->CreateInterface(DLG_CITYHALLGENERALMEETING2, false);
}

void OnGeneralMeetingVillage(cltClient* client, const UI8* msg) {
    NotifyFormatted(client, kNoticeTitle, 2951, {VillageName(client, MsgView(msg).Get<SI32>(0))});
}

void OnVillagePairNotice(cltClient* client, const UI8* msg) {
    sMsgVillagePairNotice m{};
    if (!MsgView(msg).Read(0, &m)) return;
    NotifyFormatted(client, 3710, 6479,
                    {VillageName(client, m.siVillageA), VillageName(client, m.siVillageB), m.siNumber8, m.siNumber16,
                     m.siNumber20});
}

void OnMapValueNotice(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    NotifyFormatted(client, 10162, 10160, {body.Get<SI32>(8), body.Get<SI32>(12)});
}

void OnDonationList(cltClient* client, const UI8* msg) {
    sMsgDonationList m{};
    if (!MsgView(msg).Copy(0, &m, kDonationListBody)) return;
    auto* window = client->GetDialogAs<CNCityhallDlg>(DLG_CITYHALL);
    auto* page = window ? dynamic_cast<CNCityhallDonateDlg*>(window->GetPage(CNCityhallDlg::USER_DONATE, 0)) : nullptr;
    if (page) page->SetDonorList(m.clEntry, m.siPages);
}


// ---- structure information, heads and village wars ----

constexpr UI32 kWarLineColour = 0x00C8C8;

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

// The notice window, only when it exists.
void NotifyIfOpen(cltClient* client, SI32 title, SI32 text) {
    ShowNotify(client, GetTxtFromMgr(title), GetTxtFromMgr(text), false);
}

SI32 OwnVillage(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    return person ? person->clBI.siHomeVillage : 0;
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


// ---- village states, wars and the server's notices ----

constexpr UI32 kGreyLine = 0xC8C8C8;

void PlaySound(cltClient* client, const char* name) { client->PlaySoundEffect(client->GetUniqueFromHash(name), 0, 0); }

void OnVillageState(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (cltVillageInfo* village = Village(client, body.Get<SI8>(0))) village->siNoticeFlag = body.Get<UI8>(1);
}

// Bit k of word w is the state of village 32w + k; the words cover villages 0..95.
void OnVillageStateBits(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    for (SI32 w = 0; w < 3; ++w) {
        const UI32 word = body.Get<UI32>(static_cast<UI32>(4 * w));
        for (SI32 k = 0; k < 32; ++k)
            if (cltVillageInfo* village = Village(client, 32 * w + k)) village->siNoticeFlag = (word >> k) & 1u;
    }
}

void OnVillageDisplay(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    for (SI32 unique = 1; unique < MAX_VILLAGE_NUMBER; ++unique)
        if (cltVillageInfo* village = Village(client, unique)) village->uiDisplayByte = body.Get<UI8>(static_cast<UI32>(unique));
    if (auto* book = client->GetDialogAs<CNInfoParentDlg>(DLG_INFOPARENT0)) {
        if (!book->IsActive()) book->ShowPage();
        book->ShowVillages();
    }
}

void SetWarOpponents(cltClient* client, const MsgView& body, UI32 offset) {
    for (SI32 unique = 1; unique < MAX_VILLAGE_NUMBER; ++unique)
        if (cltVillageInfo* village = Village(client, unique))
            village->siWarTarget = body.Get<SI32>(offset + 4 * static_cast<UI32>(unique));
}

void OnVillageAllInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltVillageManager* villages = Villages(client);
    if (!villages) return;
    constexpr UI32 kValueTables[5] = {0, 400, 1600, 2000, 2400};
    for (SI32 unique = 1; unique < MAX_VILLAGE_NUMBER; ++unique) {
        cltVillageInfo* village = villages->GetVillage(unique);
        if (!village) continue;
        for (SI32 v = 0; v < 5; ++v) village->siVillageValue[v] = body.Get<SI32>(kValueTables[v] + 4 * static_cast<UI32>(unique));
    }
    body.Copy(800, villages->siFirstTable, sizeof villages->siFirstTable);
    body.Copy(1200, villages->siSecondTable, sizeof villages->siSecondTable);
    SetWarOpponents(client, body, 2800);
    if (cltCityHallManager* hall = CityHall(client)) hall->bChanged = true;
}

void OnVillageWarOpponents(cltClient* client, const UI8* msg) { SetWarOpponents(client, MsgView(msg), 0); }

// The player's home village takes part in the war: another village fights it, or it fights one.
bool HomeVillageAtWar(cltClient* client) {
    const SI32 home = OwnVillage(client);
    cltVillageInfo* own = Village(client, home);
    if (home <= 0) return false;
    if (own && own->siWarTarget > 0) return true;
    for (SI32 unique = 1; unique < MAX_VILLAGE_NUMBER; ++unique)
        if (cltVillageInfo* village = Village(client, unique))
            if (village->siWarTarget > 0 && village->siWarTarget == home) return true;
    return false;
}

void OnVillageWarState(cltClient* client, const UI8* msg) {
    const UI8 flag = MsgView(msg).Get<UI8>(0);
    client->uiWarSwitch = flag;
    if (flag) PlaySound(client, "SOUND_EFFECT_VILLAGEWARBREAK");
    cltScreenObjects* screen = client->GetScreenObjects();
    if (screen && HomeVillageAtWar(client)) screen->clVillageWar.Start(flag ? 1 : 2);
}

void OnEventFlag(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI16 event = body.Get<SI16>(0);
    if (event >= 1 && event <= 3) client->uiWorldSetting[event] = body.Get<UI8>(2);
}

void EventMonster(cltClient* client, const UI8* msg, SI32 which) {
    sMsgEventMonsterState m{};
    if (!MsgView(msg).Read(0, &m)) return;
    bool& flag = client->bEventMonster[which];
    cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    if (m.siState == 0) {
        if (!flag) PlaySound(client, which == 0 ? "SOUND_EFFECT_EVENT_BULGASARI" : "SOUND_EFFECT_EVENT_GAURI");
        flag = true;
        if (head) which == 0 ? head->SetEventCountC(m.siCount) : head->SetEventCountE(m.siCount);
        return;
    }
    flag = false;
    const SI32 text = (which == 0 ? 910 : 912) + (m.siState > 0 ? 0 : 1);
    HeadLine(client, GetTxtFromMgr(text), kGreyLine);
}
void OnBulgasariState(cltClient* client, const UI8* msg) { EventMonster(client, msg, 0); }
void OnGauriState(cltClient* client, const UI8* msg) { EventMonster(client, msg, 1); }

void WarResult(cltClient* client, const UI8* msg, const char* title, bool extra) {
    const MsgView body(msg);
    const SI32 a = body.Get<SI32>(0), b = body.Get<SI32>(4), c = body.Get<SI32>(8), d = body.Get<SI32>(12);
    char lines[512] = "";
    char line[256];
    auto append = [&lines](const char* t) {
        const size_t used = std::strlen(lines);
        std::snprintf(lines + used, sizeof lines - used, "%s", t);
    };
    if (FormatDataText(line, sizeof line, GetTxtFromMgr(905), {a})) append(line);
    if (b != 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(906), {b})) append(line);
    if (extra && (c != 0 || d != 0) && FormatDataText(line, sizeof line, GetTxtFromMgr(908), {c, d})) append(line);
    ShowNotify(client, title, lines);
}
void OnWarResult(cltClient* client, const UI8* msg) { WarResult(client, msg, GetTxtFromMgr(907), false); }
void OnWarResult2(cltClient* client, const UI8* msg) { WarResult(client, msg, GetTxtFromMgr(909), true); }
// Korean captions of the two event wars, as the server's edition writes them.
void OnCastleDestroyed(cltClient* client, const UI8* msg) {
    WarResult(client, msg, "\xBF\xC0\xBB\xE7\xC4\xAB\xBC\xBA \xC6\xC4\xB1\xAB \xBC\xBA\xB0\xF8", true);
}
void OnIslandDefended(cltClient* client, const UI8* msg) {
    WarResult(client, msg, "\xB0\xAD\xC8\xAD\xB5\xB5 \xB9\xE6\xBE\xEE \xBC\xBA\xB0\xF8", true);
}

// Into the play match window when it exists, else the notify window.
void OnPlayMatchResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 result = body.Get<SI32>(0);
    static constexpr SI32 kFailTexts[] = {5875, 5870, 5869, 5853, 5866, 5852};  // -6 .. -1
    char text[256];
    SI32 title = 431;
    if (result >= -6 && result <= -1) {
        title = 428;
        std::snprintf(text, sizeof text, "%s", GetTxtFromMgr(kFailTexts[result + 6]));
    } else if (!FormatDataText(text, sizeof text, GetTxtFromMgr(5854), {body.Get<SI32>(4) + 1})) {
        return;
    }
    if (auto* match = client->GetDialogAs<CNPlayMatchDlg>(CNPlayMatchDlg::kIndex))
        match->SetResultText(text);
    else
        ShowNotify(client, GetTxtFromMgr(title), text, false);
}

void OnTreasureArea(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 kind = body.Get<SI32>(0);
    char text[512];
    auto yellow = [client](const char* t) { HeadLine(client, t, kWarLineColour); };
    if (kind == 0 || kind == 1) {
        if (kind == 0) yellow(GetTxtFromMgr(10195));
        for (UI32 area = 0; area < 3; ++area) {
            char name[33];
            body.Text(kTreasureAreaNames + 32 * area, 32, name, sizeof name);
            if (kind == 1 && !name[0]) continue;
            const SI32 index = body.Get<SI32>(kTreasurePairIndexes + 4 * area);
            if (index < 0 || static_cast<UI32>(index) >= kTreasurePairCount) continue;
            char line[256];
            FillTextTemplate(line, sizeof line, GetTxtFromMgr(10192), "areaname", name);
            const UI32 pair = kTreasurePairs + 8 * static_cast<UI32>(index);
            std::snprintf(text, sizeof text, "%s(%d, %d)", line, body.Get<SI32>(pair), body.Get<SI32>(pair + 4));
            yellow(text);
        }
    } else if (kind == 2) {
        char user[21];
        body.Text(kTreasurePerson, 20, user, sizeof user);
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(10194), "user", user);
        yellow(text);
    } else if (kind == 3) {
        body.Text(kTreasureText, 256, text, sizeof text);
        yellow(text);
    } else if (kind == 4) {
        yellow(GetTxtFromMgr(10193));
    }
}

void OnAutoHuntResult(cltClient* client, const UI8* msg) {
    sMsgAutoHuntResult m{};
    if (!MsgView(msg).Copy(0, &m, kAutoHuntResultBody)) return;
    char text[256];
    if (m.uiKind == 0 && (m.siValue == 1 || m.siValue == 2)) {
        NotifyFormatted(client, 919, 918, {m.siValue, 3 - m.siValue});
    } else if (m.uiKind == 0 && m.siValue == 3) {
        CloseAutoHunting(client);
        NotifyFormatted(client, 921, 920, {m.siValue});
    } else if (m.uiKind == 0 && m.siValue == 0) {
        CloseAutoHunting(client);
        cltCharManager* chars = MainManager<cltCharManager>(client);
        cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
        cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
        const SI32 level = person ? person->clIP.clCommon.siLevel : 0;
        NotifyFormatted(client, 921, 922, {level * m.siFactor});
    } else if (m.uiKind == 1) {
        CloseAutoHunting(client);
        NotifyFormatted(client, 924, 923, {5});
    }
    (void)text;
}


// ---- sieges, residents, the black army and the server's event notices ----

void OnSiegeInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (CNVillageinfoDlg* page = VillagePage(client)) page->ShowDetailList(body.Body(), body.Size());
    if (auto* siege = client->GetDialogAs<CNVardunSiegeDlg>(DLG_VARDUNSIEGE); siege && siege->GetRankPage())
        siege->GetRankPage()->SetVillageRank(body.Body(), body.Size());
}

void OnResidentsInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(4) != OwnVillage(client)) return;
    if (auto* residents = client->GetDialogAs<CNResidentsDlg>(DLG_RESIDENTS))
        residents->SetResidentList(body.Body() + kResidentsInfoRecord, body.Size() - kResidentsInfoRecord,
                                   body.Get<SI32>(0));
}

void OnVillageNoticeSurface(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != OwnVillage(client)) return;
    char text[256];
    body.Text(kVillageNoticeSurfaceText, sizeof text, text, sizeof text);
    if (cltScreenObjects* screen = client->GetScreenObjects()) screen->clNoticeStrip.SetText(text);
}

// Every character's team values start again; the player's team is the war's map.
void ResetWarTeams(cltClient* client, SI32 mapIndex) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars) return;
    for (SI32 i = 0;; ++i) {
        const SI32 id = chars->GetActiveId(i);
        if (id == 0) break;
        if (cltCharCommon* c = chars->GetChar(id)) {
            c->siTeamScore = 0;
            c->siTeamValue2 = 0;
            c->siTeam = -1;
        }
    }
    if (cltCharClient* me = chars->GetCharClient(PLAYER_CHAR_ID)) me->siTeam = static_cast<UI16>(mapIndex & 0xFFFF);
}

// The ranking's title comes from the map-information table's record of the map index + 400, which
// this table of 400 records never holds: the title stays empty and the names still show.
void OnBlackArmyState(cltClient* client, const UI8* msg) {
    sMsgBlackArmyState m{};
    auto* war = MainManager<cltBlackWarManager>(client);
    if (client->IsWatchMode() || !war || !MsgView(msg).Read(0, &m)) return;
    if (m.siState >= 1 && m.siState <= 3) war->SetState(m.siState);
    if (m.siState == 1) ResetWarTeams(client, m.siMapIndex);
    if (m.siState == 1 || m.siState == 4) {
        war->bArmyRunning = true;
        war->siArmyTimeLeft = m.siTimeLeft;
        war->siArmyValue = m.siValue;
    } else {
        war->bArmyRunning = false;
        war->siArmyTimeLeft = 0;
        war->siArmyValue = 0;
    }
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetBlackWarRank("", m.szName, m.siPoints);
}

void OnBlackArmyMVP(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* mvp = client->GetDialogAs<CNBlackArmyMVPDlg>(CNBlackArmyMVPDlg::kIndex);
    if (!mvp) return;
    const sBlackArmyMVPAnswer ranking = ReadBody<sBlackArmyMVPAnswer>(body.Body(), body.Size());
    mvp->SetRanking(ranking.siPosition, ranking.siScore, ranking.szName);
}

void OnMVPEffect(cltClient* client, const UI8* msg) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars) return;
    const SI32 id = chars->CharIdFromUnique(MsgView(msg).Get<SI16>(0));
    cltCharClient* who = id > 0 ? chars->GetCharClient(id) : nullptr;
    if (!who || !who->pclEffects || who->GetLife() <= 0) return;
    PlaySound(client, "SOUND_EFFECT_MVPEFFECT");
    who->StartMVPEffect();
}

void OnEventMonsterNotice(cltClient* client, const UI8* msg) {
    sMsgEventMonsterNotice m{};
    if (!MsgView(msg).Read(0, &m)) return;
    char user[sizeof m.szName + 1] = {};
    std::memcpy(user, m.szName, sizeof m.szName);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    const char* monster = kinds ? kinds->GetName(m.siMonsterKind) : nullptr;
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const char* item = items ? items->GetName(m.siItemUnique) : nullptr;
    char text[256];
    if (m.uiKind == 1)
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(7837), "monster", monster ? monster : "");
    else if (m.uiKind == 2)
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(7838), "user", user, "monster", monster ? monster : "", "item",
                         item ? item : "");
    else if (m.uiKind == 3)
        std::snprintf(text, sizeof text, "%s", GetTxtFromMgr(7839));
    else
        return;
    HeadLine(client, text, kWarLineColour);
}

void OnTreasureBoxPrize(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltItem box;
    cltItem prize;
    if (!body.Read(kTreasureBoxItem, &box) || !body.Read(kTreasureBoxPrize, &prize)) return;
    char user[21];
    body.Text(0, 20, user, sizeof user);
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const char* boxName = items ? items->GetName(box.siUnique) : nullptr;
    const char* prizeName = items ? items->GetName(prize.siUnique) : nullptr;
    char title[64];
    std::snprintf(title, sizeof title, "%s", GetTxtFromMgr(7898));
    char text[256];
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(7899), "user", user, "treasurebox", boxName ? boxName : "", "item",
                     prizeName ? prizeName : "");
    PlaySound(client, "SOUND_EFFECT_MAKE_MASTER");
    ShowRareItem(client, prize, user, title, text);
}

void OnAutoHuntInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char text[256];
    body.Text(kAutoHuntInfoText, sizeof text, text, sizeof text);
    // the time limit at 0, the question's id at 4, the values of the terms at 8 and 10
    if (auto* question = client->OpenDialogAs<CNAutoHuntingDlg>(DLG_AUTOHUNTING))
        question->SetQuestion(text, body.Get<SI32>(0), body.Get<SI32>(4), body.Get<SI16>(8), body.Get<UI16>(10));
}

void OnAutoHuntCount(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* question = client->OpenDialogAs<CNAutoHuntingDlg>(DLG_AUTOHUNTING))
        question->SetResult(body.Get<SI32>(0), body.Get<SI32>(4));
}


// ---- guilds and guild wars ----

constexpr UI8 kGuildMember = 1;
constexpr UI8 kGuildApplicant = 3;

cltPersonInfo* OwnPerson(cltClient* client) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    return me ? me->GetPersonInfo() : nullptr;
}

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
    SendRequest<GAMEMSG_REQUEST_GUILD_MYGUILD>(*client, SI32{person ? person->clBI.clGuild.siGuildUnique : 0});
}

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
    if (body.Get<SI32>(4) == 4 && !client->IsCountrySwitch(Switch_Guild_DestroyOverMOnth)) return;
    NotifyIfOpen(client, 6621, 6627);
}

void OnGuildJoinApply(cltClient* client, const UI8* msg) {
    SetMembership(client, MsgView(msg), 0, kGuildApplicant);
    NotifyIfOpen(client, 6524, 6568);
}

void OnGuildLeave(cltClient* client, const UI8*) {
    if (cltPersonInfo* person = OwnPerson(client)) person->clBI.clGuild.Init();
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr)
        std::memset(me->clState.siGuildMark, 0, sizeof me->clState.siGuildMark);
    NotifyIfOpen(client, 6525, 6569);
}

void OnGuildClose(cltClient* client, const UI8* msg) {
    NotifyIfOpen(client, 6619, 6628);
    SendGuildList(client, MsgView(msg).Get<SI32>(24));
}

void OnMyGuild(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* guilds = MainManager<cltGuildManager>(client);
    if (body.Get<SI32>(0) != 1 || !guilds) return;
    body.Copy(kGuildAnswerRecord, guilds->uiMyGuild, sizeof guilds->uiMyGuild);
    if (body.Get<SI32>(kGuildAnswerRecord + kGuildConfirm) == 0) {
        NotifyIfOpen(client, 6523, 6533);
        return;
    }
    if (auto* window = client->OpenDialogAs<CNMyGuildBaseDlg>(DLG_MYGUILDBASE)) window->Refresh(guilds->uiMyGuild);
}

void OnGuildSetting(cltClient* client, const UI8* msg) {
    if (MsgView(msg).Get<SI32>(0) == 1) NotifyIfOpen(client, 6575, 6576);
}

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
    static constexpr Code kCodes[] = {
        {1, 6687, "SOUND_EFFECT_SUCCESS"}, {2, 6688, "SOUND_EFFECT_FAILED"}, {3, 6689, "SOUND_EFFECT_FAILED"},
        {4, 6690, "SOUND_EFFECT_FAILED"},  {9, 6690, "SOUND_EFFECT_FAILED"}, {5, 6691, "SOUND_EFFECT_FAILED"},
        {7, 6692, "SOUND_EFFECT_FAILED"},
    };
    const SI32 code = body.Get<SI32>(0);
    const char* text = "";
    for (const Code& c : kCodes)
        if (c.code == code) {
            text = GetTxtFromMgr(c.text);
            PlaySound(client, c.sound);
        }
    ShowNotify(client, GetTxtFromMgr(6694), text, false);
    SendRequest<GAMEMSG_REQUEST_GUILDWAR_RESERVELIST>(*client, body.Get<SI32>(4));
}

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
    guilds->siWarPhase = 1;
    guilds->uiWarPhaseTime = client->CurrentClock;
    guilds->uiWarEndTime = client->CurrentClock + kGuildWarMs;
}

void OnGuildWarEnd(cltClient* client, const UI8* msg) {
    const SI32 outcome = MsgView(msg).Get<SI32>(0);
    char text[256];
    const bool made = outcome >= 1    ? FormatDataText(text, sizeof text, GetTxtFromMgr(6702), {outcome})
                      : outcome < 0 ? FormatDataText(text, sizeof text, GetTxtFromMgr(6703), {-outcome})
                                    : FormatDataText(text, sizeof text, GetTxtFromMgr(6701), {0});
    if (made) ShowNotify(client, GetTxtFromMgr(6704), text, false);
    auto* guilds = MainManager<cltGuildManager>(client);
    if (!guilds) return;
    guilds->siWarPhase = outcome >= 1 ? 2 : outcome < 0 ? 3 : 4;
    guilds->uiWarPhaseTime = client->CurrentClock;
    guilds->szWarOwn[0] = guilds->szWarEnemy[0] = 0;
    guilds->uiWarEndTime = 0;
}

void OnGuildWarScore(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* guilds = MainManager<cltGuildManager>(client)) {
        guilds->siWarOwnScore = body.Get<SI32>(0);
        guilds->siWarEnemyScore = body.Get<SI32>(4);
    }
}

void OnGuildDungeonApplyList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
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
    if (!guilds || !body.Copy(kGuildAnswerRecord, guilds->uiMyGuild, sizeof guilds->uiMyGuild)) return;
    RefreshMyGuildWindow(client, guilds->uiMyGuild);
}

void RowText(sGuildRow& row, SI32 column, const char* text) {
    std::snprintf(row.szText[column], sizeof row.szText[column], "%s", text ? text : "");
}
void RowNumber(sGuildRow& row, SI32 column, SI64 value) {
    std::snprintf(row.szText[column], sizeof row.szText[column], "%lld", static_cast<long long>(value));
}
const char* MapName(cltClient* client, SI32 mapIndex) {
    const cltMapManager* maps = MainManager<cltMapManager>(client);
    const char* name = maps && mapIndex > 0 ? maps->GetMapName(mapIndex) : nullptr;
    return name ? name : "";
}

void OnMyGuildChange(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* guilds = MainManager<cltGuildManager>(client);
    if (!guilds || !body.Copy(kGuildAnswerRecord, guilds->uiMyGuild, sizeof guilds->uiMyGuild)) return;
    if (auto* applicants = client->GetDialogAs<CNBeGuildMemberDlg>(DLG_BEGUILDMEMBER)) applicants->Refresh();
    RefreshMyGuildWindow(client, guilds->uiMyGuild);
    if (auto* house = client->GetDialogAs<CNGuildStrDlg>(DLG_GUILDSTR)) house->Refresh(nullptr, 0);
}

void OnGuildList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto column = [](UI32 offset, UI32 width, SI32 i) { return offset + width * static_cast<UI32>(i); };
    if (body.Get<SI32>(kGuildListTarget) == DLG_GUILDINFO) {
        if (auto* info = client->GetDialogAs<CNGuildInfoDlg>(CNGuildInfoDlg::kIndex))
            info->SetGuildList(body.Body(), body.Size());
        return;
    }
    auto* guilds = MainManager<cltGuildManager>(client);
    if (!guilds) return;
    SI16 second[kGuildListCount];
    for (SI32 i = 0; i < kGuildListCount; ++i) {
        UI8* record = guilds->uiGuilds[i];
        std::memset(record, 0, sizeof guilds->uiGuilds[i]);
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
    RefreshMyGuild(client, body);
    NotifyIfOpen(client, 6547, body.Get<UI8>(kGuildAnswerExtra) != 0 ? 6545 : 6546);
}

void OnGuildPay(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    if (cltPersonInfo* person = OwnPerson(client)) person->clIP.siMoney = body.Get<SI64>(kGuildAnswerExtra + 8);
    RefreshMyGuild(client, body);
    {
        char text[256];
        if (FormatDataText(text, sizeof text, GetTxtFromMgr(6543),
                           {body.Get<SI32>(kGuildAnswerExtra), body.Get<SI32>(kGuildAnswerExtra + 4)}))
            ShowNotify(client, GetTxtFromMgr(6501), text, false);
    }
}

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
    SendMyGuild(client);
    cltPersonInfo* person = OwnPerson(client);
    SendGuildList(client, person ? person->clBI.clGuild.siVillageUnique : 0);
}

void OnGuildChangeMaster(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (body.Get<SI32>(0) != 1) return;
    RefreshMyGuild(client, body);
    if (body.Get<UI8>(kGuildAnswerExtra) != 0) NotifyIfOpen(client, 6648, 7545);
    else NotifyIfOpen(client, 6547, 8813);
}

void OnGuildWarReserveList(cltClient* client, const UI8* msg) {
    if (auto* house = client->GetDialogAs<CNGuildStrDlg>(DLG_GUILDSTR))
        house->SetWarReserves(MsgView(msg).Body(), kGuildWarReserves);
}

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

void OnGuildVillageList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* info = client->GetDialogAs<CNGuildInfoDlg>(CNGuildInfoDlg::kIndex))
        info->SetVillageList(body.Body(), body.Size());
}

void OnGuildWarApplyInfo(cltClient* client, const UI8* msg) {
    if (auto* apply = client->OpenDialogAs<CNGuildWarApplyDlg>(DLG_GUILDWARAPPLY))
        apply->SetApplication(MsgView(msg).Body());
}

void OnGuildWarRecommendList(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const std::vector<sGuildRow> rows = MakeGuildRows(client, GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST, body.Body(), body.Size());
    if (auto* recommend = client->GetDialogAs<CNGuildWarRecommandDlg>(DLG_GUILDWARRECOMMAND))
        recommend->SetList(rows.data(), static_cast<SI32>(rows.size()));
}


// ---- the ministries ----

// The list and policy answers go to the ministry windows, which are told only while they exist.
void OnMinistryAnswer(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    SetMinistryAnswer(client, GetPacketType(msg), body.Body(), body.Size());
}
void OnMinistryInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    sMinistryInfo info;
    if (MakeMinistryInfo(GetPacketType(msg), body.Body(), body.Size(), info))
        SetMinistryInfo(client, info, body.Body(), body.Size());
}
void OnMinistryListAnswer(cltClient* client, const UI8* msg) {
    if (MsgView(msg).Get<SI32>(0) == 1) OnMinistryAnswer(client, msg);
}
void OnHozoSet1(cltClient* client, const UI8*) { SendEmptyRequest<GAMEMSG_REQUEST_HOZO_LIST1>(*client); }
void OnHozoSet2(cltClient* client, const UI8*) { SendEmptyRequest<GAMEMSG_REQUEST_HOZO_LIST2>(*client); }
void OnHyungzoSet1(cltClient* client, const UI8* msg) {
    if (MsgView(msg).Get<SI32>(0) == 1) SendEmptyRequest<GAMEMSG_REQUEST_HYUNGZO_LIST1>(*client);
}
void OnHyungzoSet2(cltClient* client, const UI8* msg) {
    const SI16 result = MsgView(msg).Get<SI16>(0);
    if (result == 1) SendEmptyRequest<GAMEMSG_REQUEST_HYUNGZO_LIST2>(*client);
    else if (result == 2) NotifyIfOpen(client, 2029, 6426);
}


// The black war event's state: 5 starts it, 8 keeps it running, 6 and 7 stop it.
void OnBlackWarState(cltClient* client, const UI8* msg) {
    auto* war = MainManager<cltBlackWarManager>(client);
    if (client->IsWatchMode() || !war) return;
    const MsgView body(msg);
    const SI32 state = body.Get<SI32>(0);
    const SI32 timeLeft = body.Get<SI32>(4);
    war->siEventValue = body.Get<SI32>(8);
    switch (state) {
        case 5: war->bEventRunning = true; war->siEventState = 5; war->siEventTimeLeft = timeLeft; break;
        case 8: war->bEventRunning = true; war->siEventTimeLeft = timeLeft; break;
        case 6: war->bEventRunning = false; war->siEventState = 6; war->siEventTimeLeft = timeLeft; break;
        case 7:
            war->bEventRunning = false;
            war->siEventState = 7;
            war->siEventTimeLeft = 0;
            war->siEventValue = 0;
            break;
        default: break;
    }
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    if (state == 5 && me) {
        me->siBlackWarScore[0] = me->siBlackWarScore[1] = 0;
        me->siWarScore[0] = me->siWarScore[1] = 0;
    }
    char title[256] = "";
    FormatDataText(title, sizeof title, GetTxtFromMgr(894),
                   {body.Get<SI32>(kBlackWarF), body.Get<SI32>(kBlackWarG), war->siEventTimeLeft / 1000,
                    war->siEventValue, body.Get<SI32>(kBlackWarE)});
    char names1[5][20] = {};
    char names2[5][20] = {};
    SI32 points1[5] = {};
    SI32 points2[5] = {};
    body.Copy(kBlackWarNames1, names1, sizeof names1);
    body.Copy(kBlackWarNames2, names2, sizeof names2);
    body.Copy(kBlackWarPoints1, points1, sizeof points1);
    body.Copy(kBlackWarPoints2, points2, sizeof points2);
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetBlackWarRank2(title, names1, points1, names2, points2);
    if (body.Get<UI8>(kBlackWarNotice) == 1) HeadLine(client, GetTxtFromMgr(10026), kGreyLine);
}


// A character's guild membership: the body's when it is a member, else none.
void OnGuildCharInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars) return;
    const SI32 id = chars->CharIdFromUnique(body.Get<SI32>(kGuildCharUnique));
    cltCharClient* who = id > 0 ? chars->GetCharClient(id) : nullptr;
    cltPersonInfo* person = who ? who->GetPersonInfo() : nullptr;
    if (!person) return;
    sPersonGuildInfo membership;
    body.Read(kGuildCharMembership, &membership);
    if (membership.IsMember()) {
        body.Copy(0, who->clState.siGuildMark, sizeof who->clState.siGuildMark);
        person->clBI.clGuild.Copy(&membership);
    } else {
        person->clBI.clGuild.Init();
        std::memset(who->clState.siGuildMark, 0, sizeof who->clState.siGuildMark);
    }
}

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
    {GAMEMSG_RESPONSE_VILLAGE_STATE, "GAMEMSG_RESPONSE_VILLAGE_STATE", &OnVillageState, 2},
    {GAMEMSG_RESPONSE_VILLAGE_STATEBITS, "GAMEMSG_RESPONSE_VILLAGE_STATEBITS", &OnVillageStateBits, 12},
    {GAMEMSG_RESPONSE_VILLAGE_DISPLAY, "GAMEMSG_RESPONSE_VILLAGE_DISPLAY", &OnVillageDisplay, kVillageTableCount},
    {GAMEMSG_RESPONSE_VILLAGE_ALLINFO, "GAMEMSG_RESPONSE_VILLAGE_ALLINFO", &OnVillageAllInfo, kVillageAllInfoBody},
    {GAMEMSG_RESPONSE_VILLAGE_WAROPPONENTS, "GAMEMSG_RESPONSE_VILLAGE_WAROPPONENTS", &OnVillageWarOpponents, kVillageTableBytes},
    {GAMEMSG_RESPONSE_VILLAGEWAR_STATE, "GAMEMSG_RESPONSE_VILLAGEWAR_STATE", &OnVillageWarState, 1},
    {GAMEMSG_RESPONSE_EVENT_FLAG, "GAMEMSG_RESPONSE_EVENT_FLAG", &OnEventFlag, 3},
    {GAMEMSG_RESPONSE_BULGASARI_STATE, "GAMEMSG_RESPONSE_BULGASARI_STATE", &OnBulgasariState, sizeof(sMsgEventMonsterState)},
    {GAMEMSG_RESPONSE_GAURI_STATE, "GAMEMSG_RESPONSE_GAURI_STATE", &OnGauriState, sizeof(sMsgEventMonsterState)},
    {GAMEMSG_RESPONSE_WAR_RESULT, "GAMEMSG_RESPONSE_WAR_RESULT", &OnWarResult, 8},
    {GAMEMSG_RESPONSE_WAR_RESULT2, "GAMEMSG_RESPONSE_WAR_RESULT2", &OnWarResult2, 16},
    {GAMEMSG_RESPONSE_CASTLE_DESTROYED, "GAMEMSG_RESPONSE_CASTLE_DESTROYED", &OnCastleDestroyed, 16},
    {GAMEMSG_RESPONSE_ISLAND_DEFENDED, "GAMEMSG_RESPONSE_ISLAND_DEFENDED", &OnIslandDefended, 16},
    {GAMEMSG_RESPONSE_PLAYMATCH_RESULT, "GAMEMSG_RESPONSE_PLAYMATCH_RESULT", &OnPlayMatchResult, 8},
    {GAMEMSG_RESPONSE_TREASURE_AREA, "GAMEMSG_RESPONSE_TREASURE_AREA", &OnTreasureArea, kTreasureText},
    {GAMEMSG_RESPONSE_AUTOHUNT_RESULT, "GAMEMSG_RESPONSE_AUTOHUNT_RESULT", &OnAutoHuntResult, kAutoHuntResultBody},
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
    {GAMEMSG_RESPONSE_BLACKWAR_STATE, "GAMEMSG_RESPONSE_BLACKWAR_STATE", &OnBlackWarState, kBlackWarStateBody},
    {GAMEMSG_RESPONSE_GUILD_CHARINFO, "GAMEMSG_RESPONSE_GUILD_CHARINFO", &OnGuildCharInfo, kGuildCharInfoBody},
    {GAMEMSG_RESPONSE_SIEGE_INFO, "GAMEMSG_RESPONSE_SIEGE_INFO", &OnSiegeInfo, 0},
    {GAMEMSG_RESPONSE_RESIDENTS_INFO, "GAMEMSG_RESPONSE_RESIDENTS_INFO", &OnResidentsInfo, kResidentsInfoRecord},
    {GAMEMSG_RESPONSE_VILLAGE_NOTICE, "GAMEMSG_RESPONSE_VILLAGE_NOTICE", &OnVillageNoticeSurface, kVillageNoticeSurfaceText},
    {GAMEMSG_RESPONSE_BLACKARMY_STATE, "GAMEMSG_RESPONSE_BLACKARMY_STATE", &OnBlackArmyState, sizeof(sMsgBlackArmyState)},
    {GAMEMSG_RESPONSE_BLACKARMY_MVP, "GAMEMSG_RESPONSE_BLACKARMY_MVP", &OnBlackArmyMVP, kBlackArmyMVPSecond},
    {GAMEMSG_RESPONSE_MVP_EFFECT, "GAMEMSG_RESPONSE_MVP_EFFECT", &OnMVPEffect, 2},
    {GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE, "GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE", &OnEventMonsterNotice, sizeof(sMsgEventMonsterNotice)},
    {GAMEMSG_RESPONSE_TREASUREBOX_PRIZE, "GAMEMSG_RESPONSE_TREASUREBOX_PRIZE", &OnTreasureBoxPrize, kTreasureBoxPrizeBody},
    {GAMEMSG_RESPONSE_AUTOHUNT_INFO, "GAMEMSG_RESPONSE_AUTOHUNT_INFO", &OnAutoHuntInfo, kAutoHuntInfoText},
    {GAMEMSG_RESPONSE_AUTOHUNT_COUNT, "GAMEMSG_RESPONSE_AUTOHUNT_COUNT", &OnAutoHuntCount, 8},
    {GAMEMSG_RESPONSE_CITYHALLCHIEFINFO, "GAMEMSG_RESPONSE_CITYHALLCHIEFINFO", &OnCityHallChiefInfo, kCityHallChiefBlock + kCityHallChiefBlockSize},
    {GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL, "GAMEMSG_RESPONSE_RESIDENTAPPLYCANCEL", &OnResidentApplyCancel, 4},
    {GAMEMSG_RESPONSE_POSTBOXCLEAR, "GAMEMSG_RESPONSE_POSTBOXCLEAR", &OnPostBoxClear, 4},
    {GAMEMSG_RESPONSE_POSTBOXREMOVE, "GAMEMSG_RESPONSE_POSTBOXREMOVE", &OnPostBoxRemove, 8},
    {GAMEMSG_RESPONSE_EVENTSTRUCTURE_STATUS, "GAMEMSG_RESPONSE_EVENTSTRUCTURE_STATUS", &OnEventStructureStatus, kEventStructureStatusBody},
    {GAMEMSG_RESPONSE_EVENTSTRUCTURE_NOTICE, "GAMEMSG_RESPONSE_EVENTSTRUCTURE_NOTICE", &OnEventStructureNotice, sizeof(sMsgEventStructureNotice)},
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

bool MakeMinistryInfo(UI16 type, const UI8* bodyBytes, UI32 size, sMinistryInfo& info) {
    struct Ministry {
        UI16 type;
        SI16 window;
        const char* sound;
        SI32 title;
    };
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
    for (const Ministry& m : kMinistries)
        if (m.type == type) ministry = &m;
    const MsgView body(bodyBytes, size);
    if (!ministry || !body.Has(0, kMinisterRecordSize)) return false;
    info = sMinistryInfo{};
    info.siWindow = ministry->window;
    info.pszSound = ministry->sound;
    info.siMinisterId = body.Get<SI32>(0);
    body.Text(4, MAX_PLAYER_NAME, info.szMinister, sizeof info.szMinister);
    body.Text(kMinisterCharName, MAX_PLAYER_NAME, info.szCharName, sizeof info.szCharName);
    body.Text(kMinisterGreeting, kMinisterGreetingSize, info.szGreeting, sizeof info.szGreeting);
    if (!FormatDataText(info.szTitle, sizeof info.szTitle, GetTxtFromMgr(ministry->title), {info.szCharName}))
        info.szTitle[0] = 0;
    std::snprintf(info.szHeading, sizeof info.szHeading, "%s%s", info.szTitle, GetTxtFromMgr(2048));
    if (type == GAMEMSG_RESPONSE_GETBYUNGZOINFO) {
        const SI32 mode = body.Get<SI32>(kByungzoMode);
        info.siCheckBox = mode == 50 ? 1 : mode == 60 ? 2 : 0;
    }
    // The inverse of the calendar's day count (year × 360 + month × 30 + day − 31).
    auto addDate = [&](UI32 offset) {
        const SI32 days = body.Get<SI32>(offset);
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

std::vector<sGuildRow> MakeGuildRows(cltClient*, UI16 type, const UI8* bodyBytes, UI32 size) {
    const MsgView body(bodyBytes, size);
    std::vector<sGuildRow> rows;
    auto at = [](UI32 offset, UI32 width, SI32 i) { return offset + width * static_cast<UI32>(i); };
    auto text = [&body](UI32 offset, UI32 width, char* out, size_t outSize) { body.Text(offset, width, out, outSize); };
    char name[kGuildNameSize + 1];
    char second[kGuildListMasterSize + 1];
    switch (type) {
        case GAMEMSG_RESPONSE_GUILDWAR_RECOMMANDLIST:
            for (SI32 i = 0; i < kGuildRecommends; ++i) {
                const SI32 first = body.Get<SI32>(at(kGuildRecommendFirstValue, 4, i));
                if (first <= 0) continue;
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

ClientHandlerRows VillageHandlerRows() { return kRows; }
