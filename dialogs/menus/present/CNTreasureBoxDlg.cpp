/*
 * Shows a box being opened: a timed question mark animation, then the item received or a message.
 * Start copies the box and notes the clock. Action advances the animation and, once the opening
 * time has passed, puts a single use operation into the inventory dialog's queue. The animation
 * goes on until ShowResult or ShowMessage ends it, or until Action finds that the box or the queue
 * is gone. DrawFront paints the picture that matches the current state.
 */
#include "dialogs/menus/present/CNTreasureBoxDlg.h"

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/ActionPumpFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "graphics/CGraphics.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "platform/CodePage.h"

namespace {

constexpr char kLayout[] = "NInterface/Data/NTreasureBox/DLG_NTreasureBox.ddf";
constexpr char kQuestionSprite[] = "gimg/Question.SPR";
constexpr SI32 kTextOpening = 6632, kTextResult = 6633, kTextTitle = 8397, kTextResultTitle = 6641;
constexpr size_t kStatusSize = 32;  // 31 characters
// One sprite frame per step: 0 to 8 in order, then a flicker between 0 and 8. Step 9 gives frame 0
// and step 10 frame 8; after step 12 it starts over.
constexpr SI32 kFrames[CNTreasureBoxDlg::kSteps] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 8, 0, 8};

template <class T, class Make>
std::unique_ptr<T> Bind(CDialogController* dialog, CInterfaceFactory& factory, SI16 id, const char* name, Make make) {
    // The layout entry is tried first; make places the control by hand when the factory can't.
    auto control = std::make_unique<T>(dialog);
    if (!factory.CreateController(control.get(), id, name, 0)) make(*control);
    return control;
}

// The first occurrence replaced, within 128 bytes.
std::string ReplaceFirst(std::string text, const std::string& what, const std::string& with) {
    const size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    // Leaves room for a terminator in 128 bytes, with SafeCutLength choosing where to cut.
    if (text.size() > 127) text.resize(platform::SafeCutLength(text.c_str(), text.size(), 127));
    return text;
}

}  // namespace

CNTreasureBoxDlg::CNTreasureBoxDlg() {
    g_Graphics.LoadSpr(kQuestionSprite, &m_clQuestion);
}

CNTreasureBoxDlg::~CNTreasureBoxDlg() = default;

void CNTreasureBoxDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNTreasureBoxDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNTreasureBoxDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    if (!(factory.LoadFile(kLayout) && factory.CreateDialog(this, kIndex, "dialog_treasurebox", &Callback, true)))
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 300, 200, 200, 180, true, true,
                     true, 0);
    m_pBox = Bind<CImageStatic>(this, factory, ID_BOX, "imagestatic_box", [](CImageStatic& s) {
        s.Create(ID_BOX, nullptr, 0, false, 0, 70, 40, 60, 60, 60, 60);
    });
    m_pStatus = Bind<CStaticText>(this, factory, ID_STATUS, "static_status", [](CStaticText& s) {
        s.Create(ID_STATUS, "", nullptr, 0, false, 0, 10, 120, 180, 40, 180, 40);
    });
    m_uiActionInterval = kActionMs;
    m_bActionTimer = true;
    Show(true);
}

void CNTreasureBoxDlg::OnControl(SI32, SI32 controlId) {
    // Any event from control 0 closes the window; other controls are ignored.
    if (controlId == 0) DeleteDialog();
}

// Looks up the image file and frame of an item. Both become -1 when the lookup fails, and
// DrawFront then leaves the picture out.
void CNTreasureBoxDlg::ShowItemPicture(SI32 unique) {
    const cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    SI32 file = -1, frame = -1;
    if (!items || !items->GetItemGImgNum(unique, file, frame)) file = frame = -1;
    m_siPictureImage = file;
    m_siPictureFrame = frame;
}

