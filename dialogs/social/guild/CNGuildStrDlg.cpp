/*
 * Builds the guild house window from its visitor and chief pages and passes guild-list data on to
 * the pages that show it. The pages' question boxes come back to RetMsgBox, whose message number
 * selects the request and the layout expected in the data bytes. Those layouts are a contract with
 * the pages that open the boxes: one number for accept, refuse, join and leave, two for register
 * and move, and a village followed by a name for create. Create has to succeed before the page
 * getters have anything to find.
 */
#include "dialogs/social/guild/CNGuildStrDlg.h"

#include <algorithm>
#include <cstring>

#include "NLib/CWordFilter.h"
#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg2900GuildHouseRequests.h"
#include "common/systems/cltGuildManager.h"
#include "dialogs/base/structure/CNStrInfoDlg.h"
#include "dialogs/base/structure/CNStrPayTaxDlg.h"
#include "dialogs/base/structure/CNStrRepairDlg.h"
#include "dialogs/base/structure/CNStrResignChiefDlg.h"
#include "dialogs/social/guild/CNGuildManageDlg.h"
#include "dialogs/social/guild/CNGuildStrChiefDlg.h"
#include "dialogs/social/guild/CNGuildStrListDlg.h"
#include "dialogs/social/guild/CNGuildStrUserDlg.h"
#include "dialogs/social/guild/CNGuildWarListDlg.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr SI32 kNameTitle = 6527;
constexpr SI32 kBadWordText = 1854;
constexpr SI32 kBlankNameText = 15552;
constexpr SI32 kTutorialVillage = 1;

// Copies the bytes because box data need not be aligned for an SI32. The caller has to check first
// that four bytes exist from this offset on.
SI32 ReadSI32(const UI8* data, SI32 at) {
    SI32 v = 0;
    std::memcpy(&v, data + at, sizeof v);
    return v;
}

// Shows a notice from two text numbers; without a client or the notice dialog it does nothing.
void ShowRefusal(SI32 title, SI32 text) {
    cltCommonLogic* client = ClientLogic();
    if (auto* notify = client ? DialogHost().OpenDialogFace<cltNotifyMsgFace>(DLG_NOTIFYMSG) : nullptr)
        notify->ShowText(GetTxtFromMgr(title), GetTxtFromMgr(text));
}

}  // namespace

// Doesn't stop at a terminator, so n must not exceed the text's length. "a b" with a blank and n =
// 3 gives 2; null gives 0.
SI32 CountOtherChars(const char* text, char c, SI32 n) {
    SI32 count = 0;
    for (SI32 i = 0; text && i < n; ++i)
        if (text[i] != c) ++count;
    return count;
}

// The base window comes first, and if it can't be created no tab, timer or quest report follows.
void CNGuildStrDlg::Create() {
    cltCommonLogic* client = ClientLogic();
    cltGuildManager* guilds = client ? MainManager<cltGuildManager>(client) : nullptr;
    if (!CNStrBaseDlg::Create(kIndex, guilds, kPortraitFrame)) return;

    auto text = [](SI32 n) { return GetTxtFromMgr(n); };
    SetTabStyle(1, 1);
    AddUserTab(0, text(6594), 70, new CNGuildStrListDlg(), CNGuildStrListDlg::kLayoutFile,
               CNGuildStrListDlg::kDialogName);
    AddUserTab(1, text(5255), 70, new CNGuildStrUserDlg(), CNGuildStrUserDlg::kLayoutFile,
               CNGuildStrUserDlg::kDialogName);
    AddUserTab(2, text(6595), 70, new CNStrInfoDlg(), CNStrInfoDlg::kLayoutFile, CNStrInfoDlg::kDialogName);
    // Without this switch the war page is never created, which is why SetWarReserves tests the
    // page before using it.
    if (client && client->IsCountrySwitch(Switch_EnableGuildWar))
        AddUserTab(kWarTab, text(6509), 40, new CNGuildWarListDlg(), CNGuildWarListDlg::kLayoutFile,
                   CNGuildWarListDlg::kDialogName);

    SetTabStyle(2, 1);
    AddChiefTab(0, text(3509), 60, new CNGuildStrChiefDlg(), CNGuildStrChiefDlg::kLayoutFile,
                CNGuildStrChiefDlg::kDialogName);
    AddChiefTab(1, text(3443), 60, new CNStrPayTaxDlg(), CNStrPayTaxDlg::kLayoutFile, CNStrPayTaxDlg::kDialogName);
    AddChiefTab(2, text(3444), 90, new CNStrRepairDlg(), CNStrRepairDlg::kLayoutFile, CNStrRepairDlg::kDialogName);
    SetTabStyle(2, 2);
    AddChiefTab(3, text(3445), 60, new CNStrResignChiefDlg(), CNStrResignChiefDlg::kLayoutFile,
                CNStrResignChiefDlg::kDialogName);
    AddChiefTab(kManageTab, text(6539), 150, new CNGuildManageDlg(), CNGuildManageDlg::kLayoutFile,
                CNGuildManageDlg::kDialogName);

    // the tutorial village's guild house only takes applications
    if (client && client->IsCountrySwitch(Switch_TutorialVillage) && guilds && guilds->siOpenVillage == kTutorialVillage)
        for (SI32 n = 0; n < kManageTab; ++n) DisableTab(n, 1);

    SelectTab(0);
    m_uiActionInterval = kActionInterval;
    m_bActionTimer = true;
    // Needs the tabs added above, and shows what the guild manager's records hold at this moment.
    RefreshGuildList();

    auto* chars = client ? MainManager<cltCharManager>(client) : nullptr;
    if (cltCharCommon* own = chars ? chars->GetChar(1) : nullptr) own->ReportQuestCondition(kOpenCondition);
}

