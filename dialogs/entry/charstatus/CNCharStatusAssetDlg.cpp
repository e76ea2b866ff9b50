/*
 * Fills the asset page from one snapshot of the player's record. CreatePage builds the controls
 * once, sets the captions and list columns, and leaves the page hidden. After that each Action
 * copies the record into an sAssetView through ReadAssetView and hands it to ShowView, which
 * writes the boxes and lists and touches neither the record nor the network. Controls are looked
 * up by number on each use, and a missing one is skipped. The stock list alone is cached: it is
 * rebuilt only when the holdings differ from the copy in ListedStocks, which CreatePage has to
 * reset first.
 */
#include "dialogs/entry/charstatus/CNCharStatusAssetDlg.h"

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/DialogClient.h"
#include "common/map/cltVillageManager.h"
#include "common/records/DateMoney.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NAsset.ddf";
constexpr const char* kDialogEntry = "dialog_asset";
constexpr SI32 kFormatCentre = 37;
// Lowest level at which the wealth rank is printed: level 20 with rank 5 shows "5", while level 19
// with rank 5 shows text 610 instead.
constexpr SI32 kRankLevel = 20;

// Returns null when there is no client or no village manager, and otherwise whatever GetName
// gives. Callers therefore test the result and put in an empty string or a substitute text. The
// client is checked first, so the manager is not asked for without one.
const char* VillageName(SI32 village) {
    cltClient* client = ClientObject();
    const cltVillageManager* villages = client ? MainManager<cltVillageManager>() : nullptr;
    return villages ? villages->GetName(village) : nullptr;
}

// Formats into a local 128-byte buffer and returns it as a string, so the result does not depend
// on the buffer after the call. The suffix is given as a text number, not as the text itself.
std::string WithCommas(SI64 value, SI32 suffixText) {
    char text[128] = {};
    FormatNumberWithCommas(value, text, sizeof text, GetTxtFromMgr(suffixText));
    return text;
}

}  // namespace

sAssetView CNCharStatusAssetDlg::ReadAssetView(const cltPersonInfo& person) {
    NotBuilt("CNCharStatusAssetDlg::ReadAssetView");
    sAssetView view;
    view.siLevel = person.clIP.GetLevel();
    view.siBankMoney = person.clBankMoney.itMoney;
    view.siBankVillage = person.clBankAccount.siFirst;
    view.clStock = person.clStockAccount;
    // The view holds ten houses, so MAX_RENT_HOUSE must not grow past ten without enlarging
    // clHouse. Empty entries are copied too and are left out later by ShowView, which tests the
    // kind.
    for (SI32 i = 0; i < MAX_RENT_HOUSE; ++i) {
        const cltRentHouse& house = person.clRentHouse.clEntry[i];
        // The order matters, because this fills sHouse by position: siKey1 becomes the kind,
        // siKey2 the village and siKey3 the zero-based index.
        view.clHouse[i] = {house.siKey1, house.siKey2, house.siKey3};
    }
    view.siAcu = person.clWorldMoney.siWorldMoney;
    view.siGuildVillage = person.clBI.clGuild.siVillageUnique;
    CopyStringN(view.szGuildName, person.clBI.clGuild.GetName(), sizeof view.szGuildName);
    return view;
}

bool IsSameStockInfo(const cltStockAccount& a, const cltStockAccount& b) {
    // The count is a quick first test. Equal counts can still hide a changed village or amount, so
    // the entries are compared one by one, and by position: the same holdings in another order
    // count as different.
    if (a.siCount != b.siCount) return false;
    for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
        SI32 va = 0, na = 0, vb = 0, nb = 0;
        a.GetHolding(i, va, na);
        b.GetHolding(i, vb, nb);
        if (va != vb || na != nb) return false;
    }
    return true;
}

cltStockAccount& CNCharStatusAssetDlg::ListedStocks() {
    // Created on the first call and kept until the program ends, so it outlives any single page.
    // That is why a new page must clear it before its first ShowView.
    static cltStockAccount listed{};
    return listed;
}

CNCharStatusAssetDlg::CNCharStatusAssetDlg() = default;

CNCharStatusAssetDlg::~CNCharStatusAssetDlg() = default;

CEditBox* CNCharStatusAssetDlg::GetEdit(SI16 id) const { return Get<CEditBox>(id); }
CStaticText* CNCharStatusAssetDlg::GetStatic(SI16 id) const { return Get<CStaticText>(id); }
CListBox* CNCharStatusAssetDlg::GetList(SI16 id) const { return Get<CListBox>(id); }

