// The make shop window: the owner's offer checks as a table, the start with its ticket and its
// request, the stop, the whole price on show, and a visitor's order with its count limits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/items/cltItemInfo.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "dialogs/trade/make/CNManufactureDlg.h"
#include "tests/dialogs/trade/make/MakeShopLayouts.h"
#include "tests/dialogs/trade/personal/PersonalShopFixture.h"
#include "tests/support/FakeQuestManager.h"

namespace {

using MakeDlg = CNManufactureDlg;

// Reads a field by copying, since the offsets used below give no promise of alignment. T must be a
// plain type of exactly the field's width, or bytes of the next field are read along.
template <class T>
T At(const UI8* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Drives the window from both sides: OwnMakeShop opens it as the owner's, VisitMakeShop as another
// character's. Most tests open the window with OpenMake first, because the other helpers work
// through m.
class ManufactureDialogTest : public pshoptest::PersonalShopFixture {
protected:
    void SetUp() override {
        PersonalShopFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        pshoptest::AddShopTexts(texts);
        makeshoptest::AddMakeShopTexts(texts);
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        makeshoptest::WriteLayout();
        // apples are made of one potion each
        items->GetItemInfo(kApple)->clMaterial[0] = {kPotion, 1};
        // This bit decides how a type is ordered: with it set, as for swords, one at a time; with
        // it cleared, as for food, by a typed count. Both are set here so that the tests do not
        // depend on the item data.
        items->pclItemTypeInfo[ITEMTYPE_SWORD]->siatb |= 1;
        items->pclItemTypeInfo[ITEMTYPE_FOOD]->siatb &= ~1LL;
    }
    MakeDlg* OpenMake() {
        // An open window is used again and not created twice; m is looked up afresh in either
        // case.
        if (!client->GetDialog(MakeDlg::kIndex)) client->CreateInterface(MakeDlg::kIndex, false);
        m = dynamic_cast<MakeDlg*>(client->GetDialog(MakeDlg::kIndex));
        return m;
    }
    void OwnMakeShop(bool running = false) { m->Open(kMyUnique, 7, 3, "Hero", "", running); }
    // Writes the offer straight into the record, past the checks of RegisterOffer. The tests call
    // it before the shop is opened, so that the window shows the offer.
    void Offer(SI32 unique, SI32 count, SI64 price, SI16 hand = 5, SI16 skill = 6) {
        cltItem& item = m->Record().clItem[0];
        // Clears what an earlier offer left in the slot before the new unique and count go in.
        item.Init();
        item.siUnique = static_cast<SI16>(unique);
        item.SetItemNum(count);
        m->Record().siPrice[0] = price;
        m->Record().siValue1 = hand;
        m->Record().siValue2 = skill;
    }
    void VisitMakeShop() {
        // The owner is added once only; a second visit finds the character already there.
        if (!cm->GetCharClient(kOwnerId)) AddOwner();
        m->Open(kOwnerUnique, kOwnerPerson, 3, "Trader", "", true);
    }
    void TypeIn(SI16 id, const std::string& text) { m->Get<CEditBox>(id)->SetText(text.c_str()); }
    std::string Field(SI16 id) { return m->Get<CEditBox>(id)->GetText(); }
    void ClickIn(SI16 id) { m->OnEvent(EVENT_BUTTON_CLICKED, id); }
    // Fills the fields as a player would and calls RegisterOffer directly, because its return
    // value tells a refusal from a success. Entry 0 must exist in the item list.
    bool Register(const char* count, const char* price, const char* hand, const char* skill) {
        m->Get<CComboBox>(MakeDlg::ID_ITEMS)->SetCurSel(0, false);
        TypeIn(MakeDlg::ID_COUNT, count);
        TypeIn(MakeDlg::ID_PRICE, price);
        TypeIn(MakeDlg::ID_HAND, hand);
        TypeIn(MakeDlg::ID_SKILL, skill);
        return m->RegisterOffer();
    }

    // Not owned. Once ProcessDeletes has removed the window this pointer is stale, so the tests
    // then ask the client and no longer use m.
    MakeDlg* m = nullptr;
};

TEST_F(ManufactureDialogTest, TheOffersLimitsAreCheckedWholeAndInOrder) {
    // With 20000 potions the material would allow 20000 apples, so it is the limit of 10000 that
    // refuses 10001.
    Put(15, kPotion, 20000);
    OpenMake();
    OwnMakeShop();
    ASSERT_EQ(m->Get<CComboBox>(MakeDlg::ID_ITEMS)->GetCount(), 1);
    struct sCase {
        const char *count, *price, *hand, *skill;
        bool ok;
        const char* message;
    };
    // Each limit is tried at its last good value and one above it. Cut to 16 bits, 40000 would
    // become -25536 and 65636 would become 100, and the second would pass as a valid skill.
    const sCase cases[] = {
        {"10001", "1", "0", "0", false, "t2211 10000"},
        {"10000", "1", "0", "0", true, nullptr},
        {"0", "1", "0", "0", false, "t1668"},
        {"1", "", "0", "0", false, "t2220"},
        {"1", "1", "2000", "100", true, nullptr},
        {"1", "1", "2001", "0", false, "t2225 2000"},
        // wider than 16 bits: refused, not wrapped into a small or negative value
        {"1", "1", "40000", "0", false, "t2225 2000"},
        {"1", "1", "0", "101", false, "t2227 100"},
        {"1", "1", "0", "65636", false, "t2227 100"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.count) + "/" + c.hand + "/" + c.skill);
        // An accepted case leaves its offer in the record, so each case starts from an empty one.
        m->Record().ClearItems();
        EXPECT_EQ(Register(c.count, c.price, c.hand, c.skill), c.ok);
        if (c.message) {
            EXPECT_EQ(Field(MakeDlg::ID_MESSAGE), c.message);
        }
    }
    // These come from the fifth case, the last one accepted. The refused ones after it must not
    // have written their values.
    EXPECT_EQ(m->Record().siValue1, 2000);
    EXPECT_EQ(m->Record().siValue2, 100);

    // no more than can be made
    Put(15, kPotion, 5);
    // Opened again after the stack has changed to five potions, so that the limit comes from the
    // new number: 6 is refused and the message names 5.
    OwnMakeShop();
    m->Record().ClearItems();
    EXPECT_FALSE(Register("6", "1", "0", "0"));
    EXPECT_EQ(Field(MakeDlg::ID_MESSAGE), "t2221 5");
}

TEST_F(ManufactureDialogTest, ARegisteredOfferShowsItsWholePriceAndStartsOnlyWithTheTicket) {
    Put(15, kPotion, 7);
    OpenMake();
    OwnMakeShop();
    // The price needs more than 32 bits; cut to that width it would read 705032704.
    ASSERT_TRUE(Register("7", "5000000000", "12", "3"));
    EXPECT_EQ(Field(MakeDlg::ID_MESSAGE), "make Apple 7 5000000000 12 3");
    ClickIn(MakeDlg::ID_REGISTER);  // the offer is taken again and its numbers shown
    EXPECT_EQ(Field(MakeDlg::ID_PRICE_SHOWN), " 5000000000");
    EXPECT_EQ(Field(MakeDlg::ID_OFFERED), " 7");
    EXPECT_TRUE(m->GetControl(MakeDlg::ID_START)->IsEnabled());

    // without the ticket nothing is asked nor sent
    client->sent.clear();
    ClickIn(MakeDlg::ID_START);
    EXPECT_EQ(Field(MakeDlg::ID_MESSAGE), "t6321 1");
    EXPECT_TRUE(Failed());
    EXPECT_FALSE(Box());
    EXPECT_TRUE(client->sent.empty());

    Put(16, MakeDlg::kShopTicket, 1);
    ClickIn(MakeDlg::ID_START);
    // With the ticket in the bag the click only asks. The request goes out once the box is
    // answered with yes, which RetMsgBox does here.
    ASSERT_TRUE(Box());
    EXPECT_EQ(BoxText(), "t6323/t6322 1");
    EXPECT_TRUE(client->sent.empty());
    m->RetMsgBox(true, 0, nullptr, 0);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 677u);
    const std::vector<UI8> body = Body(sent[0]);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_STARTPERSONALSHOP);
    sPersonShopData shop;
    // The record is copied out of the body to compare its fields; the cast to void pointer tells
    // the compiler that overwriting the object byte by byte is intended.
    std::memcpy(static_cast<void*>(&shop), body.data() + kShopAnswerRecordAt, sizeof shop);
    EXPECT_EQ(At<SI16>(body.data()), kMyUnique);
    EXPECT_EQ(shop.siShopMode, 3);
    EXPECT_EQ(shop.clItem[0].siUnique, kApple);
    EXPECT_EQ(shop.siPrice[0], 5000000000LL);
    // Sending the start request also closes the window, which is gone after the pending deletes
    // are processed.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(MakeDlg::kIndex), nullptr);
}

