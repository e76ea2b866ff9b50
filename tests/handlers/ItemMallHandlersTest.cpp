// The item mall's storage and purchases, name and kind changes, web pages and portal links, and the
// gacha.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NBase64.h"
#include "NLib/NotBuilt.h"
#include "handlers/ItemMallHandlers.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "dialogs/mall/itemmall/CNNewItemMallInfoDlg.h"
#include "graphics/CWebPageDlg.h"
#include "tests/dialogs/mall/MallLayouts.h"
#include "tests/handlers/HandlerFixture.h"

namespace {

using testsupport::HandlerFixture;
using testsupport::MsgBuilder;

// Feeds hand-built server answers through the client's dispatch and checks what they leave behind:
// character data, notices, sent packets and the address of the web page window. SetUp loads a text
// table of short marker strings, so a notice can be compared as plain text, and empties the record
// of sent packets. GetItem and Present build the two messages whose fields the tests vary. The
// page reload depends on time, so its test sets the clock first and then steps it by hand. The
// Base64 test calls the encoder directly, without a message.
class ItemMallHandlersTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Writes the same string into all five language columns, so the expected notices don't
        // depend on which column the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // Key 838 reads "t838", so an expected notice such as "t838/t837" names the keys that were
        // used.
        for (int key : {837, 838, 839, 840, 841, 842, 843, 844, 845, 6127, 8647, 5953}) text(key, "t" + std::to_string(key));
        text(5954, "%s got %s");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        ClearNotBuiltReached();
        client->sent.clear();
        // The window is a global and would keep the address of an earlier test; the refusal test
        // relies on starting from an empty one.
        g_WebPageDlg.Open("", 0, 0, 0, nullptr);
    }
    std::vector<UI16> SentTypes() const {
        std::vector<UI16> out;
        for (const auto& m : client->sent) out.push_back(GetPacketType(m.data()));
        return out;
    }
    // The slot is followed by two zero bytes before the item record. A unique of 0 or a count of 0
    // makes an answer that must not reach the inventory.
    static MsgBuilder GetItem(SI16 slot, SI32 unique, SI32 count) {
        cltItem item;
        item.InitUnique(unique);
        item.siItemNum = static_cast<SI16>(count);
        MsgBuilder m(GAMEMSG_RESPONSE_ITEMMALLGETITEM);
        m.I16(slot).Zeros(2).Raw(&item, sizeof item);
        return m;
    }
    static MsgBuilder Present(SI32 result, SI32 reason) {
        MsgBuilder m(GAMEMSG_RESPONSE_NEWITEMMALL_PRESENT);
        m.I32(result).Text("Bob", 32).I32(100).I32(5).Zeros(50).Text("Hat", 50).I32(reason);
        return m;
    }
};

TEST_F(ItemMallHandlersTest, AStoragePageWithANegativeCountKeepsNoneWaiting) {
    // Set beforehand so that the 0 expected at the end proves the answer cleared it.
    Person().clItemMall.uiFlag = 1;
    MsgBuilder m(GAMEMSG_RESPONSE_ITEMMALLITEMLIST);
    cltItem item;
    item.InitUnique(5000);
    // One filled record and seven zeroed ones make up the eight items of a page.
    m.Raw(&item, sizeof item).Zeros(7 * sizeof item);
    // The bytes count up from 0, so finding 31 in the last one shows that the whole 32-byte block
    // arrived in its order.
    for (int i = 0; i < 32; ++i) m.U8(static_cast<UI8>(i));
    // The first number is stored as 0 instead of -3, while the 9 is kept as it came.
    m.I32(-3).I32(9);
    Dispatch(m);
    const cltItemMallBox& box = Person().clItemMall;
    EXPECT_EQ(box.clItem[0].siUnique, 5000);
    EXPECT_EQ(reinterpret_cast<const UI8*>(box.siValue)[31], 31);
    EXPECT_EQ(box.siPage[0], 0);
    EXPECT_EQ(box.siPage[1], 9);
    EXPECT_EQ(box.uiFlag, 0);
}

