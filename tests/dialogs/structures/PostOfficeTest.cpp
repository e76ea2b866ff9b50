// The post office window: its tabs by the country switches, sending an item, money or a message to
// one character, the chief's fees, the group tab and its window, and the receive and record tabs
// fed by the handlers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/cltGlobalValueTable.h"
#include "NLib/NPacket.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/MsgView.h"
#include "common/systems/cltPostOfficeManager.h"
#include "dialogs/structures/postoffice/CNPostOfficeDlg.h"
#include "dialogs/structures/postoffice/CNPostOfficeGroup.h"
#include "dialogs/structures/postoffice/CNPostOfficeRecvPages.h"
#include "dialogs/structures/postoffice/CNPostOfficeSendPages.h"
#include "dialogs/structures/postoffice/PostOfficeBodies.h"
#include "handlers/HuntHandlers.h"
#include "handlers/StructureHandlers.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "tests/dialogs/structures/StructuresFixture.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/FakeSystemQueries.h"
#include "tests/support/MsgBuilder.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"

namespace structurestest {
namespace {

using testsupport::MsgBuilder;

// Drives the post office window through a fake client: tests fill edit boxes and lists, click
// mapped controls, answer the confirmation box and compare the bytes left in client->sent. Server
// answers are built with MsgBuilder and go through Dispatch, so the handlers and the manager's
// stored lists are exercised along with the pages. The pages refresh in Action, so a test that
// feeds data calls Action before it reads a list or label. Fees, items and switches are shared
// state set straight on the manager, the person and the client before the click that uses them.
// The group tests reuse the same fixture with the group switch turned on before the window opens.
constexpr SI32 kApple = 3001, kGem = 3002;

// Shared setup and helpers for both groups of tests. The pages are looked up through Window() at
// each call and not kept, because several tests destroy and recreate the window.
class PostOfficeTest : public StructuresFixture {
protected:
    void SetUp() override {
        StructuresFixture::SetUp();
        // Ids in the plain list read back as "t" and the number, so "t1725" in a check means text
        // 1725 was shown. The paired ones carry short formats that expose each value put into
        // them, such as "Bob/Apple/7/2.5" from text 1728.
        WriteTexts({1440, 1506, 1556, 1564, 1565, 1709, 1712, 1713, 1717, 1718, 1720, 1721, 1722, 1725, 1726,
                    1727, 1729, 1731, 1733, 1734, 1736, 1738, 1853, 1854, 3101, 3442, 3443, 3444, 3445, 3470, 3471,
                    3472, 3473, 3474, 5614, 7506, 8684, 8758},
                   {{1728, "#user#/#item#/#num#/#feerate#"},
                    {20084, "rare #user#/#item#/#num#"},
                    {1730, "%s pays %I64d"},
                    {1735, "#user#/#money#/#fee#/#total#"},
                    {8681, "rare #item#/#num#"},
                    {8682, "#item#/#num#/#feerate#"},
                    {8683, "all #totalmoney#"},
                    {1508, "%d-%d-%d"},
                    {5088, "%d.%d.%d"},
                    {1714, "%s item %s x%d"},
                    {1715, "%s letter"},
                    {1716, "#recv# money #money#"},
                    {1719, "%s|%s|%s|%s"},
                    {1723, "%s x%d"},
                    {1724, "%s %s"},
                    {1739, "#money# won"},
                    {5382, "letter"}});
        post = client->Install(MainManagerMember<cltPostOfficeManager>(),
                               new cltPostOfficeManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_POSTOFFICE, ""));
        auto* values = new cltGlobalValueTable();
        client->Install(MainManagerMember<cltGlobalValueTable>(), values);
        // The money tab reads its upper limit from here: SendMoneyLimitsAndQuestion expects
        // 5000001 to be refused or reset to 5000000.
        values->Set("GV_PostOfficeMoneyLimit", 5000000);
        testsupport::WriteTable("bad.txt", "<data>\nword\nbad\n");
        testsupport::WriteTable("allowed.txt", "<data>\nword\n");
        client->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load("bad.txt", "allowed.txt");
        std::snprintf(AddItem(kApple, ITEMTYPE_FOOD)->szName, 32, "%s", "Apple");
        std::snprintf(AddItem(kGem, ITEMTYPE_FOOD)->szName, 32, "%s", "Gem");
        // Only the gem counts as rare, which selects the question texts without a fee rate (20084
        // and 8681).
        gacha.isRareItem = [](SI32 unique) { return unique == kGem; };
        // Records each quest kind the window asks about and answers that no such quest is going,
        // so TabsFollowTheSwitches can check the kind and the number of calls.
        quests.isQuestGoing = [this](SI32, SI32 kind, cltQuestGoing*) {
            reports.push_back(kind);
            return false;
        };
        // Dispatch depends on these rows: they are registered first and the client's table is
        // filled afterwards.
        ClientHandlerFamilies().Register(HuntHandlerRows());
        ClientHandlerFamilies().Register(StructureHandlerRows());
        FillClientHandlerTable(client.get());
        WritePostOfficeLayouts();
        // The person stands in village 1, the same village ChiefSetsFees uses for the chief's rank
        // and the manager's open village.
        map->siVillageUnique = 1;
    }
    // Clears what the window sends while opening, so a test's first entry in client->sent comes
    // from its own clicks. A test that wants the opening requests has to create the window itself.
    CNPostOfficeDlg* Open() {
        client->CreateInterface(CNPostOfficeDlg::kIndex, false);
        ClearSent();
        return Window();
    }
    CNPostOfficeDlg* Window() { return dynamic_cast<CNPostOfficeDlg*>(client->GetDialog(CNPostOfficeDlg::kIndex)); }
    CNPostOfficeSendItemDlg* Item() { return Window()->GetSendItemPage(); }
    CNPostOfficeSendMoneyDlg* Money() { return Window()->GetSendMoneyPage(); }
    CNPostOfficeChiefDlg* Chief() { return dynamic_cast<CNPostOfficeChiefDlg*>(Window()->GetPage(0, 1)); }
    CNPostOfficeRecvDlg* Recv() { return dynamic_cast<CNPostOfficeRecvDlg*>(Window()->GetPage(3, 0)); }
    CNPostOfficeGroupListDlg* Group() {
        return client->GetDialogAs<CNPostOfficeGroupListDlg>(CNPostOfficeGroupListDlg::kIndex);
    }
    // A reference into the manager's own data, so a fee written here is what the pages use for
    // their labels and questions.
    cltPostOfficePart& Part() { return post->clOpenStrInfo.uiKindPart.clPostOffice; }
    // Runs the message through the client's normal input path, as a handler would meet it.
    void Dispatch(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // Slot 15 holds count of the item, chosen on the page's inventory view.
    void Choose(CNStrTabDlg* page, SI32 inventoryMap, SI32 unique, SI32 count) {
        // The slot number matters: requests for a chosen item carry 15 as their position. Calling
        // Choose again overwrites the same slot, which is how a test changes the stack from 11 to
        // 12.
        Person().clCharItem.clItem[15].InitUnique(static_cast<SI16>(unique));
        Person().clCharItem.clItem[15].siItemNum = static_cast<SI16>(count);
        // The view has to pick up the new item before its first slot is selected; the click then
        // makes the page read that selection.
        page->Action();
        dynamic_cast<CListView*>(page->GetMapped(inventoryMap))->m_siSelectedSlot = 0;
        Click(page, inventoryMap, EVENT_LISTVIEW_LBUTTONDOWN);
    }
    // The shown question answered OK with its own data through the window.
    void Confirm(bool ok = true) {
        // Answers the box as the player would, but calls the window directly. With ok false it
        // plays Cancel. The ASSERT leaves only this helper, so a test goes on after a missing box
        // and fails at its next check.
        const CMsgBoxDlg* box = ShownBox();
        ASSERT_NE(box, nullptr);
        // Data and number are copied before the box is destroyed, since box points into it and is
        // dead after the next statement but one.
        std::vector<UI8> data(box->GetData(), box->GetData() + box->GetDataLength());
        const SI16 number = box->GetRequest().siMsgNumber;
        client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
        Window()->RetMsgBox(ok, number, data.data(), static_cast<SI16>(data.size()));
    }
    std::string BoxText() const { return ShownBox() ? ShownBox()->GetRequest().szText : "<none>"; }
    void CloseBox() { client->DestroyInterface(client->GetDialog(DLG_MSGBOX0)); }

    cltPostOfficeManager* post = nullptr;
    testsupport::FakeGachaQueries gacha;
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> reports;
};

// Opens the window with the group switch off and on. The group page takes tab 4 when present and
// pushes the record tab from 4 to 5, so code that needs the record tab must ask GetRecordTab.
TEST_F(PostOfficeTest, TabsFollowTheSwitches) {
    for (bool group : {false, true}) {
        client->SetCountrySwitch(Switch_Postoffice_Group_Message, group);
        reports.clear();
        CNPostOfficeDlg* w = Open();
        ASSERT_NE(w, nullptr) << group;
        // Exactly one question per opening, of kind 179; reports is cleared in each round for
        // this.
        EXPECT_EQ(reports, std::vector<SI32>{179});
        EXPECT_EQ(Explain(w), "t1738");
        EXPECT_EQ(w->GetRecordTab(), group ? 5 : 4);
        EXPECT_NE(w->GetRecordPage(), nullptr);
        EXPECT_EQ(w->GetGroupPage() != nullptr, group);
        for (SI32 n = 0; n < 4; ++n) ASSERT_NE(w->GetTabButton(n, 0), nullptr);
        EXPECT_EQ(w->GetTabButton(0, 0)->m_siWidth, 80);
        // Tabs wrap after three: the fourth button sits one button height below the first.
        EXPECT_EQ(w->GetTabButton(3, 0)->m_siY, w->GetTabButton(0, 0)->m_siY + w->GetTabButton(0, 0)->m_siHeight)
            << "the receive tab starts the second row";
        // The second index picks the set of tab buttons; set 1 goes with the chief's page, which
        // Chief() fetches as GetPage(0, 1).
        const SI16 chiefWidths[4] = {68, 68, 65, 65};
        for (SI32 n = 0; n < 4; ++n) EXPECT_EQ(w->GetTabButton(n, 1)->m_siWidth, chiefWidths[n]);
        client->DestroyInterface(w);
    }
    // without switch 31 the older receive layout, without the reply button
    Open();
    EXPECT_EQ(Recv()->GetMapped(CNPostOfficeRecvDlg::MAP_REPLY), nullptr);
    client->DestroyInterface(Window());
    // The switch is read when the window is built, hence the destroy and the second Open.
    client->SetCountrySwitch(Switch_reply, true);
    Open();
    EXPECT_NE(Recv()->GetMapped(CNPostOfficeRecvDlg::MAP_REPLY), nullptr);
}

// Follows one item from the refusals to the request. The checks run in the order receiver, item,
// amount, and each refusal only changes the explain text without opening a box.
TEST_F(PostOfficeTest, SendItemChecksThenAsksAndSends) {
    Open();
    // Rates are in tenths of a percent: 25 is shown as "2.5" in the question.
    Part().clItemFee.siFeeRate = 25;
    using P = CNPostOfficeSendItemDlg;
    Click(Item(), P::MAP_SENDITEM);
    EXPECT_EQ(Explain(Window()), "t1725");
    Type(Item(), P::MAP_RECEIVER, "Bob");
    Click(Item(), P::MAP_SENDITEM);
    EXPECT_EQ(Explain(Window()), "t1726");
    Choose(Item(), P::MAP_INVENTORY, kApple, 7);
    // Choosing an item fills in the whole stack as the amount, so the gem further down needs no
    // typed amount.
    EXPECT_EQ(Text(Item(), P::MAP_AMOUNT), "7");
    EXPECT_EQ(Text(Item(), P::MAP_ITEMNAME), "Apple");
    // With 7 in the slot the valid amounts are 1 to 7. Zero, one too many and an empty box get the
    // same refusal.
    for (const char* bad : {"0", "8", ""}) {
        Type(Item(), P::MAP_AMOUNT, bad);
        Click(Item(), P::MAP_SENDITEM);
        EXPECT_EQ(Explain(Window()), "t1727") << bad;
        EXPECT_EQ(ShownBox(), nullptr);
    }
    Type(Item(), P::MAP_AMOUNT, "7");  // the whole stack
    // A double click also reports this event, and reacting to it as well would ask twice.
    Click(Item(), P::MAP_SENDITEM, EVENT_LISTBOX_DBCLICKED);
    EXPECT_EQ(ShownBox(), nullptr) << "one question per click";
    Click(Item(), P::MAP_SENDITEM);
    EXPECT_EQ(BoxText(), "Bob/Apple/7/2.5");
    EXPECT_STREQ(ShownBox()->GetRequest().szTitle, "t1729");
    Confirm();
    // The request body is the name in 20 bytes, slot, 2 padding bytes, item, count and 2 padding
    // bytes: 20+2+2+4+2+2 = 32, and 37 with the 5-byte header. The zeros are part of the layout,
    // so dropping them would shift the item and the count. Message 2019 follows so that the record
    // list is fetched anew.
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{
                                MsgBuilder(2000).Text("Bob", 20).I16(15).Zeros(2).I32(kApple).I16(7).Zeros(2).Bytes(),
                                MsgBuilder(2019).I32(0).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 37u);
    EXPECT_EQ(client->sent[1].size(), 9u);

    // Bob is still in the receiver box from before; only the item changes, and the rare text
    // replaces the one with the fee rate.
    Choose(Item(), P::MAP_INVENTORY, kGem, 2);
    Click(Item(), P::MAP_SENDITEM);
    EXPECT_EQ(BoxText(), "rare Bob/Gem/2");
    ClearSent();
    Confirm(false);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{2019}) << "the record is asked again on Cancel too";
}

// A name field is 20 bytes with its terminator, so 19 letters survive. Of the alphabet typed here
// the last one kept is S, the 19th letter, at offset 18.
TEST_F(PostOfficeTest, ReceiverNameIsCutAtTwentyBytes) {
    Open();
    using P = CNPostOfficeSendItemDlg;
    Choose(Item(), P::MAP_INVENTORY, kApple, 1);
    Type(Item(), P::MAP_RECEIVER, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    Type(Item(), P::MAP_AMOUNT, "1");
    Click(Item(), P::MAP_SENDITEM);
    std::vector<UI8> name(20, 0);
    std::memcpy(name.data(), ShownBox()->GetData(), 20);
    // Puts a letter where the terminator belongs, to show that the page ends the name itself when
    // it builds the request and does not rely on the box data.
    name[19] = 'X';  // whatever the box carries, the request's byte 19 is 0
    // The item box carries the 20-byte name and a 4-byte count. Slot and item are not in it, so
    // they come from the page's own choice.
    ASSERT_EQ(ShownBox()->GetDataLength(), 24);
    client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
    SI32 count = 1;
    UI8 data[24];
    std::memcpy(data, name.data(), 20);
    std::memcpy(data + 20, &count, 4);
    // Calls the page and not the window. The window is what adds the 2019 request, so exactly one
    // message is expected here.
    Item()->RetMsgBox(true, P::MSG_SEND_ITEM, data, 24);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0][kPacketHeaderSize + 19], 0);
    EXPECT_EQ(client->sent[0][kPacketHeaderSize + 18], 'S');
}