TEST_F(ManufactureDialogTest, TheRunningOwnShopStopsWithItsCharId) {
    OpenMake();
    // Set before the shop is opened as running, so the count field shows the 3 from the record.
    Offer(kApple, 3, 10);
    OwnMakeShop(true);
    EXPECT_FALSE(m->GetControl(MakeDlg::ID_START)->IsEnabled());
    EXPECT_TRUE(m->GetControl(MakeDlg::ID_STOP)->IsEnabled());
    EXPECT_EQ(Field(MakeDlg::ID_COUNT), " 3");
    ClickIn(MakeDlg::ID_STOP);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // The message is only the header and the 16-bit character unique.
    EXPECT_EQ(sent[0].size(), 7u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_SHOP_CLOSE);
    EXPECT_EQ(At<SI16>(sent[0].data() + kPacketHeaderSize), kMyUnique);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(MakeDlg::kIndex), nullptr);
}

TEST_F(ManufactureDialogTest, AVisitorsOrderCarriesThePointsTheEntryAndTheMakingKind) {
    OpenMake();
    // The price 3000000000 is above 2147483647, so a signed 32-bit field anywhere on the way would
    // turn it negative.
    Offer(kApple, 4, 3000000000LL, 12, 34);
    VisitMakeShop();
    EXPECT_FALSE(m->GetControl(MakeDlg::ID_PRICE)->IsShown());
    EXPECT_EQ(Field(MakeDlg::ID_PRICE_SHOWN), " 3000000000");
    struct sCase {
        const char* typed;
        SI32 sent;  // 0: nothing sent
    };
    // more than offered sends the offer; nothing, zero or a word sends nothing
    for (const sCase c : {sCase{"2", 2}, sCase{"9", 4}, sCase{"99999999999", 4}, sCase{"", 0}, sCase{"0", 0},
                          sCase{"x", 0}}) {
        SCOPED_TRACE(c.typed);
        TypeIn(MakeDlg::ID_COUNT, c.typed);
        ClickIn(MakeDlg::ID_REGISTER);
        const auto sent = TakeSent();
        if (c.sent == 0) {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(Field(MakeDlg::ID_MESSAGE), "t2240");
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        // The body is 112 bytes behind a 5-byte header: owner at 0, mode at 2, person at 4, item
        // at 8, price at 96, the two points at 104 and 106, the entry at 108 and the kind at 110.
        ASSERT_EQ(sent[0].size(), 117u);
        const UI8* b = sent[0].data() + kPacketHeaderSize;
        EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_MAKEPERSONALSHOP);
        EXPECT_EQ(At<SI16>(b), kOwnerUnique);
        EXPECT_EQ(b[2], 3);
        EXPECT_EQ(At<SI32>(b + 4), kOwnerPerson);
        cltItem item;
        std::memcpy(static_cast<void*>(&item), b + 8, sizeof item);
        EXPECT_EQ(item.siUnique, kApple);
        // The smaller of the typed and the offered count: 2 stays 2, while 9 and 99999999999 both
        // become 4.
        EXPECT_EQ(item.siItemNum, c.sent);
        EXPECT_EQ(At<SI64>(b + 96), 3000000000LL);
        EXPECT_EQ(At<SI16>(b + 104), 12);
        EXPECT_EQ(At<SI16>(b + 106), 34);
        EXPECT_EQ(At<SI16>(b + 108), 0);
        EXPECT_EQ(At<SI16>(b + 110), 3);  // food
    }
}

