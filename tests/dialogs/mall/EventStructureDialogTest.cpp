// The event structure window: its build by the targeted kind, the count limits, the donation, the
// donated totals, the chief's finish and the finished tree's item.
#include <gtest/gtest.h>

#include <cstring>

#include "client/input/GameInput.h"
#include "common/items/cltEventStructureInfo.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "dialogs/mall/events/EventStructureDialog.h"
#include "handlers/StructureHandlers.h"
#include "interface/CEditBox.h"
#include "tests/dialogs/mall/MallFixture.h"

namespace {

using malltest::MallFixture;
using D = CNChristnasEventDlg;

constexpr SI32 kTargetId = 2;
constexpr SI32 kHomeVillage = 1;  // the fixture map's type

// The dialog takes no argument for its structure. It builds from the kind of the character under
// the mouse, so one foreign character is enough, and each test changes that character's kind
// before it opens the window.
class EventStructureDialogTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        malltest::WriteMallLayout(D::Layout());
        malltest::WriteMallLayout(D::TreeLayout());
        // Each text is "t" and its own key, so an expected string names the table entry that the
        // dialog must have looked up.
        LoadTextTable({{7655, "t7655"}, {6654, "t6654"}, {7651, "t7651"}, {7700, "t7700"}, {8464, "t8464"},
                       {7658, "t7658"}, {7662, "t7662"}, {422, "t422"}, {6981, "t6981"}, {7661, "t7661"},
                       {7663, "t7663"}, {8887, "t8887"}, {8720, "t8720"}, {9739, "t9739"}, {9673, "t9673"},
                       {8458, "t8458"}, {8459, "t8459"}});
        table = client->Install(MainManagerMember<cltEventStructureInfo>(), new cltEventStructureInfo(items));
        const char* kinds[] = {"KIND_ROULETTESTATUEBASE", "KIND_HALLOWEENBASE", "KIND_PINE_TREE",
                               "KIND_CHRISTMASTREEBASE", "KIND_NEWYEARTREEBASE", "KIND_CHRISTMASTREE"};
        // The kinds get the numbers 200 to 205 in list order. Target looks the names up again, so
        // only their being distinct matters here.
        for (SI32 i = 0; i < 6; ++i) MainManager<cltNameValueTable>(client)->Add(kinds[i], 200 + i);
        for (SI32 unique : {5001, 5002, 5003, 5004, 5005}) AddItem(unique, ITEMTYPE_HEAL);
        // Home equals the map's type, so donating is allowed unless a test moves the person to
        // another village.
        Person().clBI.siHomeVillage = kHomeVillage;
        auto* target = new testsupport::FakeCharClient();
        ownOthers.emplace_back(target);
        EXPECT_TRUE(cm->SetForeignChar(kTargetId, target));
        cltPersonInfo p;
        target->SetCharInfo(kTargetId, 110, 0, 0, 1, map, nullptr, &p, nullptr);
        cm->GetIDManager()->AddChar(kTargetId, 1, false, false);
        targetChar = target;
        // Without this hover the window would have no target to read a kind from.
        client->GetGameInput().GetMouse().siHoverCharId = kTargetId;
    }
    // The window picks its layout and key while it is built, so a change of kind counts only for a
    // window opened afterwards.
    void Target(const char* kind) {
        targetChar->GetPersonInfo()->clBI.SetKind(static_cast<UI16>(client->GetUniqueFromHash(kind)));
    }
    // A record of the key with the materials (unique, count).
    void Record(SI16 key, std::initializer_list<std::pair<SI32, SI32>> materials) {
        // Value initialisation leaves the unlisted materials at zero, which is how a record with
        // fewer than six materials ends.
        auto* r = new sEventStructure{};
        r->siKey = key;
        SI32 i = 0;
        for (const auto& [u, n] : materials) r->clItem[i++] = {u, n};
        // The slot is taken by reference so that the assignment lands in the table itself. Records
        // therefore fill the free slots in call order.
        for (sEventStructure*& slot : table->pclInfo)
            if (!slot) {
                slot = r;
                return;
            }
    }
    // The position is the raw index into the person's items, where the first bag covers 15 to 34.
    void Hold(SI32 pos, SI32 unique, SI32 count) {
        Person().clCharItem.clItem[pos].InitUnique(unique);
        Person().clCharItem.clItem[pos].siItemNum = static_cast<SI16>(count);
    }
    D* OpenFor(const char* kind) {
        Target(kind);
        return Open<D>();
    }
    // The text is set first and the change event raised by hand, since the limit is applied while
    // that event is handled and may rewrite the text.
    void Type(D* d, SI32 i, const char* text) {
        d->Get<CEditBox>(D::CountId(i))->SetText(text);
        d->OnEvent(EVENT_EDITBOX_CHANGE, D::CountId(i));
    }
    // Sends a status answer through the real handler row. The body is the village, the key, 20
    // bytes left at zero and six 16-bit donated totals; {30, 9} is followed by 8 zero bytes. At
    // most six totals may be given, because the padding is computed with an unsigned size.
    void Deliver(SI32 key, std::initializer_list<SI16> donated) {
        testsupport::Bytes body;
        body.Put(SI32{kHomeVillage}).Put(static_cast<UI16>(key)).Zero(20);
        for (SI16 n : donated) body.Put(n);
        body.Zero(2 * (6 - donated.size()));
        // Rows whose type lies beyond the handler array are skipped, as storing them would write
        // out of bounds.
        for (const sClientHandlerRow& row : StructureHandlerRows())
            if (row.uiType < kClientMsgTypeCount) client->pHandler[row.uiType] = &row;
        const std::vector<UI8> bytes = testsupport::Message(GAMEMSG_RESPONSE_EVENTSTRUCTURE_STATUS, body);
        client->InBufferMessageOperation(bytes.data(), 1);
    }

    cltEventStructureInfo* table = nullptr;
    testsupport::FakeCharClient* targetChar = nullptr;
};

