/*
 * Drives two windows of a trading NPC: a menu whose buttons open service dialogs, and a list of
 * items with the cost of their materials. Opening the menu builds it on demand, checks the
 * arguments and stores the NPC's kind and character id; a click then toggles the chosen service's
 * dialog, hands the NPC over and deletes the menu. The investment list comes in two rounds: the
 * ask button raises a yes/no box, a yes sends the request, and the answer fills the rows. Each
 * row's item unique is kept beside the list, so that a selected row leads back to its item's
 * materials.
 */
#include "dialogs/trade/npc/CNNPCMenuDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/QuestFaces.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/QuestQueries.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/trade/npc/CNNPCTrade1Dlg.h"
#include "dialogs/trade/npc/CNTradeMerchantDlg.h"
#include "dialogs/trade/npc/NPCDialogParts.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/ListRows.h"
#include "common/records/DialogIndexQuest.h"

using namespace npcdialogs;

namespace {

constexpr const char* kMenuLayout = "NInterface/Data/NNPCMenu/DLG_NNPCMenu.ddf";
constexpr const char* kMenuEntry = "dialog_NNPCMenu";
constexpr const char* kInvestmentLayout = "NInterface/Data/NInvestment/DLG_NInvestment.ddf";
constexpr const char* kInvestmentEntry = "dialog_Investment";
constexpr SI32 kMenuQuestKind = 82;
constexpr SI32 kSwitchMarketConditions = 129;
// Inclusive bound: Open takes kinds 1 to 400, and of these just the ones the kind table holds.
constexpr SI32 kMaxKind = 400;
constexpr size_t kGreetingSize = 1024;
constexpr size_t kMaterialsSize = 256;

// When no icon is found for the kind, the control keeps the image file and frame it had.
void SetPortrait(CStaticText* control, SI32 kind) {
    char file[260] = {};
    SI32 frame = 0;
    if (!control || !GetPortraitIcon(kind, file, sizeof file, &frame)) return;
    CopyStringN(control->m_szImageFile, file, sizeof control->m_szImageFile);
    control->m_siImageFrame = static_cast<SI16>(frame);
}

void SetButtonText(CButton* button, SI32 text) {
    if (!button) return;
    button->SetText(GetTxtFromMgr(text), static_cast<SI32>(kButtonFormat));
}

}  // namespace

// ---- The menu ----

CNNPCMenuDlg::CNNPCMenuDlg() = default;

// Must be defined where CButton and CStaticText are complete types: the header only declares them,
// and unique_ptr cannot delete an incomplete class.
CNNPCMenuDlg::~CNNPCMenuDlg() {
    for (auto& button : m_pButtons) button.reset();
    m_pGreeting.reset();
    m_pPortrait.reset();
}

void CNNPCMenuDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNNPCMenuDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNNPCMenuDlg::Create() { Build(); }

// Runs once per dialog, whichever of Create and Open comes first; the later call returns at the
// flag, so the controls are not made twice.
void CNNPCMenuDlg::Build() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    BuildFrame(this, factory, kMenuLayout, kMenuEntry, kIndex, &Callback, 260, 300);
    m_pPortrait = std::make_unique<CStaticText>(this);
    m_pGreeting = std::make_unique<CStaticText>(this);
    factory.CreateController(m_pPortrait.get(), ID_PORTRAIT, "statictext_NNPCMenu1", 0);
    factory.CreateController(m_pGreeting.get(), ID_GREETING, "statictext_NNPCMenu2", 0);
    char name[32];
    for (SI32 i = 0; i < 4; ++i) {
        m_pButtons[i] = std::make_unique<CButton>(this);
        // The layout counts buttons from 1 and the array from 0: i = 2 gives "button_NNPCMenu3"
        // with id 1112 + 2 = 1114, which is ID_BUTTON3. The four ids must therefore stay
        // consecutive.
        std::snprintf(name, sizeof name, "button_NNPCMenu%d", static_cast<int>(i + 1));
        factory.CreateController(m_pButtons[i].get(), static_cast<SI16>(ID_BUTTON1 + i), name, 0);
    }
}

// The test for 0 keeps a menu that Open has not yet filled from passing as the investment NPC's,
// even if the kind name were to resolve to 0.
bool CNNPCMenuDlg::IsInvestment() const { return m_siKind != 0 && m_siKind == KindNumber("KIND_INVESTMENT"); }

