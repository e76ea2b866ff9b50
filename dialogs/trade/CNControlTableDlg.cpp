/*
 * Keeps a dialog's controls in an array indexed by control id minus the first id, and offers the
 * small operations that name a control by id. A derived dialog calls BuildFrame for the window,
 * then Make for its controls; events come back through the static Callback into its OnEvent.
 * Lookups go through GetControl, so an operation on an id without a control, or with a control of
 * another type, does nothing. The picked item's file and frame are shared by PickItemImage and
 * DrawPicked.
 */
#include "dialogs/trade/CNControlTableDlg.h"

#include <cstdlib>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemType.h"
#include "dialogs/trade/MakeOfferParts.h"
#include "graphics/CGraphics.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "platform/CodePage.h"

namespace {
constexpr const char* kFailureSound = "SOUND_EFFECT_FAILURE";
}  // namespace

CNControlTableDlg::CNControlTableDlg(SI16 firstId, SI16 lastId, SI16 messageId)
    : m_siFirstId(firstId),
      m_siLastId(lastId),
      m_siMessageId(messageId),
      m_pControl(std::make_unique<std::unique_ptr<CControllerObj>[]>(lastId - firstId + 1)) {}

CNControlTableDlg::~CNControlTableDlg() {
    // Releases the controls in ascending id order; left to itself the array would destroy them
    // from the last to the first.
    for (SI32 i = 0; i <= m_siLastId - m_siFirstId; ++i) m_pControl[i].reset();
}

void CNControlTableDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNControlTableDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNControlTableDlg::BuildFrame(CInterfaceFactory& factory, const char* layout, const char* entry, SI16 index,
                                   SI16 width, SI16 height) {
    makeoffer::CreateFromLayout(this, factory, layout, entry, index, &Callback, width, height);
}

void CNControlTableDlg::Make(CInterfaceFactory& factory, CControllerObj* control, SI16 id, const char* name,
                             bool bind) {
    // The table owns the control from here on. The id is not tested, so it has to lie in
    // firstId..lastId: in a table of 10..14, id 12 takes slot 2.
    m_pControl[id - m_siFirstId].reset(control);
    if (bind) factory.CreateController(control, id, name, 0);
}

CControllerObj* CNControlTableDlg::GetControl(SI16 id) const {
    if (id < m_siFirstId || id > m_siLastId) return nullptr;
    return m_pControl[id - m_siFirstId].get();
}

const char* CNControlTableDlg::TextOf(SI16 id) const {
    CControllerObj* c = GetControl(id);
    return c ? c->GetText() : nullptr;
}

void CNControlTableDlg::SetBox(SI16 id, const char* text) {
    if (auto* box = Get<CEditBox>(id)) box->SetText(text ? text : "");
}

void CNControlTableDlg::ShowIds(std::initializer_list<SI16> ids, bool show) {
    for (SI16 id : ids)
        if (CControllerObj* c = GetControl(id)) c->Show(show);
}

void CNControlTableDlg::EnableIds(std::initializer_list<SI16> ids, bool enable) {
    for (SI16 id : ids)
        if (CControllerObj* c = GetControl(id)) c->Enable(enable);
}

void CNControlTableDlg::ReadOnly(std::initializer_list<SI16> ids, bool readOnly) {
    for (SI16 id : ids)
        if (auto* box = Get<CEditBox>(id)) box->SetReadOnly(readOnly);
}

void CNControlTableDlg::PlayFailure() {
    if (cltCommonLogic* c = ClientLogic()) c->PlaySoundEffect(c->GetUniqueFromHash(kFailureSound), 0, 0);
}

// With message id 0 and no edit box under that id, SetBox finds nothing and only the sound is
// left.
void CNControlTableDlg::Fail(SI32 text) {
    PlayFailure();
    SetBox(m_siMessageId, GetTxtFromMgr(text));
}

void CNControlTableDlg::FailWith(SI32 text, SI64 value) {
    PlayFailure();
    SetBox(m_siMessageId, Filled(text, value).c_str());
}

void CNControlTableDlg::PickItemImage(SI32 unique) {
    // Cleared first, so that after an item without a picture DrawPicked draws nothing instead of
    // the previous item.
    m_siImageFile = m_siImageFrame = -1;
    const cltItemManager* items = Items();
    SI32 file = -1, frame = -1;
    if (items && unique > 0 && items->GetItemGImgNum(unique, file, frame)) {
        m_siImageFile = file;
        m_siImageFrame = frame;
    }
}

void CNControlTableDlg::DrawPicked(SI32 left, SI32 top) {
    if (m_siImageFile < 0 || m_siImageFrame < 0) return;
    cltCommonLogic* c = ClientLogic();
    CSprFile* spr = c ? c->GetGlobalSpr(m_siImageFile) : nullptr;
    if (spr) g_Graphics.PutSpr(spr, left, top, m_siImageFrame, false);
}

void CNControlTableDlg::FillTradeTypes(SI16 comboId, std::vector<SI32>* rows) {
    CComboBox* types = Get<CComboBox>(comboId);
    cltItemManager* items = Items();
    if (rows) rows->clear();
    if (!types || !items) return;
    for (SI32 type = 0; type < MAX_ITEMTYPE_NUMBER; ++type) {
        const cltItemType* info = items->pclItemTypeInfo[type];
        if (!info || info->IsAtb(kHiddenTypeAtb) || info->IsAtb(kQuestTypeAtb)) continue;
        sComboBoxItem row = {};
        platform::CopyText(row.szText, sizeof row.szText, info->GetName());
        row.siData = type;
        // A type enters rows only once the combo took it, so both keep the same order. If types 0
        // and 2 are hidden and 1 and 3 are not, rows begins with 1, 3.
        if (types->AddItem(&row) >= 0 && rows) rows->push_back(type);
    }
}

cltCharClient* CNControlTableDlg::Me() const {
    cltCharManager* chars = MainManager<cltCharManager>();
    return chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

cltItemManager* CNControlTableDlg::Items() const { return MainManager<cltItemManager>(); }

SI64 CNControlTableDlg::ReadNumber(const char* text) {
    if (!text || !*text) return 0;
    // strtoll stops at the first character that is no digit, so "12a" gives 12 and "1,000" gives
    // 1; separators have to be gone before the call.
    return static_cast<SI64>(std::strtoll(text, nullptr, 10));
}

std::string CNControlTableDlg::Filled(SI32 text, SI64 value) {
    char out[512] = {};
    if (!FormatDataText(out, sizeof out, GetTxtFromMgr(text), {value})) {
        // A template that refuses the 64-bit number gets a second try with the low 32 bits of the
        // value; when that fails as well, the result is empty.
        if (!FormatDataText(out, sizeof out, GetTxtFromMgr(text), {static_cast<SI32>(value)})) out[0] = 0;
    }
    return out;
}

std::string CNControlTableDlg::Commas(SI64 value, const char* suffix) {
    char out[128] = {};
    FormatNumberWithCommas(value, out, sizeof out, suffix);
    return out;
}