// The reload of the first page waits a second of the pass clock instead of holding the thread.
TEST_F(ItemMallHandlersTest, ATakenItemGoesIntoAnInventorySlotAndThePageIsAskedASecondLater) {
    client->CurrentClock = 5000;
    // Three answers with one fault each: slot 10 is no place for a taken item, unique 0 is no
    // item, and count 0 is an empty stack.
    Dispatch(GetItem(10, 5000, 1));
    Dispatch(GetItem(20, 0, 1));
    Dispatch(GetItem(20, 5000, 0));
    // 9000 is far past the second that would have started at 5000, so silence here means that no
    // reload was scheduled.
    client->StepLeaveReturn(9000);
    EXPECT_EQ(Person().clCharItem.clItem[10].siUnique, 0);
    EXPECT_EQ(Person().clCharItem.clItem[20].siUnique, 0);
    EXPECT_TRUE(client->sent.empty());

    Dispatch(GetItem(20, 5000, 1));
    EXPECT_EQ(Person().clCharItem.clItem[20].siUnique, 5000);
    // Taken at 5000, the item makes the reload due at 6000: one step before that sends nothing,
    // and the exact time sends it.
    client->StepLeaveReturn(5999);
    EXPECT_TRUE(client->sent.empty());
    client->StepLeaveReturn(6000);
    ASSERT_EQ(SentTypes(), std::vector<UI16>{GAMEMSG_REQUEST_ITEMMALLITEMLIST});
    SI32 page = 0;
    // The page number starts at byte 5 of the packet, an unaligned place, hence the copy instead
    // of a cast.
    std::memcpy(&page, client->sent[0].data() + 5, sizeof page);
    EXPECT_EQ(page, 1);
    // The reload fires once; a later step must not repeat it.
    client->StepLeaveReturn(9000);
    EXPECT_EQ(client->sent.size(), 1u);
}

TEST_F(ItemMallHandlersTest, NameAndKindChanges) {
    MsgBuilder name(GAMEMSG_RESPONSE_CHANGENAME);
    name.I32(1).Text("NewHero", 20);
    Dispatch(name);
    EXPECT_STREQ(Person().clBI.GetName(), "NewHero");
    MsgBuilder refused(GAMEMSG_RESPONSE_CHANGENAME);
    // The result is still 1, so it is the empty name alone that keeps the old one in place.
    refused.I32(1).Text("", 20);
    Dispatch(refused);
    EXPECT_STREQ(Person().clBI.GetName(), "NewHero");

    MsgBuilder same(GAMEMSG_RESPONSE_CHANGECHARKIND);
    same.I32(1).I16(1);
    Dispatch(same);
    MsgBuilder other(GAMEMSG_RESPONSE_CHANGECHARKIND);
    other.I32(1).I16(3);
    Dispatch(other);
    EXPECT_EQ(Person().clBI.GetKind(), 3);
    // Four answers were dispatched but three notices are expected, so at least one answer passes
    // without a notice.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t838/t837", "t839/t840", "t844/t843"}));
}

// A failed present tells its reason only in the edition of service area 32.
TEST_F(ItemMallHandlersTest, AFailedPresentsReasonShowsOnlyInArea32) {
    client->uiServiceArea = ConstServiceArea_Korea;
    Dispatch(Present(0, 20));
    EXPECT_TRUE(Notices().empty());
    client->uiServiceArea = ConstServiceArea_USA;
    // Reason 20 has its own text, t8647, while reason 3 falls back to t6127, which is also the
    // title. The success fills the two places of text 5954 with the name and the item.
    Dispatch(Present(0, 20));
    Dispatch(Present(0, 3));
    Dispatch(Present(1, 0));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t6127/t8647", "t6127/t6127", "t5953/Bob got Hat"}));
}

