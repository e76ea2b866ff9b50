// The GM command dialog: the command list from the GM command table, the fields a command's
// attributes open, the chat line it sends, type-to-select with its one-second restart, and F10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "client/input/ClientCommands.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltGMInfoManager.h"
#include "dialogs/menus/MenusFamily.h"
#include "dialogs/menus/gm/CNGameMasterOrderDlg.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "platform/Clock.h"
#include "platform/UiMsg.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/menus/gmhint/GMHintLayouts.h"
#include "tests/support/CodePageScope.h"

namespace {

using GM = CNGameMasterOrderDlg;

// Drives the real dialog against a small command table and a faked clock. SetUp has to write the
// text table and the layout before a test calls Open, since the dialog is built from them. From
// there a test selects a row, fills the argument fields and reads the result either from
// BuildOrder through Order or from the bytes in client->sent through Sent. Row numbers start at 0
// while table slots start at 1, so slot 1 is row 0.
class GameMasterOrderTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterMenusDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Puts the same string into all five language columns, so the expectations hold whichever
        // column the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(1922, "level %d");
        text(6337, "%s L%d: %s / %s");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        gmhinttest::WriteLayout(gmhinttest::GameMasterLayout());
        gm = client->Install(MainManagerMember<cltGMInfoManager>(), new cltGMInfoManager(cltGMInfoManager::NoFile{}));
        gm->Add(100, "abcde", "use it", "does a", GM_ATB_ITEM | GM_ATB_VILLAGE);  // slot 1
        gm->Add(110, "abd", "", "", GM_ATB_HUNTMAP);                             // 2
        gm->Add(120, "xyz", "", "", GM_ATB_CHARUNIQUE | GM_ATB_ETC);             // 3
        // Fills the remaining slots up to the table's end. Slots 1 to 199 are then taken, which
        // gives the 199 rows and the last name "zz199" at row 198 that the tests count on.
        for (int i = 4; i < MAX_GMINFO_NUMBER; ++i) gm->Add(100, ("zz" + std::to_string(i)).c_str(), "", "", 0);
        auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(3, "New Village", 10, 10, 0, 0, false, false);
        NameMap(10, "Old Mine");
        NameMap(11, "\xB1\xB1 Cave");  // a double-byte character, a blank, a word
        AddItem(1234, 1);
        platform::SetFakeClock(50000);
        // The search letters are kept by the list box class and not by one dialog, so letters
        // typed in an earlier test could otherwise run into the first letter typed here.
        CNGMOrderListBox::ResetSearch();
    }
    void TearDown() override {
        platform::ClearFakeClock();
        ActionFixture::TearDown();
    }
    void NameMap(SI32 index, const char* name) {
        // The manager hands out its records as const; the cast lets the test rename a map in
        // place. snprintf cuts a name that is too long for the field.
        auto* info = const_cast<sMapInfo*>(MainManager<cltMapManager>(client)->GetMapInfo(index));
        std::snprintf(info->szMapName, sizeof info->szMapName, "%s", name);
    }
    GM* Open() {
        client->CreateInterface(GM::kIndex, false);
        return dynamic_cast<GM*>(client->GetDialog(GM::kIndex));
    }
    void Select(GM* d, SI16 row) {
        // The row is set before the event goes out, because the event carries just the control's
        // id and the handler has to find the row in the list.
        d->GetOrders()->SetSelectIndex(row);
        d->OnControl(EVENT_LISTBOX_SELECTION, GM::ID_ORDERS);
    }
    static void Choose(CComboBox* combo, const std::string& text) {
        // Matches by the shown text. Without a match the combo keeps its selection, so a misspelt
        // name shows up later as a wrong order line, not here.
        for (SI16 i = 0; i < combo->GetCount(); ++i)
            if (text == combo->GetItemText(i)) combo->SetCurSel(i, true);
    }
    static void ChooseData(CComboBox* combo, SI32 data) {
        for (SI16 i = 0; i < combo->GetCount(); ++i)
            if (combo->GetItemData(i) == data) combo->SetCurSel(i, true);
    }
    std::string Order(GM* d) {
        std::string out;
        // "(none)" marks a refusal by BuildOrder and keeps it apart from an order that was built
        // but is empty.
        return d->BuildOrder(out) ? out : "(none)";
    }
    void Type(GM* d, char letter, UI32 pause) {
        // The pause passes before the letter arrives, so it is the gap between the previous key
        // and this one.
        platform::AdvanceFakeClock(pause);
        uintptr_t w = static_cast<uintptr_t>(letter);
        intptr_t l = 0;
        d->GetOrders()->CharProc(platform::WM_CHAR, &w, &l);
    }
    SI16 SelectedRow(GM* d) {
        // Starts at -1, so a list that reports no row cannot be mistaken for row 0.
        SI16 row = -1, column = -1;
        d->GetOrders()->GetSelectedIndex(&row, &column);
        return row;
    }
    bool Sent(const std::string& text) const {
        // Looks for the text anywhere in a message's raw bytes, so the header and the other fields
        // need not be known here. A longer line that contains the text matches too.
        for (const auto& m : client->sent)
            if (std::string(m.begin(), m.end()).find(text) != std::string::npos) return true;
        return false;
    }
    cltGMInfoManager* gm = nullptr;
};