TEST_F(EventStructureDialogTest, EachKindBuildsItsWindowAndAMissingRecordHidesOnlyTheNeedingOnes) {
    // Only key 11 has a record. The first three kinds need one of their own and stay hidden, while
    // the pine tree and the finished tree show without any.
    Record(11, {{5001, 4}});
    struct sCase {
        const char* kind;
        bool shown;
        bool asks;  // 5139 with the key
        // The key the window reports, 0 where it found no record or looks for none.
        SI16 key;
        SI16 finish;
        const char* explain;
    } cases[] = {
        {"KIND_ROULETTESTATUEBASE", false, false, 0, D::ID_MAKETREE, "t8458"},
        {"KIND_HALLOWEENBASE", false, false, 0, D::ID_MAKETREE, "t8887"},
        {"KIND_CHRISTMASTREEBASE", false, false, 0, D::ID_MAKETREE, "t7655"},
        {"KIND_PINE_TREE", true, false, 0, D::ID_MAKETREE, "t7655"},
        {"KIND_CHRISTMASTREE", true, false, 0, D::ID_HAVEITEM, "t7661"},
        {"KIND_NEWYEARTREEBASE", true, true, 11, D::ID_MAKETREE, "t9739"},
    };
    for (const sCase& c : cases) {
        // Requests of the case before must not count for this one.
        client->sent.clear();
        D* d = OpenFor(c.kind);
        ASSERT_NE(d, nullptr) << c.kind;
        EXPECT_EQ(d->m_bShow, c.shown) << c.kind;
        EXPECT_EQ(d->GetEventKind(), c.key) << c.kind;
        ASSERT_NE(d->GetControl(c.finish), nullptr) << c.kind;
        // No donated totals have arrived yet, so nothing can be finished whatever the kind.
        EXPECT_FALSE(d->GetControl(c.finish)->IsEnabled()) << c.kind;
        EXPECT_EQ(d->TextOf(D::ID_EXPLAIN), c.explain) << c.kind;
        EXPECT_EQ(d->TextOf(D::CountId(5)), "0") << c.kind;
        const auto asked = Sent(GAMEMSG_REQUEST_EVENTSTRUCTURE_STATUS);
        if (c.asks) {
            // Length 13 in two bytes, a zero byte, type 0x1413 = 5139, a 32-bit 1 and the key 11.
            EXPECT_EQ(asked, (std::vector<std::vector<UI8>>{{13, 0, 0, 0x13, 0x14, 1, 0, 0, 0, 11, 0, 0, 0}}));
        } else {
            EXPECT_TRUE(asked.empty()) << c.kind;
        }
        // The window has to be gone before the next kind is opened, or that kind would not get a
        // fresh build.
        client->DestroyInterface(d);
        Pump();
    }
}