void CNCharStatusAssetDlg::CreatePage(CDialogController* parent) {
    // A second call returns here, so the controls are not added twice and the stock copy is not
    // reset under a filled list.
    if (m_bCreated) return;
    static constexpr sControlSpec kControls[] = {
        {"statictext_asset", 3046, kStatic, kBoth},
        {"statictext_serverrank", 3047, kStatic, kBoth},
        {"statictext_totalwealth", 3049, kStatic, kBoth},
        {"statictext_bank", 3051, kStatic, kBoth},
        {"statictext_bankmoney", 3052, kStatic, kBoth},
        {"statictext_bankvillage", 3054, kStatic, kBoth},
        {"statictext_stock", 3056, kStatic, kBoth},
        {"statictext_house", 3058, kStatic, kBoth},
        {"statictext_wealthupdate", 3060, kStatic, kBoth},
        {"editbox_serverrank", 3048, kEdit, kBoth},
        {"editbox_totalwealth", 3050, kEdit, kBoth},
        {"editbox_bankmoney", 3053, kEdit, kBoth},
        {"editbox_bankvillage", 3055, kEdit, kBoth},
        {"listbox_stock", 3057, kList, kBoth},
        {"listbox_house", 3059, kList, kBoth},
        {"listbox_guildstock", 3066, kList, kBoth},
        {"outline_NONAME1", 3061, kOutline, kBoth},
        {"outline_NONAME2", 3062, kOutline, kBoth},
        {"outline_NONAME3", 3063, kOutline, kBoth},
        {"outline_NONAME4", 3064, kOutline, kBoth},
        {"outline_guildstock", 3068, kOutline, kBoth},
        {"outline_NONAME6", 3069, kOutline, kBoth},
        {"outline_acu", 3084, kOutline, kBoth},
        {"statictext_guildstock", 3067, kStatic, kBoth},
        {"statictext_guildinfo", 3070, kStatic, kBoth},
        {"statictext_guildpos", 3071, kStatic, kBoth},
        {"statictext_guildname", 3072, kStatic, kBoth},
        {"statictext_guildrank", 3073, kStatic, kBoth},
        {"editbox_guildpos", 3074, kEdit, kBoth},
        {"editbox_guildname", 3075, kEdit, kBoth},
        {"editbox_guildrank", 3076, kEdit, kBoth},
        {"statictext_battlescore", 3077, kStatic, kBoth},
        {"statictext_battlewin", 3078, kStatic, kBoth},
        {"statictext_defeatscore", 3079, kStatic, kBoth},
        {"statictext_battlemaxwin", 3080, kStatic, kBoth},
        {"editbox_battlewin", 3081, kEdit, kBoth},
        {"editbox_defeatscore", 3082, kEdit, kBoth},
        {"editbox_battlemaxwin", 3083, kEdit, kBoth},
        {"editbox_acu", 3085, kEdit, kBoth},
        {"statictext_acu", 3086, kStatic, kBoth},
    };
    CInterfaceFactory factory;
    // Every entry of the table is marked kBoth, so passing kOld as the skipped layout drops none
    // of them. The captions and columns below look controls up by number and must come after this
    // call.
    BuildChild(parent, factory, kLayout, kDialogEntry, kChildId, kControls, charstatus::kOld);
    // the captions, centred: control and text
    constexpr SI32 kCaptions[][2] = {{3046, 3772}, {3047, 3773}, {3049, 3774}, {3051, 3777}, {3052, 3775},
                                     {3054, 3776}, {3056, 368},   {3058, 2321}, {3067, 5428}, {3086, 6147}};
    for (const auto& [id, caption] : kCaptions)
        if (CStaticText* text = GetStatic(static_cast<SI16>(id))) text->SetText(GetTxtFromMgr(caption), kFormatCentre);
    m_bActionTimer = true;
    // The new list box starts empty, so the remembered copy must be empty as well. If it still
    // held the holdings of an earlier page, ShowView would find no change and leave the new list
    // blank.
    ListedStocks().Init();
    struct sColumns {
        SI16 id, first;
    };
    // Both stock lists use a first column of 113 and the house list one of 120. The second column
    // is 18 wide in each, which gives 131 and 138 together.
    for (const sColumns& c : {sColumns{3057, 113}, sColumns{3066, 113}, sColumns{3059, 120}}) {
        CListBox* list = GetList(c.id);
        if (!list) continue;
        list->SetColumn(0, c.first, "");
        list->SetColumn(1, 18, "");
        list->SetBorder(true);
        list->SetBackground(true);
        list->Refresh();
    }
    // Pages start hidden; the parent window calls ShowPage on the one it wants to present.
    HidePage();
}

void CNCharStatusAssetDlg::SetGuildInfo(SI32 village, const char* guildName, const char* rankText) {
    // A null village name, guild name or rank text becomes an empty string, so an old entry is
    // cleared instead of staying in its box.
    const char* villageName = VillageName(village);
    if (CEditBox* box = GetEdit(3074)) box->SetText(villageName ? villageName : "");
    if (CEditBox* box = GetEdit(3075)) box->SetText(guildName ? guildName : "");
    if (CEditBox* box = GetEdit(3076)) box->SetText(rankText ? rankText : "");
}

