// The dismantling NPC: the storage asked for on opening, the dismantling request kept to one per
// three seconds and refused with a full storage, the receive machine, and the server's answers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "handlers/ResponseHandlers.h"
#include "dialogs/trade/merchants/CNWennyManDlg.h"
#include "interface/CButton.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/merchants/MerchantsLayouts.h"
#include "tests/dialogs/trade/npc/NPCTradeFixture.h"

namespace npctradetest {
namespace {

constexpr SI32 kPiece = 1100;
constexpr SI32 kSoundFailure = 90;

class WennyManTest : public NPCTradeFixture {
protected:
    // Every key resolves to "t" plus its number, which the greeting checks compare with. The table
    // has to be on disk before LoadTexts reads it. The clock starts at 10000, and the three-second
    // limit is measured from there.
    void SetUp() override {
        NPCTradeFixture::SetUp();
        merchantstest::WriteWennyManLayout();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // The key is followed by the same text in all five language columns, so the result does
        // not depend on the edition the client runs as.
        for (int key : {5938, 5942, 1368, 5937, 5939, 5941})
            texts += std::to_string(key) + "\tt" + std::to_string(key) + "\tt" + std::to_string(key) + "\tt" +
                     std::to_string(key) + "\tt" + std::to_string(key) + "\tt" + std::to_string(key) + "\n";
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_FAILURE", kSoundFailure);
        AddItem(kPiece, ITEMTYPE_SWORD);
        PutItem(16, kPiece, 1);
        client->CurrentClock = 10000;
        client->sent.clear();
    }
    CNWennyManDlg* Wenny() { return Dlg<CNWennyManDlg>(CNWennyManDlg::kIndex); }
    // A storage of the first n places filled.
    static std::vector<cltItem> Storage(SI32 n) {
        // The vector has the full kStorage length however few places are filled, because SetResult
        // receives a bare pointer with no length to stop at.
        std::vector<cltItem> items(CNWennyManDlg::kStorage);
        for (SI32 i = 0; i < n; ++i) {
            items[i].InitUnique(kPiece);
            items[i].siItemNum = 1;
        }
        return items;
    }
    // The selected row is set directly and the event delivered by hand, so no mouse position is
    // involved. Slot 16 becomes row 1.
    void SelectSlot(CNWennyManDlg* d, SI32 slot) {
        d->GetInventory()->m_siSelectedSlot = static_cast<SI16>(slot - 15);  // listed from slot 15
        d->OnEvent(EVENT_LISTVIEW_LBUTTONDOWN, CNWennyManDlg::ID_INVENTORY);
    }
    // The offset counts from the end of the packet header. Nothing is checked here: the message
    // must hold the header, the offset and four more bytes.
    static SI32 At32(const std::vector<UI8>& m, size_t offset) {
        SI32 v;
        std::memcpy(&v, m.data() + kPacketHeaderSize + offset, sizeof v);
        return v;
    }
};

TEST_F(WennyManTest, OpeningAsksForTheStorageAndDismantlingIsSentAtMostOncePerThreeSeconds) {
    CNWennyManDlg* d = Wenny();
    ASSERT_NE(d, nullptr);
    // Seven bytes is the whole message with its header. Taking it out also leaves the sent list
    // empty for the checks further down.
    EXPECT_EQ(TakeSent(7315).size(), 7u);
    EXPECT_STREQ(d->GetGreeting()->GetText(), "t5938");
    EXPECT_EQ(d->GetInventory()->GetItemCount(), 1);

    SelectSlot(d, 16);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNWennyManDlg::ID_DISMANTLE);
    const std::vector<UI8> sent = TakeSent(7313);
    ASSERT_EQ(sent.size(), 97u);
    // The body starts with the slot number, and the copy of the item follows at offset 4.
    EXPECT_EQ(At32(sent, 0), 16);
    cltItem item;
    std::memcpy(&item, sent.data() + kPacketHeaderSize + 4, sizeof item);
    EXPECT_EQ(item.siUnique, kPiece);
    EXPECT_FALSE(d->GetDismantle()->IsEnabled());

