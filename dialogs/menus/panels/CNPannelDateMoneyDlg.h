#pragma once
// The date and money panel (319): the game date and the player's money, fed by the panel manager.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "client/dialogtable/PanelFaces.h"
#include "interface/CDialogController.h"

class CStaticText;

class CNPannelDateMoneyDlg : public CDialogBase, public cltDateMoneyPanelFace {
public:
    static constexpr SI16 kIndex = DLG_PANNELDATEMONEY;
    enum : SI16 { ID_DATE = 261, ID_MONEY = 262 };

    CNPannelDateMoneyDlg();
    ~CNPannelDateMoneyDlg() override;

    void Create() override;
    // all it draws is its controls'
    bool AppendDrawKey(std::vector<UI8>&) const override { return true; }
    // Each text given replaces its line's; null keeps it.
    void SetTexts(const char* date, const char* money) override;

    CStaticText* GetDate() const { return m_pDate.get(); }
    CStaticText* GetMoney() const { return m_pMoney.get(); }

private:
    std::unique_ptr<CStaticText> m_pDate;
    std::unique_ptr<CStaticText> m_pMoney;
};
