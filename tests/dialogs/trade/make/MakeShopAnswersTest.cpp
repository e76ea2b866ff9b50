// The make shop's answers through the program root's table: a shop in mode 3 opens its window, an
// absent owner's shop and order result are ignored, the order result's text reaches the message
// line; the price answer gives the manufacture NPC its fee and 32001 its note; 7015 reaches the
// shop search.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "client/ClientHooks.h"
#include "common/characters/CharRecords.h"
#include "dialogs/trade/make/CNManufactureDlg.h"
#include "dialogs/trade/make/CNManufactureNPCDlg.h"
#include "dialogs/trade/make/CNPersonalShopSearchDlg.h"
#include "interface/CEditBox.h"
#include "tests/handlers/HandlerFixture.h"
#include "tests/dialogs/trade/make/MakeShopLayouts.h"
#include "tests/dialogs/trade/personal/PersonalShopLayouts.h"

namespace {

using testsupport::HandlerFixture;
using testsupport::MsgBuilder;

// The id only places the character in the fixture. The messages name the owner by the unique, 200,
// so that is the number the answers must carry.
constexpr SI32 kOwnerId = 2;
constexpr SI32 kOwnerUnique = 200;

class MakeShopAnswersTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        pshoptest::AddShopTexts(texts);
        makeshoptest::AddMakeShopTexts(texts);
        makeshoptest::AddSearchTexts(texts);
        for (int key : {6854, 6875}) {
            // The same text goes into all five language columns, so the expected strings do not
            // depend on which one is read.
            const std::string t = "\tt" + std::to_string(key);
            texts += std::to_string(key) + t + t + t + t + t + "\n";
        }
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        InstallClientHooks(client.get());
        makeshoptest::WriteLayout();
        makeshoptest::WriteNPCLayout();
        makeshoptest::WriteSearchLayout();
        AddItem(3000, "Potion");
        owner = AddOther(kOwnerId, kOwnerUnique);
        owner->GetPersonInfo()->clBI.clPerson.Set(77, "Trader");
    }
    // A shop with one offer in its first slot. The price 6000000000 does not fit in 32 bits: cut
    // to that width it would show as 1705032704. The 77 in siValue is the same number that SetUp
    // gives the owner's clPerson.
    static sPersonShopData MakeShop() {
        sPersonShopData shop;
        shop.siShopMode = 3;
        shop.siValue = 77;
        shop.clItem[0].siUnique = 3000;
        shop.clItem[0].SetItemNum(4);
        shop.siPrice[0] = 6000000000LL;
        return shop;
    }
    void ShopAnswer(UI16 type, SI16 unique) {
        const sPersonShopData shop = MakeShop();
        MsgBuilder m(type);
        // The 16-bit unique and six zero bytes put the record at offset 8 of the body.
        m.I16(unique).Zeros(6).Raw(&shop, sizeof shop);
        // 7005 has the same front part as 7003 and 24 more bytes behind the record.
        if (type == 7005) m.I32(3000).I32(1).I64(0).I32(0).Zeros(4);
        Dispatch(m);
    }
    // Looks the window up anew on each call, so it gives null before the shop answer has opened it
    // and no stale pointer is kept.
    CNManufactureDlg* Make() { return dynamic_cast<CNManufactureDlg*>(client->GetDialog(CNManufactureDlg::kIndex)); }

    cltCharClient* owner = nullptr;
};

