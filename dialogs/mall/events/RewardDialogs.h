#pragma once
// The reward NPC's windows: CNSystemRewardListDlg (284) lists the rewards the game holds for the
// player and claims one; CNExchangeStockDlg (291) sells shares of a village held for a payment to a
// bank account.
#include "common/records/DialogIndexMall.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "dialogs/mall/itemmall/MallDialog.h"

class CListBox;

class CNSystemRewardListDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_SYSTEMREWARDLIST;
    static constexpr SI32 kSlots = 20;
    enum : SI16 { ID_PORTRAIT = 818, ID_EXPLAIN = 819, ID_LIST = 820, ID_REFRESH = 821, ID_RECEIVE = 822 };
    static const sMallLayout& Layout();

    CNSystemRewardListDlg();
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    // Asks for the list; refresh stays off until the list comes.
    void RequestRewardList();
    // Every slot takes the answer's entry (an empty one clears its slot); each filled entry gets a row
    // that keeps its slot number, so a gap or a shorter list never points a row at another reward.
    void SetRewardList(const sGiveItemInfo* list);
    void ShowRewardInfo();
    // Claims the chosen row's reward; nothing without a row or for an emptied slot.
    void RequestReceive();
    CListBox* GetList() const;
    const sGiveItemInfo& GetSlot(SI32 slot) const { return m_clReward[slot]; }

private:
    // The slot of the chosen row, -1 when none.
    SI32 SelectedSlot() const;

    sGiveItemInfo m_clReward[kSlots];
};

class CNExchangeStockDlg : public CMallDialog {
public:
    static constexpr SI16 kIndex = DLG_EXCHANGESTOCK;
    enum : SI16 {
        ID_PASSWORD_CAPTION = 850,
        ID_BANK_CAPTION = 851,
        ID_ACCOUNT_CAPTION = 852,
        ID_VILLAGE_CAPTION = 853,
        ID_STOCK_CAPTION = 854,
        ID_SELL_CAPTION = 855,
        ID_PASSWORD = 856,
        ID_ACCOUNT = 857,
        ID_STOCKAMOUNT = 858,
        ID_SELLAMOUNT = 859,
        ID_BANK = 860,
        ID_VILLAGE = 861,
        ID_EXCHANGE = 862,
    };
    static const sMallLayout& Layout();

    // The typed second password goes with the window.
    ~CNExchangeStockDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void SetStockAmount(SI32 amount);
    // Sends the order when the chosen amount is held, then empties the password box; says nothing
    // otherwise.
    void Exchange();
    SI32 GetVillageUnique() const { return m_siVillageUnique; }

private:
    void ChooseVillage();

    SI32 m_siVillageUnique = 0;
};
