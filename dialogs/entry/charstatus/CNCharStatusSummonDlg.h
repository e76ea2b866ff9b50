#pragma once
// CNCharStatusSummonDlg: the summon page of the character status window (child 2293). For now the
// least page the window hosts: hidden when built, shown and hidden by its tab; refreshing, the
// answers of its message boxes and taking a summon in or out do nothing yet.
#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CNCharStatusSummonDlg : public CDialogBase {
public:
    static constexpr SI16 kChildId = 2293;

    CNCharStatusSummonDlg();
    ~CNCharStatusSummonDlg() override;

    void CreatePage(CDialogController* parent);
    void ShowPage();
    void HidePage();
    bool IsShownPage() const { return m_bShown != 0; }
    void Action() override {}
    void RetMsgBox(bool, SI16, UI8*, SI16) override {}
    // A summon slot 0..2, or -1 for the chosen one.
    void TakeInOut(SI32) {}

    SI32 siCharUnique = 0;

private:
    UI8 m_bShown = 0;
};
