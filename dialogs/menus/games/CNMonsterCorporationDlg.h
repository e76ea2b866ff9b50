/*
 * Ties the game, its host adapter and the mouse control to one dialog's lifetime.
 */
#pragma once
// The block game's window: built in code, it drives the game every frame and passes clicks on.
#include <memory>

#include "common/records/DialogIndexMenus.h"
#include "dialogs/menus/games/CMonsterCorporationGame.h"
#include "dialogs/menus/games/GameWindowHost.h"
#include "interface/CDialogController.h"

class CImageStatic;

class CNMonsterCorporationDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MONSTERCORPORATION;
    enum : SI16 { ID_BOARD = 74 };

    CNMonsterCorporationDlg();
    ~CNMonsterCorporationDlg() override;

    void Create() override;
    void Action() override;
    void DrawBack(SI16 x, SI16 y) override;

    // Null until Create has built the game, so callers must check.
    CMonsterCorporationGame* Game() const { return m_pGame.get(); }
    CImageStatic* Board() const { return m_pBoard.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnControl(SI32 event, SI32 controlId);

    // Declared ahead of the game, which is constructed with a reference to it: members are
    // destroyed in reverse order, so the host outlives the game.
    cltGameWindowHost m_host;
    std::unique_ptr<CImageStatic> m_pBoard;
    std::unique_ptr<CMonsterCorporationGame> m_pGame;
};
