/*
 * Asks the last exit question and picks one of three ways to quit. Create builds the window from
 * the layout file, or from fixed measures when that fails, then adds the controls. Their events
 * return through Callback to OnControl, which cancels or calls Exit. Exit weighs the game state,
 * the link and the age of the last server answer.
 */
#include "dialogs/menus/exit/CNExitConfirmDlg.h"

#include "NLib/NPacket.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/faces/MenusHost.h"
#include "client/input/WorldInputFaces.h"
#include "common/protocol/Msg0100NoticeAnswers.h"
#include "common/protocol/SentBodies.h"
#include "dialogs/menus/bars/MenuWindowSupport.h"
#include "dialogs/menus/exit/CNExitDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "interface/CButton.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"

using namespace menuwindows;

namespace {

constexpr char kLayout[] = "NInterface/Data/NExitDlg/DLG_ExitConfirm.ddf";
constexpr SI16 kWidth = 240;  // the place without a layout
constexpr SI16 kHeight = 110;
constexpr SI32 kCountdownKind = 3;

}  // namespace

CNExitConfirmDlg::CNExitConfirmDlg() = default;

CNExitConfirmDlg::~CNExitConfirmDlg() {
    m_pExit.reset();
    m_pCancel.reset();
    m_pText.reset();
}

void CNExitConfirmDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNExitConfirmDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNExitConfirmDlg::Create() {
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    const bool wide = DialogHost().GetScreenMode() == 2 || DialogHost().GetScreenMode() == 4;
    const SI16 x = wide ? 450 : 370, y = wide ? 360 : 300;
    CInterfaceFactory factory;
    const bool layout =
        factory.LoadFile(kLayout) && factory.CreateDialog(this, kIndex, "dialog_ExitConfirm", &Callback, true);
    if (!layout)
        CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", "", 0, true, 9, x, y, kWidth, kHeight, true, true,
                     true, 0);
    // The position follows the screen mode for both kinds of window; the width and height stay as
    // the window was created with.
    SetRect(x, y, m_siWidth, m_siHeight);
    m_pExit = std::make_unique<CButton>(this);
    m_pCancel = std::make_unique<CButton>(this);
    m_pText = std::make_unique<CStaticText>(this);
    CreateExitControl(factory, m_pExit.get(), ID_EXIT, "button_NONAME1", 20, 70, 90, 28);
    CreateExitControl(factory, m_pCancel.get(), ID_CANCEL, "button_NONAME2", 130, 70, 90, 28);
    CreateExitControl(factory, m_pText.get(), ID_TEXT, "statictext_NONAME1", 10, 28, 220, 36);
    m_uiFadeInTime = kFadeInMs;
    // a question: it stays in front and holds the clicks until it is answered, as a message box does
    SetTopMost(true);
    SetModal(true);
}

void CNExitConfirmDlg::OnControl(SI32 event, SI32 controlId) {
    // Control id 0 is tested before the event number, so it closes the window whatever the event
    // is.
    if (controlId == 0) {
        DeleteDialog();
        return;
    }
    if (event != 0) return;
    if (controlId == ID_CANCEL) DeleteDialog();
    else if (controlId == ID_EXIT) Exit();
}

void CNExitConfirmDlg::Exit() {
    cltCommonLogic* client = ClientLogic();
    if (!client) return;
    const bool linkUp = MenusHost().IsGameLinkUp();
    if (MenusHost().GetGameState() >= GAMESTATE_IN_GAME && linkUp) {
        // the exit countdown of the notice box asks the server when it runs out
        if (auto* box = DialogHost().OpenDialogFace<cltNoticeBoxFace>(CNNoticeBoxDlg::kIndex)) box->Open(kCountdownKind);
    } else if (MenusHost().IsGameCoderReady() && linkUp &&
               (MenusHost().GetLastServerAnswer() == 0 || client->CurrentClock - MenusHost().GetLastServerAnswer() <= kAnswerWindowMs)) {
        // A last answer of 0 also leads here. With the clock at 20000, an answer at 15000 is
        // exactly 5000 old and still asks the server; one at 14999 falls through to the immediate
        // quit.
        cltMsg msg = EmptyRequestMsg<GAMEMSG_REQUEST_EXIT>();
        client->SendMsg(msg);
    } else {
        // A clock of 0 is replaced by 1, so the request never carries a zero time.
        ClientCore()->RequestQuit(client->CurrentClock ? client->CurrentClock : 1);
    }
    // Reached after all three ways, so the question closes even when the notice box could not be
    // opened.
    DeleteDialog();
}
