// The investment NPC's menu and the investment list: the buttons by kind, toggling the services'
// dialogs, the save-item-list request, the fee question and the list with its materials' cost.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexQuest.h"
#include "client/dialogtable/QuestFaces.h"
#include "common/items/cltItemInfo.h"
#include "common/protocol/Msg5200NPCTradeBodies.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/trade/npc/CNNPCMenuDlg.h"
#include "dialogs/trade/npc/CNNPCTrade1Dlg.h"
#include "dialogs/trade/npc/CNTradeMerchantDlg.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/npc/NPCTradeFixture.h"
#include "tests/support/FakeQuestManager.h"

namespace npctradetest {
namespace {

constexpr SI32 kNPCId = 2;
// The character id and the unique differ on purpose: with 2 and 610 a test can tell which of them
// reached a dialog or a message.
constexpr SI32 kNPCUnique = 610;
constexpr SI32 kProduct = 1200, kWood = 1210, kIron = 1220;

class NPCMenuTest : public NPCTradeFixture {
protected:
    // The kind tables have to be written before CreateKindInfoSet reads them. One gives each kind
    // its number and the other refers to kinds by name, so the names must agree. Messages sent
    // during preparation are dropped at the end.
    void SetUp() override {
        NPCTradeFixture::SetUp();
        WriteNPCMenuLayout();
        WriteInvestmentLayout();
        WriteNPCTrade1Layout();
        WriteTradeMerchantLayout();
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n1\tKIND_HERO\n22\tKIND_INVESTMENT\n25\tKIND_JAPANTRADER\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_HERO\tK1\t0\t0\t1\n"
                                                            "KIND_INVESTMENT\tK22\t0\t0\t1\nKIND_JAPANTRADER\tK25\t0\t0\t1\n");
        ASSERT_NE(CreateKindInfoSet(client.get()), nullptr);
        AddMerchant(kNPCId, kNPCUnique, KIND_INVESTMENT);
        client->sent.clear();
    }
    // The last of the three texts is the greeting. The kind and the NPC can be chosen freely, so a
    // test can open the menu with either the unique or the character id.
    CNNPCMenuDlg* Menu(SI32 kind = KIND_INVESTMENT, SI32 npc = kNPCUnique) {
        auto* menu = Dlg<CNNPCMenuDlg>(CNNPCMenuDlg::kIndex);
        if (menu) menu->Open(kind, npc, GetTxtFromMgr(1098), GetTxtFromMgr(1099), GetTxtFromMgr(1097));
        return menu;
    }
    // Asking has an effect: pending deletions are carried out first. A dialog that was told to
    // close is therefore really gone, and one that was not must survive the call.
    bool Gone(SI16 index) {
        MainManager<CInterfaceMgr>(client)->ProcessDeletes();
        return client->GetDialog(index) == nullptr;
    }
    // Null when no box is open; otherwise the request shows the title and text the player would
    // see.
    const sMsgBox* ShownBox() const {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box ? &box->GetRequest() : nullptr;
    }
};

TEST_F(NPCMenuTest, TheInvestmentNPCsMenuHasThreeButtonsAndTheFourthOnlyWithItsSwitch) {
    CNNPCMenuDlg* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetNPCId(), kNPCUnique);
    // The caption follows from the kind. Menu passes texts 1098, 1099 and 1097, yet the button
    // reads t3390.
    EXPECT_STREQ(menu->GetButton(0)->GetText(), "t3390");
    EXPECT_STREQ(menu->GetButton(2)->GetText(), "t5640");
    EXPECT_TRUE(menu->GetButton(2)->IsShown());
    EXPECT_FALSE(menu->GetButton(3)->IsShown());
    EXPECT_STREQ(menu->GetGreeting()->GetStoredText(), "t1097");
    EXPECT_EQ(menu->GetPortrait()->m_siImageFrame, KIND_INVESTMENT - 1);
    // The switch takes effect when the menu is opened again: Open decides which buttons are shown,
    // and the same dialog can be opened repeatedly.
    client->SetCountrySwitch(129, true);
    menu->Open(KIND_INVESTMENT, kNPCUnique, "a", "b", "hello");
    EXPECT_TRUE(menu->GetButton(3)->IsShown());
    EXPECT_STREQ(menu->GetButton(3)->GetText(), "t8595");

    // Opening for another kind has to undo the earlier state too: the third button, shown for the
    // investment NPC, is hidden again.
    menu->Open(KIND_JAPANTRADER, kNPCId, "a", "b", "hi");
    EXPECT_STREQ(menu->GetButton(0)->GetText(), "t3392");
    EXPECT_FALSE(menu->GetButton(2)->IsShown());
    // an unknown kind or no NPC leaves the menu as it was
    menu->Open(30, kNPCId, "a", "b", "hi");
    menu->Open(KIND_INVESTMENT, 0, "a", "b", "hi");
    // Both calls were refused. The second one used a valid kind with NPC 0, so a menu that had
    // accepted it would now report KIND_INVESTMENT.
    EXPECT_EQ(menu->GetKind(), KIND_JAPANTRADER);
}