// Begins an opening for the box in the given inventory slot. Call it after Create, since the
// status text must exist. Without a box, a client or the inventory dialog at queueIndex it returns
// before touching the state, so an opening already under way goes on.
void CNTreasureBoxDlg::Start(SI32 slot, const cltItem* box, SI16 queueIndex) {
    cltCommonLogic* c = ClientLogic();
    if (!box || !c || !DialogHost().GetDialogFace<cltNewInventoryFace>(queueIndex)) return;
    m_bOpening = m_bQueued = false;
    m_siStep = 0;
    // A copy, because Action later compares it with what the slot holds and sends it with the
    // operation.
    m_clBox = *box;
    m_siSlot = slot;
    m_siQueueIndex = queueIndex;
    m_bOpening = true;
    m_uiStart = c->CurrentClock;
    char status[kStatusSize];
    platform::CopyText(status, sizeof status, GetTxtFromMgr(kTextOpening));
    m_pStatus->SetText(status, TEXTFORMAT_KEEP);
    const std::string format = GetTxtFromMgr(kTextTitle);
    char name[128] = {};
    std::string title;
    if (m_clBox.GetFullName(MainManager<cltItemManager>(c), name, sizeof name))
        title = ReplaceFirst(format, "#itemname#", name);
    else
        title = ReplaceFirst(ReplaceFirst(format, "[#itemname#]", ""), " ", "");
    SetTitle(title.c_str(), kDialogTitleColor, 13, 0, 0);
    ShowItemPicture(m_clBox.siUnique);
}

// Replaces the opening display with the received item's name, count and picture. An unknown name
// is shown as empty text.
void CNTreasureBoxDlg::ShowResult(SI32 unique, SI32 count) {
    const cltCommonLogic* c = ClientLogic();
    const cltItemManager* items = c ? MainManager<cltItemManager>(c) : nullptr;
    const char* name = items ? items->GetName(unique) : nullptr;
    char text[256];
    FormatDataText(text, sizeof text, GetTxtFromMgr(kTextResult), {name ? name : "", count});
    m_pStatus->SetText(text, TEXTFORMAT_KEEP);
    ShowItemPicture(unique);
    SetTitle(GetTxtFromMgr(kTextResultTitle), kDialogTitleColor, 13, 0, 0);
    // Clearing both flags stops the animation and keeps Action from queueing a use.
    m_bOpening = m_bQueued = false;
}

// Ends the opening with a plain text, null counting as empty; the title and picture stay as they
// were.
void CNTreasureBoxDlg::ShowMessage(const char* text) {
    if (m_pStatus) m_pStatus->SetText(text ? text : "", TEXTFORMAT_KEEP);
    m_bOpening = m_bQueued = false;
}

void CNTreasureBoxDlg::Action() {
    if (!m_bOpening) return;
    cltCommonLogic* c = ClientLogic();
    if (!c) return;
    // m_bQueued keeps the use from being queued again on later ticks while the answer is awaited.
    if (!m_bQueued && c->CurrentClock - m_uiStart > kOpeningMs) {
        const cltCharClient* me = menuwindows::OwnChar(c);
        // The slot is range-checked before it indexes the inventory. It must still hold the same
        // kind of item, as the player may have moved or used the box during the animation.
        const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
        const bool inPlace = person && m_siSlot >= 0 && m_siSlot < MAX_ITEM_PER_PERSON &&
                             person->clCharItem.clItem[m_siSlot].siUnique == m_clBox.siUnique;
        auto* queue = DialogHost().GetDialogFace<cltNewInventoryFace>(m_siQueueIndex);
        if (inPlace && queue) {
            sItemAction use = {};
            use.siCode = kUseCode;
            use.siValue = m_siSlot;
            std::memcpy(use.uiItem, &m_clBox, sizeof use.uiItem);
            queue->PushOperation(use);
            m_bQueued = true;
        } else {
            // The box is no longer in its slot or the queue dialog is closed: the opening ends and
            // nothing is used.
            m_bOpening = m_bQueued = false;
        }
    }
    // Also runs after queueing, so the question mark keeps moving until a result arrives. Step 12
    // wraps to 0.
    if (m_bOpening) m_siStep = (m_siStep + 1) % kSteps;
}

SI32 CNTreasureBoxDlg::GetQuestionFrame() const { return kFrames[m_siStep % kSteps]; }

void CNTreasureBoxDlg::DrawFront(SI16 x, SI16 y) {
    cltCommonLogic* c = ClientLogic();
    // The item picture is drawn first and the question mark over it, both at the box control's
    // place within the dialog. The picture remains after the opening ends, when the question mark
    // is no longer drawn.
    if (c && m_siPictureImage >= 0 && m_pBox)
        if (const CSprFile* spr = c->GetGlobalSpr(m_siPictureImage))
            g_Graphics.PutSpr(spr, m_siX + x + m_pBox->m_siX, m_siY + y + m_pBox->m_siY, m_siPictureFrame, false);
    if (!m_bOpening || !m_pBox || !m_clQuestion.IsLoaded()) return;
    g_Graphics.PutSpr(&m_clQuestion, m_siX + x + m_pBox->m_siX, m_siY + y + m_pBox->m_siY, GetQuestionFrame(), false);
}