// Each box number has a minimum data length. One byte less must send nothing but a possible 2019,
// and so must Cancel with complete data. For number 0 the 24 bytes are the name (20) and the count
// (4).
TEST_F(PostOfficeTest, BoxAnswersNeedTheirBytes) {
    // The group switch is on, so the window is tested with its largest set of pages.
    client->SetCountrySwitch(Switch_Postoffice_Group_Message, true);
    Open();
    UI8 data[200] = {'A'};
    const struct {
        SI16 number;
        SI16 needed;
    } kBoxes[] = {{0, 24}, {1, 160}, {2, 28}, {3, 160}};
    for (const auto& b : kBoxes) {
        ClearSent();
        Window()->RetMsgBox(true, b.number, data, static_cast<SI16>(b.needed - 1));
        // 2019 is tolerated because the window may ask for the record whatever the answer was; any
        // other type would mean a short answer was acted on.
        for (UI16 type : SentTypes()) EXPECT_EQ(type, 2019) << b.number;
        ClearSent();
        Window()->RetMsgBox(true, b.number, data, b.needed);
        EXPECT_FALSE(SentTypes().empty()) << b.number;
        ClearSent();
        Window()->RetMsgBox(false, b.number, data, b.needed);
        for (UI16 type : SentTypes()) EXPECT_EQ(type, 2019) << b.number;
    }
}

