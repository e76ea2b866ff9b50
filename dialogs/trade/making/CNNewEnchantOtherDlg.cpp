/*
 * Runs the window in which the player enchants an item put up by another player. Create builds it
 * hidden, Open stores the partner and the trade's index and key, and the setters then fill in the
 * item and the fee. Start pushes the enchanting and locks its button, while a cancel becomes a
 * small record in the window's own queue, which TakeQueued hands out. Create has to run first,
 * because the queue and the controls exist only after it.
 */
#include "dialogs/trade/making/CNNewEnchantOtherDlg.h"

#include <cstring>

#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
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
constexpr SI32 kFeeFormat = 17;
constexpr UI32 kShownInterval = 200;

// The queued cancel, as the private trade window's pending records start.
struct sQueuedCancel {
    // The fields take 2 + 2 + 4 + 2 + 2 = 12 bytes without padding, so a record can be moved as
    // raw bytes.
    SI16 siKind;
    SI16 siSize;
    SI32 siPartner;
    SI16 siTradeIndex;
    SI16 siTradeKey;
};
static_assert(sizeof(sQueuedCancel) == CNNewEnchantOtherDlg::kRecordSize);
// TakeQueued copies the record over an sPrivateTradeAction byte by byte, so the index and the key
// must lie exactly where siTradeB and siTradeC are read.
static_assert(offsetof(sQueuedCancel, siTradeIndex) == offsetof(sPrivateTradeAction, siTradeB) &&
              offsetof(sQueuedCancel, siTradeKey) == offsetof(sPrivateTradeAction, siTradeC));

}  // namespace

static_assert(CNNewEnchantOtherDlg::kElementCount <= CNEnchantBaseDlg::kMaxElements);

CNNewEnchantOtherDlg::CNNewEnchantOtherDlg()
    : CNEnchantBaseDlg({ID_ITEM, ID_MATERIAL, ID_ELEMENTS, ID_WATER, ID_START}) {}

CNNewEnchantOtherDlg::~CNNewEnchantOtherDlg() = default;

void CNNewEnchantOtherDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* window = dynamic_cast<CNNewEnchantOtherDlg*>(dialog)) window->OnEvent(event, controlId);
}

void CNNewEnchantOtherDlg::Create() {
    if (!BeginBuild()) return;
    CInterfaceFactory factory;
    making::CreateFromLayout(this, factory, making::AreaLayout(kLayout, kLayoutKorea), kEntry, kIndex, nullptr,
                             &Callback, 320, 300);
    MakeControls(factory);
    making::NewControl(factory, m_pFee, this, ID_FEE, "statictext_Fee");
    making::NewControl(factory, m_pExplain, this, ID_EXPLAIN, "statictext_enchant");
    // An existing queue is kept, so records still waiting in it are not lost.
    if (!m_pQueue) {
        m_pQueue = std::make_unique<NNodePool>(false);
        m_pQueue->Fill(kQueueNodes, kQueueNodeSize);
    }
    // The start stays locked until EnableStart(true); SetFee also reads this state to tell the two
    // sides apart.
    m_pStart->Enable(false);
    Show(false);  // Open shows the window once the deal is known
}

void CNNewEnchantOtherDlg::Open(SI32 partnerUnique, SI16 tradeIndex, SI16 tradeKey, SI32 partnerLevel,
                                const char* partnerName, const char* accountId) {
    cltCommonLogic* c = ClientLogic();
    if (tradeIndex <= 0 || partnerUnique <= 0 || !c || c->IsWatchMode()) return;
    // The deal is stored before the names are checked, so a cancel carries these values even if
    // the window is not shown below.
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
    // The account id is only tested for being present; without it or the player's own name the
    // window stays as it was.
    if (ownName && ownName[0] && accountId && accountId[0]) {
        m_uiActionInterval = kShownInterval;
        m_bActionTimer = true;
        Show(true);
    }
}

void CNNewEnchantOtherDlg::Action() {
    cltCommonLogic* c = ClientLogic();
    // Without client logic the mark is not taken at all and waits for a later call.
    if (c && DialogHost().TakeDialogDirty(kIndex)) QueueCancel();
}

void CNNewEnchantOtherDlg::SetOriginal(const cltItem& item) {
    DialogHost().SendBody(MSG_ENCHANTOTHER_ORIGINAL, sMsgEnchantOtherOriginal{item.siUnique});
    TakeItem(item);
    const SI32 kind = ElementKind();
    // Kinds are paired, and an even one is lowered to the odd one before it: 4 is stored as 3, and
    // 3 stays 3.
    if (sMakingSelection* selection = making::Selection())
        selection->siEnchantType = static_cast<SI16>(kind % 2 == 0 ? kind - 1 : kind);
    // A negative result means the kind has no button, and the buttons keep their states.
    const SI32 shown = ButtonOfKind(kind);
    if (shown < 0) return;
    for (SI32 i = 0; i < 4; ++i)
        if (m_pElement[i]) m_pElement[i]->Enable(i == shown);
}

void CNNewEnchantOtherDlg::EnableStart(bool enable) {
    if (m_pStart) m_pStart->Enable(enable);
}

// Shows the fee and checks it against the player's money. The side is read from the start button,
// so the enchanting side needs EnableStart(true) before this call.
void CNNewEnchantOtherDlg::SetFee(SI64 amount) {
    // The fee is 5 percent with the fraction cut off: 1,999 gives 99.95, so 99.
    const SI64 fee = static_cast<SI64>(static_cast<double>(amount) * 0.05);
    char text[256] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(6043), {fee});
    if (m_pFee) m_pFee->SetText(text, kFeeFormat);
    const cltPersonInfo* person = making::Person();
    // Missing person data counts as no money, so a fee above zero then cancels on the paying side.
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
    // The node is already back among the free ones when it is read below, so nothing may be queued
    // in between. Records enter at the used head and leave at the used tail, so the oldest goes
    // out first.
    NListNode* node = m_pQueue->UsedTailToFreeTail();
    if (!node) return false;
    // The record is shorter than the action may be; fields past its end read as zero.
    std::memset(static_cast<void*>(action), 0, sizeof *action);
    // The buffer has the full node size, so whatever length a node holds fits.
    UI8 record[kQueueNodeSize] = {};
    UI32 length = 0;
    node->GetData(record, &length);
    std::memcpy(static_cast<void*>(action), record, length < sizeof *action ? length : sizeof *action);
    return true;
}

void CNNewEnchantOtherDlg::Start() {
    cltCommonLogic* c = ClientLogic();
    cltItemManager* items = making::Items();
    if (!c || !items || m_clItem.siUnique == 0 || !BelowTopGrade(*items)) return;
    if (!items->CheckEnchantSkill(m_clItem, c->pclCharTable, PLAYER_CHAR_ID)) {
        making::Notice(kStartTitle, 6044);
        return;
    }
    PushEnchant();
    // Locked at once, so a second click cannot push the same enchanting again.
    EnableStart(false);
}

void CNNewEnchantOtherDlg::OnEvent(SI32 event, SI32 controlId) {
    // Control id 0 queues a cancel whatever the event is; the window is not hidden here.
    if (controlId == 0) QueueCancel();
    else if (controlId == ID_START && event == EVENT_BUTTON_CLICKED) Start();
}