    client->CurrentClock += 3000;  // not more than 3,000 ms
    d->Action();
    d->OnEvent(EVENT_BUTTON_CLICKED, CNWennyManDlg::ID_DISMANTLE);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_FALSE(d->GetDismantle()->IsEnabled());
    // The first request went out at 10000. At 13000 the difference is exactly 3,000 and the button
    // stays off; at 13001 it is 3,001. Action switches the button back on, so it runs before the
    // next click.
    client->CurrentClock += 1;
    d->Action();
    EXPECT_TRUE(d->GetDismantle()->IsEnabled());
    d->OnEvent(EVENT_BUTTON_CLICKED, CNWennyManDlg::ID_DISMANTLE);
    EXPECT_EQ(TakeSent(7313).size(), 97u);
}

TEST_F(WennyManTest, AFullStorageRefusesDismantlingWithoutARequest) {
    CNWennyManDlg* d = Wenny();
    // Drops the storage request made on opening, so that an empty list later means the click sent
    // nothing.
    client->sent.clear();
    const std::vector<cltItem> full = Storage(20);
    d->SetResult(nullptr, reinterpret_cast<const UI8*>(full.data()));
    // Twenty filled places count as full. The click is then answered by the dialog itself with
    // text 5942, the same text the server's refusal 1951 shows.
    EXPECT_EQ(d->GetStoredCount(), 20);
    SelectSlot(d, 16);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNWennyManDlg::ID_DISMANTLE);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_STREQ(d->GetGreeting()->GetText(), "t5942");
}

TEST_F(WennyManTest, ReceivingAsksForOnePlacePerAnswerAndEndsOnAnEmptyStorage) {
    CNWennyManDlg* d = Wenny();
    client->sent.clear();
    // an empty storage: 1, 2, 6, then idle with both buttons enabled, nothing asked
    d->OnEvent(EVENT_BUTTON_CLICKED, CNWennyManDlg::ID_RECEIVE);
    // The button goes off with the click itself, before any Action has run.
    EXPECT_FALSE(d->GetReceive()->IsEnabled());
    std::vector<SI32> states;
    for (int i = 0; i < 3; ++i) {
        d->Action();
        states.push_back(d->GetReceiveState());
    }
    // Action moves the machine one state per call: 1 to 2, 2 to 6 because nothing is stored, and 6
    // to 0.
    EXPECT_EQ(states, (std::vector<SI32>{2, 6, 0}));
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(d->GetReceive()->IsEnabled());
    EXPECT_TRUE(d->GetDismantle()->IsEnabled());

    // two stored items: place 0 asked, the answer moves on, two steps later place 0 again (now the
    // second item moved up by the server)
    std::vector<cltItem> two = Storage(2);
    d->SetResult(nullptr, reinterpret_cast<const UI8*>(two.data()));
    d->OnEvent(EVENT_BUTTON_CLICKED, CNWennyManDlg::ID_RECEIVE);
    // The first step goes from 1 to 2; the second finds a filled place, sends the request and goes
    // to 3.
    d->Action();
    d->Action();
    const std::vector<UI8> asked = TakeSent(7317);
    ASSERT_EQ(asked.size(), 97u);
    EXPECT_EQ(At32(asked, 0), 0);
    EXPECT_EQ(d->GetReceiveState(), 3);
    d->Action();
    EXPECT_EQ(d->GetReceiveState(), 3);  // waits for the answer
    std::vector<cltItem> one = Storage(0);
    // The remaining item is put at place 5, so the next request has to name 5. This shows that the
    // dialog looks for a filled place and does not assume place 0.
    one[5] = two[1];
    d->SetResult(nullptr, reinterpret_cast<const UI8*>(one.data()));
    // The answer, not Action, takes the machine out of state 3. Three more steps from 4 reach the
    // next request.
    EXPECT_EQ(d->GetReceiveState(), 4);
    for (int i = 0; i < 3; ++i) d->Action();
    EXPECT_EQ(At32(TakeSent(7317), 0), 5);
}

TEST_F(WennyManTest, ServerRefusalsShowTheirTextWithTheFailureSound) {
    const std::pair<SI16, const char*> cases[] = {
        {1950, "t1368"}, {1951, "t5942"}, {1952, "t5937"}, {1953, "t5939"}, {1954, "t5941"}};
    for (const auto& [code, text] : cases) {
        CNWennyManDlg* d = Wenny();
        // Puts the receive machine in state 1, so the check at the end can tell whether the
        // refusal moved it.
        d->OnEvent(EVENT_BUTTON_CLICKED, CNWennyManDlg::ID_RECEIVE);
        client->sounds.clear();
        sShort4 value;
        // The code travels as the second of the four shorts. The response goes through the general
        // handler, which has to find the open dialog by itself.
        value.Set(0, code, 0, 0);
        OperateByServerResponseValue(client.get(), value);
        EXPECT_STREQ(d->GetGreeting()->GetText(), text) << code;
        EXPECT_EQ(client->sounds.size(), 1u) << code;
        // Refusal 1950 sends the machine to 6, from where the next Action makes it idle. The other
        // codes leave it at 1, as no Action has run in between.
        EXPECT_EQ(d->GetReceiveState(), code == 1950 ? 6 : 1) << code;
    }
}

}  // namespace
}  // namespace npctradetest
