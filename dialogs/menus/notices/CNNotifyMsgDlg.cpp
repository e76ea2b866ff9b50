/*
 * Shows a formatted message in a centred box and carries out what follows when a confirm question
 * is answered. Create builds the window from a layout file or from fixed sizes and remembers the
 * resulting size, which ShowText restores before placing the box. RetMsgBox is separate from the
 * display: it takes the answer, a message number and raw bytes, and either queues an order or
 * sends a request through the dialog host.
 */
#include "dialogs/menus/notices/CNNotifyMsgDlg.h"

#include <cstring>

#include "NLib/Managers.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "client/input/GameInput.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/Msg6200Friends.h"
#include "common/protocol/Msg8100ServerEvent.h"
#include "common/records/cltOrderBuffer.h"
#include "dialogs/menus/notices/NoticeSupport.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"

namespace {
constexpr const char* kLayout = "NInterface/Data/NNotifyMsgDlg/DLG_NotifyMsg.ddf";
constexpr const char* kDialogEntry = "dialog_NotifyMsg";
constexpr UI32 kTitleColor = InterfaceRGB(80, 100, 135);
constexpr size_t kOrderDataSize = 16;  // {order, x, y, target} as 32-bit values
}  // namespace

CNNotifyMsgDlg::CNNotifyMsgDlg() = default;

CNNotifyMsgDlg::~CNNotifyMsgDlg() { m_pBody.reset(); }

void CNNotifyMsgDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    auto* self = dynamic_cast<CNNotifyMsgDlg*>(dialog);
    if (self && event == 0 && controlId == 0) self->Hide();
}

void CNNotifyMsgDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    bool built = false;
    if (factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry)))
        built = factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true);
    if (!built)  // without a layout: a plain frame
        CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, 0, 0, 300, 160,
                                  true, true, true, 0);
    m_pBody = std::make_unique<CEditBox>(this);
    // The body has its own fallback, used when the factory cannot supply the control. It follows
    // the dialog's size: in the plain 300 by 160 frame it is 280 by 125, leaving 10 pixels at the
    // left, right and bottom.
    if (!factory.CreateController(m_pBody.get(), ID_BODY, "editbox_NONAME1", 0))
        m_pBody->Create(ID_BODY, nullptr, "", 0, true, 9, 10, 25, static_cast<SI16>(m_siWidth - 20),
                        static_cast<SI16>(m_siHeight - 35), static_cast<SI16>(m_siWidth - 20),
                        static_cast<SI16>(m_siHeight - 35), true, true);
    m_pBody->SetText("   ");
    m_pBody->SetBorder(true);
    m_pBody->SetBackground(true);
    // Read only after the build, since the size may come from the layout file or from the plain
    // frame.
    m_siLayoutWidth = m_siWidth;
    m_siLayoutHeight = m_siHeight;
    Show(false);
}

void CNNotifyMsgDlg::ShowText(const char* title, const char* format, std::initializer_list<cltDataTextArg> args) {
    cltCommonLogic* client = ClientLogic();
    // The remembered size goes back first because the centring at the end works from the current
    // width and height.
    SetRect(m_siX, m_siY, m_siLayoutWidth, m_siLayoutHeight);
    Show(true);
    SetTitle(title, kTitleColor, kDialogTitleFontHeight, 0, 0);
    char text[kTextSize];
    if (!format || !FormatDataText(text, sizeof text, format, args)) text[0] = '\0';
    if (m_pBody) m_pBody->SetText(text);
    const SI32 screenWidth = client ? client->GetScreenXSize() : 0;
    const SI32 screenHeight = client ? DialogHost().GetScreenYSize() : 0;
    // Centred, then moved 40 pixels right: a box 300 wide on a screen 1024 wide starts at 362 + 40
    // = 402.
    SetRect(static_cast<SI16>((screenWidth - m_siWidth) / 2 + 40), static_cast<SI16>((screenHeight - m_siHeight) / 2),
            m_siWidth, m_siHeight);
}

// Passes the text as an argument, so percent signs in it stay literal; a null text shows as empty.
void CNNotifyMsgDlg::ShowText(const char* title, const char* text) {
    ShowText(title, "%s", {text ? text : ""});
}

void CNNotifyMsgDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    switch (msgNumber) {
    case MSG_CONFIRM_ORDER: {
        // The size constant is cast to a signed type so that a negative length is refused too,
        // instead of turning into a huge unsigned value.
        if (!ok || !data || dataLength < static_cast<SI16>(kOrderDataSize)) return;
        SI32 order[4];
        // Copied rather than read through a cast pointer, as a byte buffer need not be aligned for
        // 32-bit values.
        std::memcpy(order, data, sizeof order);
        // the target's id is the low half (ids stay below 450)
        const SI32 target = static_cast<SI16>(order[3] & 0xFFFF);
        if (cltOrderBuffer* orders = MainManager<cltOrderBuffer>(client))
            orders->AddRequest(MainManager<cltCharManager>(client), order[0], order[1], order[2], target, 0, 0);
        MenusHost().ClearPendingOrder();
        return;
    }
    case MSG_SANTAGATE:
        if (ok) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_SANTAGATE>();
        return;
    case MSG_CONFIRM_VALUE: {
        if (!ok || !data || dataLength < static_cast<SI16>(sizeof(SI32))) return;
        sMsgConfirmValue body{};
        std::memcpy(&body.siValue, data, sizeof body.siValue);
        DialogHost().SendRequest<GAMEMSG_REQUEST_CONFIRM_VALUE>(body);
        return;
    }
    case MSG_EVENT_ANSWER:
        // Unlike the other cases, a refusal is also sent, as 0, so the server hears either answer.
        DialogHost().SendRequest<GAMEMSG_REQUEST_EVENT_ANSWER>(sMsgEventAnswer{static_cast<UI8>(ok ? 1 : 0)});
        return;
    case MSG_POLLINGGATE:
        if (ok) DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_POLLINGGATE>();
        return;
    default: return;
    }
}