// Takes a message from the counter through the word filter to the request, first on the item tab
// and then on the money tab. The fee of 300 appears in the question but the request does not carry
// it.
TEST_F(PostOfficeTest, MessagesAreFilteredAndCarryTheFee) {
    Open();
    Part().siMsgFee = 300;
    using P = CNPostOfficeSendItemDlg;
    Type(Item(), P::MAP_RECEIVER, "Bob");
    // 126 bytes is the full length the counter allows, while the field in the request has 128
    // bytes.
    const std::string message(126, 'm');
    Type(Item(), P::MAP_MESSAGE, message.c_str());
    // The counter line is rebuilt in Action, not when the text is typed.
    Item()->Action();
    EXPECT_EQ(Text(Item(), P::MAP_TOLINE), "To [Bob] (126/126)bytes");
    // A filtered word stops the message before the question: there is a notice with title and
    // text, and no box.
    Type(Item(), P::MAP_MESSAGE, "a bad word");
    Click(Item(), P::MAP_SENDMSG);
    EXPECT_EQ(ShownBox(), nullptr);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1853/t1854"});
    Type(Item(), P::MAP_MESSAGE, "hello");
    Click(Item(), P::MAP_SENDMSG);
    EXPECT_EQ(BoxText(), "Bob pays 300");
    Confirm();
    ASSERT_EQ(client->sent.size(), 2u);
    // 20 bytes of name, 128 of text and 2 zero bytes make 150, and 155 with the header.
    EXPECT_EQ(client->sent[0], MsgBuilder(2004).Text("Bob", 20).Text("hello", 128).I16(0).Bytes());
    EXPECT_EQ(client->sent[0].size(), 155u);

    // the money tab asks the same with its own box
    Type(Money(), CNPostOfficeSendMoneyDlg::MAP_RECEIVER, "Ann");
    Type(Money(), CNPostOfficeSendMoneyDlg::MAP_MESSAGE, "hi");
    Click(Money(), CNPostOfficeSendMoneyDlg::MAP_SENDMSG);
    // Box numbers are shared by all pages of the window, so the money tab's message box has its
    // own number. RetMsgBox finds the right page by it, although this test never calls ShowTab for
    // the money tab.
    EXPECT_EQ(ShownBox()->GetRequest().siMsgNumber, 3);
    ClearSent();
    Confirm();
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{
                                MsgBuilder(2004).Text("Ann", 20).Text("hi", 128).I16(0).Bytes()});
}