void CNGuildStrDlg::ShowDefaultExplain() { SetExplainText(GetTxtFromMgr(kDefaultExplainText)); }

// The second argument of GetPage picks the side: 0 for visitor pages, 1 for chief pages. The cast
// gives null when the page is missing or of another type, so callers test the result.
CNGuildStrListDlg* CNGuildStrDlg::GetListPage() const { return dynamic_cast<CNGuildStrListDlg*>(GetPage(0, 0)); }

CNGuildManageDlg* CNGuildStrDlg::GetManagePage() const {
    return dynamic_cast<CNGuildManageDlg*>(GetPage(kManageTab, 1));
}

// Both pages draw from the same guild records, so they are redrawn together to stay in step.
void CNGuildStrDlg::RefreshGuildList() {
    if (CNGuildStrListDlg* list = GetListPage()) list->Refresh();
    if (CNGuildManageDlg* manage = GetManagePage()) manage->Refresh();
}

// The counts have to be stored before the redraw, because the list page prints them in its rows.
// With null values the earlier counts stay.
void CNGuildStrDlg::Refresh(const SI16* secondValues, SI32 count) {
    if (secondValues)
        if (CNGuildStrListDlg* list = GetListPage()) list->SetMemberCounts(secondValues, count);
    RefreshGuildList();
}

void CNGuildStrDlg::SetWarReserves(const UI8* entries, SI32 count) {
    if (auto* war = dynamic_cast<CNGuildWarListDlg*>(GetPage(kWarTab, 0))) war->SetReserves(entries, count);
}

// A declined box or one without data sends nothing. Each case then checks the length again before
// it reads its numbers.
void CNGuildStrDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok || !data || dataLength < 1) return;
    // each box needs the values it carries
    const SI32 length = dataLength;
    switch (msgNumber) {
        case MSG_CREATE: CreateGuild(data, length); break;
        case MSG_ACCEPT:
        case MSG_REFUSE: {
            if (length < 4) return;
            sGuildConfirmRegisterRequest body{};
            body.siGuildUnique = ReadSI32(data, 0);
            // Accepting and refusing share one request, and only this flag tells them apart.
            body.uiAccept = msgNumber == MSG_ACCEPT ? 1 : 0;
            if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_CONFIRMREGISTER>(body);
            break;
        }
        case MSG_JOIN:
        case MSG_LEAVE: {
            if (length < 4) return;
            const sGuildUniqueRequest body{ReadSI32(data, 0)};
            DialogHost().SendBody(msgNumber == MSG_JOIN ? GAMEMSG_REQUEST_GUILD_JOIN : GAMEMSG_REQUEST_GUILD_LEAVE, body);
            break;
        }
        case MSG_REGISTER:
        case MSG_MOVE: {
            if (length < 8) return;
            // Two numbers lie one after the other, at offsets 0 and 4, hence the minimum of 8
            // bytes.
            const sGuildVillageRequest body{ReadSI32(data, 0), ReadSI32(data, 4)};
            DialogHost().SendBody(msgNumber == MSG_REGISTER ? GAMEMSG_REQUEST_GUILD_REGISTER : GAMEMSG_REQUEST_GUILD_MOVEVILLAGE, body);
            break;
        }
        default: break;
    }
}

// Both name checks run before anything is sent, so a refused name costs a notice but no request.
void CNGuildStrDlg::CreateGuild(const UI8* data, SI32 dataLength) {
    // the village, then at least one byte of name
    if (dataLength < 5) return;
    sGuildCreateRequest body{};
    body.siVillageUnique = ReadSI32(data, 0);
    // Everything after the village number is name: 12 bytes of data give 8 bytes of name. A longer
    // name is cut at kGuildCreateNameMax, and the zeroed body ends a shorter one.
    std::memcpy(body.szName, data + 4, static_cast<size_t>(std::min<SI32>(dataLength - 4, kGuildCreateNameMax)));
    cltCommonLogic* client = ClientLogic();
    const CWordFilter* filter = client ? MainManager<CWordFilter>(client) : nullptr;
    if (filter && filter->HasBadWord(body.szName)) {
        ShowRefusal(kNameTitle, kBadWordText);
        return;
    }
    // An empty name counts 0 as well, so it is refused with the same text as one made of blanks.
    if (CountOtherChars(body.szName, ' ', static_cast<SI32>(std::strlen(body.szName))) == 0) {
        ShowRefusal(kNameTitle, kBlankNameText);
        return;
    }
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_GUILD_CREATE>(body);
}
