#include "dialogs/trade/making/CNNewEnchantOtherDlg.h"

#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemRules.h"
#include "common/protocol/Msg0300Making.h"
#include "common/records/cltCharTable.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/trade/making/MakingCommon.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kLayoutKorea = "NInterface/Data/NNewEnchantOther/DLG_NewEnchantOther_K.ddf";
constexpr const char* kLayout = "NInterface/Data/NNewEnchantOther/DLG_NewEnchantOther.ddf";
constexpr const char* kEntry = "dialog_Enchant";
constexpr SI32 kStartTitle = 5912;
constexpr SI32 kFeeFormat = 17;
constexpr UI32 kShownInterval = 200;

// The queued cancel, as the private trade window's pending records start.
struct sQueuedCancel {
    SI16 siKind;
    SI16 siSize;
    SI32 siPartner;
    SI16 siTradeIndex;
    SI16 siTradeKey;
};
static_assert(sizeof(sQueuedCancel) == CNNewEnchantOtherDlg::kRecordSize);
static_assert(offsetof(sQueuedCancel, siTradeIndex) == offsetof(sPrivateTradeAction, siTradeB) &&
              offsetof(sQueuedCancel, siTradeKey) == offsetof(sPrivateTradeAction, siTradeC));

}  // namespace

CNNewEnchantOtherDlg::CNNewEnchantOtherDlg() = default;

CNNewEnchantOtherDlg::~CNNewEnchantOtherDlg() = default;

void CNNewEnchantOtherDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* window = dynamic_cast<CNNewEnchantOtherDlg*>(dialog)) window->OnEvent(event, controlId);
}

CButton* CNNewEnchantOtherDlg::GetButton(SI16 id) const {
    if (id >= ID_WATER && id <= ID_GROUND) return m_pElement[id - ID_WATER].get();
    return id == ID_START ? m_pStart.get() : nullptr;
}

CListView* CNNewEnchantOtherDlg::GetList(SI16 id) const {
    if (id == ID_ITEM) return m_pItemList.get();
    if (id == ID_MATERIAL) return m_pMaterialList.get();
    return id == ID_ELEMENTS ? m_pElementList.get() : nullptr;
}

void CNNewEnchantOtherDlg::Create() {
    if (m_bBuilt) return;
    m_bBuilt = true;
    cltClient* c = ClientObject();
    const bool korea = c && c->uiServiceArea == ConstServiceArea_Korea;
    CInterfaceFactory factory;
    making::CreateFromLayout(this, factory, korea ? kLayoutKorea : kLayout, kEntry, kIndex, nullptr, &Callback, 320,
                             300);
    making::NewControl(factory, m_pItemList, this, ID_ITEM, "listview_OriginalItem");
    making::NewControl(factory, m_pMaterialList, this, ID_MATERIAL, "listview_MaterialItem");
    making::NewControl(factory, m_pElementList, this, ID_ELEMENTS, "listview_ElementItem");
    static constexpr const char* kElementNames[4] = {"button_Water", "button_Fire", "button_Wind", "button_Ground"};
    for (SI32 i = 0; i < 4; ++i)
        making::NewControl(factory, m_pElement[i], this, static_cast<SI16>(ID_WATER + i), kElementNames[i]);
    making::NewControl(factory, m_pStart, this, ID_START, "button_StartEnchant");
    making::NewControl(factory, m_pFee, this, ID_FEE, "statictext_Fee");
    making::NewControl(factory, m_pExplain, this, ID_EXPLAIN, "statictext_enchant");
    if (!m_pQueue) {
        m_pQueue = std::make_unique<NNodePool>(false);
        m_pQueue->Fill(kQueueNodes, kQueueNodeSize);
    }
    m_pStart->Enable(false);
    Show(false);  // Open shows the window once the deal is known
}