// The least amount is 1000: 999 is refused and 1000 is asked about. The most is the limit from the
// global value table, which is checked on the button and again when the edit box reports a change.
TEST_F(PostOfficeTest, SendMoneyLimitsAndQuestion) {
    Open();
    Part().clMoneyFee.siFeeRate = 20;
    Person().clIP.siMoney = 1234567;
    using P = CNPostOfficeSendMoneyDlg;
    Type(Money(), P::MAP_RECEIVER, "Bob");
    const struct {
        const char* amount;
        const char* explain;
    } kCases[] = {{"999", "t1733"}, {"5000001", "t1734"}};
    // Type alone does not raise the change event, so 5000001 reaches the button and meets the
    // button's own check.
    for (const auto& c : kCases) {
        Type(Money(), P::MAP_MONEY, c.amount);
        Click(Money(), P::MAP_SENDMONEY);
        EXPECT_EQ(Explain(Window()), c.explain) << c.amount;
        EXPECT_EQ(ShownBox(), nullptr);
    }
    Type(Money(), P::MAP_MONEY, "5000001");
    // The change event resets the box to the limit instead of refusing.
    Click(Money(), P::MAP_MONEY, EVENT_EDITBOX_CHANGE);
    EXPECT_EQ(Text(Money(), P::MAP_MONEY), "5000000");
    Click(Money(), P::MAP_SENDMONEY);
    // At rate 20, or 2.0%, the fee on 5,000,000 is 5,000,000 * 20 / 1000 = 100,000, and the total
    // is the sum of both.
    EXPECT_EQ(BoxText(), "Bob/5,000,000/100,000/5,100,000");
    CloseBox();
    Type(Money(), P::MAP_MONEY, "1000");
    Money()->Action();
    EXPECT_EQ(Text(Money(), P::MAP_CURRENTMONEY), "1,234,567 won");
    EXPECT_EQ(Text(Money(), P::MAP_FEE), "20 won");
    EXPECT_EQ(Text(Money(), P::MAP_FEERATE), "2.0%");
    Click(Money(), P::MAP_SENDMONEY);
    EXPECT_EQ(BoxText(), "Bob/1,000/20/1,020");
    Confirm();
    // The request carries the amount without the fee. Four padding bytes put the 8-byte amount at
    // offset 24: 20+4+8 = 32, plus the header 37.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(2002).Text("Bob", 20).Zeros(4).I64(1000).Bytes()});
    EXPECT_EQ(client->sent[0].size(), 37u);
}

// Only the chief may set fees. The percentages are typed as decimals and sent in tenths, so "1"
// becomes 10 and "10" becomes 100.
TEST_F(PostOfficeTest, ChiefSetsFees) {
    Open();
    using P = CNPostOfficeChiefDlg;
    // Fills all three boxes each time, so no value is left over from the case before.
    auto set = [this](const char* money, const char* item, const char* fee) {
        ClearSent();
        Type(Chief(), P::MAP_MONEYRATE, money);
        Type(Chief(), P::MAP_ITEMRATE, item);
        Type(Chief(), P::MAP_MSGFEE, fee);
        Click(Chief(), P::MAP_SETUP);
    };
    set("1", "2.5", "50");
    EXPECT_EQ(Explain(Window()), "t1440");
    EXPECT_TRUE(client->sent.empty());
    // The same input that was refused with t1440 gets past the rank check once the person is chief
    // of village 1 and the manager has that village open.
    MakeChief(RANKTYPE_POSTOFFICE, 1);
    post->siOpenVillage = 1;
    // Each row has one value out of range: a rate below 1 or above 10 percent, or a negative
    // message fee. Both rates are tested at 0.9 and 10.1 to hold each end.
    const struct {
        const char *money, *item, *fee;
    } kRefused[] = {{"0.9", "2", "0"}, {"10.1", "2", "0"}, {"2", "0.9", "0"}, {"2", "10.1", "0"}, {"2", "2", "-1"}};
    for (const auto& c : kRefused) {
        // Resets the text so that t1709 from the previous row cannot satisfy this one.
        Window()->SetExplainText("before");
        set(c.money, c.item, c.fee);
        EXPECT_EQ(Explain(Window()), "t1709") << c.money << " " << c.item << " " << c.fee;
        EXPECT_TRUE(client->sent.empty());
    }
    set("1", "10", "250");
    // A fee record is 24 bytes and starts with its rate. It is built as a message of type 0, whose
    // header is skipped when the record is copied below.
    auto fee = [](SI32 rate) { return MsgBuilder(0).I32(rate).Zeros(20).Bytes(); };
    MsgBuilder expected(2018);
    const auto money = fee(10), item = fee(100);
    // Money comes before item, then the message fee in 8 bytes and 8 zero bytes: 24+24+8+8 = 64,
    // and 69 with the header.
    expected.Raw(money.data() + kPacketHeaderSize, 24).Raw(item.data() + kPacketHeaderSize, 24).I64(250).Zeros(8);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{expected.Bytes()});
    EXPECT_EQ(client->sent[0].size(), 69u);
}

