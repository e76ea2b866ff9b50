/*
 * Joins the roulette game to its dialog: the window owns the controls and the game, and passes
 * server results and the player's input on to it.
 */
#pragma once
// The number roulette's window: the board picture, the spin button and the rules box.
#include <memory>

#include "common/records/DialogIndexMenus.h"
#include "dialogs/menus/games/CRouletteGame.h"
#include "dialogs/menus/games/GameWindowHost.h"
#include "interface/CDialogController.h"

class CImageStatic;
class CButton;
class CEditBox;

class CNRouletteGameDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_ROULETTEGAME;
    enum : SI16 { ID_BOARD = 4290, ID_SPIN = 4291, ID_RULES = 4292 };
    // Identifies the leave question in the message box's reply.
    static constexpr SI16 kLeaveQuestion = 0;

    CNRouletteGameDlg();
    ~CNRouletteGameDlg() override;

    void Create() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The five numbers the server drew for the bet.
    void SetResults(const SI16 (&numbers)[CRouletteBoard::kDrawn]);

    // This and the control getters below return null until Create succeeds; the window keeps
    // ownership.
    CRouletteGame* Game() const { return m_pGame.get(); }
    CImageStatic* Board() const { return m_pBoard.get(); }
    CButton* SpinButton() const { return m_pSpin.get(); }
    CEditBox* Rules() const { return m_pRules.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnControl(SI32 event, SI32 controlId);

    // Must outlive the game that is built on it, hence declared first; it also carries a plain
    // pointer to m_pSpin's button, which the destructor clears.
    cltGameWindowHost m_host;
    std::unique_ptr<CImageStatic> m_pBoard;
    std::unique_ptr<CButton> m_pSpin;
    std::unique_ptr<CEditBox> m_pRules;
    std::unique_ptr<CRouletteGame> m_pGame;
};
