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
constexpr SI32 kRankLevel = 20;

enum Kind { kStatic, kEdit, kList, kOutline };
struct sControlSpec {
    SI16 id;
    const char* name;
    Kind kind;
    SI32 caption;  // a centred caption text, 0 for none
};
constexpr sControlSpec kControls[] = {
    {3046, "statictext_asset", kStatic, 3772},        {3047, "statictext_serverrank", kStatic, 3773},
    {3049, "statictext_totalwealth", kStatic, 3774},  {3051, "statictext_bank", kStatic, 3777},
    {3052, "statictext_bankmoney", kStatic, 3775},    {3054, "statictext_bankvillage", kStatic, 3776},
    {3056, "statictext_stock", kStatic, 368},         {3058, "statictext_house", kStatic, 2321},
    {3060, "statictext_wealthupdate", kStatic, 0},    {3048, "editbox_serverrank", kEdit, 0},
    {3050, "editbox_totalwealth", kEdit, 0},          {3053, "editbox_bankmoney", kEdit, 0},
    {3055, "editbox_bankvillage", kEdit, 0},          {3057, "listbox_stock", kList, 0},
    {3059, "listbox_house", kList, 0},                {3066, "listbox_guildstock", kList, 0},
    {3061, "outline_NONAME1", kOutline, 0},           {3062, "outline_NONAME2", kOutline, 0},
    {3063, "outline_NONAME3", kOutline, 0},           {3064, "outline_NONAME4", kOutline, 0},
    {3068, "outline_guildstock", kOutline, 0},        {3069, "outline_NONAME6", kOutline, 0},
    {3084, "outline_acu", kOutline, 0},               {3067, "statictext_guildstock", kStatic, 5428},
    {3070, "statictext_guildinfo", kStatic, 0},       {3071, "statictext_guildpos", kStatic, 0},
    {3072, "statictext_guildname", kStatic, 0},       {3073, "statictext_guildrank", kStatic, 0},
    {3074, "editbox_guildpos", kEdit, 0},             {3075, "editbox_guildname", kEdit, 0},
    {3076, "editbox_guildrank", kEdit, 0},            {3077, "statictext_battlescore", kStatic, 0},
    {3078, "statictext_battlewin", kStatic, 0},       {3079, "statictext_defeatscore", kStatic, 0},
    {3080, "statictext_battlemaxwin", kStatic, 0},    {3081, "editbox_battlewin", kEdit, 0},
    {3082, "editbox_defeatscore", kEdit, 0},          {3083, "editbox_battlemaxwin", kEdit, 0},
    {3085, "editbox_acu", kEdit, 0},                  {3086, "statictext_acu", kStatic, 6147},
};

const char* VillageName(SI32 village) {
    cltClient* client = ClientObject();
    const cltVillageManager* villages = client ? MainManager<cltVillageManager>() : nullptr;
    return villages ? villages->GetName(village) : nullptr;
}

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
    for (SI32 i = 0; i < MAX_RENT_HOUSE; ++i) {
        const cltRentHouse& house = person.clRentHouse.clEntry[i];
        view.clHouse[i] = {house.siKey1, house.siKey2, house.siKey3};
    }
    view.siAcu = person.clWorldMoney.siWorldMoney;
    view.siGuildVillage = person.clBI.clGuild.siVillageUnique;
    CopyStringN(view.szGuildName, person.clBI.clGuild.GetName(), sizeof view.szGuildName);
    return view;
}

bool IsSameStockInfo(const cltStockAccount& a, const cltStockAccount& b) {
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
    static cltStockAccount listed{};
    return listed;
}

CNCharStatusAssetDlg::CNCharStatusAssetDlg() = default;

CNCharStatusAssetDlg::~CNCharStatusAssetDlg() {
    while (!m_clControls.empty()) m_clControls.pop_back();
}

void CNCharStatusAssetDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control) {
    if (auto* self = dynamic_cast<CNCharStatusAssetDlg*>(dialog)) self->OnEvent(event, controlId, control);
}

CEditBox* CNCharStatusAssetDlg::GetEdit(SI16 id) const { return dynamic_cast<CEditBox*>(GetController(id)); }
CStaticText* CNCharStatusAssetDlg::GetStatic(SI16 id) const { return dynamic_cast<CStaticText*>(GetController(id)); }
CListBox* CNCharStatusAssetDlg::GetList(SI16 id) const { return dynamic_cast<CListBox*>(GetController(id)); }

