#pragma once
// The market conditions (344): the investment NPC's price board. For a fee the player asks for the
// item ranking, the price table with the changes, or one item's price over eight dates; a double
// click on an item opens the information book's item page beside the board.
#include <array>
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "client/dialogtable/QuestFaces.h"
#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CControllerObj;
class CListBox;
class CStaticText;

class CNMarketConditionsDlg : public CDialogBase, public cltMarketConditionsFace {
public:
    static constexpr SI16 kIndex = DLG_MARKETCONDITIONS;
    enum : SI16 {
        ID_PORTRAIT = 4300,
        ID_EXPLAIN = 4301,
        ID_LIST = 4302,
        ID_QUERY = 4303,
        ID_CLOSE = 4304,
        ID_MODE1 = 4305,
        ID_MODE2 = 4306,
        ID_MODE3 = 4307,
        ID_TYPES = 4308,
        ID_ITEMS = 4309,
    };
    enum : SI32 { MODE_RANKING = 1, MODE_TABLE = 2, MODE_HISTORY = 3 };
    static constexpr SI32 kControls = 10;
    static constexpr SI32 kMaxTypes = 42;
    static constexpr SI32 kMaxItems = 100;

    CNMarketConditionsDlg();
    ~CNMarketConditionsDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void OnEvent(SI32 event, SI32 controlId);

    // Builds the dialog when it is not built yet, then keeps the NPC.
    void SetNPCCharId(SI32 charId) override;
    // A whole 2035 body; a shorter one changes nothing.
    void SetMarketConditions(const UI8* body, UI32 size);
    void FillItemTypes(bool all);
    void FillItems(CComboBox* combo, SI32 typeIndex);
    // The board's fee for the current mode: truncate(price rate x 50) x mode.
    SI64 Fee() const;

    SI32 GetMode() const { return m_siMode; }
    SI32 GetNPCCharId() const { return m_siNPCCharId; }
    SI32 GetItemType() const { return m_siItemType; }
    SI16 GetItemUnique() const { return m_siItemUnique; }
    CControllerObj* GetControl(SI16 id) const;
    CListBox* GetList() const;
    CComboBox* GetCombo(SI16 id) const;

private:
    void SetMode(SI32 mode);
    void FillList();
    void Query();
    void OpenItemPage();

    bool m_bBuilt = false;
    SI32 m_siNPCCharId = 0;
    SI32 m_siMode = MODE_RANKING;
    SI32 m_siItemType = 0;
    SI16 m_siItemUnique = -1;
    std::array<SI32, kMaxTypes> m_siTypeTable = {};
    std::array<SI16, kMaxItems> m_siItemTable = {};
    sMsgMarketConditions m_clAnswer = {};
    std::unique_ptr<CControllerObj> m_pControls[kControls];
};