TEST_F(GameMasterOrderTest, ListsEveryCommandAndASelectionShowsItsLevelAndHelpAndOpensOnlyItsFields) {
    GM* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsOpen());
    EXPECT_TRUE(d->m_bShow);
    EXPECT_EQ(d->GetOrders()->GetRowCount(), 199);
    EXPECT_STREQ(d->GetOrders()->GetText(0, 0), "abcde");
    EXPECT_STREQ(d->GetOrders()->GetText(198, 0), "zz199");
    for (SI16 id = GM::ID_MONSTER; id <= GM::ID_HUNTMAP; ++id) EXPECT_FALSE(d->GetCombo(id)->IsEnabled()) << id;
    EXPECT_TRUE(d->GetCharBox()->IsReadOnly());

    Select(d, 0);
    EXPECT_STREQ(d->GetInfo()->GetText(), "level 100");
    EXPECT_STREQ(d->GetHelp()->GetText(), "abcde L100: use it / does a");
    // Slot 1 has the item and village attributes. The item attribute opens two combos, type and
    // item, so three of the six are enabled.
    const std::vector<std::pair<SI16, bool>> open = {{GM::ID_MONSTER, false}, {GM::ID_ITEMTYPE, true},
                                                     {GM::ID_ITEM, true},     {GM::ID_SKILL, false},
                                                     {GM::ID_VILLAGE, true},  {GM::ID_HUNTMAP, false}};
    for (const auto& [id, enabled] : open) EXPECT_EQ(d->GetCombo(id)->IsEnabled(), enabled) << id;
    EXPECT_TRUE(d->GetCharBox()->IsReadOnly());
    EXPECT_TRUE(d->GetEtcBox()->IsReadOnly());

    Select(d, 2);  // character and free text: the combos close again
    EXPECT_FALSE(d->GetCombo(GM::ID_VILLAGE)->IsEnabled());
    EXPECT_FALSE(d->GetCharBox()->IsReadOnly());
    EXPECT_FALSE(d->GetEtcBox()->IsReadOnly());
}

TEST_F(GameMasterOrderTest, ItemAndVillageGoAsUniqueAndUnchangedNameAndOkSendsTheChatLineAndHides) {
    GM* d = Open();
    Select(d, 0);
    ChooseData(d->GetCombo(GM::ID_ITEMTYPE), 1);
    Choose(d->GetCombo(GM::ID_ITEM), "[1234]Item");
    Choose(d->GetCombo(GM::ID_VILLAGE), "New Village");
    d->GetCharBox()->SetText("ignored");  // only the command's own attributes are appended
    // The item shown as "[1234]Item" goes out as the bare number 1234, while the village keeps its
    // name and its blank.
    EXPECT_EQ(Order(d), "/abcde 1234 New Village");
    d->OnControl(EVENT_BUTTON_CLICKED, GM::ID_OK);
    EXPECT_TRUE(Sent("/abcde 1234 New Village"));
    // The dialog is hidden and not destroyed, which is why d can still be read after the click.
    EXPECT_FALSE(d->IsOpen());
    EXPECT_FALSE(d->m_bShow);
}