void CNCharStatusAssetDlg::CreatePage(CDialogController* parent) {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    charstatus::CreatePage(this, factory, kLayout, kDialogEntry, kChildId, parent, &Callback, 400, 420);
    for (const sControlSpec& spec : kControls) {
        std::unique_ptr<CControllerObj> control;
        switch (spec.kind) {
            case kStatic: control = std::make_unique<CStaticText>(this); break;
            case kEdit: control = std::make_unique<CEditBox>(this); break;
            case kList: control = std::make_unique<CListBox>(this); break;
            case kOutline: control = std::make_unique<COutLine>(this); break;
        }
        factory.CreateController(control.get(), spec.id, spec.name, 0);
        if (spec.caption != 0)
            if (auto* text = dynamic_cast<CStaticText*>(control.get()))
                text->SetText(GetTxtFromMgr(spec.caption), kFormatCentre);
        m_clControls.push_back(std::move(control));
    }
    m_bActionTimer = true;
    ListedStocks().Init();
    struct sColumns {
        SI16 id, first;
    };
    for (const sColumns& c : {sColumns{3057, 113}, sColumns{3066, 113}, sColumns{3059, 120}}) {
        CListBox* list = GetList(c.id);
        if (!list) continue;
        list->SetColumn(0, c.first, "");
        list->SetColumn(1, 18, "");
        list->SetBorder(true);
        list->SetBackground(true);
        list->Refresh();
    }
    HidePage();
}

void CNCharStatusAssetDlg::ShowPage() {
    m_bShown = 1;
    Show(true);
}

void CNCharStatusAssetDlg::HidePage() {
    m_bShown = 0;
    Show(false);
}

void CNCharStatusAssetDlg::SetGuildInfo(SI32 village, const char* guildName, const char* rankText) {
    const char* villageName = VillageName(village);
    if (CEditBox* box = GetEdit(3074)) box->SetText(villageName ? villageName : "");
    if (CEditBox* box = GetEdit(3075)) box->SetText(guildName ? guildName : "");
    if (CEditBox* box = GetEdit(3076)) box->SetText(rankText ? rankText : "");
}

void CNCharStatusAssetDlg::Action() {
    const cltPersonInfo* me = charstatus::OwnPerson();
    if (me) ShowView(ReadAssetView(*me));
}

void CNCharStatusAssetDlg::ShowView(const sAssetView& view) {
    if (CEditBox* box = GetEdit(3048)) {
        if (view.siWealthRank != 0 && view.siLevel >= kRankLevel) box->SetText(std::to_string(view.siWealthRank).c_str());
        else box->SetText(GetTxtFromMgr(610));
    }
    if (CEditBox* box = GetEdit(3050))
        box->SetText(view.siTotalWealth == 0 ? "[-]" : WithCommas(view.siTotalWealth, 611).c_str());
    if (CStaticText* text = GetStatic(3060)) {
        cltDate day;
        day.SetFromDays(view.siAssessDay);
        char date[128] = {};
        if (day.GetDateText(date, sizeof date) && date[0]) {
            char line[256] = {};
            FormatDataText(line, sizeof line, GetTxtFromMgr(612), {static_cast<const char*>(date)});
            text->SetText(line, kFormatCentre);
        }
    }
    if (CEditBox* box = GetEdit(3053)) box->SetText(WithCommas(view.siBankMoney, 611).c_str());
    if (CEditBox* box = GetEdit(3085)) {
        box->SetText(WithCommas(view.siAcu, 6147).c_str());
        box->m_uiTextFormat = kFormatCentre;
    }
    if (CEditBox* box = GetEdit(3055)) {
        const char* name = VillageName(view.siBankVillage);
        box->SetText(name ? name : GetTxtFromMgr(613));
    }
    if (!IsSameStockInfo(view.clStock, ListedStocks())) {
        ListedStocks() = view.clStock;
        if (CListBox* list = GetList(3057)) {
            list->Clear();
            for (SI32 i = 0; i < cltStockAccount::kHoldings; ++i) {
                SI32 village = 0, amount = 0;
                view.clStock.GetHolding(i, village, amount);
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
    m_bActionTimer = false;
    DeleteDialog();
}
