// The personal shop answers through the program root's table: the banners of the characters, a
// shop's record into its dialog and on to the start request, the trade update with the owner's
// letter, the start's refusals, the stop's letters and the trade results.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "common/records/DialogIndexMenus.h"
#include "common/characters/CharRecords.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/records/cltNameValueTable.h"
#include "dialogs/menus/letters/CNLetterDlg.h"
#include "dialogs/trade/personal/CNPersonalShopNewDlg.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/handlers/HandlerFixture.h"
#include "tests/dialogs/menus/letters/LettersLayouts.h"
#include "tests/dialogs/trade/personal/PersonalShopLayouts.h"

namespace {

using ShopDlg = CNPersonalShopNewDlg;
using testsupport::HandlerFixture;
using testsupport::MsgBuilder;

// SetUp registers this number under SOUND_EFFECT_LETTER, so a recorded 78 means the letter sound
// was found by its name.
constexpr SI32 kLetterSound = 78;
constexpr SI32 kFailureSound = 71;
constexpr SI32 kOwnerId = 2;
constexpr SI32 kOwnerUnique = 200;
constexpr SI32 kMyUnique = 100;

// Each test dispatches hand-built messages and then reads the results from the characters, the
// open dialog, the notices, the letters, and the recorded sounds and sent packets. The own
// character is unique 100 and the other shop owner is unique 200.
class PersonalShopHandlersTest : public HandlerFixture {
protected:
    // The order matters: the text table must be on disk before LoadTexts reads it, and the
    // recorded sounds are cleared last so that a test counts only its own.
    void SetUp() override {
        HandlerFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        pshoptest::AddShopTexts(texts);
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_LETTER", kLetterSound);
        letterstest::WriteLetterLayout();
        InstallClientHooks(client.get());  // deleted dialogs leave the client's table
        pshoptest::WriteLayout(false);
        AddItem(3000, "Potion");
        SetCharIdOfUnique(kMyUnique, 1);
        owner = AddOther(kOwnerId, kOwnerUnique);
        // Person id 77 is also the siValue of Record() and the id in the name message of the last
        // test. The name "Trader" is the one expected in the buy result.
        owner->GetPersonInfo()->clBI.clPerson.Set(77, "Trader");
        client->sounds.clear();
    }
    // Returns null when no dialog is open at that index or when it is of another class, so the
    // tests use null to mean closed.
    ShopDlg* Shop() { return dynamic_cast<ShopDlg*>(client->GetDialog(ShopDlg::kIndex)); }
    // The second letter window's letters, oldest first, as "title: text" (each title text reads
    // "t<n>"); paged through to the newest.
    std::vector<std::string> Letters() {
        auto* l = testsupport::DialogAs<CNLetterDlg>(client.get(), DLG_LETTER1);
        std::vector<std::string> out;
        // Starting at 1 gives one step fewer than there are letters: with three letters, two
        // presses lead from the newest to the oldest. Without a letter window both loops are
        // skipped and the result is empty.
        for (SI32 i = 1; l && i < l->GetLetterCount(); ++i) l->OnControl(0, CNLetterDlg::ID_OLDER);
        for (SI32 i = 0; l && i < l->GetLetterCount(); ++i) {
            // The oldest letter is already shown on the first round, so paging starts with the
            // second. The window ends on the newest letter again, ready for another call.
            if (i > 0) l->OnControl(0, CNLetterDlg::ID_NEWER);
            out.push_back(std::string(l->GetKeptTitle()) + ": " + l->Text()->GetStoredText());
        }
        return out;
    }
    // A shop record of a mode with one entry.
    static sPersonShopData Record(SI32 mode) {
        sPersonShopData shop;
        // The tests use modes 1 and 2 for open shops and mode 0 for a closed one.
        shop.siShopMode = mode;
        shop.siValue = 77;
        shop.clItem[0].siUnique = 3000;
        shop.clItem[0].SetItemNum(4);
        shop.siPrice[0] = 500;
        return shop;
    }
    // The unique takes two bytes and six zeros follow, so the record starts at body offset 8. The
    // start request sent by the client has the same form.
    MsgBuilder ShopMsg(UI16 type, SI16 unique, const sPersonShopData& shop) {
        MsgBuilder m(type);
        m.I16(unique).Zeros(6).Raw(&shop, sizeof shop);
        return m;
    }
    // The trade's fields follow the record: item unique, count, 64-bit money, the bought flag and
    // four zeros. With the 664-byte record the money falls on offset 680, a multiple of 8. A
    // bought flag of 1 leads to the "bought" letter, 0 to the "sold" one.
    MsgBuilder UpdateMsg(SI16 unique, const sPersonShopData& shop, SI32 itemUnique, SI16 count, SI64 money,
                         SI32 bought) {
        MsgBuilder m = ShopMsg(7005, unique, shop);
        m.I32(itemUnique).I32(count).I64(money).I32(bought).Zeros(4);
        return m;
    }
    // An open value of 0 takes the banner down whatever the mode says. The summary starts at body
    // offset 8, like the record in the shop messages.
    void Banner(SI16 unique, SI16 open, SI32 mode) {
        sPersonShopView summary;
        summary.uiShopMode = static_cast<UI8>(mode);
        summary.siItemUnique[0] = 3000;
        summary.siPrice[0] = 500;
        Dispatch(MsgBuilder(7001).I16(unique).I16(open).Zeros(4).Raw(&summary, sizeof summary));
    }

