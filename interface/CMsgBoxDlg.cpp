/*
 * Shows one question at a time and carries the answer back to the dialog that asked. Create builds
 * the controls once, and SetUp then fills the same controls for each request, copying the request
 * and its data into the box. A button click comes in through StaticCallback to OnEvent, which
 * passes the stored message number and data to the owner's RetMsgBox and then deletes the box. The
 * owner may call back into SetUp while it handles the answer, so OnEvent works from locals taken
 * beforehand and compares the request counter before it deletes anything.
 */
#include "interface/CMsgBoxDlg.h"

#include <cstring>

#include "NLib/NTextMgr.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/InterfaceScreen.h"

namespace {

constexpr char kFrameSprite[] = "NInterface/Interface/Interface_20x20_00_109.Spr";
constexpr SI16 kFrameImage = 9;
constexpr char kTextBoxSprite[] = "NInterface/Common/COMMON_16X15_00_109.SPR";
constexpr char kButtonSprite[] = "NInterface/Button/buttona_4x24_00_103.SPR";
constexpr SI16 kButtonWidth = 72;
constexpr SI16 kButtonHeight = 24;
constexpr SI16 kButtonY = 86;
constexpr SI16 kOkX = 50;
constexpr SI16 kCancelX = 155;
constexpr SI16 kCentredX = 103;  // the one button of kind 0

// The captions of the two buttons by kind; 0 keeps the caption.
struct sCaptions {
    SI32 ok;
    SI32 cancel;
};
// A kind outside the three gives 0 for both, so the buttons keep whatever captions they had,
// either Create's or those of the request before.
sCaptions CaptionsOf(SI16 kind) {
    switch (kind) {
    case MSGBOX_KIND_OK: return {3889, 0};
    case MSGBOX_KIND_OKCANCEL: return {3887, 3888};
    case MSGBOX_KIND_OTHER_PAIR: return {3889, 3890};
    default: return {0, 0};
    }
}

}  // namespace

CMsgBoxDlg::CMsgBoxDlg() = default;

// Defined here because the header only forward-declares the controls, and unique_ptr needs their
// full types to delete them.
CMsgBoxDlg::~CMsgBoxDlg() {
    m_pTextBox.reset();
    m_pOkButton.reset();
    m_pCancelButton.reset();
}

void CMsgBoxDlg::Create() {
    // A second run would replace the unique_ptrs and so delete the controls in use.
    if (m_bCreated) return;
    m_pTextBox = std::make_unique<CEditBox>(this);
    m_pOkButton = std::make_unique<CButton>(this);
    m_pCancelButton = std::make_unique<CButton>(this);

    CreateDialog(kMsgBoxDialogId, DIALOG_KIND_TOP, nullptr, &StaticCallback, "", kFrameSprite, kFrameImage, true, 9,
                 350, 300, kMsgBoxWidth, kMsgBoxHeight, true, false, true, 1);
    // read-only and multi-line, as the layout factory makes its boxes
    m_pTextBox->Create(ID_TEXT, "", kTextBoxSprite, 0, true, 9, 9, 21, 260, 60, 260, 60, true, true, 14, 256, 0, 3, 3,
                       false);
    m_pOkButton->Create(ID_OK, "OK", kButtonSprite, 0, true, 3, kOkX, kButtonY, kButtonWidth, kButtonHeight,
                        kButtonWidth, kButtonHeight);
    m_pCancelButton->Create(ID_CANCEL, "CANCEL", kButtonSprite, 0, true, 3, kCancelX, kButtonY, kButtonWidth,
                            kButtonHeight, kButtonWidth, kButtonHeight);

    // Ends up 40 pixels right of the exact centre: on a screen 800 wide, (800 - 280) / 2 + 40 =
    // 300.
    m_siX = static_cast<SI16>((InterfaceScreenXSize() - kMsgBoxWidth) / 2 + 40);
    m_siY = static_cast<SI16>((InterfaceScreenYSize() - kMsgBoxHeight) / 2);
    SetTopMost(true);
    SetModal(true);
}

void CMsgBoxDlg::SetUp(const sMsgBox& request, const UI8* data, SI16 dataLength) {
    // Has to change on each call, since OnEvent takes an unchanged count to mean that no new
    // question was asked.
    ++m_uiRequests;
    m_clRequest = request;
    if (m_pOkButton && m_pCancelButton) {
        // a two-button box that replaces a one-button one gets both buttons back
        if (request.siKind == MSGBOX_KIND_OK) {
            m_pOkButton->SetPos(kCentredX, kButtonY);
            m_pCancelButton->Show(false);
        } else {
            m_pOkButton->SetPos(kOkX, kButtonY);
            m_pCancelButton->SetPos(kCancelX, kButtonY);
            m_pCancelButton->Show(true);
        }
        const sCaptions captions = CaptionsOf(request.siKind);
        if (captions.ok) m_pOkButton->SetText(GetTxtFromMgr(captions.ok), BUTTON_FORMAT);
        if (captions.cancel) m_pCancelButton->SetText(GetTxtFromMgr(captions.cancel), BUTTON_FORMAT);
    }
    SetTitle(m_clRequest.szTitle, kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    if (m_pTextBox) m_pTextBox->SetText(m_clRequest.szText);

    // The whole buffer is cleared first, so nothing of an earlier request stays behind shorter
    // data. Data of 256 bytes or more is dropped whole, not cut, and the answer then carries
    // length 0.
    std::memset(m_uiData, 0, sizeof m_uiData);
    m_siDataLength = 0;
    if (data && dataLength >= 1 && dataLength <= kMsgBoxMaxData) {
        std::memcpy(m_uiData, data, static_cast<size_t>(dataLength));
        m_siDataLength = dataLength;
    }
    if (m_pOkButton) SetFocusByMouse(m_pOkButton.get());
}

void CMsgBoxDlg::StaticCallback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* box = dynamic_cast<CMsgBoxDlg*>(dialog)) box->OnEvent(event, controlId);
}

void CMsgBoxDlg::OnEvent(SI32 event, SI32 controlId) {
    if (event != EVENT_BUTTON_CLICKED) return;
    CDialogController* owner = m_clRequest.pOwner;
    CInterfaceMgr* mgr = GetManager();
    const UI32 requests = m_uiRequests;
    // an owner deleted while the box was open is no longer listed, and gets no answer
    if (owner && mgr && mgr->IsDialogOrChild(owner)) {
        // Id 0 counts as a refusal, like the cancel button. The owner is handed m_uiData itself,
        // which a SetUp made from inside RetMsgBox clears and refills.
        if (controlId == ID_OK)
            owner->RetMsgBox(true, m_clRequest.siMsgNumber, m_uiData, m_siDataLength);
        else if (controlId == ID_CANCEL || controlId == 0)
            owner->RetMsgBox(false, m_clRequest.siMsgNumber, m_uiData, m_siDataLength);
    }
    // an owner that asks again while answering has set this box up anew: it stays for that question
    if (m_uiRequests == requests) DeleteDialog();
}