TEST_F(NPCMenuTest, OpeningReportsAGoingMenuQuestOfTheNPCsKind) {
    SI32 questKind = KIND_INVESTMENT;
    // The fake answers for id 1 and quest kind 82 and for nothing else. It captures questKind by
    // reference, so the assignment further down changes its answer without installing it again.
    testsupport::InstallFakeQuestManager(*client)->isQuestGoing = [&questKind](SI32 id, SI32 kind, cltQuestGoing* going) {
        if (id != 1 || kind != 82) return false;
        *going = {3, 40, questKind, 7};
        return true;
    };
    ASSERT_NE(Menu(), nullptr);
    ASSERT_EQ(client->sent.size(), 1u);
    // The length 15 comes first, then the type 0x1646 (5702) with its low byte first, then five
    // 16-bit values: 3, 40, the quest kind 82, the NPC's kind and 7.
    const std::vector<UI8> expected = {15, 0, 0, 0x46, 0x16, 3, 0, 40, 0, 82, 0, KIND_INVESTMENT, 0, 7, 0};
    EXPECT_EQ(client->sent[0], expected);
    client->sent.clear();
    // The quest now belongs to a different kind than the NPC the menu is opened for, so nothing
    // may be reported.
    questKind = KIND_JAPANTRADER;
    Menu();
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(NPCMenuTest, TheFirstButtonOpensTheNPCTradeForTheNPCAndDeletesTheMenu) {
    CNNPCMenuDlg* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->OnEvent(EVENT_BUTTON_CLICKED, CNNPCMenuDlg::ID_BUTTON1);
    auto* trade = dynamic_cast<CNNPCTrade1Dlg*>(client->GetDialog(CNNPCTrade1Dlg::kIndex));
    ASSERT_NE(trade, nullptr);
    // The menu passed on the NPC's unique alone; the trade dialog finds the kind from it and asks
    // for that merchant's goods. The goods request is the one message sent.
    EXPECT_EQ(trade->GetMerchantKind(), KIND_INVESTMENT);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_NPCGOODS});
    EXPECT_TRUE(Gone(CNNPCMenuDlg::kIndex));
}

TEST_F(NPCMenuTest, TheSecondButtonTogglesTheInvestmentDialogAndLeavesAMenuThatClosedIt) {
    CNNPCMenuDlg* menu = Menu();
    ASSERT_NE(menu, nullptr);
    // The investment dialog is already open before the first click, so that click closes it.
    client->CreateInterface(CNInvestmentDlg::kIndex, false);
    ASSERT_NE(client->GetDialog(CNInvestmentDlg::kIndex), nullptr);
    menu->OnEvent(EVENT_BUTTON_CLICKED, CNNPCMenuDlg::ID_BUTTON2);
    EXPECT_EQ(client->GetDialog(CNInvestmentDlg::kIndex), nullptr);
    // A click that closed the service's dialog keeps the menu, so the next click can open it
    // again. The click that opens the service also deletes the menu.
    EXPECT_FALSE(Gone(CNNPCMenuDlg::kIndex));
    menu->OnEvent(EVENT_BUTTON_CLICKED, CNNPCMenuDlg::ID_BUTTON2);
    auto* list = dynamic_cast<CNInvestmentDlg*>(client->GetDialog(CNInvestmentDlg::kIndex));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetNPCId(), kNPCUnique);
    EXPECT_TRUE(Gone(CNNPCMenuDlg::kIndex));
}

TEST_F(NPCMenuTest, AnotherKindsSecondButtonOpensTheTradeMerchantForTheCharacter) {
    // The merchant made in SetUp is the investment NPC. Its kind is changed so that the world
    // agrees with the menu opened for it.
    SetKind(kNPCId, KIND_JAPANTRADER);
    CNNPCMenuDlg* menu = Menu(KIND_JAPANTRADER, kNPCId);
    ASSERT_NE(menu, nullptr);
    menu->OnEvent(EVENT_BUTTON_CLICKED, CNNPCMenuDlg::ID_BUTTON2);
    ASSERT_NE(client->GetDialog(CNTradeMerchantDlg::kIndex), nullptr);
    ASSERT_EQ(client->sent.size(), 1u);
    SI32 unique = 0;
    std::memcpy(&unique, client->sent[0].data() + kPacketHeaderSize, sizeof unique);
    // The menu was opened with the character id 2, but the request carries the unique 610: the id
    // is translated on the way. The investment menu is given the unique from the start.
    EXPECT_EQ(unique, kNPCUnique);
    EXPECT_TRUE(Gone(CNNPCMenuDlg::kIndex));
}