void CNNPCMenuDlg::Open(SI32 kind, SI32 npcId, const char* text1, const char* text2, const char* greeting) {
    Build();
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    cltQuestManager* quests = MainManager<cltQuestManager>(client);
    cltQuestGoing going;
    // A running quest of this kind whose first parameter is the kind of the NPC just met is
    // reported to the server. This comes before the argument checks below, so the report goes out
    // even when the menu is then not filled.
    if (quests && quests->IsQuestGoing(kPlayerCharId, kMenuQuestKind, &going) && going.siPara1 == kind) {
        const sMsgQuestProgress report{static_cast<SI16>(going.siQuestType), static_cast<SI16>(going.siQuestUnique),
                                       static_cast<SI16>(kMenuQuestKind), static_cast<SI16>(going.siPara1),
                                       static_cast<SI16>(going.siPara2)};
        DialogHost().SendRequest<GAMEMSG_REQUEST_QUEST_PROGRESS>(report);
    }
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    // On a refused argument the kind and id of the last successful Open stay in place, as do the
    // texts shown.
    if (!text1 || !text2 || !greeting || kind < 1 || kind > kMaxKind || !kinds || !kinds->IsValidKind(kind) || npcId <= 0)
        return;
    m_siNPCId = npcId;
    m_siKind = kind;
    SetPortrait(m_pPortrait.get(), kind);
    // IsInvestment reads m_siKind, so the kind has to be stored before this branch.
    if (IsInvestment()) {
        SetButtonText(m_pButtons[0].get(), 3390);
        SetButtonText(m_pButtons[1].get(), 3391);
        SetButtonText(m_pButtons[2].get(), 5640);
        // Shown explicitly, because an earlier Open for another kind may have hidden this button
        // on the same dialog.
        m_pButtons[2]->Show(true);
        SetTitle(GetTxtFromMgr(3394), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    } else {
        SetButtonText(m_pButtons[0].get(), 3392);
        SetButtonText(m_pButtons[1].get(), 3393);
        m_pButtons[2]->Show(false);
        SetTitle(GetTxtFromMgr(3395), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    }
    // Hidden first and shown again only under the country switch, so the button's state never
    // carries over from an earlier Open.
    m_pButtons[3]->Show(false);
    if (client->IsCountrySwitch(kSwitchMarketConditions)) {
        SetButtonText(m_pButtons[3].get(), 8595);
        m_pButtons[3]->Show(true);
    }
    char text[kGreetingSize];
    CopyStringN(text, greeting, sizeof text);
    m_pGreeting->SetText(text, static_cast<SI32>(kWrapFormat));
}

// Works as a toggle. False means either that the open dialog was just closed or that none could be
// built; in both cases the callers return at once and leave the menu standing.
bool CNNPCMenuDlg::OpenOrClose(SI16 index) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return false;
    if (CDialogBase* open = DialogHost().GetDialog(index)) {
        DialogHost().DestroyInterface(open);
        return false;
    }
    DialogHost().CreateInterface(index, false);
    return DialogHost().GetDialog(index) != nullptr;
}

void CNNPCMenuDlg::OnEvent(SI32 event, SI32 controlId) {
    // Control id 0 stands for the dialog itself and closes it whatever the event is, so this test
    // precedes the one for button clicks.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != EVENT_BUTTON_CLICKED) return;
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    const bool investment = IsInvestment();
    switch (controlId) {
        case ID_BUTTON1: {
            if (!OpenOrClose(CNNPCTrade1Dlg::kIndex)) return;
            SI32 unique = m_siNPCId;
            // The trade dialog is keyed differently by kind: the investment NPC passes its
            // character id, any other NPC the unique of its character. If that character is no
            // longer valid, 0 is passed.
            if (!investment) {
                cltCharManager* chars = MainManager<cltCharManager>(client);
                const cltCharCommon* npc = chars && chars->IsValidCharId(m_siNPCId) ? chars->GetChar(m_siNPCId) : nullptr;
                unique = npc ? npc->GetCharUnique() : 0;
            }
            if (auto* trade = dynamic_cast<CNNPCTrade1Dlg*>(DialogHost().GetDialog(CNNPCTrade1Dlg::kIndex)))
                trade->OpenForNPC(unique);
            // Deleting the menu comes last, after its NPC id has been handed on; nothing reads the
            // members afterwards.
            DeleteDialog();
            return;
        }
        case ID_BUTTON2:
            if (investment) {
                if (!OpenOrClose(CNInvestmentDlg::kIndex)) return;
                if (auto* list = dynamic_cast<CNInvestmentDlg*>(DialogHost().GetDialog(CNInvestmentDlg::kIndex)))
                    list->Open(m_siNPCId);
            } else {
                if (!OpenOrClose(CNTradeMerchantDlg::kIndex)) return;
                if (auto* merchant = dynamic_cast<CNTradeMerchantDlg*>(DialogHost().GetDialog(CNTradeMerchantDlg::kIndex)))
                    merchant->OpenForNPC(m_siNPCId);
            }
            DeleteDialog();
            return;
        case ID_BUTTON3:
            // The kind is tested first, so for other NPCs the short circuit leaves the saved item
            // dialog untouched. The list is requested only once its dialog has been built, not
            // when the click closed it.
            if (!investment || !OpenOrClose(DLG_SAVEITEMLIST)) return;
            DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_SAVEDITEM_LIST>();
            DeleteDialog();
            return;
        case ID_BUTTON4:
            if (!investment || !OpenOrClose(DLG_MARKETCONDITIONS)) return;
            if (auto* board = DialogHost().GetDialogFace<cltMarketConditionsFace>(DLG_MARKETCONDITIONS))
                board->SetNPCCharId(m_siNPCId);
            DeleteDialog();
            return;
        default: return;
    }
}

// ---- The investment list ----

CNInvestmentDlg::CNInvestmentDlg() = default;

// Like the menu's destructor, this needs the complete control classes. The controls go in the
// reverse order of their creation, while the dialog they were given as parent still exists.
CNInvestmentDlg::~CNInvestmentDlg() {
    m_pClose.reset();
    m_pAsk.reset();
    m_pList.reset();
    m_pMaterials.reset();
    m_pExplain.reset();
    m_pPortrait.reset();
}

void CNInvestmentDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNInvestmentDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNInvestmentDlg::Create() { Build(); }

// Sets up what does not depend on the NPC: portrait, explanation and column heads. Open and
// SetList supply the rest.
void CNInvestmentDlg::Build() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    CInterfaceFactory factory;
    BuildFrame(this, factory, kInvestmentLayout, kInvestmentEntry, kIndex, &Callback, 560, 420);
    m_pPortrait = std::make_unique<CStaticText>(this);
    m_pExplain = std::make_unique<CStaticText>(this);
    m_pMaterials = std::make_unique<CStaticText>(this);
    m_pList = std::make_unique<CListBox>(this);
    m_pAsk = std::make_unique<CButton>(this);
    m_pClose = std::make_unique<CButton>(this);
    factory.CreateController(m_pPortrait.get(), ID_PORTRAIT, "statictext_Investment1", 0);
    factory.CreateController(m_pExplain.get(), ID_EXPLAIN, "statictext_Investment2", 0);
    factory.CreateController(m_pMaterials.get(), ID_MATERIALS, "statictext_Investment3", 0);
    factory.CreateController(m_pList.get(), ID_LIST, "listbox_Investment", 0);
    factory.CreateController(m_pAsk.get(), ID_ASK, "button_Investment1", 0);
    factory.CreateController(m_pClose.get(), ID_CLOSE, "button_Investment2", 0);
    SetPortrait(m_pPortrait.get(), KindNumber("KIND_INVESTMENT"));
    m_pExplain->SetText(GetTxtFromMgr(2306), static_cast<SI32>(kWrapFormat));
    // Pairs of heading text number and width. Their order is the column order SetList writes: row
    // number, name, materials' cost, first price, second price.
    const std::pair<SI32, SI16> columns[] = {{1641, 40}, {1831, 160}, {2303, 100}, {2304, 100}, {2305, 100}};
    for (SI16 i = 0; i < 5; ++i) m_pList->SetColumn(i, columns[i].second, GetTxtFromMgr(columns[i].first));
    m_pList->Refresh();
}

