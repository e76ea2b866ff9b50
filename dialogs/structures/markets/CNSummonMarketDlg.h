#pragma once
// CNSummonMarketDlg (178): the village summon market. The sell tab shows the player's three summons
// and his orders as portraits and puts a summon on sale or takes an order back; the buy tab browses
// the orders of one kind a page at a time. Main thread only.
#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/SummonInfo.h"
#include "common/records/DialogIndexStructures.h"
#include "client/dialogtable/StructureFaces.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/structures/markets/TradingMarket.h"

class CListBox;
class cltKindInfo;
class cltSummonMarketManager;

// The client's manager of the market; null without one.
inline cltSummonMarketManager* ClientSummonMarket() {
    return tradingmarket::ClientManager<cltSummonMarketManager>();
}

namespace summonmarket {
constexpr SI32 kOrderSummonAt = 24;  // the summon record within a 120-byte order
// The fields of a 120-byte order besides its price: the seller's person id at 4 (0: an empty place)
// and the summon.
SI32 OrderSeller(const UI8* order);
sSummon OrderSummon(const UI8* order);
// The summon's kind record: of kind + 400 while the summon kinds are separate; null for no summon kind.
const cltKindInfo* KindRecord(SI32 kind);
// The divisor of the value at 52 shown: 10 for kinds of attribute 8, else 10 - rank / 5, at least 1.
SI32 ValueDivisor(const cltKindInfo* kind);
// Both detail lists emptied, then filled with the summon's rows.
void ShowSummonDetail(CListBox* base, CListBox* ability, const sSummon* summon, SI32 divisor);
// The columns of the two detail lists.
void SetDetailColumns(CListBox* base, CListBox* ability);
}  // namespace summonmarket

class CNSummonMarketUserDlg;
class CNSummonMarketBuyDlg;

class CNSummonMarketDlg : public CNTradingMarketDlg, public cltSummonMarketListFace {
public:
    static constexpr SI16 kIndex = DLG_SUMMONMARKET;
    CNSummonMarketDlg();
    void Create() override;
    // A sale letter read while the window is open marks it: the sell tab asks for its orders.
    void Action() override;
    // After a purchase: the buy tab's query starts over.
    void Reset() override;

    CNSummonMarketUserDlg* GetSellPage() const;
    CNSummonMarketBuyDlg* GetBuyPage() const;
};

class CNSummonMarketBuyDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_SummonMarketBuyDLG.ddf";
    static constexpr const char* kDialogName = "dialog_summonmarket_buy";
    enum : SI32 {
        MAP_PORTRAIT = 0,
        MAP_BUY = 1,
        MAP_FIRST = 2,
        MAP_NEXT = 3,
        MAP_SELECTORDER = 4,
        MAP_REFRESH = 5,
        MAP_LIST = 6,
        MAP_BASEINFO = 7,
        MAP_ABILITYINFO = 8,
        MAP_KIND = 9,
        MAP_ORDINARY = 10,
        MAP_PET = 11,
        MAP_BOSS = 12,
        MAP_PAGE = 13,
    };
    enum : SI32 { CLASS_ORDINARY = 0, CLASS_PET = 1, CLASS_BOSS = 2 };
    static constexpr SI64 kPriceBound = 50000000000LL;
    static constexpr SI32 kMinLevel = 20;

    void InitDlg() override;
    // The page that arrived, then a query needed (sent once a kind is chosen).
    void Action() override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    // The names of the kinds of the chosen class, one per catalogue number 1..399.
    void FillKindCombo();
    void RefreshOrderList();
    void ShowDetail();
    // Page 0 of the same kind, asked on the next tick.
    void ResetQuery();

private:
    void Query(SI32 mode, SI32 page);
    void ShowPortrait(SI32 kind);
    SI32 m_siClass = CLASS_ORDINARY;
};

class CNSummonMarketUserDlg : public CNStrTabDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_SummonMarketUserDLG.ddf";
    static constexpr const char* kDialogName = "dialog_summonmarket_user";
    static constexpr const char* kPortraitSprite = "Interface/Pannel/IMAGE_33x30_00_000.SPR";
    enum : SI32 {
        MAP_SELL = 0,
        MAP_CANCELORDER = 1,
        MAP_REALFEE = 2,
        MAP_SELLPRICE = 3,
        MAP_SELLPRICECHAR = 4,
        MAP_PLAYERNAME = 5,
        MAP_MYSUMMON = 6,
        MAP_MYORDER = 7,
        MAP_BASEINFO = 8,
        MAP_FEERATE = 9,
        MAP_SELECTSELL = 10,
        MAP_ABILITYINFO = 11,
        MAP_SUMMON_PORTRAIT = 12,  // .. 14
        MAP_ORDER_PORTRAIT = 15,   // .. 17
        MAP_NONAME6 = 18,
    };
    static constexpr SI64 kMaxPrice = 50000000000LL;
    static constexpr size_t kPriceDigits = 11;
    static constexpr SI32 kPortraitX = 28, kPortraitY = 51, kPortraitStep = 49, kOrderPortraitsX = 171;

    CNSummonMarketUserDlg();
    ~CNSummonMarketUserDlg() override;

    void InitDlg() override;
    void Action() override;
    // The six portraits: the player's summons, then his orders.
    void DrawFront(SI16 x, SI16 y) override;
    // OK on the sale question (box 0) sends the chosen summon at the pending price.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;

    void RequestMyOrders();
    void RefreshMySummonList();
    void RefreshMyOrderList();
    void ShowMySummonDetail();
    void ShowMyOrderDetail();
    // Portrait n (0..5) marked, the others not.
    void SelectPortrait(SI32 n);
    SI64 GetPendingPrice() const { return m_siPendingPrice; }
    const CSprFile& GetPortraits() const { return m_clPortraits; }

private:
    void Sell();
    void CancelOrder();
    CSprFile m_clPortraits;
    SI64 m_siPendingPrice = 0;
};

class CNSummonMarketChiefDlg : public CNTradingMarketChiefDlg {
public:
    static constexpr const char* kLayoutFile = "NInterface/Data/NStructureDlg/DLG_SummonMarketChiefDlg.ddf";
    static constexpr const char* kDialogName = "dialog_summonmarketchief";
    CNSummonMarketChiefDlg();
};
