// The account book: its window, its one page and the treasury's records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/base/structure/CNStrBaseDlg.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/structures/accountbook/CNAccountBookBaseDlg.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/structures/StructuresFixture.h"
#include "tests/dialogs/structures/StructuresLayouts.h"

namespace structurestest {
namespace {

// Opens the account book on a city hall whose records and money the tests write by hand, then
// drives it with Action ticks and button events. Texts and layouts have to be written before the
// window is created, so SetUp does that right after the base fixture's own set-up. Window and
// tests share the hall's open structure record: what Add and the money assignments store there is
// what a later tick reads.
class AccountBook : public StructuresFixture {
protected:
    void SetUp() override {
        StructuresFixture::SetUp();
        WriteTexts({1564, 1565, 1566, 1568, 6480, 6482}, {{1508, "%d/%d/%d"}, {1574, "to %s"}});
        WriteAccountBookLayouts();
    }
    CNAccountBookBaseDlg* Open() {
        client->CreateInterface(DLG_ACCOUNTBOOKBASE, false);
        return client->GetDialogAs<CNAccountBookBaseDlg>(DLG_ACCOUNTBOOKBASE);
    }
    // Appends behind the last record and resets the slot first, so fields not named here keep no
    // leftovers. The date 4, 2, 9 is packed into one word and comes back as "4/2/9" through text
    // 1508.
    void Add(SI32 kind, SI32 counterpart, SI64 amount) {
        cltAccountBook* book = GetAccountBook(hall->clOpenStrInfo.CityHall());
        sAccountBookEntry& e = book->clEntry[book->siCount++];
        e = {};
        e.siKind = kind;
        e.siCounterpart = counterpart;
        cltDate date;
        date.Set(4, 2, 9, 0, 0);
        e.siDate = static_cast<SI32>(date.GetWord());
        e.siAmount = amount;
    }
    static std::string Shown(CControllerObj* c) { return c && c->GetText() ? c->GetText() : "<none>"; }
    static std::vector<std::vector<std::string>> Rows(const CListBox* list) {
        std::vector<std::vector<std::string>> out;
        for (SI16 r = 0; list && r < list->GetRowCount(); ++r)
            out.push_back({list->GetText(r, 0), list->GetText(r, 1), list->GetText(r, 2)});
        return out;
    }
};

TEST_F(AccountBook, TheRecordsAreListedOnceInStoredOrderWithTheirDescriptions) {
    hall->clOpenStrInfo.clMoney.itMoney = 1234567;
    CNAccountBookBaseDlg* window = Open();
    ASSERT_NE(window, nullptr);
    CNAccountBookPart1Dlg* page = window->GetPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsShown());
    EXPECT_FALSE(window->Get(CNAccountBookBaseDlg::ID_PAGE2)->IsEnabled());
    EXPECT_FALSE(window->Get(CNAccountBookBaseDlg::ID_PAGE3)->IsEnabled());
    EXPECT_TRUE(window->Get(CNAccountBookBaseDlg::ID_PAGE1)->IsEnabled());

    // no record yet: the list waits for a later tick
    window->Action();
    EXPECT_EQ(Shown(page->Get(CNAccountBookPart1Dlg::ID_MONEY)), "1,234,567 won");
    EXPECT_EQ(page->Get<CListBox>(CNAccountBookPart1Dlg::ID_LIST)->GetRowCount(), 0);
    EXPECT_FALSE(hall->bAccountBookShown);

    // Kind 20 is described by the sign of its amount: -500 gives t6482 and 700 gives t6480. Kind 7
    // puts the name of counterpart 5 into text 1574, hence "to Elm", and kind 3 keeps its row with
    // an empty description.
    Add(20, 0, -500);
    Add(20, 0, 700);
    Add(22, 0, 1);
    Add(23, 0, 2);
    Add(7, 5, 3);
    Add(3, 0, 4);
    window->Action();
    const std::vector<std::vector<std::string>> rows = {
        {"4/2/9", "t6482", "-500 won"},
        {"4/2/9", "t6480", "700 won"},
        {"4/2/9", "\xC1\xA6\xB1\xB9\xB0\xC7\xBC\xB3", "1 won"},
        {"4/2/9", "\xC1\xA6\xB1\xB9\xC0\xDA\xBA\xBB\xB1\xDD", "2 won"},
        {"4/2/9", "to Elm", "3 won"},
        {"4/2/9", "", "4 won"},
    };
    auto* list = page->Get<CListBox>(CNAccountBookPart1Dlg::ID_LIST);
    EXPECT_EQ(Rows(list), rows);
    // drawn once per window: later records wait for the next opening
    Add(1, 0, 9);
    // The money is read again on this tick though the list is not, so it drops to 10 won while the
    // row count stays at six.
    hall->clOpenStrInfo.clMoney.itMoney = 10;
    window->Action();
    EXPECT_EQ(Rows(list).size(), rows.size());
    EXPECT_EQ(Shown(page->Get(CNAccountBookPart1Dlg::ID_MONEY)), "10 won");
}

TEST_F(AccountBook, EscapeAndTheCloseButtonCloseItAndASecondOpenDoes) {
    // -1 is no control: it selects the second CreateInterface call, which closes a window that is
    // already open.
    for (SI16 control : {SI16{0}, SI16{CNAccountBookBaseDlg::ID_CLOSE}, SI16{-1}}) {
        CNAccountBookBaseDlg* window = Open();
        ASSERT_NE(window, nullptr);
        if (control < 0) client->CreateInterface(DLG_ACCOUNTBOOKBASE, false);
        else window->m_pCallback(window, EVENT_BUTTON_CLICKED, control, nullptr);
        // Deletion is carried out here, so the lookup must follow it; the next round then opens a
        // fresh window.
        MainManager<CInterfaceMgr>(client)->ProcessDeletes();
        EXPECT_EQ(client->GetDialog(DLG_ACCOUNTBOOKBASE), nullptr) << control;
    }
    CNAccountBookBaseDlg* window = Open();
    window->m_pCallback(window, EVENT_BUTTON_CLICKED, CNAccountBookBaseDlg::ID_PAGE1, nullptr);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_ACCOUNTBOOKBASE), window);
}

}  // namespace
}  // namespace structurestest