// ---- the group ----

class PostOfficeGroupTest : public PostOfficeTest {
protected:
    // The switch has to be set before Open, since the window decides at creation whether it has a
    // group tab. The person's name is needed for the checks that keep the own name out of the
    // group.
    void SetUp() override {
        PostOfficeTest::SetUp();
        client->SetCountrySwitch(Switch_Postoffice_Group_Message, true);
        me->SetName("Me");
        Open();
    }
    CNPostOfficeSendItem2Dlg* Tab() { return Window()->GetGroupPage(); }
    // Showing this tab also opens the separate group window, so Group() is null until then.
    void ShowGroupTab() { Window()->ShowTab(4); }
    // Answer 2025 with the names (level 10 + i, village 1, every other one connected).
    void GroupList(const std::vector<std::string>& names) {
        // The answer always has 100 places, kept as four arrays one after another: names, levels,
        // villages and connected flags. Unused names are blank, but levels and villages are filled
        // for all places, so the end of the list is known from the first empty name.
        MsgBuilder m(2025);
        for (size_t i = 0; i < 100; ++i) m.Text(i < names.size() ? names[i] : "", 20);
        for (size_t i = 0; i < 100; ++i) m.I16(static_cast<SI16>(10 + i));
        for (size_t i = 0; i < 100; ++i) m.I16(1);
        for (size_t i = 0; i < 100; ++i) m.U8(i % 2 == 0 ? 1 : 0);
        Dispatch(m);
    }
    // The answer for a single name. The village is 5, shown as Elm, and the person is connected.
    void Member(const char* name, SI16 level = 5) { Dispatch(MsgBuilder(2027).Text(name, 20).Zeros(4).I16(level).I16(5).U8(1)); }
    // Returns an empty list both for an empty group and for a closed window, so tests check
    // Group() itself where the difference matters.
    std::vector<std::string> Rows() {
        std::vector<std::string> out;
        CListBox* list = Group() ? Group()->GetList() : nullptr;
        for (SI16 r = 0; list && r < list->GetRowCount(); ++r) out.push_back(list->GetText(r, 0));
        return out;
    }
    // A null typed leaves the name box as it is, while an empty string clears it. The delete
    // button treats an empty box as "use the selected row".
    void GroupClick(SI16 id, const char* typed = nullptr) {
        if (typed) Group()->Get<CEditBox>(CNPostOfficeGroupListDlg::ID_NAME)->SetText(typed);
        Group()->NotifyEvent(EVENT_BUTTON_CLICKED, id);
    }
};

// The group window exists only while the group tab is shown. Leaving the tab or closing the post
// office destroys it along with the names collected in it.
TEST_F(PostOfficeGroupTest, TheWindowLivesWithTheTab) {
    EXPECT_EQ(Group(), nullptr);
    // The 9 zero bytes stand for the fields after the name (4+2+2+1). Without the window there is
    // nowhere to keep the name, so the list is still empty when the tab is shown.
    Dispatch(MsgBuilder(2027).Text("Ann", 20).Zeros(9));  // dropped while closed
    ShowGroupTab();
    ASSERT_NE(Group(), nullptr);
    // Placed against the right edge of the post office window, at the same height.
    EXPECT_EQ(Group()->m_siX, Window()->m_siX + Window()->m_siWidth);
    EXPECT_EQ(Group()->m_siY, Window()->m_siY);
    EXPECT_TRUE(Rows().empty());
    Member("Ann");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Ann"});
    Window()->ShowTab(0);
    EXPECT_EQ(Group(), nullptr);
    ShowGroupTab();
    EXPECT_TRUE(Rows().empty()) << "a new group each time";
    client->DestroyInterface(Window());
    EXPECT_EQ(Group(), nullptr);
}

// Case is handled differently at each step: the own name is refused in any case, the list check
// before asking is exact, the check on the answer ignores case, and removal is exact again.
TEST_F(PostOfficeGroupTest, AddingAndRemovingNames) {
    ShowGroupTab();
    using G = CNPostOfficeGroupListDlg;
    GroupClick(G::ID_ADD, "mE");
    GroupClick(G::ID_ADD, "");
    EXPECT_TRUE(client->sent.empty()) << "the own name in any case";
    Member("Ann");
    GroupClick(G::ID_ADD, "Ann");
    EXPECT_TRUE(client->sent.empty()) << "listed with the same case";
    // "ANN" differs from the listed "Ann" only in case, so the request still goes out; the
    // duplicate is stopped when the answer arrives.
    GroupClick(G::ID_ADD, "ANN");
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(2026).Text("ANN", 20).Bytes()});
    EXPECT_EQ(client->sent[0].size(), 25u);
    Member("ANN");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Ann"}) << "2027 adds a name once in any case";
    Member("Cal", 33);
    ASSERT_EQ(Rows(), (std::vector<std::string>{"Ann", "Cal"}));
    EXPECT_STREQ(Group()->GetList()->GetText(1, 1), "33");
    EXPECT_STREQ(Group()->GetList()->GetText(1, 2), "Elm");

    // With an empty name box the button removes the selected row, and does nothing without a
    // selection.
    GroupClick(G::ID_DEL, "");
    EXPECT_EQ(Rows().size(), 2u) << "nothing selected";
    Group()->GetList()->SetSelectIndex(1);
    GroupClick(G::ID_DEL, "");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Ann"});
    GroupClick(G::ID_DEL, "ann");
    EXPECT_EQ(Rows(), std::vector<std::string>{"Ann"}) << "removal compares with case";
    GroupClick(G::ID_DEL, "Ann");
    EXPECT_TRUE(Rows().empty());

    ClearSent();
    // One request type serves three sources, told apart by its 2-byte value: 0 friends, 1 guild, 2
    // village.
    for (SI16 id : {G::ID_FRIENDS, G::ID_GUILD, G::ID_VILLAGE}) GroupClick(id);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(2024).I16(0).Bytes(),
                                                           MsgBuilder(2024).I16(1).Bytes(),
                                                           MsgBuilder(2024).I16(2).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 7u);
}

