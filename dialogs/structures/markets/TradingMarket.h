#pragma once
// What the horse, real-estate and summon markets share: a window of a sell tab, a buy tab and the
// structure's information, the chief's fee-rate tab, the fee shown beside a typed price, the sale
// question and the buy list's cheapest-first order. Main thread only.
#include <string>
#include <vector>

#include "common/protocol/SentBodies.h"
#include "NLib/Managers.h"
#include "NLib/NDataTypes.h"
#include "NLib/cltCommonLogic.h"
#include "common/records/DateMoney.h"
#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/structures/bank/CNBankPages.h"

class CListBox;
class CNStrTabDlg;
class cltStrManager;

namespace tradingmarket {

constexpr SI32 kOwnCharId = 1;
constexpr SI64 kMinPrice = 5000;
constexpr SI32 kMoneyUnitText = 611;
constexpr SI32 kNoPriceText = 1758;
constexpr SI32 kPriceTooLowText = 1759;
constexpr SI32 kLevelText = 1753;
constexpr size_t kMaxPriceChars = 50;  // a longer price box is left alone

// The client's manager of a market; null without one.
template <class Manager>
Manager* ClientManager() {
    return MainManager<Manager>();
}

// The market's fee record (zero without a manager).
cltFee FeeOf(const cltStrManager* manager);
// The price of an order: every market's order record holds it as SI64 at 8.
SI64 OrderPrice(const void* order);
// "3.7%" of a rate in tenths.
std::string FeeRateText(SI32 tenths);
// The value with separators and an optional suffix.
std::string Commas(SI64 value, const char* suffix = nullptr);

// The fee rate into its static text, the typed price with separators and the money unit into the
// second box, and the fee of that price into the third (with separators or without). Nothing of the
// price when its box holds 50 characters or more.
void ShowPriceAndFee(CNStrTabDlg& page, SI32 rateMap, SI32 priceMap, SI32 charsMap, SI32 feeMap, bool feeCommas);

// The order of a buy list: repeatedly the cheapest order not yet taken, a later one winning a tie;
// orders above the bound (0: none) are left out.
template <class PriceOf>
std::vector<SI32> CheapestFirst(SI32 count, PriceOf priceOf, SI64 bound) {
    std::vector<SI32> order;
    std::vector<bool> taken(count > 0 ? static_cast<size_t>(count) : 0, false);
    for (SI32 round = 0; round < count; ++round) {
        SI32 best = -1;
        SI64 bestPrice = 0;
        for (SI32 i = 0; i < count; ++i) {
            if (taken[static_cast<size_t>(i)]) continue;
            const SI64 price = priceOf(i);
            if (bound > 0 && price > bound) continue;
            if (best < 0 || price <= bestPrice) {
                best = i;
                bestPrice = price;
            }
        }
        if (best < 0) break;
        taken[static_cast<size_t>(best)] = true;
        order.push_back(best);
    }
    return order;
}

// Sends a request through the player's own character.
void SendBytes(UI16 type, const void* body, size_t size);
template <class Body>
void Send(UI16 type, const Body& body) {
    SendBytes(type, &body, sizeof body);
}
// The same with the type known when compiled: the pair is kept for the shared table.
template <UI16 Type, class Body>
void Send(const Body& body) {
    (void)sSentBodySite<Type, sizeof(Body), eSentKind::kRequest>::kKept;
    Send(Type, body);
}
void SendZero(UI16 type);

// The sale question (kind 1, box 0) owned by the page's window; its data is the own character id
// and the price (12 bytes), or the price alone (8).
void AskSale(CNStrTabDlg& page, SI32 titleText, const char* text, SI64 price, bool withChar);
// The price of an OK answer to box 0 that holds the bytes AskSale gave it; false otherwise.
bool ReadSaleAnswer(bool ok, SI16 msgNumber, const UI8* data, SI16 length, bool withChar, SI64& price);
// Text 1753 with the level into the explain box when the player is below it; true then.
bool RefuseBelowLevel(CNStrTabDlg& page, SI32 level);
// The player's level (0 without a character).
SI32 OwnLevel();

// The selected row's data of a list; -1 when none.
SI32 SelectedRowData(const CListBox* list);
// One row of texts whose data is the key.
void AddRow(CListBox* list, std::initializer_list<const char*> texts, SI32 key);

struct sMarketTab {
    SI32 titleText;
    CNStrTabDlg* page;
    const char* layout;
    const char* name;
};

}  // namespace tradingmarket

// A market window: user tabs sell, buy and information, chief tabs fee rate, tax, repair and resign;
// the message boxes up to the last number given go to the sell tab.
class CNTradingMarketDlg : public CNStrBaseDlg {
public:
    void ShowDefaultExplain() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

protected:
    CNTradingMarketDlg(SI32 explainText, SI16 lastSellBox) : m_siExplainText(explainText), m_siLastSellBox(lastSellBox) {}
    void Build(SI16 index, cltStrManager* manager, SI32 userWidth, const tradingmarket::sMarketTab& sell,
               const tradingmarket::sMarketTab& buy, SI32 infoText, SI32 chiefWidth,
               const tradingmarket::sMarketTab& fee);

private:
    SI32 m_siExplainText;
    SI16 m_siLastSellBox;
};

// Chief tab 0 of a market: the bank's fee-rate page with the market's request.
class CNTradingMarketChiefDlg : public CNBankChiefDlg {
protected:
    explicit CNTradingMarketChiefDlg(UI16 requestType) : CNBankChiefDlg(requestType) {}
};
