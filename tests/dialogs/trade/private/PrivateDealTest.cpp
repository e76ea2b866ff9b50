// The rules the trade and the repair window keep apart on the answers and events they share: the
// partner's explanation on a refill, the colour of money, and the own money shown on a selection of
// the own list without a row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/cltClient.h"
#include "dialogs/trade/private/CNPrivateRepairDlg.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/trade/private/PrivateTradeFixture.h"
#include "tests/dialogs/trade/private/RepairLayouts.h"

namespace {

using privatetradetest::PrivateTradeFixture;
using testsupport::Bytes;

// Owner number that puts an answer on the own side of either window; kPartner puts it on the
// other.
constexpr SI32 kMe = 1;

// Keeps both windows open at once, started with the same partner, so that one loop can send them
// the same answers through their common base and compare what differs.
class PrivateDealTest : public PrivateTradeFixture {
protected:
    struct sWindowCase {
        const char* name;
        CNPrivateTradeBaseDlg* window;
        // The two OnEvent methods take different arguments, the trade window's a third pointer, so
        // each case wraps its own call.
        std::function<void(SI32 event, SI32 controlId)> event;
        SI16 ownList;
        const char* partnerExplainAfterRefill;
        UI32 moneyRowColour;
        const char* ownExplainWithoutRow;
    };

    void SetUp() override {
        PrivateTradeFixture::SetUp();
        repairtest::WritePrivateRepairLayout();
        CNPrivateTradeDlg* trade = OpenTrade();
        client->CreateInterface(CNPrivateRepairDlg::kIndex, false);
        auto* repair = dynamic_cast<CNPrivateRepairDlg*>(client->GetDialog(CNPrivateRepairDlg::kIndex));
        ASSERT_NE(trade, nullptr);
        ASSERT_NE(repair, nullptr);
        repair->StartRepair(kPartner, 30, "Bob", "bob@x", 3, 9);
        cases = {
            {"trade", trade, [trade](SI32 e, SI32 id) { trade->OnEvent(e, id, nullptr); }, CNPrivateTradeDlg::ID_OWN_LIST,
             "shown", cltClient::GetColorByMoney(500), "500 gold"},
            {"repair", repair, [repair](SI32 e, SI32 id) { repair->OnEvent(e, id); }, CNPrivateRepairDlg::ID_OWN_LIST,
             " ", 0, " "},
        };
    }
    // The body is the owner in four bytes, four zero bytes and the amount in eight, so the amount
    // starts at offset 8.
    static void Money(CNPrivateTradeBaseDlg* w, SI32 owner, SI64 amount) {
        const Bytes body = Bytes().Put(owner).Zero(4).Put(amount);
        w->OnMoneySet(body.v.data(), body.v.size());
    }

    std::vector<sWindowCase> cases;
};

TEST_F(PrivateDealTest, EachWindowKeepsItsOwnRulesOnTheSharedAnswers) {
    for (const sWindowCase& c : cases) {
        CNPrivateTradeBaseDlg* w = c.window;
        // The box is filled first because the refill is judged by what it does to old text: the
        // trade window leaves "shown", the repair window puts a single blank there.
        w->GetExplainBox(CNPrivateTradeBaseDlg::SIDE_PARTNER)->SetText("shown");
        Money(w, kPartner, 500);
        EXPECT_STREQ(w->GetExplainBox(CNPrivateTradeBaseDlg::SIDE_PARTNER)->GetText(), c.partnerExplainAfterRefill)
            << c.name;
        CListBox* partner = w->GetList(CNPrivateTradeBaseDlg::SIDE_PARTNER);
        ASSERT_EQ(partner->GetRowCount(), 1) << c.name;
        EXPECT_EQ(partner->GetItem(0, 0)->clrText[0], c.moneyRowColour) << c.name;

        Money(w, kMe, 500);
        // With no row selected, the event has no item to explain: the trade window falls back to
        // the own money, "500 gold", and the repair window to a blank.
        w->GetList(CNPrivateTradeBaseDlg::SIDE_OWN)->SetSelectIndex(-1);
        c.event(EVENT_LISTBOX_SELECTION, c.ownList);
        EXPECT_STREQ(w->GetExplainBox(CNPrivateTradeBaseDlg::SIDE_OWN)->GetText(), c.ownExplainWithoutRow) << c.name;
    }
}

}  // namespace