// Covers how a full list answer is read and the upper bound of 100 names.
TEST_F(PostOfficeGroupTest, ListAnswerAndTheHundredthName) {
    ShowGroupTab();
    // "ME" is the own name and is passed over, but reading goes on; the blank ends it, so Cal is
    // never reached.
    GroupList({"Ann", "Bob", "ME", "", "Cal"});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Ann", "Bob"})) << "skips the own name, stops at the first empty";
    const CListBox* list = Group()->GetList();
    EXPECT_EQ(list->GetItem(0, 0)->siImageKind[0], 0);
    // Frame 12 marks a connected person and 11 one who is not; GroupList connects the even places,
    // so Ann is connected and Bob is not.
    EXPECT_EQ(list->GetItem(0, 0)->siImageFrame[0], 12);
    EXPECT_EQ(list->GetItem(1, 0)->siImageFrame[0], 11);
    EXPECT_STREQ(list->GetText(1, 1), "11");
    EXPECT_STREQ(list->GetText(1, 2), "Oak");

    std::vector<std::string> full;
    for (int i = 0; i < 100; ++i) full.push_back("N" + std::to_string(i));
    // A new answer replaces the group: the last row is N99, which could not be so if Ann and Bob
    // still held two of the 100 places.
    GroupList(full);
    EXPECT_EQ(Group()->GetUserCount(), 100);
    Member("Extra");
    EXPECT_EQ(Group()->GetUserCount(), 100) << "the 101st name is refused";
    EXPECT_EQ(Rows().back(), "N99");
}

// Here the item is checked before the receivers, the other way round from the single send tab. The
// amount is per name, and the total is compared with the stack after the question is answered, not
// before.
TEST_F(PostOfficeGroupTest, SendingAnItemToTheGroup) {
    ShowGroupTab();
    using P = CNPostOfficeSendItem2Dlg;
    Part().clItemFee.siFeeRate = 30;
    Click(Tab(), P::MAP_SENDITEM);
    EXPECT_EQ(Explain(Window()), "t1726");
    Choose(Tab(), P::MAP_INVENTORY, kApple, 11);
    Click(Tab(), P::MAP_SENDITEM);
    EXPECT_EQ(Explain(Window()), "t1725");
    GroupList({"Ann", "Bob", "Cal"});
    Type(Tab(), P::MAP_AMOUNT, "4");
    Click(Tab(), P::MAP_SENDITEM);
    EXPECT_EQ(BoxText(), "Apple/4/3.0");
    // Cleared before the refused answer; since that sends nothing, the later request is the single
    // entry.
    ClearSent();
    Confirm();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t5614/t8684"}) << "three names of four need 12";

    // 3 names at 4 each need exactly 12, so a full stack of 12 is just enough.
    Choose(Tab(), P::MAP_INVENTORY, kApple, 12);
    Type(Tab(), P::MAP_AMOUNT, "4");
    Click(Tab(), P::MAP_SENDITEM);
    Confirm();
    MsgBuilder expected(2021);
    for (const char* name : {"Ann", "Bob", "Cal"}) expected.Text(name, 20);
    // All 100 name places are sent, 97 of them blank here. That is 2000 bytes, then slot, padding,
    // item, count and padding in 12, and the header: 2017.
    expected.Zeros(97 * 20).I16(15).Zeros(2).I32(kApple).I16(4).Zeros(2);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], expected.Bytes());
    EXPECT_EQ(client->sent[0].size(), 2017u);
    // the mostly empty name places pack smaller on the way out
    auto pack = std::make_unique<NPackBuffer>();
    // PackClientMsg marks a compressed message by a flag in its type, so a reader has to take the
    // flag into account when comparing types.
    const UI8* packed = PackClientMsg(client->sent[0].data(), *pack);
    EXPECT_EQ(GetPacketType(packed), 2021 | kPacketCompressed);
    EXPECT_LT(GetPacketSize(packed), 2017);

    Choose(Tab(), P::MAP_INVENTORY, kGem, 1);
    Type(Tab(), P::MAP_AMOUNT, "1");
    Click(Tab(), P::MAP_SENDITEM);
    EXPECT_EQ(BoxText(), "rare Gem/1");
}