void CNCharStatusAssetDlg::Action() {
    const cltPersonInfo* me = charstatus::OwnPerson();
    // Without an own person nothing is drawn and the page keeps its last contents.
    if (me) ShowView(ReadAssetView(*me));
}

void CNCharStatusAssetDlg::ShowView(const sAssetView& view) {
    if (CEditBox* box = GetEdit(3048)) {
        // Rank 0 means there is no rank to print, whatever the level. Both conditions must hold,
        // otherwise text 610 is shown.
        if (view.siWealthRank != 0 && view.siLevel >= kRankLevel) box->SetText(std::to_string(view.siWealthRank).c_str());
        else box->SetText(GetTxtFromMgr(610));
    }
    // A total of 0 is shown as "[-]" instead of a formatted zero. The string from WithCommas is a
    // temporary that lasts until the end of this statement, so its pointer is valid during the
    // SetText call.
    if (CEditBox* box = GetEdit(3050))
        box->SetText(view.siTotalWealth == 0 ? "[-]" : WithCommas(view.siTotalWealth, 611).c_str());
    if (CStaticText* text = GetStatic(3060)) {
        cltDate day;
        day.SetFromDays(view.siAssessDay);
        char date[128] = {};
        // The line changes only when the day count gives a non-empty date text. Otherwise the
        // previous text stays.
        if (day.GetDateText(date, sizeof date) && date[0]) {
            char line[256] = {};
            FormatDataText(line, sizeof line, GetTxtFromMgr(612), {static_cast<const char*>(date)});
            text->SetText(line, kFormatCentre);
        }
    }
    if (CEditBox* box = GetEdit(3053)) box->SetText(WithCommas(view.siBankMoney, 611).c_str());
    if (CEditBox* box = GetEdit(3085)) {
        // The unit after the number is text 6147, the same one CreatePage uses as the caption of
        // control 3086.
        box->SetText(WithCommas(view.siAcu, 6147).c_str());
        box->m_uiTextFormat = kFormatCentre;
    }
    if (CEditBox* box = GetEdit(3055)) {
        const char* name = VillageName(view.siBankVillage);
        box->SetText(name ? name : GetTxtFromMgr(613));
    }
    // Action runs repeatedly, so the list is cleared and refilled only after a real change. The
    // copy is updated even if the list box is missing.
    if (!IsSameStockInfo(view.clStock, ListedStocks())) {
        ListedStocks() = view.clStock;
        if (CListBox* list = GetList(3057)) {
            list->Clear();
            for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
                SI32 village = 0, amount = 0;
                view.clStock.GetHolding(i, village, amount);
                // Village 0 marks an unused entry. Such entries may lie between used ones, so the
                // loop goes on instead of stopping.
                if (village == 0) continue;
                const char* name = VillageName(village);
                char text[128] = {};
                FormatDataText(text, sizeof text, GetTxtFromMgr(614), {name ? name : "", amount});
                sListBoxItem row;
                row.SetText(0, text);
                list->AddItem(&row);
            }
            list->Refresh();
        }
    }
    if (CListBox* list = GetList(3059)) {
        list->Clear();
        constexpr SI32 kHouseTexts[] = {615, 616, 3239};
        for (const sAssetView::sHouse& house : view.clHouse) {
            // This check also guards the array below, which is indexed by kind minus 1: kind 1
            // takes text 615, kind 2 takes 616 and kind 3 takes 3239.
            if (house.siKind < 1 || house.siKind > 3) continue;
            const char* name = VillageName(house.siVillage);
            char text[128] = {};
            FormatDataText(text, sizeof text, GetTxtFromMgr(kHouseTexts[house.siKind - 1]),
                           {name ? name : "", house.siIndex + 1});
            sListBoxItem row;
            row.SetText(0, text);
            list->AddItem(&row);
        }
        list->Refresh();
    }
    if (CEditBox* box = GetEdit(3081)) box->SetText(std::to_string(view.siBattleWins).c_str());
    if (CEditBox* box = GetEdit(3082)) box->SetText(std::to_string(view.siDefeatScore).c_str());
    if (CEditBox* box = GetEdit(3083)) box->SetText(view.szBestRun);
    // The kinds 1, 2 and 4 do not follow the order of the text numbers: 2 takes 6542 and 4 takes
    // 6541. Any other kind leaves rankText at 0, and then the guild boxes are not written at all.
    SI32 rankText = 0;
    switch (view.uiGuildRankKind) {
        case 1: rankText = 6540; break;
        case 2: rankText = 6542; break;
        case 4: rankText = 6541; break;
        default: break;
    }
    if (rankText != 0) SetGuildInfo(view.siGuildVillage, view.szGuildName, GetTxtFromMgr(rankText));
}

void CNCharStatusAssetDlg::OnEvent(SI32, SI32 controlId, CControllerObj*) {
    if (controlId != 0) return;
    // Control 0 closes the page. The timer is switched off before the deletion is requested.
    m_bActionTimer = false;
    DeleteDialog();
}