TEST_F(GameMasterOrderTest, MapNamesGoWithUnderscoresAndDoubleByteCharactersWhole) {
    testsupport::CodePageScope cp(platform::CodePage::CP949);
    // The code page is set before the dialog is opened, so that \xB1\xB1 counts as one character
    // throughout. The blank after it becomes an underscore and both bytes stay as they were.
    GM* d = Open();
    Select(d, 1);
    Choose(d->GetCombo(GM::ID_HUNTMAP), "Old Mine");
    EXPECT_EQ(Order(d), "/abd Old_Mine");
    Choose(d->GetCombo(GM::ID_HUNTMAP), "\xB1\xB1 Cave");
    EXPECT_EQ(Order(d), "/abd \xB1\xB1_Cave");
}

TEST_F(GameMasterOrderTest, EnterInAnArgumentBoxSendsTheBoxTexts) {
    GM* d = Open();
    Select(d, 2);
    d->GetCharBox()->SetText("Hero");
    d->GetEtcBox()->SetText("5");
    // Enter takes the same way as the OK button: the line is built, sent, and the dialog hides.
    // The character name goes before the free text.
    d->OnControl(EVENT_EDITBOX_ENTER, GM::ID_ETC);
    EXPECT_TRUE(Sent("/xyz Hero 5"));
    EXPECT_FALSE(d->IsOpen());
}

TEST_F(GameMasterOrderTest, WithoutASelectionNothingIsSentAndTheDialogHides) {
    GM* d = Open();
    EXPECT_EQ(Order(d), "(none)");
    d->OnControl(EVENT_BUTTON_CLICKED, GM::ID_OK);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_FALSE(d->m_bShow);
}

TEST_F(GameMasterOrderTest, LettersWithinASecondSearchTogetherAndALongerPauseStartsAgain) {
    GM* d = Open();
    Type(d, 'A', 0);
    Type(d, 'b', 400);
    Type(d, 'd', 400);  // "abd": the second command, not the first "ab..." one
    EXPECT_EQ(SelectedRow(d), 1);
    // The test sends no selection event here; typing alone has to update the level line as a click
    // on the row would.
    EXPECT_STREQ(d->GetInfo()->GetText(), "level 110");
    // 1001 ms is just past the one-second limit. Had "abd" been kept, "abdx" would match no
    // command and row 1 would stay selected.
    Type(d, 'x', 1001);  // a new search: "x", not "abdx"
    EXPECT_EQ(SelectedRow(d), 2);
    EXPECT_STREQ(d->GetInfo()->GetText(), "level 120");
    Type(d, 'q', 10);  // "xq" matches nothing: the selection stays
    EXPECT_EQ(SelectedRow(d), 2);
}

TEST_F(GameMasterOrderTest, F10TogglesTheDialogOnlyAboveGMLevel99) {
    me->SetGMLevel(99);
    RunAcceleratorCommand(client.get(), 40049);
    // At level 99 the key does not even build the dialog; at 100 the same key builds and shows it.
    EXPECT_EQ(client->GetDialog(GM::kIndex), nullptr);
    me->SetGMLevel(100);
    RunAcceleratorCommand(client.get(), 40049);
    auto* d = dynamic_cast<GM*>(client->GetDialog(GM::kIndex));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->m_bShow);
    RunAcceleratorCommand(client.get(), 40049);
    EXPECT_FALSE(d->m_bShow);
    // The list survives hiding. Filling it again on a later toggle would add a second set of 199
    // rows.
    EXPECT_EQ(d->GetOrders()->GetRowCount(), 199);  // filled once
    RunAcceleratorCommand(client.get(), 40049);
    EXPECT_TRUE(d->m_bShow);
}

}  // namespace