TEST_F(ItemMallHandlersTest, Base64HasNoLineBreaksAndRefusesAShortBuffer) {
    const char* path = "/playgame/slot/index.aspx";
    char out[64];
    // 25 bytes make nine groups of three, the last one padded, and so 9 * 4 = 36 characters. The
    // returned length leaves out the terminator.
    EXPECT_EQ(EncodeBase64(reinterpret_cast<const UI8*>(path), std::strlen(path), out, sizeof out), 36);
    EXPECT_STREQ(out, "L3BsYXlnYW1lL3Nsb3QvaW5kZXguYXNweA==");
    // 36 bytes would hold the characters but not the terminator, so the call fails.
    EXPECT_EQ(EncodeBase64(reinterpret_cast<const UI8*>(path), std::strlen(path), out, 36), -1);

    const std::string longPath(100, 'p');
    char wide[256];
    // 100 bytes give 34 groups and 136 characters, long enough for an encoder that wraps its lines
    // to have inserted a break.
    EXPECT_EQ(EncodeBase64(reinterpret_cast<const UI8*>(longPath.data()), longPath.size(), wide, sizeof wide), 136);
    EXPECT_EQ(std::strpbrk(wide, "\r\n"), nullptr);
}

// The encoded path and the token keep their meaning in the query.
TEST_F(ItemMallHandlersTest, ThePortalLinkPercentEncodesPathAndToken) {
    client->strPortalLoginAddress = "https://portal.example/login.aspx?p=";
    MsgBuilder m(GAMEMSG_RESPONSE_PORTALLOGIN_PAGE);
    // The message carries the token first and the path second, while the link puts the path in p
    // and the token in q. The token is percent-encoded as it is, without Base64.
    m.Text("a+b/c=d&e", 1024).Text("/~>?", 64);
    Dispatch(m);
    // "/~>?" in Base64 is "L34+Pw==": "+" and "=" are escaped
    EXPECT_STREQ(g_WebPageDlg.GetAddress(), "https://portal.example/login.aspx?p=L34%2BPw%3D%3D&q=a%2Bb%2Fc%3Dd%26e");
    EXPECT_EQ(g_WebPageDlg.GetRect().width, 800);
}

TEST_F(ItemMallHandlersTest, OnlyWebAddressesOpen) {
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "app:12"}) {
        MsgBuilder m(GAMEMSG_RESPONSE_OPENWEBPAGE);
        m.Text(address, 64);
        Dispatch(m);
        EXPECT_STREQ(g_WebPageDlg.GetAddress(), "") << address;
    }
    MsgBuilder m(GAMEMSG_RESPONSE_OPENWEBPAGE);
    // The capital letters show that the scheme is compared without regard to case and that the
    // address is kept as it was written.
    m.Text("HTTPS://shop.example/a", 64);
    Dispatch(m);
    EXPECT_STREQ(g_WebPageDlg.GetAddress(), "HTTPS://shop.example/a");
    EXPECT_EQ(g_WebPageDlg.GetRect().width, 818);
}

TEST_F(ItemMallHandlersTest, APurchaseClearsTheStorageAndAsksAgain) {
    // The layout has to exist before the first answer, which opens the window.
    malltest::WriteMallLayout(CNNewItemMallInfoDlg::Layout());
    Person().clItemMall.uiFlag = 1;
    Person().clItemMall.siPage[0] = 4;
    sItemMallProduct product;
    product.Init();
    std::strcpy(product.szName, "Hat");
    // the second buy reuses the open window; the first answer ends at the balances, the second
    // carries the server's text after them
    for (SI32 count : {3, 7}) {
        MsgBuilder m(GAMEMSG_RESPONSE_NEWITEMMALL_BUY);
        const char text[52] = {};  // the answer's text and the record's two last bytes
        m.I32(1).Raw(&product, sizeof product).I32(count).I32(1000).I32(0);
        // Both lengths of the answer must be accepted, so the extra bytes go with the second
        // purchase only.
        if (count == 7) m.Raw(text, sizeof text);
        Dispatch(m);
        auto* info = client->GetDialogAs<CNNewItemMallInfoDlg>(DLG_NEWITEMMALLINFO);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->TextOf(CNNewItemMallInfoDlg::ID_NAME), "Hat");
        EXPECT_EQ(info->TextOf(CNNewItemMallInfoDlg::ID_COUNT), std::to_string(count));
    }
    EXPECT_EQ(Person().clItemMall.uiFlag, 0);
    EXPECT_EQ(Person().clItemMall.siPage[0], 0);
    // The second purchase asks again although the first has already cleared the storage.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{GAMEMSG_REQUEST_ITEMMALLEXISTENCE, GAMEMSG_REQUEST_ITEMMALLEXISTENCE}));
}

}  // namespace