TEST_F(MakeShopAnswersTest, AMakeShopOpensItsWindowAndItsOrderResultReachesTheMessageLine) {
    // The same answer is sent twice and only the unique differs, so the missing window can come
    // only from the absent owner.
    ShopAnswer(7003, 999);  // nobody of that unique here
    EXPECT_EQ(Make(), nullptr);
    ShopAnswer(7003, kOwnerUnique);
    ASSERT_NE(Make(), nullptr);
    EXPECT_EQ(Make()->GetOwnerCharId(), kOwnerUnique);
    EXPECT_STREQ(Make()->Get<CEditBox>(CNManufactureDlg::ID_PRICE_SHOWN)->GetText(), " 6000000000");
    ShopAnswer(7005, kOwnerUnique);
    EXPECT_EQ(owner->clShopData.siPrice[0], 6000000000LL);

    // The body holds the character at 0, the result at 2, the item's unique at 4 and the count at
    // 8.
    Dispatch(MsgBuilder(7017).I16(999).I16(1).I32(3000).I32(2));  // absent character: ignored
    EXPECT_STREQ(Make()->Get<CEditBox>(CNManufactureDlg::ID_MESSAGE)->GetText(), "");
    Dispatch(MsgBuilder(7017).I16(kOwnerUnique).I16(1).I32(3000).I32(2));
    EXPECT_STREQ(Make()->Get<CEditBox>(CNManufactureDlg::ID_MESSAGE)->GetText(), "made Potion 2");
    // A result of 0 shows text 1370 instead of 1369, and the item and count are not shown.
    Dispatch(MsgBuilder(7017).I16(kOwnerUnique).I16(0).I32(3000).I32(2));
    EXPECT_STREQ(Make()->Get<CEditBox>(CNManufactureDlg::ID_MESSAGE)->GetText(), "t1370");
    // the count is the 16 bits at 8; the two bytes after it do not count
    Dispatch(MsgBuilder(7017).I16(kOwnerUnique).I16(1).I32(3000).I16(3).U8(0xFF).U8(0x7F));
    // Read as 32 bits, the count would be 0x7FFF0003, which is 2147418115 and not 3.
    EXPECT_STREQ(Make()->Get<CEditBox>(CNManufactureDlg::ID_MESSAGE)->GetText(), "made Potion 3");
}

TEST_F(MakeShopAnswersTest, ThePriceAnswerAndTheResponseValueReachTheManufactureNPC) {
    client->CreateInterface(CNManufactureNPCDlg::kIndex, false);
    auto* npc = dynamic_cast<CNManufactureNPCDlg*>(client->GetDialog(CNManufactureNPCDlg::kIndex));
    ASSERT_NE(npc, nullptr);
    // Unique and price equal those of the next message; only the last field, 268 against 269,
    // decides whether the window takes the price.
    Dispatch(MsgBuilder(1405).I16(3000).Zeros(6).I64(12345).I32(268));  // another window's price
    EXPECT_STREQ(npc->Get<CEditBox>(CNManufactureNPCDlg::ID_FEE)->GetText(), "");
    Dispatch(MsgBuilder(1405).I16(3000).Zeros(6).I64(12345).I32(269));
    // The window shows a tenth of the price from the answer, 12345 / 10 cut to 1234.
    EXPECT_STREQ(npc->Get<CEditBox>(CNManufactureNPCDlg::ID_FEE)->GetText(), "1234");
    // The 32001 sits in the second 16-bit field, at offset 2 of the body, and swaps the
    // explanation for text 6875.
    Dispatch(MsgBuilder(1108).I16(0).I16(32001).I16(0).I16(0));
    EXPECT_STREQ(npc->Get<CEditBox>(CNManufactureNPCDlg::ID_EXPLAIN)->GetText(), "t6875");
}

// The same list is sent three times: with no dialog open, with the first field 0, and with it 1.
// Only the last may be stored.
TEST_F(MakeShopAnswersTest, ASearchAnswerReachesTheOpenSearchDialog) {
    sShopSearchList list;
    list.siHeader[0] = 2;
    list.clItem[0].siUnique = 3000;
    list.clItem[0].SetItemNum(1);
    Dispatch(MsgBuilder(7015).I16(1).Zeros(6).Raw(&list, sizeof list));  // no dialog: dropped
    client->CreateInterface(CNPersonalShopSearchDlg::kIndex, false);
    auto* search = dynamic_cast<CNPersonalShopSearchDlg*>(client->GetDialog(CNPersonalShopSearchDlg::kIndex));
    ASSERT_NE(search, nullptr);
    // Also shows that the answer sent before the dialog existed was not kept for it.
    EXPECT_FALSE(search->HasArrived());
    Dispatch(MsgBuilder(7015).I16(0).Zeros(6).Raw(&list, sizeof list));  // a failed search
    EXPECT_FALSE(search->HasArrived());
    Dispatch(MsgBuilder(7015).I16(1).Zeros(6).Raw(&list, sizeof list));
    EXPECT_TRUE(search->HasArrived());
    EXPECT_EQ(search->Result().clItem[0].siUnique, 3000);
}

}  // namespace