// A count is capped by the smaller of what is still needed and what is held: 30 needed and 20 held
// give 20, 10 and 50 give 10, 5 and none give 0.
TEST_F(EventStructureDialogTest, CountsStayWithinWhatIsNeededAndHeld) {
    Record(10, {{5001, 30}, {5002, 10}, {5003, 5}});
    Hold(20, 5001, 20);
    Hold(21, 5002, 50);
    D* d = OpenFor("KIND_CHRISTMASTREEBASE");
    ASSERT_TRUE(d->m_bShow);
    Deliver(10, {0, 0, 0});  // the needs as the server counts them
    EXPECT_EQ(d->TextOf(D::NeedId(0)), "30");
    EXPECT_EQ(d->TextOf(D::CountId(0)), "20");
    EXPECT_EQ(d->TextOf(D::CountId(1)), "10");
    EXPECT_EQ(d->TextOf(D::CountId(2)), "0");
    Type(d, 0, "50");
    EXPECT_EQ(d->TextOf(D::CountId(0)), "20");
    // A value below the cap is kept, so the cap is a ceiling and not a fixed amount.
    Type(d, 0, "10");
    EXPECT_EQ(d->TextOf(D::CountId(0)), "10");
    Type(d, 2, "3");  // not held
    EXPECT_EQ(d->TextOf(D::CountId(2)), "0");
}

TEST_F(EventStructureDialogTest, DonatingSendsTheTypedCountsAtHomeOnly) {
    Record(10, {{5001, 30}, {5002, 10}});
    Hold(20, 5001, 20);
    Hold(21, 5002, 50);
    D* d = OpenFor("KIND_CHRISTMASTREEBASE");
    // Village 4 is not the map's 1, so the click only changes the explanation and the window stays
    // usable.
    Person().clBI.siHomeVillage = 4;
    d->OnEvent(EVENT_BUTTON_CLICKED, D::ID_DONATE);
    EXPECT_EQ(d->TextOf(D::ID_EXPLAIN), "t8464");
    EXPECT_FALSE(Gone(D::kIndex));
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_EVENTSTRUCTURE_GIVEMATERIAL).empty());

    Person().clBI.siHomeVillage = kHomeVillage;
    // The status prefills the counts with 20 and 10. Only the first is typed over, so the message
    // must mix a typed and a prefilled count.
    Deliver(10, {0, 0});
    Type(d, 0, "7");
    d->OnEvent(EVENT_BUTTON_CLICKED, D::ID_DONATE);
    EXPECT_TRUE(Gone(D::kIndex));
    const auto sent = Sent(GAMEMSG_REQUEST_EVENTSTRUCTURE_GIVEMATERIAL);
    ASSERT_EQ(sent.size(), 1u);
    // Type 0x1411 = 5137, village 1, key 10, then the uniques 5001 and 5002 as 16-bit values. The
    // body starts after 5 header bytes, and resizing to the announced length of 73 zeroes the
    // rest.
    std::vector<UI8> golden = {73, 0, 0, 0x11, 0x14, 1, 0, 0, 0, 10, 0, 0x89, 0x13, 0x8A, 0x13};
    golden.resize(73);
    golden[5 + 26] = 7;   // material 1: 7 of 20
    golden[5 + 28] = 10;  // material 2: 10 of 10 needed
    EXPECT_EQ(sent[0], golden);
}

