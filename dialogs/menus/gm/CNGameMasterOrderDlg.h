#pragma once
// CNGameMasterOrderDlg (191): a GM's helper for chat commands. It lists the commands of the GM
// command table, shows the chosen one's level and help, enables only the argument fields its
// attributes ask for and sends "/word arguments..." as a chat line. Its Action timer flag is its
// "shown" state; a second Create toggles it (the lists are filled once, when it is built).
#include <memory>
#include <string>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"
#include "interface/CListBox.h"

class CButton;
class CComboBox;
class CEditBox;
class CStaticText;

// The command list: typing letters selects the first row that begins with them.
class CNGMOrderListBox : public CListBox {
public:
    static constexpr UI32 kRestartMs = 1000;  // a longer pause starts a new search
    static constexpr size_t kSearchMax = 64;

    explicit CNGMOrderListBox(CDialogController* parent) : CListBox(parent) {}
    bool CharProc(UI32 message, uintptr_t* wParam, intptr_t* lParam) override;
    // The search text every such list shares (main thread only), emptied for a new start.
    static std::string& SearchText();
    static void ResetSearch();
};

class CNGameMasterOrderDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_GAMEMASTERORDER;
    enum : SI16 {
        ID_ORDERS = 320,
        ID_INFO = 321,
        ID_HELP = 322,
        ID_OK = 323,
        ID_CANCEL = 324,
        ID_LABEL_FIRST = 325,  // to 333
        ID_MONSTER = 334,
        ID_ITEMTYPE = 335,
        ID_ITEM = 336,
        ID_SKILL = 337,
        ID_VILLAGE = 338,
        ID_HUNTMAP = 339,
        ID_CHAR = 340,
        ID_ETC = 341,
    };
    static constexpr SI32 kLabels = 9;
    static constexpr SI32 kItemTypes = 42;
    static constexpr size_t kOrderSize = 2048;

    CNGameMasterOrderDlg();
    ~CNGameMasterOrderDlg() override;

    void Create() override;
    void Action() override {}
    void OnControl(SI32 event, SI32 controlId);
    void Toggle();
    void Hide();
    bool IsOpen() const { return m_bActionTimer; }
    // Builds the chat line of the selected command; false, and nothing built, without a selection.
    bool BuildOrder(std::string& out) const;
    void SendOrder();

    CNGMOrderListBox* GetOrders() const { return m_pOrders.get(); }
    CEditBox* GetInfo() const { return m_pInfo.get(); }
    CEditBox* GetHelp() const { return m_pHelp.get(); }
    CComboBox* GetCombo(SI16 id) const;
    CEditBox* GetCharBox() const { return m_pChar.get(); }
    CEditBox* GetEtcBox() const { return m_pEtc.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Build();
    void FillCommands();
    void FillMonsters();
    void FillItemTypes();
    void FillItems(SI32 type);
    void FillSkills();
    void FillVillages();
    void FillHuntMaps();
    void SelectCommand();
    void ResetFields();
    // The command of the selected row (row r is command r + 1), null without a selection.
    const struct sGMCommandInfo* SelectedCommand() const;

    std::unique_ptr<CNGMOrderListBox> m_pOrders;
    std::unique_ptr<CEditBox> m_pInfo;
    std::unique_ptr<CEditBox> m_pHelp;
    std::unique_ptr<CButton> m_pOk;
    std::unique_ptr<CButton> m_pCancel;
    std::unique_ptr<CStaticText> m_pLabels[kLabels];
    std::unique_ptr<CComboBox> m_pMonster;
    std::unique_ptr<CComboBox> m_pItemType;
    std::unique_ptr<CComboBox> m_pItem;
    std::unique_ptr<CComboBox> m_pSkill;
    std::unique_ptr<CComboBox> m_pVillage;
    std::unique_ptr<CComboBox> m_pHuntMap;
    std::unique_ptr<CEditBox> m_pChar;
    std::unique_ptr<CEditBox> m_pEtc;
    SI32 m_siItemTypes[kItemTypes] = {};
    SI32 m_siItemTypeCount = 0;
    bool m_bBuilt = false;
};
