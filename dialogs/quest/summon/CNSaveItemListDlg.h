#pragma once
// The kept items and summons (158), the window of the KIND_INVESTMENT NPC: what the server keeps for
// the player, and taking an entry back for its fee after a confirmation.
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg2000SavedItems.h"
#include "interface/CDialogController.h"

class CButton;
class CListBox;
class CStaticText;

class CNSaveItemListDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SAVEITEMLIST;
    enum : SI16 {
        ID_PORTRAIT = 4293,
        ID_EXPLAIN = 4294,
        ID_LIST = 4295,
        ID_TAKE = 4296,
        ID_CLOSE = 4297,
        ID_ITEMS = 4298,
        ID_SUMMONS = 4299,
    };
    enum : SI32 { MODE_ITEMS = 1, MODE_SUMMONS = 2 };
    static constexpr SI32 kSummonFeeBase = 20'000;

    CNSaveItemListDlg();
    ~CNSaveItemListDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // Answer 2033's body; a body too short for both lists fills nothing.
    void SetList(const UI8* body, UI32 size);
    void ShowList(SI32 mode);
    void TakeBack();
    // The price rate (per cent) × 0.01 × 20,000, cut to a whole number.
    static SI64 SummonFee(SI32 priceRate);

    SI32 GetMode() const { return m_siMode; }
    SI32 GetSelected() const { return m_siSelected; }
    SI32 GetItemCount() const { return m_siItemCount; }
    SI32 GetSummonCount() const { return m_siSummonCount; }
    CListBox* GetList() const { return m_pList.get(); }
    CButton* GetButton(SI16 id) const;
    CStaticText* GetExplain() const { return m_pExplain.get(); }

private:
    bool KnownItem(const cltItem& item) const;
    void SetColumns(SI32 mode);

    bool m_bBuilt = false;
    sSavedItem m_clItems[MAX_SAVED_ITEM] = {};
    sSavedSummon m_clSummons[MAX_SAVED_SUMMON] = {};
    SI32 m_siItemCount = 0;
    SI32 m_siSummonCount = 0;
    SI32 m_siSelected = -1;
    SI32 m_siMode = MODE_ITEMS;
    std::unique_ptr<CStaticText> m_pPortrait;
    std::unique_ptr<CStaticText> m_pExplain;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CButton> m_pTake;
    std::unique_ptr<CButton> m_pClose;
    std::unique_ptr<CButton> m_pItems;
    std::unique_ptr<CButton> m_pSummons;
};