TEST_F(NPCMenuTest, TheSaveItemListButtonOpensItsDialogAndSendsTheBareRequest) {
    // Registers a recording panel under the dialog's index, so the test depends on that index
    // being opened and not on what the real dialog does.
    DialogClasses().Set(DLG_SAVEITEMLIST,
                        {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_SAVEITEMLIST); }, nullptr, nullptr});
    CNNPCMenuDlg* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->OnEvent(EVENT_BUTTON_CLICKED, CNNPCMenuDlg::ID_BUTTON3);
    EXPECT_NE(client->GetDialog(DLG_SAVEITEMLIST), nullptr);
    ASSERT_EQ(client->sent.size(), 1u);
    // Five bytes are the header alone; the request has no body.
    EXPECT_EQ(client->sent[0].size(), 5u);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_SAVEDITEM_LIST});
    EXPECT_TRUE(Gone(CNNPCMenuDlg::kIndex));
}

// The price board keeps the NPC it was opened for.
class RecordingPriceBoard : public testsupport::RecordingPanel, public cltMarketConditionsFace {
public:
    RecordingPriceBoard() : RecordingPanel(DLG_MARKETCONDITIONS) {}
    // The menu hands the NPC over through this face, so the board only has to implement it and
    // need not be the real dialog.
    void SetNPCCharId(SI32 charId) override { siNPC = charId; }
    SI32 siNPC = 0;
};

TEST_F(NPCMenuTest, TheFourthButtonOpensThePriceBoardForTheNPC) {
    DialogClasses().Set(DLG_MARKETCONDITIONS, {[]() -> CDialogBase* { return new RecordingPriceBoard(); }, nullptr, nullptr});
    // Has to come before Menu, because the fourth button's visibility is settled when the menu
    // opens.
    client->SetCountrySwitch(129, true);
    CNNPCMenuDlg* menu = Menu();
    ASSERT_NE(menu, nullptr);
    menu->OnEvent(EVENT_BUTTON_CLICKED, CNNPCMenuDlg::ID_BUTTON4);
    auto* board = dynamic_cast<RecordingPriceBoard*>(client->GetDialog(DLG_MARKETCONDITIONS));
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->siNPC, kNPCUnique);
    // The menu itself asks the server for nothing here; it opens the board and tells it the NPC.
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(Gone(CNNPCMenuDlg::kIndex));
}

class InvestmentTest : public NPCMenuTest {
protected:
    // One product is made of 3 wood and 2 iron. The list is opened for the NPC's unique, which the
    // fee question later carries.
    void SetUp() override {
        NPCMenuTest::SetUp();
        cltItemInfo* product = AddItem(kProduct, ITEMTYPE_SWORD);
        AddItem(kWood, ITEMTYPE_HEAL);
        AddItem(kIron, ITEMTYPE_HEAL);
        product->clMaterial[0] = {kWood, 3};
        product->clMaterial[1] = {kIron, 2};
        client->CreateInterface(CNInvestmentDlg::kIndex, false);
        list = dynamic_cast<CNInvestmentDlg*>(client->GetDialog(CNInvestmentDlg::kIndex));
        ASSERT_NE(list, nullptr);
        list->Open(kNPCUnique);
    }
    // Lays the entries end to end, as the answer's body holds them. An empty vector may have a
    // null data pointer, which memcpy must not be given even for zero bytes, hence the check.
    static std::vector<UI8> Entries(const std::vector<sMsgInvestmentEntry>& entries) {
        std::vector<UI8> body(entries.size() * sizeof(sMsgInvestmentEntry));
        if (!entries.empty()) std::memcpy(body.data(), entries.data(), body.size());
        return body;
    }
    // The material prices stand in the order of the product's materials: index 0 is the price of
    // wood, index 1 that of iron. The other two prices are fixed and appear in the last two
    // columns.
    static sMsgInvestmentEntry Entry(SI32 unique, SI64 wood, SI64 iron) {
        sMsgInvestmentEntry e{};
        e.siItemUnique = unique;
        e.siFirstPrice = 1500;
        e.siSecondPrice = 2500;
        e.siMaterialPrice[0] = wood;
        e.siMaterialPrice[1] = iron;
        return e;
    }
    CNInvestmentDlg* list = nullptr;
};