// No material is held and no status came, so all counts are 0. That ends in a notice and a closed
// window instead of an empty donation.
TEST_F(EventStructureDialogTest, NothingTypedShowsTheNoticeAndCloses) {
    Record(10, {{5001, 30}});
    D* d = OpenFor("KIND_CHRISTMASTREEBASE");
    ASSERT_NE(d, nullptr);
    d->OnEvent(EVENT_BUTTON_CLICKED, D::ID_DONATE);
    EXPECT_TRUE(Gone(D::kIndex));
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_EVENTSTRUCTURE_GIVEMATERIAL).empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t7651/t7700"});
}

TEST_F(EventStructureDialogTest, FinishWaitsForEveryMaterialAndIsTheChiefsAlone) {
    Record(10, {{5001, 30}, {5002, 10}});
    D* d = OpenFor("KIND_CHRISTMASTREEBASE");
    // 30 of 30 and 9 of 10: one missing piece is enough to keep the button disabled.
    Deliver(10, {30, 9});
    EXPECT_FALSE(d->GetControl(D::ID_MAKETREE)->IsEnabled());
    EXPECT_EQ(d->TextOf(D::NeedId(1)), "1");
    Deliver(1001, {0, 0});  // the finished tree's answer changes nothing here
    EXPECT_EQ(d->TextOf(D::NeedId(1)), "1");
    // 31 of 30 is more than needed. The remaining need must stop at 0 and not turn into -1.
    Deliver(10, {31, 10});
    EXPECT_TRUE(d->GetControl(D::ID_MAKETREE)->IsEnabled());
    EXPECT_EQ(d->TextOf(D::NeedId(0)), "0");

    // The rank alone is not enough: its village must also match, and a refusal leaves the window
    // open with its reason.
    Person().clCharRank.Set(1, 2);  // the chief of another village
    d->OnEvent(EVENT_BUTTON_CLICKED, D::ID_MAKETREE);
    EXPECT_EQ(d->TextOf(D::ID_EXPLAIN), "t7658");
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH).empty());
    Person().clCharRank.Set(1, kHomeVillage);
    d->OnEvent(EVENT_BUTTON_CLICKED, D::ID_MAKETREE);
    EXPECT_TRUE(Gone(D::kIndex));
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH),
              (std::vector<std::vector<UI8>>{{13, 0, 0, 0x15, 0x14, 1, 0, 0, 0, 10, 0, 0, 0}}));
}

TEST_F(EventStructureDialogTest, TheHalloweenStructureShowsFourMaterials) {
    // The record names five materials on purpose, so the limit of four must come from the kind and
    // not from the record's length.
    Record(3, {{5001, 1}, {5002, 1}, {5003, 1}, {5004, 1}, {5005, 1}});
    D* d = OpenFor("KIND_HALLOWEENBASE");
    ASSERT_TRUE(d->m_bShow);
    EXPECT_TRUE(d->GetControl(D::IconId(3))->m_bShow);
    for (SI32 i : {4, 5})
        for (SI16 id : {D::IconId(i), D::NameId(i), D::NeedId(i), D::CountId(i)})
            EXPECT_FALSE(d->GetControl(id)->m_bShow) << id;
}

TEST_F(EventStructureDialogTest, TheTreesItemNeedsRoomInTheFirstBag) {
    // Fills all 20 places of the first bag, so the item has nowhere to go.
    for (SI32 pos = 15; pos <= 34; ++pos) Hold(pos, 5001, 1);
    D* d = OpenFor("KIND_CHRISTMASTREE");
    // The event goes straight to the handler, so the room check is reached even though the button
    // starts disabled.
    d->OnEvent(EVENT_BUTTON_CLICKED, D::ID_HAVEITEM);
    EXPECT_TRUE(Gone(D::kIndex));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t422/t6981"});
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH).empty());

    // One free place is enough. The finish then carries key 1001, seen below as 0xE9, 0x03.
    Person().clCharItem.clItem[34].Init();
    Record(1001, {});
    d = OpenFor("KIND_CHRISTMASTREE");
    d->OnEvent(EVENT_BUTTON_CLICKED, D::ID_HAVEITEM);
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_EVENTSTRUCTURE_FINISH),
              (std::vector<std::vector<UI8>>{{13, 0, 0, 0x15, 0x14, 1, 0, 0, 0, 0xE9, 0x03, 0, 0}}));
}

}  // namespace