// Empties the rows and the materials text left from an earlier NPC. New rows do not come from here
// but from SetList, after the player has agreed to the fee.
void CNInvestmentDlg::Open(SI32 npcId) {
    Build();
    m_pMaterials->SetText(" ", static_cast<SI32>(kWrapFormat));
    m_pList->Clear();
    m_pList->Refresh();
    m_siNPCId = npcId;
}

void CNInvestmentDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0 || controlId == ID_CLOSE) {
        DeleteDialog();
    } else if (controlId == ID_LIST && event == EVENT_LISTBOX_SELECTION) {
        ShowMaterials();
    } else if (controlId == ID_ASK && event == EVENT_BUTTON_CLICKED) {
        // Nothing is requested yet: the box names the fee, and its answer arrives in RetMsgBox
        // under kMsgFee. The NPC id travels along as the box's data.
        char text[512];
        FormatText(text, sizeof text, 2309, {kFee});
        AskYesNo(this, GetTxtFromMgr(2310), text, kMsgFee, &m_siNPCId, sizeof m_siNPCId);
    }
}

// Acts only on a yes to the fee question that brings back at least the four bytes of the id. The
// request itself takes the id from the member, and the player's money is not examined here.
void CNInvestmentDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (msgNumber != kMsgFee || !ok || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_INVESTMENTLIST>(m_siNPCId);
}