TEST_F(ManufactureDialogTest, ANonStackableOfferIsOrderedOneAtATime) {
    OpenMake();
    Offer(kSword, 5, 100);
    VisitMakeShop();
    EXPECT_EQ(Field(MakeDlg::ID_COUNT), "1");
    EXPECT_TRUE(m->Get<CEditBox>(MakeDlg::ID_COUNT)->IsReadOnly());
    // Sets the text in spite of the read-only field, to show that the order itself keeps to one
    // and does not rely on the field.
    TypeIn(MakeDlg::ID_COUNT, "5");
    ClickIn(MakeDlg::ID_REGISTER);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    cltItem item;
    std::memcpy(static_cast<void*>(&item), sent[0].data() + kPacketHeaderSize + 8, sizeof item);
    EXPECT_EQ(item.siItemNum, 1);
    // The making kind is 1 for a sword, where the apple's order carries 3.
    EXPECT_EQ(At<SI16>(sent[0].data() + kPacketHeaderSize + 110), 1);
}

TEST_F(ManufactureDialogTest, AnEmptyOfferCannotBeOrdered) {
    OpenMake();
    VisitMakeShop();
    // The count is valid, so the refusal can come only from the empty slot; its message is 2241,
    // not the 2240 of a bad count.
    TypeIn(MakeDlg::ID_COUNT, "1");
    ClickIn(MakeDlg::ID_REGISTER);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(Field(MakeDlg::ID_MESSAGE), "t2241");
}

TEST_F(ManufactureDialogTest, OpeningTheWindowReportsTheMakeShopQuestCondition) {
    // Has to be in place before OpenMake, because the window asks about the quest while it is
    // being created.
    testsupport::FakeQuestManager* quests = testsupport::InstallFakeQuestManager(*client);
    std::vector<SI32> asked;
    quests->isQuestGoing = [&](SI32, SI32 kind, cltQuestGoing* out) {
        asked.push_back(kind);
        out->siQuestType = 3;
        out->siQuestUnique = 301;
        return kind == 123;
    };
    OpenMake();
    ASSERT_NE(m, nullptr);
    // Exactly one question, for kind 123; the progress message then carries that kind at offset 4
    // of its body.
    EXPECT_EQ(asked, (std::vector<SI32>{123}));
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_REQUEST_QUEST_PROGRESS);
    EXPECT_EQ(At<SI16>(sent[0].data() + kPacketHeaderSize + 4), 123);
}

}  // namespace