    // Set by SetUp; gtest builds a new fixture object for each test, so no test sees another's
    // pointer.
    cltCharClient* owner = nullptr;
};

// The record is written by byte offsets instead of through sPersonShopData, so a moved or resized
// field in the struct makes the comparisons fail.
TEST_F(PersonalShopHandlersTest, AHandMadeRecordComesThroughTheShopAnswerAndGoesBackInTheStartRequest) {
    // every field its own value, the padding zero
    std::vector<UI8> record(664, 0);
    // Nothing checks the bounds here: an offset plus its length must stay within the 664 bytes.
    auto put = [&record](size_t at, const void* v, size_t n) { std::memcpy(record.data() + at, v, n); };
    const SI32 mode = 2, person = 4242;
    put(0, &mode, 4);
    put(4, &person, 4);
    put(8, "Owner text", 10);
    // Five entries of 84 bytes run from 28 to 448, where the positions begin. The prices start at
    // 464 and the references at 504, which end at 544, just where the next field is put.
    for (SI32 i = 0; i < 5; ++i) {
        const SI16 unique = static_cast<SI16>(3000), count = static_cast<SI16>(i + 1);
        put(28 + 84 * i, &unique, 2);
        put(28 + 84 * i + 2, &count, 2);
        record[28 + 84 * i + 20] = static_cast<UI8>(0x10 + i);  // a packed word
        const SI16 pos = static_cast<SI16>(15 + i);
        put(448 + 2 * i, &pos, 2);
        // The prices are above the 32-bit range, so a value cut to 32 bits on the way would show.
        const SI64 price = 5000000000LL + i, reference = 700 + i;
        put(464 + 8 * i, &price, 8);
        put(504 + 8 * i, &reference, 8);
    }
    const SI16 hand = 321, skill = 45;
    put(544, &hand, 2);
    put(546, &skill, 2);
    put(548, "Title", 5);
    const SI16 sign = 24116;
    put(572, &sign, 2);
    // Four different bytes, so a shifted or reordered copy can't pass as equal.
    const SI32 last = 0x01020304;
    put(656, &last, 4);

    Dispatch(MsgBuilder(7003).I16(kMyUnique).Zeros(6).Raw(record.data(), record.size()));
    ASSERT_NE(Shop(), nullptr);
    EXPECT_EQ(Shop()->GetMode(), 2);
    EXPECT_EQ(Shop()->IsOwn(), 1);
    // The padding is compared too, so the dialog has to keep the record byte for byte, not field
    // by field.
    EXPECT_EQ(std::memcmp(&Shop()->Record(), record.data(), record.size()), 0);

    Person().clCharItem.clItem[16].InitUnique(ShopDlg::kShopTicket);
    Shop()->StartShop();
    // Cleared after StartShop, so the single packet counted below comes from the confirmed message
    // box.
    client->sent.clear();
    Shop()->RetMsgBox(true, 0, nullptr, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8>& sent = client->sent[0];
    // 677 is the 5-byte header, the 2-byte unique, 6 zeros and the 664-byte record.
    ASSERT_EQ(sent.size(), 677u);
    EXPECT_EQ(GetPacketType(sent.data()), 7006);
    SI16 id = 0;
    std::memcpy(&id, sent.data() + kPacketHeaderSize, 2);
    EXPECT_EQ(id, kMyUnique);
    EXPECT_EQ(std::vector<UI8>(sent.begin() + kPacketHeaderSize + 2, sent.begin() + kPacketHeaderSize + 8),
              std::vector<UI8>(6, 0));
    EXPECT_EQ(std::vector<UI8>(sent.begin() + kPacketHeaderSize + 8, sent.end()), record);
}

TEST_F(PersonalShopHandlersTest, ABannerComesDownForItsCharacterOnly) {
    Banner(kOwnerUnique, 1, 2);
    Banner(kMyUnique, 1, 1);
    EXPECT_EQ(owner->uiPersonalShop[0], 1);
    EXPECT_EQ(owner->uiPersonalShop[1], 2);
    EXPECT_NE(std::string(owner->szShopTitle).find("t3324"), std::string::npos);
    EXPECT_NE(std::string(owner->szShopTitle).find("Potion"), std::string::npos);
    // The mode is still 2 here, yet both marks and the title are cleared, while the own
    // character's banner stays up.
    Banner(kOwnerUnique, 0, 2);
    EXPECT_EQ(owner->uiPersonalShop[0], 0);
    EXPECT_EQ(owner->uiPersonalShop[1], 0);
    EXPECT_STREQ(owner->szShopTitle, "");
    EXPECT_EQ(me->uiPersonalShop[0], 1);
    EXPECT_NE(std::string(me->szShopTitle).find("t3323"), std::string::npos);
}

TEST_F(PersonalShopHandlersTest, TheServersBannerBytesRaiseTheBannerWithItsModeTitleAndItem) {
    sharedlayouts::sBanner banner;
    banner.siUnique = kOwnerUnique, banner.siOpen = 1, banner.uiMode = 2, banner.siItem = 3000;
    banner.siPrice = 500, banner.pszTitle = "Bargains", banner.uiTitleFlag = 1;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSONALSHOPBANNER).Raw(sharedlayouts::ShopBanner(banner).data(), 96));
    EXPECT_EQ(owner->uiPersonalShop[0], 1);
    EXPECT_EQ(owner->uiPersonalShop[1], 2);  // the mode byte
    EXPECT_EQ(owner->clState.uiShopKind, 1);  // the title flag at 81
    EXPECT_NE(std::string(owner->szShopTitle).find("t3324"), std::string::npos);
    EXPECT_NE(std::string(owner->szShopTitle).find("Potion"), std::string::npos);  // the unique at 2
    EXPECT_STREQ(owner->szShopNote, "Bargains");
    // the shop-opened answer puts the shop's mode where the open flag is: any mode opens
    banner.siOpen = 3;
    banner.uiTitleFlag = 0;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSONALSHOPBANNER).Raw(sharedlayouts::ShopBanner(banner).data(), 96));
    EXPECT_EQ(owner->uiPersonalShop[0], 1);
    EXPECT_EQ(owner->clState.uiShopKind, 0);
    banner.siOpen = 0;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSONALSHOPBANNER).Raw(sharedlayouts::ShopBanner(banner).data(), 96));
    EXPECT_EQ(owner->uiPersonalShop[0], 0);
}

