// The making window's answers through their handlers: the enchant result's outcomes and what they
// reset, the enchant-other window's items and fee, and the used materials of a placed enchant.
#include <gtest/gtest.h>

#include "handlers/MakingHandlers.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg0300Making.h"
#include "dialogs/trade/making/CNNewEnchantOtherDlg.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/making/MakingFixture.h"
#include "tests/support/MsgBuilder.h"

namespace makingtest {
namespace {

using testsupport::Bytes;
using testsupport::MsgBuilder;

// Runs the making handlers against real windows: SetUp registers their rows, builds the client's
// handler table from them, and Dispatch passes raw message bytes through that table. The tests
// then read the outcome from the windows, the inventory's selection, the notices and the packets
// sent. Records gather over a test, so they are cleared after the preparation and before the
// message under test.
class MakingHandlersTest : public MakingFixture {
protected:
    // The order matters: the family list is emptied before the rows go in, so that no earlier rows
    // remain, and the table is filled after that because it is built from the list. The records
    // are cleared last, so that nothing from opening the inventory is counted.
    void SetUp() override {
        MakingFixture::SetUp();
        me->SetName("Hero");
        ClientHandlerFamilies().Clear();
        ClientHandlerFamilies().Register(MakingHandlerRows());
        FillClientHandlerTable(client.get());
        Inventory();
        ClearRecords();
    }
    void TearDown() override {
        ClientHandlerFamilies().Clear();
        MakingFixture::TearDown();
    }
    void Dispatch(const MsgBuilder& m) {
        // The local vector keeps the bytes alive while the client reads through the pointer.
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    static MsgBuilder Result(const cltItem& item, SI32 code) {
        MsgBuilder m(GAMEMSG_RESPONSE_ENCHANTNOTICE);
        m.Raw(&item, sizeof item).I32(code);
        return m;
    }
    CNNewEnchantOtherDlg* Other() { return Dlg<CNNewEnchantOtherDlg>(CNNewEnchantOtherDlg::kIndex); }
};

TEST_F(MakingHandlersTest, TheEnchantResultShowsItsOutcomeAndResetsTheEnchanting) {
    cltItem sword;
    sword.InitUnique(kSword);
    // Type 1 and level 4 come back in the texts: code 1 reads "Item e1 4" and code 110 reads "Item
    // to e1".
    sword.uiEnchantType = 1;
    sword.siEnchantLevel = 4;
    struct Case {
        SI32 code;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {0, {"t5920/t5922"}},
        {1, {"t5920/Item e1 4"}},
        {100, {"t5920/Item sealed"}},
        {110, {"t5920/Item to e1"}},
        {-2, {"t5920/t7006"}},
        {-1, {"t5920/t7007"}},
        {5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_NE(Window(), nullptr);
        // The first argument is the partner's id, which has to return in the queued cancel below.
        // All of this is set up anew for each case because the answer resets it.
        Other()->Open(0x1234, 3, 44, 30, "Bob", "bob01");
        PutItem(20, kSword, 1);
        Window()->ShowEnchantPage();
        Inventory()->AddEnchantItem(20);
        // Written directly, without an item in slot 23, to have an element selection that the
        // reset must bring back to 0.
        Selection().siElementSlot[1] = 23;
        // Turned off by hand so that finding it on afterwards proves the handler did it.
        Inventory()->bMakeEnabled = false;
        ClearRecords();
        Dispatch(Result(sword, c.code));
        EXPECT_EQ(Bodies(MSG_MAKING_STATE_OFF), std::vector<std::vector<UI8>>{{0}});
        EXPECT_EQ(Notices(), c.notices);
        EXPECT_EQ(Selection().siEnchantItemSlot, 0);
        EXPECT_EQ(Selection().siElementSlot[1], 0);
        EXPECT_TRUE(Inventory()->bMakeEnabled);
        EXPECT_EQ(EnchantPage()->GetItem().siUnique, 0);
        sPrivateTradeAction cancel;
        ASSERT_TRUE(Other()->TakeQueued(&cancel));  // the exchange ends
        EXPECT_EQ(cancel.siPartner, 0x1234);
    }
}

TEST_F(MakingHandlersTest, ASealedResultForAnItemWithoutFullNameOnlyAcknowledges) {
    cltItem unknown;
    unknown.InitUnique(999);
    ASSERT_NE(Window(), nullptr);
    ClearRecords();
    // The sealed text needs the item's full name. Unique 999 has none, so the handling stops after
    // the acknowledgement and making is not enabled again.
    Dispatch(Result(unknown, 100));
    EXPECT_EQ(Bodies(MSG_MAKING_STATE_OFF).size(), 1u);
    EXPECT_TRUE(Notices().empty());
    EXPECT_FALSE(Inventory()->bMakeEnabled);
}

TEST_F(MakingHandlersTest, TheOwnersItemsFillTheEnchantOtherWindowAndAShortBodyIsDropped) {
    Other()->Open(0x1234, 3, 44, 30, "Bob", "bob01");
    cltItem items[6];
    // The first record is the item to enchant, the second fills the material list and the rest go
    // to the elements, where three rows are shown.
    items[0].InitUnique(kSword);
    items[0].uiEnchantType = 5;
    items[1].InitUnique(kSword);
    items[2].InitUnique(kIron);
    items[3].InitUnique(kIron);
    items[4].InitUnique(kIron);
    items[5].InitUnique(kIron);  // the fourth is not shown
    MsgBuilder m(GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS);
    // The 1 is the only byte set after the items and enables the start button. The body is still
    // one byte short here, so nothing of it may reach the window.
    m.Raw(items, sizeof items).Zeros(24).U8(1);
    Dispatch(m);  // 529 bytes
    EXPECT_EQ(Other()->GetItem().siUnique, 0);
    // The builder still holds the earlier bytes, so this sends the same body with the missing last
    // byte added.
    Dispatch(m.U8(0));  // 530 bytes
    EXPECT_EQ(Other()->GetItem().siUnique, kSword);
    EXPECT_NE(Other()->GetList(CNNewEnchantOtherDlg::ID_MATERIAL)->GetItem(0), nullptr);
    CListView* elements = Other()->GetList(CNNewEnchantOtherDlg::ID_ELEMENTS);
    for (SI16 i = 0; i < 3; ++i) EXPECT_NE(elements->GetItem(i), nullptr) << i;
    EXPECT_EQ(elements->GetItem(3), nullptr);
    // One packet over both dispatches: the dropped body sent none.
    EXPECT_EQ(Bodies(MSG_ENCHANTOTHER_ORIGINAL).size(), 1u);
    // wind: only its button, and the start the server enabled
    EXPECT_FALSE(Other()->GetButton(CNNewEnchantOtherDlg::ID_WATER)->IsEnabled());
    EXPECT_TRUE(Other()->GetButton(CNNewEnchantOtherDlg::ID_WIND)->IsEnabled());
    EXPECT_TRUE(Other()->GetButton(CNNewEnchantOtherDlg::ID_START)->IsEnabled());

    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ENCHANTOTHER_FEE).I64(1000000));
    // The label shows a twentieth of the number in the message: 1000000 / 20 = 50000.
    EXPECT_STREQ(Other()->GetFeeText()->GetText(), "fee 50000");
}

TEST_F(MakingHandlersTest, UsedMaterialsOfAPlacedEnchantResetThePageAndCancelTheSelection) {
    ASSERT_NE(Window(), nullptr);
    PutItem(20, kSword, 1);
    ClearRecords();
    // The reset needs both a placed item and a used count other than 0. The first two messages
    // each lack one of these and must send nothing.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MAKE_MATERIALUSED).Zeros(12).I16(1));  // nothing placed
    EXPECT_TRUE(client->sent.empty());
    Inventory()->AddEnchantItem(20);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MAKE_MATERIALUSED).Zeros(12).I16(0));  // nothing used
    EXPECT_TRUE(client->sent.empty());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MAKE_MATERIALUSED).Zeros(12).I16(1));
    EXPECT_EQ(EnchantPage()->GetItem().siUnique, 0);
    EXPECT_EQ(Selection().siEnchantItemSlot, 0);
    // The empty selection goes out before the acknowledgement.
    EXPECT_EQ(SentTypes(), (std::vector<UI16>{MSG_ENCHANT_SELECT, MSG_ENCHANT_MATERIALUSED}));
    EXPECT_EQ(Bodies(MSG_ENCHANT_SELECT), std::vector<std::vector<UI8>>{std::vector<UI8>(28, 0)});
    EXPECT_EQ(Bodies(MSG_ENCHANT_MATERIALUSED), std::vector<std::vector<UI8>>{{0}});
    // Five bytes of header and the single zero byte of the body.
    EXPECT_EQ(client->sent[1].size(), 6u);
}

}  // namespace
}  // namespace makingtest
