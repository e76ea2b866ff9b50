#pragma once
// The investment NPC's menu (101): a portrait, a greeting and up to four buttons that open the NPC's
// services, and the investment dialog (103), which for a fee lists items with the cost of their
// materials at current prices and shows an item's materials.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "client/input/WorldInputFaces.h"
#include "interface/CDialogController.h"

class CButton;
class CListBox;
class CStaticText;

class CNNPCMenuDlg : public CDialogBase, public cltNPCMenuFace {
public:
    static constexpr SI16 kIndex = DLG_NPCMENU;
    enum : SI16 { ID_PORTRAIT = 1110, ID_GREETING = 1111, ID_BUTTON1 = 1112, ID_BUTTON2, ID_BUTTON3, ID_BUTTON4 };

    CNNPCMenuDlg();
    ~CNNPCMenuDlg() override;
    void Create() override;
    // cltNPCMenuFace: fills the menu for the NPC (building it first).
    void Open(SI32 kind, SI32 npcId, const char* text1, const char* text2, const char* greeting) override;
    void OnEvent(SI32 event, SI32 controlId);

    CStaticText* GetPortrait() const { return m_pPortrait.get(); }
    CStaticText* GetGreeting() const { return m_pGreeting.get(); }
    CButton* GetButton(SI32 i) const { return i >= 0 && i < 4 ? m_pButtons[i].get() : nullptr; }
    SI32 GetKind() const { return m_siKind; }
    SI32 GetNPCId() const { return m_siNPCId; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Build();
    bool IsInvestment() const;
    // The service's dialog built when it is not, else deleted (and the menu stays); true when built.
    bool OpenOrClose(SI16 index);

    SI32 m_siKind = 0;
    SI32 m_siNPCId = 0;
    bool m_bBuilt = false;
    std::unique_ptr<CStaticText> m_pPortrait;
    std::unique_ptr<CStaticText> m_pGreeting;
    std::unique_ptr<CButton> m_pButtons[4];
};

class CNInvestmentDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_INVESTMENT;
    enum : SI16 { ID_PORTRAIT = 1228, ID_EXPLAIN = 1229, ID_MATERIALS = 1230, ID_LIST = 1231, ID_ASK = 1232, ID_CLOSE = 1233 };
    static constexpr SI16 kMsgFee = 0;
    static constexpr SI32 kRows = 50;
    static constexpr SI32 kFee = 10000;

    CNInvestmentDlg();
    ~CNInvestmentDlg() override;
    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void Open(SI32 npcId);
    void OnEvent(SI32 event, SI32 controlId);
    // Answer 5209's entries: as many whole 104-byte entries as the body holds, at most 50, in place of
    // the rows shown.
    void SetList(const UI8* body, size_t size);
    // The materials' cost of an entry: count times the material's price over the item's ten materials,
    // prices of 0 or less not counted.
    static SI64 MaterialsCost(SI32 unique, const SI64 (&prices)[10]);

    CListBox* GetList() const { return m_pList.get(); }
    CStaticText* GetMaterials() const { return m_pMaterials.get(); }
    SI32 GetNPCId() const { return m_siNPCId; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void Build();
    void ShowMaterials();

    SI32 m_siNPCId = 0;
    SI16 m_siUniques[kRows] = {};
    bool m_bBuilt = false;
    std::unique_ptr<CStaticText> m_pPortrait;
    std::unique_ptr<CStaticText> m_pExplain;
    std::unique_ptr<CStaticText> m_pMaterials;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pAsk;
    std::unique_ptr<CButton> m_pClose;
};