void CNNewEnchantOtherDlg::Open(SI32 partnerUnique, SI16 tradeIndex, SI16 tradeKey, SI32 partnerLevel,
                                const char* partnerName, const char* accountId) {
    cltClient* c = ClientObject();
    if (tradeIndex <= 0 || partnerUnique <= 0 || !c || c->IsWatchMode()) return;
    m_siPartnerUnique = partnerUnique;
    m_siTradeIndex = tradeIndex;
    m_siTradeKey = tradeKey;
    if (partnerName && partnerName[0]) {
        char title[256];
        if (FormatDataText(title, sizeof title, GetTxtFromMgr(6042), {partnerName, partnerLevel}))
            SetTitle(title, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
        platform::CopyText(m_szPartnerName, sizeof m_szPartnerName, partnerName);
    }
    const cltCharClient* me = making::Me();
    const char* ownName = me ? me->GetName() : nullptr;
    if (ownName && ownName[0] && accountId && accountId[0]) {
        m_uiActionInterval = kShownInterval;
        m_bActionTimer = true;
        Show(true);
    }
}

void CNNewEnchantOtherDlg::Action() {
    cltClient* c = ClientObject();
    if (c && c->TakeDialogDirty(kIndex)) QueueCancel();
}

void CNNewEnchantOtherDlg::SetOriginal(const cltItem& item) {
    m_clItem = item;
    m_siItemUnique = item.siUnique;
    if (cltClient* c = ClientObject()) c->SendBody(MSG_ENCHANTOTHER_ORIGINAL, sMsgEnchantOtherOriginal{item.siUnique});
    making::FillList(m_pItemList.get(), &m_clItem, 1);
    const SI32 kind = item.uiEnchantType;
    if (sMakingSelection* selection = making::Selection())
        selection->siEnchantType = static_cast<SI16>(kind % 2 == 0 ? kind - 1 : kind);
    if (kind < 1 || kind > 8) return;
    static constexpr SI32 kButtonOfKind[4] = {1, 0, 2, 3};  // fire, water, wind, ground by (kind - 1) / 2
    const SI32 shown = kButtonOfKind[(kind - 1) / 2];
    for (SI32 i = 0; i < 4; ++i)
        if (m_pElement[i]) m_pElement[i]->Enable(i == shown);
}

void CNNewEnchantOtherDlg::SetMaterial(const cltItem& item) {
    m_clMaterial = item;
    m_siMaterialUnique = item.siUnique;
    making::FillList(m_pMaterialList.get(), &m_clMaterial, 1);
}

void CNNewEnchantOtherDlg::SetElements(const cltItem (&elements)[kElementCount]) {
    std::memcpy(static_cast<void*>(m_clElement), elements, sizeof m_clElement);
    making::FillList(m_pElementList.get(), m_clElement, kElementCount);
}

void CNNewEnchantOtherDlg::EnableStart(bool enable) {
    if (m_pStart) m_pStart->Enable(enable);
}

void CNNewEnchantOtherDlg::SetFee(SI64 amount) {
    const SI64 fee = static_cast<SI64>(static_cast<double>(amount) * 0.05);
    char text[256] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(6043), {fee});
    if (m_pFee) m_pFee->SetText(text, kFeeFormat);
    const cltPersonInfo* person = making::Person();
    const SI64 money = person ? person->clIP.siMoney : 0;
    // only the side that pays (its start disabled) is held to its money
    if (fee > money && m_pStart && !m_pStart->IsEnabled()) {
        making::Notice(1260, 5925);
        QueueCancel();
    }
}

void CNNewEnchantOtherDlg::QueueCancel() {
    NListNode* node = m_pQueue ? m_pQueue->FreeTailToUsedHead() : nullptr;
    if (!node) return;  // a full queue drops the record
    const sQueuedCancel record{kCancelKind, static_cast<SI16>(kRecordSize), m_siPartnerUnique, m_siTradeIndex,
                               m_siTradeKey};
    node->SetData(&record, sizeof record);
}

bool CNNewEnchantOtherDlg::TakeQueued(sPrivateTradeAction* action) {
    if (!action || !m_pQueue || m_pQueue->GetUsedCount() == 0) return false;
    NListNode* node = m_pQueue->UsedTailToFreeTail();
    if (!node) return false;
    std::memset(static_cast<void*>(action), 0, sizeof *action);
    UI8 record[kQueueNodeSize] = {};
    UI32 length = 0;
    node->GetData(record, &length);
    std::memcpy(static_cast<void*>(action), record, length < sizeof *action ? length : sizeof *action);
    return true;
}

void CNNewEnchantOtherDlg::Start() {
    cltClient* c = ClientObject();
    cltItemManager* items = making::Items();
    if (!c || !items || m_clItem.siUnique == 0) return;
    if (m_clItem.siEnchantLevel >= items->GetMaxEnchantGrade(m_clItem.siUnique)) {
        making::Notice(kStartTitle, 5933);
        return;
    }
    if (!items->CheckEnchantSkill(m_clItem, c->pclCharTable, PLAYER_CHAR_ID)) {
        making::Notice(kStartTitle, 6044);
        return;
    }
    if (cltNewInventoryFace* inventory = making::Inventory()) {
        sItemAction action = {};
        action.siCode = ITEMACTION_SPECIALUSE2;
        action.siValue = m_siItemUnique;
        action.siValue8 = 1;
        inventory->PushOperation(action);
    }
    EnableStart(false);
}

void CNNewEnchantOtherDlg::OnEvent(SI32 event, SI32 controlId) {
    if (controlId == 0) QueueCancel();
    else if (controlId == ID_START && event == EVENT_BUTTON_CLICKED) Start();
}