TEST_F(InvestmentTest, TheFeeQuestionAsksBeforeTheListRequest) {
    list->OnEvent(EVENT_BUTTON_CLICKED, CNInvestmentDlg::ID_ASK);
    ASSERT_NE(ShownBox(), nullptr);
    EXPECT_STREQ(ShownBox()->szText, "fee 10000");
    EXPECT_STREQ(ShownBox()->szTitle, "t2310");
    // The click just puts the question; the list is asked for after the yes.
    EXPECT_TRUE(client->sent.empty());
    // The box returns four bytes of data holding the NPC's unique. A no sends nothing, and neither
    // does a yes that comes back without the data.
    UI8 data[4];
    std::memcpy(data, &kNPCUnique, sizeof data);
    list->RetMsgBox(false, CNInvestmentDlg::kMsgFee, data, 4);
    list->RetMsgBox(true, CNInvestmentDlg::kMsgFee, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    list->RetMsgBox(true, CNInvestmentDlg::kMsgFee, data, 4);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0].size(), 9u);
    SI32 unique = 0;
    std::memcpy(&unique, client->sent[0].data() + kPacketHeaderSize, sizeof unique);
    EXPECT_EQ(unique, kNPCUnique);
}

TEST_F(InvestmentTest, TheListSumsTheMaterialsCostAndShowsTheSelectedItemsMaterials) {
    // The 46 entries not set below are zero and are skipped like entry 1, so 50 entries give 3
    // rows. Rows close up: entry 2 becomes row 1 and entry 3 becomes row 2.
    std::vector<sMsgInvestmentEntry> entries(50);
    entries[0] = Entry(kProduct, 100, 40);  // 3 x 100 + 2 x 40
    entries[1] = Entry(0, 0, 0);             // skipped
    entries[2] = Entry(kProduct, 0, 0);      // no prices: a cost of 0
    entries[3] = Entry(kProduct, -5, 1000000000000LL);
    const std::vector<UI8> body = Entries(entries);
    list->SetList(body.data(), body.size());
    CListBox* box = list->GetList();
    ASSERT_EQ(box->GetRowCount(), 3);
    // The first column numbers the rows from 1.
    EXPECT_STREQ(box->GetText(0, 0), "1");
    EXPECT_STREQ(box->GetText(0, 1), "Item");
    EXPECT_STREQ(box->GetText(0, 2), "380 gold");
    EXPECT_STREQ(box->GetText(0, 3), "1,500 gold");
    EXPECT_STREQ(box->GetText(0, 4), "2,500 gold");
    EXPECT_STREQ(box->GetText(1, 2), "0 gold");
    // The price of -5 counts as 0; otherwise 3 x -5 would make the sum 1,999,999,999,985. The
    // result of 2 x 1,000,000,000,000 also needs 64 bits.
    EXPECT_STREQ(box->GetText(2, 2), "2,000,000,000,000 gold");
    // Selecting a row from code is followed by the event that a click would send; the materials'
    // text is made when that event arrives.
    box->SetSelectIndex(0);
    list->OnEvent(EVENT_LISTBOX_SELECTION, CNInvestmentDlg::ID_LIST);
    EXPECT_STREQ(list->GetMaterials()->GetStoredText(), "Item x3, Item x2");
}

TEST_F(InvestmentTest, AShortBodyListsTheWholeEntriesItHoldsAndANewAnswerReplacesTheRows) {
    const std::vector<UI8> body = Entries({Entry(kProduct, 1, 1), Entry(kProduct, 2, 2)});
    // One byte short of two entries leaves one whole entry. The incomplete one is dropped and
    // nothing is read past the given size.
    list->SetList(body.data(), body.size() - 1);
    EXPECT_EQ(list->GetList()->GetRowCount(), 1);
    const std::vector<UI8> second = Entries({Entry(kWood, 0, 0)});
    list->SetList(second.data(), second.size());
    // One row and not two: a new answer clears the list first.
    ASSERT_EQ(list->GetList()->GetRowCount(), 1);
    list->GetList()->SetSelectIndex(0);
    list->OnEvent(EVENT_LISTBOX_SELECTION, CNInvestmentDlg::ID_LIST);
    EXPECT_STREQ(list->GetMaterials()->GetStoredText(), "");  // the row is wood's, which has no materials
}

TEST_F(NPCMenuTest, TheClientReachesTheRealDialogsThroughTheFacesTheClicksUse) {
    // The cast back from the face shows that the class registered for each index implements the
    // face the client asks for. A dialog that did not would come back as null.
    EXPECT_NE(dynamic_cast<CNNPCMenuDlg*>(client->OpenDialogFace<cltNPCMenuFace>(CNNPCMenuDlg::kIndex)), nullptr);
    EXPECT_NE(dynamic_cast<CNNPCTrade1Dlg*>(client->OpenDialogFace<cltNPCTrade1Face>(CNNPCTrade1Dlg::kIndex)), nullptr);
    EXPECT_NE(dynamic_cast<CNTradeMerchantDlg*>(client->OpenDialogFace<cltTradeMerchantFace>(CNTradeMerchantDlg::kIndex)),
              nullptr);
}

}  // namespace
}  // namespace npctradetest