TEST_F(PersonalShopHandlersTest, TheServersUpdateBytesGiveTheOwnersLetterItsCountAndMoney) {
    Dispatch(ShopMsg(7003, kOwnerUnique, Record(2)));
    ASSERT_NE(Shop(), nullptr);
    sharedlayouts::sShopUpdate update;
    update.siOwner = kOwnerUnique, update.siMode = 2, update.siPersonId = 77;
    // The money is 4,294,967,301, just past 32 bits; a cut value would read 5 in the letter.
    update.siUnique = 3000, update.siCount = 3, update.siMoney = 0x100000000LL + 5, update.siAsked = 1;
    std::vector<UI8> body = sharedlayouts::ShopUpdate(update);
    // the record between keeps its entry so that the shop stays shown
    const sPersonShopData shop = Record(2);
    // This copy replaces the mode and person id set above with the same values, 2 and 77, and adds
    // the entry.
    std::memcpy(body.data() + 8, &shop, sizeof shop);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSONALSHOPUPDATE).Raw(body.data(), body.size()));
    EXPECT_EQ(Letters(), std::vector<std::string>{"t5764: bought Potion x3 for 4,294,967,301"});
    // four bytes short of the server's body: dropped before the handler
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PERSONALSHOPUPDATE).Raw(body.data(), body.size() - 4));
    EXPECT_EQ(Letters().size(), 1u);
}