// As with items, the group must have a name before anything is asked, and the filter runs before
// the question.
TEST_F(PostOfficeGroupTest, SendingAMessageToTheGroup) {
    ShowGroupTab();
    using P = CNPostOfficeSendItem2Dlg;
    Type(Tab(), P::MAP_MESSAGE, "hello");
    Click(Tab(), P::MAP_SENDMSG);
    EXPECT_EQ(Explain(Window()), "t1725");
    GroupList({"A1", "A2", "A3", "A4", "A5", "A6", "A7"});
    Type(Tab(), P::MAP_MESSAGE, "bad");
    Click(Tab(), P::MAP_SENDMSG);
    EXPECT_EQ(ShownBox(), nullptr);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1853/t1854"});
    Type(Tab(), P::MAP_MESSAGE, "hello");
    Click(Tab(), P::MAP_SENDMSG);
    // The question shows the total for the group: 7 names at 500 each. This test sets no message
    // fee of its own.
    EXPECT_EQ(BoxText(), "all 3,500");
    ClearSent();
    Confirm();
    MsgBuilder expected(2023);
    for (int i = 1; i <= 7; ++i) expected.Text(("A" + std::to_string(i)).c_str(), 20);
    // 100 name places, 128 bytes of text and 2 zero bytes: 2130, plus the header 2135.
    expected.Zeros(93 * 20).Text("hello", 128).I16(0);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{expected.Bytes()});
    EXPECT_EQ(client->sent[0].size(), 2135u);
}

// ---- receiving and the record ----

// An item parcel (116 bytes) of the id from the sender, dated.
std::vector<UI8> ItemParcel(SI32 id, const char* sender, SI32 unique, SI16 count, cltDate date) {
    // The item is copied as it lies in memory. With id, 4 zero bytes, sender and date taking 32 of
    // the 116 bytes, cltItem has to be 84 bytes, so a change to its layout changes the parcel too.
    cltItem item;
    item.InitUnique(static_cast<SI16>(unique));
    item.siItemNum = count;
    MsgBuilder m(0);
    m.I32(id).Zeros(4).Text(sender, 20).Raw(&item, sizeof item).I32(static_cast<SI32>(date.GetWord()));
    std::vector<UI8> b = m.Bytes();
    // Cuts off the header, leaving just the body to append to a list message.
    return {b.begin() + kPacketHeaderSize, b.end()};
}
cltDate Day(SI32 year, SI32 month, SI32 day) {
    cltDate d;
    d.Set(year, month, day, 0, 0);
    return d;
}

// The list stays empty until items, money and letters have all been answered, then shows them
// merged with the newest date first.
TEST_F(PostOfficeTest, ReceiveListWaitsForAllThreeAndSortsNewestFirst) {
    Open();
    // Open has cleared its requests, so the window is created a second time by hand to see what it
    // asks for.
    client->DestroyInterface(Window());
    client->CreateInterface(CNPostOfficeDlg::kIndex, false);
    const std::vector<UI16> types = SentTypes();
    ASSERT_GE(types.size(), 2u);
    // Only the last two are compared, since the number of messages before them belongs to the
    // frame.
    EXPECT_EQ(std::vector<UI16>(types.end() - 2, types.end()), (std::vector<UI16>{2006, 2019}))
        << "both tabs ask at opening, after the frame's own requests";
    ClearSent();
    Window()->ShowTab(3);
    auto items = MsgBuilder(2007).I32(1).U16(3).Zeros(2);
    // First and Second share a date, to show that equal dates keep the order in which they
    // arrived.
    for (const auto& [id, who, day] : {std::tuple{1, "Old", 1}, std::tuple{2, "First", 5}, std::tuple{3, "Second", 5}}) {
        const auto p = ItemParcel(id, who, kApple, 2, Day(7, 3, day));
        items.Raw(p.data(), p.size());
    }
    Dispatch(items);
    Dispatch(MsgBuilder(2009).I32(1).U16(1).Zeros(2).I32(9).Zeros(4).Text("Payer", 20).Zeros(4).I64(1500).I32(
        static_cast<SI32>(Day(7, 2, 1).GetWord())).Zeros(4));
    Recv()->Action();
    CListBox* list = dynamic_cast<CListBox*>(Recv()->GetMapped(CNPostOfficeRecvDlg::MAP_LIST));
    // Two of the three answers are in and Action has run, yet no partial list is drawn.
    EXPECT_EQ(list->GetRowCount(), 0) << "the letters did not come";
    Dispatch(MsgBuilder(2011).I32(1).U16(1).Zeros(2).I32(4).Zeros(4).Text("Writer", 20).Text("note", 128).I32(
        static_cast<SI32>(Day(7, 4, 1).GetWord())));
    Recv()->Action();
    ASSERT_EQ(list->GetRowCount(), 5);
    std::vector<std::string> senders;
    for (SI16 r = 0; r < 5; ++r) senders.push_back(list->GetText(r, 1));
    EXPECT_EQ(senders, (std::vector<std::string>{"Writer", "First", "Second", "Old", "Payer"}));
    EXPECT_STREQ(list->GetText(0, 0), "7-4-1");
    // Letters have their own text colour; the item row below keeps 0.
    EXPECT_EQ(list->GetItem(0, 0)->clrText[0], CNPostOfficeRecvDlg::kMessageColor);
    EXPECT_EQ(list->GetItem(1, 0)->clrText[0], 0u);

    // a removal forces a redraw on its own
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_POSTBOXREMOVE).I32(10).I32(0x10000 + 2));
    Recv()->Action();
    EXPECT_EQ(list->GetRowCount(), 4);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_POSTBOXCLEAR).I32(10));
    Recv()->Action();
    EXPECT_EQ(list->GetRowCount(), 0);
}