// Prices match the item's materials by index. With counts 3 and 2 at prices 500 and 0 the cost is
// 3 * 500 = 1500, the second material adding nothing. An unknown item costs 0.
SI64 CNInvestmentDlg::MaterialsCost(SI32 unique, const SI64 (&prices)[10]) {
    cltItemManager* items = MainManager<cltItemManager>();
    const cltItemInfo* info = items ? items->GetItemInfo(unique) : nullptr;
    if (!info) return 0;
    SI64 cost = 0;
    for (SI32 i = 0; i < kInvestmentMaterials; ++i)
        if (prices[i] > 0) cost += static_cast<SI64>(info->clMaterial[i].siNum) * prices[i];
    return cost;
}

void CNInvestmentDlg::SetList(const UI8* body, size_t size) {
    if (!m_pList || !body) return;
    cltItemManager* items = MainManager<cltItemManager>();
    // The division drops a partial entry at the end: a body of 250 bytes holds two entries of 104,
    // and the last 42 bytes are ignored. The cap of 50 keeps row within m_siUniques.
    const size_t count = std::min<size_t>(kRows, size / sizeof(sMsgInvestmentEntry));
    // a new answer replaces the rows, so that each row keeps the unique of its own item
    m_pList->Clear();
    for (SI16& unique : m_siUniques) unique = 0;
    SI32 row = 0;
    for (size_t i = 0; i < count; ++i) {
        sMsgInvestmentEntry entry;
        // Copied out rather than cast in place, since the body is a plain byte pointer with no
        // promise of alignment.
        std::memcpy(&entry, body + i * sizeof entry, sizeof entry);
        // Empty entries leave no gap, because row advances only for a listed item: uniques 500, 0,
        // 700 become rows 1 and 2, with 500 and 700 in m_siUniques[0] and [1].
        if (entry.siItemUnique <= 0) continue;
        const char* name = items && entry.siItemUnique <= 29999 ? items->GetName(entry.siItemUnique) : nullptr;
        if (!name) return;  // the list is then left as it is, not refreshed
        char cost[64], first[64], second[64];
        MoneyText(MaterialsCost(entry.siItemUnique, entry.siMaterialPrice), cost, sizeof cost);
        MoneyText(entry.siFirstPrice, first, sizeof first);
        MoneyText(entry.siSecondPrice, second, sizeof second);
        sListBoxItem line;
        line.SetText(0, std::to_string(row + 1).c_str());
        line.SetText(1, name);
        line.SetText(2, cost);
        line.SetText(3, first);
        line.SetText(4, second);
        m_pList->AddItem(&line);
        // Lossless, since only uniques up to 29999 get a name above and an SI16 holds up to 32767.
        // ShowMaterials looks the item up by this same row index.
        m_siUniques[row++] = static_cast<SI16>(entry.siItemUnique);
    }
    m_pList->Refresh();
}

void CNInvestmentDlg::ShowMaterials() {
    SI16 row = -1, column = -1;
    m_pList->GetSelectedIndex(&row, &column);
    // The row stays -1 when nothing is selected; both bounds are needed before it indexes
    // m_siUniques.
    if (row < 0 || row >= kRows) return;
    cltItemManager* items = MainManager<cltItemManager>();
    const cltItemInfo* info = items ? items->GetItemInfo(m_siUniques[row]) : nullptr;
    if (!info) return;
    std::string text;
    for (SI32 i = 0; i < kInvestmentMaterials; ++i) {
        const cltItemMaterial& m = info->clMaterial[i];
        if (m.siUnique <= 0) continue;
        const char* name = items->GetName(m.siUnique);
        char part[256];
        // The first material slot uses text 2307 and later slots 2308; the parts are joined with
        // nothing added between them.
        FormatText(part, sizeof part, i == 0 ? 2307 : 2308, {name ? name : "", m.siNum});
        text += part;
    }
    // The joined text can outgrow the buffer, with up to 255 characters per part, so what is shown
    // is cut to fit 256 bytes.
    char out[kMaterialsSize];
    CopyStringN(out, text.c_str(), sizeof out);
    m_pMaterials->SetText(out, static_cast<SI32>(kWrapFormat));
}