TEST_F(PersonalShopHandlersTest, ARefusedStartShowsItsTextAndClearsTheShopMarks) {
    // The banner and the shop kind are set first so that the refusal has something to clear.
    Banner(kOwnerUnique, 1, 2);
    owner->clState.uiShopKind = 1;
    Dispatch(MsgBuilder(7007).I16(kOwnerUnique).I16(-3).U8(0));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1345/t1349"});
    EXPECT_EQ(owner->uiPersonalShop[0], 0);
    EXPECT_EQ(owner->uiPersonalShop[1], 0);
    EXPECT_EQ(owner->clState.uiShopKind, 0);
    EXPECT_STREQ(owner->szShopTitle, "");
    Dispatch(MsgBuilder(7007).I16(kOwnerUnique).I16(1).U8(1));
    EXPECT_EQ(owner->uiPersonalShop[0], 1);
    EXPECT_EQ(Notices().back(), "t1343/t6631");
}

TEST_F(PersonalShopHandlersTest, ABuyResultIsShownWithTheOwnersNameAndTheFailureSound) {
    Dispatch(ShopMsg(7003, kOwnerUnique, Record(2)));
    ASSERT_NE(Shop(), nullptr);
    // Drops whatever opening the dialog recorded, so the next check sees the result's sound alone.
    client->sounds.clear();
    Dispatch(MsgBuilder(7011).I16(kOwnerUnique).I16(-1).I32(3000).I32(2));
    EXPECT_STREQ(Shop()->Get<CEditBox>(ShopDlg::ID_MESSAGE)->GetText(), "t1363 Trader");
    EXPECT_EQ(client->sounds, std::vector<SI32>{kFailureSound});
    client->sounds.clear();
    Dispatch(MsgBuilder(7011).I16(kOwnerUnique).I16(1).I32(3000).I32(2));
    EXPECT_STREQ(Shop()->Get<CEditBox>(ShopDlg::ID_MESSAGE)->GetText(), "bought Potion 2");
    EXPECT_TRUE(client->sounds.empty());
    Dispatch(MsgBuilder(7013).I16(kOwnerUnique).I16(-5).I32(3000).I32(2));
    EXPECT_STREQ(Shop()->Get<CEditBox>(ShopDlg::ID_MESSAGE)->GetText(), "t1367");
}

TEST_F(PersonalShopHandlersTest, AnUpdateOfAShopTheDialogDoesNotShowSendsNoLetter) {
    Dispatch(ShopMsg(7003, kMyUnique, Record(2)));
    ASSERT_NE(Shop(), nullptr);
    // another shop's closing leaves the dialog on its own shop
    Dispatch(UpdateMsg(kOwnerUnique, Record(0), 3000, 1, 500, 0));
    EXPECT_EQ(Shop()->Record().siShopMode, 2);
    EXPECT_EQ(Shop()->GetOwnerCharId(), kMyUnique);
    sPersonShopData changed = Record(2);
    changed.siPrice[0] = 650;
    // An open shop's update replaces the dialog's record even though it showed another shop, but
    // writes no letter. From here on the dialog shows the owner's shop, which is why the same kind
    // of update below does write one.
    Dispatch(UpdateMsg(kOwnerUnique, changed, 3000, 1, 650, 0));
    EXPECT_EQ(Shop()->Record().siPrice[0], 650);
    EXPECT_TRUE(Letters().empty());
    EXPECT_TRUE(client->sounds.empty());

    // the shown shop's update: the owner's record and the letter
    changed.siPrice[0] = 700;
    Dispatch(UpdateMsg(kOwnerUnique, changed, 3000, 3, 1234567, 0));
    EXPECT_EQ(owner->clShopData.siPrice[0], 700);
    EXPECT_EQ(Letters(), std::vector<std::string>{"t5762: sold Potion x3 for 1,234,567"});
    EXPECT_EQ(client->sounds, std::vector<SI32>{kLetterSound});
    // a closed shop closes the dialog
    Dispatch(UpdateMsg(kOwnerUnique, Record(0), 0, 1, 10, 1));
    EXPECT_EQ(Letters().back(), "t5764: bought NULL x1 for 10");
    // Closing only marks the dialog; it leaves the client's table when the deletes are processed,
    // so Shop() is checked after this call.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(Shop(), nullptr);
}