// The three kinds of parcel each send their own request when taken. Their dates fall from 7-3-3 to
// 7-3-1, which fixes the rows: item 0, money 1, letter 2.
TEST_F(PostOfficeTest, TakingOutAndReplying) {
    client->SetCountrySwitch(Switch_reply, true);
    Open();
    Window()->ShowTab(3);
    const auto p = ItemParcel(21, "Giver", kApple, 3, Day(7, 3, 3));
    Dispatch(MsgBuilder(2007).I32(1).U16(1).Zeros(2).Raw(p.data(), p.size()));
    Dispatch(MsgBuilder(2009).I32(1).U16(1).Zeros(2).I32(22).Zeros(4).Text("Payer", 20).Zeros(4).I64(900).I32(
        static_cast<SI32>(Day(7, 3, 2).GetWord())).Zeros(4));
    Dispatch(MsgBuilder(2011).I32(1).U16(1).Zeros(2).I32(23).Zeros(4).Text("Writer", 20).Text("note", 128).I32(
        static_cast<SI32>(Day(7, 3, 1).GetWord())));
    Recv()->Action();
    CListBox* list = dynamic_cast<CListBox*>(Recv()->GetMapped(CNPostOfficeRecvDlg::MAP_LIST));
    ASSERT_EQ(list->GetRowCount(), 3);
    // Sets the row and raises the selection event, because the page updates its button text and
    // details on the event.
    auto choose = [&](SI16 row) {
        list->SetSelectIndex(row);
        Click(Recv(), CNPostOfficeRecvDlg::MAP_LIST, EVENT_LISTBOX_SELECTION);
    };
    ClearSent();
    Click(Recv(), CNPostOfficeRecvDlg::MAP_TAKE);
    EXPECT_TRUE(client->sent.empty()) << "nothing chosen";

    choose(0);
    EXPECT_EQ(Text(Recv(), CNPostOfficeRecvDlg::MAP_TAKE), "t1720");
    EXPECT_EQ(Text(Recv(), CNPostOfficeRecvDlg::MAP_MESSAGE), "Apple x3|t1718|Giver|7-3-3");
    Click(Recv(), CNPostOfficeRecvDlg::MAP_TAKE);
    ASSERT_EQ(client->sent.size(), 1u);
    // The item request is the 4-byte id followed by the whole item: 5+4+84 = 93. Offset 4 is
    // therefore the start of the item, where its number lies.
    EXPECT_EQ(client->sent[0].size(), 93u);
    EXPECT_EQ(MsgView(client->sent[0].data()).Get<SI32>(0), 21);
    EXPECT_EQ(MsgView(client->sent[0].data()).Get<SI16>(4), kApple);
    // Taking an item also opens the inventory window.
    EXPECT_NE(client->GetDialog(DLG_NEWINVENTORY0), nullptr);

    ClearSent();
    // Row 1 is still the money: sending a request does not remove the parcel from the list.
    choose(1);
    EXPECT_EQ(Text(Recv(), CNPostOfficeRecvDlg::MAP_TAKE), "t1722");
    Click(Recv(), CNPostOfficeRecvDlg::MAP_TAKE);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(2014).I32(22).Bytes()});
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, 1) << "money leaves the row chosen";

    ClearSent();
    choose(2);
    Click(Recv(), CNPostOfficeRecvDlg::MAP_TAKE);
    // The id in the request is still 23 although the selection is gone afterwards.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(2016).I32(23).Bytes()});
    list->GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, -1) << "a message unselects first";

    // The letter has to be chosen again because taking it cleared the selection. Reply copies its
    // sender into the item tab's receiver box and switches to that tab.
    choose(2);
    Click(Recv(), CNPostOfficeRecvDlg::MAP_REPLY);
    EXPECT_EQ(Text(Item(), CNPostOfficeSendItemDlg::MAP_RECEIVER), "Writer");
    EXPECT_EQ(Window()->GetShownPage(), Item());
}

// Entries are drawn in the reverse of the order they were sent. The kind picks the wording (1
// item, 2 letter, 3 money) and the direction picks t1712 or t1713.
TEST_F(PostOfficeTest, RecordListShowsTheLastEntryFirst) {
    Open();
    // One entry is 56 bytes (2+6+2+20+2+2+2+8+4+8), with the money on an 8-byte boundary. Entries
    // follow each other without a gap, so a wrong padding here would garble the second and third.
    auto record = [](SI16 kind, SI16 direction, const char* name, SI16 unique, SI16 count, SI64 money, cltDate date) {
        return MsgBuilder(0).I16(kind).Zeros(6).I16(direction).Text(name, 20).I16(unique).I16(count).Zeros(2).I64(
            money).I32(static_cast<SI32>(date.GetWord())).Zeros(8).Bytes();
    };
    MsgBuilder list(2020);
    list.I16(3).Zeros(6);
    for (const auto& r : {record(1, 1, "Ann", kApple, 4, 0, Day(7, 1, 2)), record(2, 2, "Bob", 0, 0, 0, Day(7, 1, 3)),
                          record(3, 1, "Cal", 0, 0, 12345, Day(7, 1, 4))})
        list.Raw(r.data() + kPacketHeaderSize, 56);
    Dispatch(list);
    auto* page = Window()->GetRecordPage();
    page->Action();
    auto* box = dynamic_cast<CListBox*>(page->GetMapped(CNPostOfficeRecordDlg::MAP_LIST));
    ASSERT_EQ(box->GetRowCount(), 3);
    EXPECT_STREQ(box->GetText(0, 1), "Cal");
    EXPECT_STREQ(box->GetText(0, 0), "7.1.4");
    EXPECT_STREQ(box->GetText(0, 2), "t1712 money 12,345");
    EXPECT_STREQ(box->GetText(1, 2), "t1713 letter");
    EXPECT_STREQ(box->GetText(2, 2), "t1712 item Apple x4");
    box->SetSelectIndex(0);
    Click(page, CNPostOfficeRecordDlg::MAP_LIST, EVENT_LISTBOX_SELECTION);
    // The details repeat the row's text and add a label, the name and the date. The label follows
    // the direction as well: t7506 for 1 and t1718 for 2.
    EXPECT_EQ(Text(page, CNPostOfficeRecordDlg::MAP_MESSAGE), "t1712 money 12,345|t7506|Cal|7.1.4");
    box->SetSelectIndex(1);
    Click(page, CNPostOfficeRecordDlg::MAP_LIST, EVENT_LISTBOX_SELECTION);
    EXPECT_EQ(Text(page, CNPostOfficeRecordDlg::MAP_MESSAGE), "t1713 letter|t1718|Bob|7.1.3");
}

}  // namespace
}  // namespace structurestest
