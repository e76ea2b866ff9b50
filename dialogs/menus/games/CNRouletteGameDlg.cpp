/*
 * Runs the number roulette inside a dialog built from a layout file. Create loads the window and
 * its three controls, lends the spin button to the host adapter and then starts the game, which
 * Action steps and DrawBack paints. Board clicks and the spin button both end up in the game's
 * OnClick, told apart by its last argument. Leaving takes two steps: the close control opens a
 * question, and RetMsgBox does the closing once it is confirmed.
 */
#include "dialogs/menus/games/CNRouletteGameDlg.h"

#include <string>

#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Clock.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"

namespace {

constexpr char kLayout[] = "NInterface/Data/NRouletteGameDlg/DLG_RouletteGame.ddf";
// the program's own texts, in the Korean code page
constexpr char kRule1[] = "1. \xB9\xDA\xC0\xBB \xBF\xC3\xB7\xC1\xBE\xDF \xB0\xDA\xB4\xD9\xB4\xC2   \xB0\xE1\xBD\xC9\xC0\xBB \xC7\xD1\xB4\xD9.";
constexpr char kRule2[] = "2. \xBC\xFD\xC0\xDA\xC6\xC7 \xC0\xA7\xBF\xA1 \xB9\xDA\xC0\xBB   \xBC\xB1\xC5\xC3\xC7\xD1\xB4\xD9";
constexpr char kRule3[] = "3. \xBD\xC3\xC0\xDB\xB9\xF6\xC6\xB0\xC0\xBB \xB4\xA9\xB8\xA5\xB4\xD9";
constexpr char kRule4[] = "4. \xBC\xB1\xC5\xC3\xC7\xD1 \xB9\xF8\xC8\xA3\xB0\xA1      \xB4\xE7\xC3\xB7\xB5\xC7\xB1\xE6 \xB1\xE2\xB5\xB5\xC7\xD1\xB4\xD9.";
constexpr char kRule5[] = "\xA1\xD8 5\xB0\xB3 \xC0\xCC\xBB\xF3\xC0\xBB \xB0\xC9\xBE\xEE \xC7\xD1 \xC1\xD9\xC0\xCC \xBF\xAC\xB0\xE1\xB5\xC7\xB8\xE9 100\xB0\xB3\xC0\xC7 \xC8\xEF\xBA\xCE\xB9\xDA\xC0\xBB \xB9\xDE\xBD\xC0\xB4\xCF\xB4\xD9.";
constexpr char kInitError[] = "MINI_ROULETTE \xC3\xCA\xB1\xE2\xC8\xAD \xBF\xA1\xB7\xAF";
constexpr char kInitCaption[] = "\xBD\xC7\xC6\xD0";
constexpr char kLeaveTitle[] = "\xB9\xDA\xB4\xEB\xB9\xDA \xC1\xBE\xB7\xE1";
constexpr char kLeaveText[] = "\xB0\xD4\xC0\xD3\xC0\xBB \xC1\xBE\xB7\xE1\xC7\xCF\xBD\xC3\xB0\xDA\xBD\xC0\xB4\xCF\xB1\xEE?";
constexpr SI32 kEventClick = 0, kEventBoardClick = 8, kEventBoardPress = 11;

}  // namespace

CNRouletteGameDlg::CNRouletteGameDlg() : m_host(*this) {}

CNRouletteGameDlg::~CNRouletteGameDlg() {
    m_bActionTimer = false;
    // The host holds a plain pointer to the button, so it is cleared before the button is
    // destroyed below.
    m_host.pclSpinButton = nullptr;
    m_pGame.reset();
    m_pRules.reset();
    m_pSpin.reset();
    m_pBoard.reset();
}

void CNRouletteGameDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNRouletteGameDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNRouletteGameDlg::Create() {
    // Calling Create on an open window closes it instead.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    CInterfaceFactory factory;
    // If the layout can't be loaded or the dialog can't be made, nothing further is built: m_pGame
    // stays as it was, which is why the other methods test it first.
    if (!factory.LoadFile(kLayout) || !factory.CreateDialog(this, kIndex, "dialog_Roulette", &Callback, true)) return;
    cltCommonLogic* client = ClientLogic();
    const SI32 mode = client ? DialogHost().GetScreenMode() : 1;
    // Only the position depends on the screen mode; width and height are passed back as the layout
    // set them.
    if (mode == 2 || mode == 4) SetRect(200, 83, m_siWidth, m_siHeight);
    else SetRect(120, 40, m_siWidth, m_siHeight);
    m_pBoard = std::make_unique<CImageStatic>(this);
    m_pSpin = std::make_unique<CButton>(this);
    m_pRules = std::make_unique<CEditBox>(this);
    factory.CreateController(m_pBoard.get(), ID_BOARD, "imagestatic_NONAME1", 0);
    factory.CreateController(m_pSpin.get(), ID_SPIN, "button_NONAME1", 0);
    factory.CreateController(m_pRules.get(), ID_RULES, "editbox_NONAME1", 0);
    const std::string rules = std::string(kRule1) + "\r\n" + kRule2 + "\r\n" + kRule3 + "\r\n" + kRule4 + "\r\n" + kRule5;
    m_pRules->SetText(rules.c_str());
    // Must be set before the timer starts, because the game's first Update already switches the
    // spin button on through the host.
    m_host.pclSpinButton = m_pSpin.get();
    m_pGame = std::make_unique<CRouletteGame>(m_host);
    // the window opens all the same: the game runs on with what it has
    if (!m_pGame->Init()) platform::ShowError(kInitCaption, kInitError);
    platform::SeedGameRand(platform::GetMilliseconds());
    m_bActionTimer = true;
    m_uiActionInterval = 1;
}

void CNRouletteGameDlg::Action() {
    if (m_pGame) m_pGame->Update();
}

void CNRouletteGameDlg::DrawBack(SI16 x, SI16 y) {
    if (m_pGame) m_pGame->Draw(m_siX + x, m_siY + y);
}

void CNRouletteGameDlg::OnControl(SI32 event, SI32 controlId) {
    if (!m_pGame) return;
    if (controlId == ID_BOARD && (event == kEventBoardClick || event == kEventBoardPress)) {
        SI32 x = 0, y = 0;
        m_pBoard->GetMousePos(&x, &y);
        m_pGame->OnClick(x, y, 0);
    } else if (controlId == ID_SPIN && event == kEventClick) {
        // Kind 1 means spin, and the position is ignored; kind 0 above toggles the bet on the cell
        // under the mouse.
        m_pGame->OnClick(0, 0, 1);
    } else if (controlId == 0 && event == kEventClick) {
        cltCommonLogic* client = ClientLogic();
        if (!client) return;
        sMsgBox box{};
        // The question's number comes back as msgNumber in RetMsgBox, which is how the answer is
        // matched to it.
        box.Set(this, kLeaveTitle, kLeaveText, 1, kLeaveQuestion);
        DialogHost().PushMsgBox(&box, nullptr, 0);
    }
}

void CNRouletteGameDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    // A refusal or an answer to some other question leaves the window and the round untouched.
    if (!ok || msgNumber != kLeaveQuestion) return;
    // The leave message goes out through the game's board and the host, so it has to be sent
    // before the dialog is deleted.
    if (m_pGame) m_pGame->Board().SendLeave(m_host);
    DeleteDialog();
}

void CNRouletteGameDlg::SetResults(const SI16 (&numbers)[CRouletteBoard::kDrawn]) {
    // Only stores the numbers in the game; they show up later, when the spin's clock reaches each
    // reveal. Without a game they are dropped.
    if (m_pGame) m_pGame->SetResults(numbers);
}