TEST_F(PersonalShopHandlersTest, ASoldOutBuyShopWritesEachSideItsLetter) {
    // the owner of a kind-1 shop, his dialog open on it
    Banner(kMyUnique, 1, 1);
    Dispatch(ShopMsg(7003, kMyUnique, Record(1)));
    // The last value, 2, is the sold-out case. The owner and a viewer get different letters for
    // it, and the banner comes down for both.
    Dispatch(MsgBuilder(7009).I16(kMyUnique).Zeros(2).I32(kMyUnique).I16(2));
    EXPECT_EQ(Letters(), std::vector<std::string>{"t5767: t5768"});
    EXPECT_EQ(me->uiPersonalShop[0], 0);
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(Shop(), nullptr);

    // a viewer of that kind of shop
    Banner(kOwnerUnique, 1, 1);
    Dispatch(ShopMsg(7003, kOwnerUnique, Record(1)));
    Dispatch(MsgBuilder(7009).I16(kOwnerUnique).Zeros(2).I32(kOwnerUnique).I16(2));
    EXPECT_EQ(Letters().back(), "t5765: t5766");
    EXPECT_EQ(owner->uiPersonalShop[0], 0);
    EXPECT_EQ(owner->uiPersonalShop[1], 0);
}

TEST_F(PersonalShopHandlersTest, AClosedShopTellsItsViewerAndLeavesOtherDialogsOpen) {
    Banner(kOwnerUnique, 1, 2);
    Dispatch(ShopMsg(7003, kOwnerUnique, Record(2)));
    // another shop's close keeps this one
    Dispatch(MsgBuilder(7009).I16(kMyUnique).Zeros(2).I32(kMyUnique).I16(1));
    EXPECT_TRUE(Notices().empty());
    // Run before the check, since a dialog wrongly marked for deletion would otherwise still be
    // found.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    ASSERT_NE(Shop(), nullptr);
    Dispatch(MsgBuilder(7009).I16(kOwnerUnique).Zeros(2).I32(kOwnerUnique).I16(3));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1351/t1359"});
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(Shop(), nullptr);
}

TEST_F(PersonalShopHandlersTest, AnArrivedNameRebuildsTheSelectedEntrysExplanationAtTheNextPass) {
    Dispatch(ShopMsg(7003, kOwnerUnique, Record(2)));
    ASSERT_NE(Shop(), nullptr);
    Shop()->Action();
    Shop()->Get<CListBox>(ShopDlg::ID_SHOWCASE)->SetSelectIndex(0);
    // The index is set in code, so the selection event is passed on by hand to make the dialog
    // take entry 0.
    Shop()->OnEvent(EVENT_LISTBOX_SELECTION, ShopDlg::ID_SHOWCASE);
    ASSERT_EQ(Shop()->GetSelectedEntry(), 0);
    const std::string explain = Shop()->Get<CEditBox>(ShopDlg::ID_MESSAGE)->GetText();
    Shop()->Get<CEditBox>(ShopDlg::ID_AMOUNT)->SetText("2");
    // Overwrites the message box, so finding the explanation there again proves that it was
    // rebuilt.
    Shop()->ShowResult(1, "other");
    // Carries person id 77, the one in the shown record. The text is restored only by the Action
    // call that follows.
    Dispatch(MsgBuilder(7309).I32(77).Text("Trader", 20).I16(0).Zeros(2));
    Shop()->Action();
    EXPECT_EQ(std::string(Shop()->Get<CEditBox>(ShopDlg::ID_MESSAGE)->GetText()), explain);
    EXPECT_STREQ(Shop()->Get<CEditBox>(ShopDlg::ID_AMOUNT)->GetText(), "2");  // the count stays
}

}  // namespace
