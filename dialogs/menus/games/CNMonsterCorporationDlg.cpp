/*
 * Runs the block game inside a dialog window. Create builds the window, a picture control that
 * takes the mouse and then the game; after that Action steps the game, DrawBack paints it at the
 * window's position and OnControl hands it clicks. Closing reads the result, sends it and deletes
 * the dialog, in that order.
 */
#include "dialogs/menus/games/CNMonsterCorporationDlg.h"

#include "NLib/NPacket.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/protocol/SentBodies.h"
#include "interface/CImageStatic.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

constexpr SI16 kWidth = 722, kHeight = 600;
constexpr SI16 kBoardWidth = 722, kBoardHeight = 582;
constexpr SI32 kEventClick = 8, kEventMove = 10;

}  // namespace

CNMonsterCorporationDlg::CNMonsterCorporationDlg() : m_host(*this) {}

CNMonsterCorporationDlg::~CNMonsterCorporationDlg() {
    // This body runs before the base destructor, so the control goes while the dialog it was built
    // on still exists.
    m_bActionTimer = false;
    m_pGame.reset();
    m_pBoard.reset();
}

void CNMonsterCorporationDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMonsterCorporationDlg*>(dialog)) self->OnControl(event, controlId);
}

void CNMonsterCorporationDlg::Create() {
    // A second call while the window is open closes it, so Create works as a toggle.
    if (m_bCreated) {
        DeleteDialog();
        return;
    }
    cltCommonLogic* client = ClientLogic();
    const SI32 mode = client ? DialogHost().GetScreenMode() : 1;
    // Screen modes 2 and 4 place the window at 200, 83, the others at 120, 40; without a client
    // mode 1 is assumed.
    const bool wide = mode == 2 || mode == 4;
    CreateDialog(kIndex, 1, nullptr, &Callback, "", "", 0, false, 0, wide ? 200 : 120, wide ? 83 : 40, kWidth,
                 kHeight, true, false, true, 1);
    m_pBoard = std::make_unique<CImageStatic>(this);
    m_pBoard->Create(ID_BOARD, nullptr, 0, false, 0, 0, 0, kBoardWidth, kBoardHeight, kBoardWidth, kBoardHeight);
    m_pGame = std::make_unique<CMonsterCorporationGame>(m_host);
    m_pGame->Init();
    // seeded after the first board, which comes from the generator's earlier state
    platform::SeedGameRand(platform::GetMilliseconds());
    m_bActionTimer = true;
    m_uiActionInterval = 1;
}

void CNMonsterCorporationDlg::Action() {
    if (m_pGame) m_pGame->Update();
}

void CNMonsterCorporationDlg::DrawBack(SI16 x, SI16 y) {
    if (m_pGame) m_pGame->Draw(m_siX + x, m_siY + y);
}

void CNMonsterCorporationDlg::OnControl(SI32 event, SI32 controlId) {
    if (controlId == ID_BOARD && (event == kEventClick || event == kEventMove)) {
        SI32 x = 0, y = 0;
        // Moves are consumed here as well, but only a click reaches the game.
        m_pBoard->GetMousePos(&x, &y);
        if (event == kEventClick && m_pGame) m_pGame->OnClick(x, y, 0);
        return;
    }
    if (controlId == 0 && event == 0) {
        const SI32 result = m_pGame ? m_pGame->GetResult() : 0;
        cltMsg msg = RequestMsg<GAMEMSG_REQUEST_MINIGAME_RESULT>(result);
        m_host.SendGameMsg(msg);
        DeleteDialog();
    }
}
