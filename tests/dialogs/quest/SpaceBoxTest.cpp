// The space box: its refusals, the bytes of keep and recovery, the lists and their fill text, the
// period's hold on the space-box tab, the count box and the buy button's editions.
#include <cstring>

#include "common/items/GachaQueries.h"
#include "common/items/cltItemManagerClient.h"
#include "dialogs/quest/dungeon/CNSpaceBoxDlg.h"
#include "graphics/CWebPageDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/quest/DungeonLayouts.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "tests/support/FakeService.h"

namespace questtest {
namespace {

// RareOnly alone tells these two apart: 5020 is rare and 5010 is not. The refusals E5 and E6
// depend on that split.
constexpr SI32 kOrdinary = 5010, kRare = 5020;
// SetUp puts 20 pieces of the ordinary item at 20, 5 of the rare one at 21 and a full pile of
// 10,000 at 22, so the count cases can step just past each limit.
constexpr SI32 kOrdinaryPos = 20, kRarePos = 21, kBigPos = 22;

class RareOnly : public testsupport::FakeService<cltGachaQueries> {
public:
    bool IsRareItem(SI32 unique) override { return unique == kRare; }
};

class SpaceBoxTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        // Confirmations open as a RecordingBox, whose texts the tests read from the static list
        // shown. That list outlives a test, so it is emptied here.
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        RecordingBox::shown.clear();
        WriteSpaceBoxLayout();
        g_clTextMgr.Init();
        // Each text is a short mark, so a comparison shows which text the dialog chose. The marks
        // also nest: 7926 takes 7927, which takes 7930, and this gives the starting explanation
        // D[S[I]].
        const std::string bytes = testsupport::TableBytes(
            "7915\tE1\n7916\tE2\n7917\tE3\n7918\tE4\n7919\tE5\n7920\tE6\n7929\tE7\n7926\tD[#subexplain#]\n"
            "7927\tS[#item#]\n7930\tI\n7931\t#count#/#totalcount#\n7932\tT#count#/#totalcount#\n"
            "7923\t#year#.#month#.#day#\n7928\tNoPeriod\n1891\tShop\n10038\tShopOpen\n962\tClosed %s\n"
            "4314\tBuy\n7547\tAsk\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        // Both uniques get the same name and type number, which leaves the unique as the only
        // difference between them.
        for (SI32 unique : {kOrdinary, kRare}) {
            cltItem item;
            item.InitUnique(unique);
            items->AddItemInfo(0, 0, "Thing", 18, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
        }
        Put(kOrdinaryPos, kOrdinary, 20);
        Put(kRarePos, kRare, 5);
        Put(kBigPos, kOrdinary, 10'000);
        // This position is filled on purpose although the inventory list must not show it; the
        // list test expects 20, 21 and 22 only.
        Put(79, kOrdinary, 1);
        SetPeriod(true);
        // The first index picks the box kind and the second the cell. Kind 0 has three of its 32
        // cells filled, the first and the last among them, and shows 3/32; kind 1 has one and
        // shows T1/32.
        me->clSpaceBox[0][0] = Item(kOrdinary, 7);
        me->clSpaceBox[0][4] = Item(kOrdinary, 2);
        me->clSpaceBox[0][31] = Item(kOrdinary, 1);
        me->clSpaceBox[1][3] = Item(kRare, 4);
    }
    static cltItem Item(SI32 unique, SI16 count) {
        cltItem item;
        item.InitUnique(unique);
        item.siItemNum = count;
        return item;
    }
    void Put(SI32 pos, SI32 unique, SI16 count) { Person().clCharItem.clItem[pos] = Item(unique, count); }
    void SetPeriod(bool on) {
        cltPremiumPair& period = Person().clBI.clPremium2[1];
        period.uiUse = on ? 1 : 0;
        // The end date is set in both cases, so only uiUse decides whether the period holds. The
        // 1,144 days are 3 years of 360, 2 months of 30 and 4 days; month and day count from one,
        // so the dialog shows 3.3.5.
        period.clEndDate.SetFromDays(3 * 360 + 2 * 30 + 4);
    }
    CNSpaceBoxDlg* Open() {
        client->CreateInterface(CNSpaceBoxDlg::kIndex, false);
        box = client->GetDialogAs<CNSpaceBoxDlg>(CNSpaceBoxDlg::kIndex);
        EXPECT_NE(box, nullptr);
        // Whatever opening sends is dropped, so the tests count only the messages of their own
        // presses.
        client->sent.clear();
        return box;
    }
    // Static texts and edit boxes keep their text in different places, so the control's real type
    // picks the getter. Any other control, or a null text, reads as an empty string.
    std::string Text(SI16 id) const {
        CControllerObj* c = box->Control<CControllerObj>(id);
        const char* t = nullptr;
        if (auto* s = dynamic_cast<CStaticText*>(c)) t = s->GetStoredText();
        else if (auto* e = dynamic_cast<CEditBox*>(c)) t = e->GetText();
        return t ? t : "";
    }
    // Setting the text does not run the dialog's limit on the count: 10001 stays as written until
    // a change event is sent. The refusal tests rely on this to bring a count out of range to the
    // buttons.
    void SetCount(const char* text) { box->Control<CEditBox>(CNSpaceBoxDlg::ID_COUNT)->SetText(text); }
    // A press on the cell of a list, as the view reports it.
    void Pick(SI16 list, SI16 cell) {
        CListView* view = box->Control<CListView>(list);
        ASSERT_NE(view, nullptr);
        // The event carries only the list's id, so the cell has to be in the view before the event
        // goes out.
        view->m_siSelectedSlot = cell;
        box->OnEvent(EVENT_LISTVIEW_LBUTTONDOWN, list);
    }
    std::vector<SI32> Cells(SI16 list) const {
        std::vector<SI32> cells;
        CListView* view = box->Control<CListView>(list);
        // The bound of 128 covers both lists, the box with its 32 cells and the inventory with its
        // higher positions.
        for (SI16 i = 0; i < 128; ++i)
            if (view->GetItem(i)) cells.push_back(i);
        return cells;
    }

    RareOnly rare;
    cltItemManager* items = nullptr;
    CNSpaceBoxDlg* box = nullptr;
};

TEST_F(SpaceBoxTest, EachRefusalOfKeepOnlyChangesTheExplanationLine) {
    struct Case {
        const char* what;
        // Also the selection expected after the refusal, so -1 serves for both the input and the
        // result.
        SI32 pos;  // -1: nothing selected
        const char* count;
        bool treasure;
        const char* explain;
    } cases[] = {
        {"no selection", -1, "5", false, "E3"},      {"count 0", kOrdinaryPos, "0", false, "E7"},
        {"count 10,001", kBigPos, "10001", false, "E7"}, {"too few pieces", kOrdinaryPos, "21", false, "E4"},
        {"rare on the space tab", kRarePos, "1", false, "E5"}, {"ordinary on the treasure tab", kOrdinaryPos, "1", true, "E6"},
    };
    // The count 10,001 exceeds the pile of 10,000 as well as the limit, and E7 is expected, so the
    // range is checked before the stock. With 21 of 20 pieces only the stock is short, which gives
    // E4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open();
        if (c.treasure) box->OnEvent(0, CNSpaceBoxDlg::ID_TREASURE_TAB);
        if (c.pos >= 0) Pick(CNSpaceBoxDlg::ID_INVENTORY, static_cast<SI16>(c.pos));
        // The count goes in after the pick, because picking a cell writes that pile's size into
        // the count box.
        SetCount(c.count);
        client->sent.clear();
        box->OnEvent(0, CNSpaceBoxDlg::ID_KEEP);
        EXPECT_EQ(Text(CNSpaceBoxDlg::ID_EXPLAIN), c.explain);
        EXPECT_TRUE(client->sent.empty());
        EXPECT_EQ(box->GetSelectedInvPos(), c.pos);
        EXPECT_EQ(Text(CNSpaceBoxDlg::ID_COUNT), c.count);
        // A new dialog for each case keeps the selection, tab and count of one refusal out of the
        // next.
        client->DestroyInterface(box);
    }
}

TEST_F(SpaceBoxTest, RecoveryRefusesWithoutSelectionOutsideTheCountsAndBeyondTheEntry) {
    Open();
    // A count of 1 is valid, which leaves the missing selection as the only ground for E3.
    SetCount("1");
    box->OnEvent(0, CNSpaceBoxDlg::ID_RECOVERY);
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_EXPLAIN), "E3");
    Pick(CNSpaceBoxDlg::ID_BOX, 0);
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_COUNT), "7");
    for (const char* count : {"0", "10001"}) {
        SetCount(count);
        box->OnEvent(0, CNSpaceBoxDlg::ID_RECOVERY);
        EXPECT_EQ(Text(CNSpaceBoxDlg::ID_EXPLAIN), "E7") << count;
    }
    // The entry holds 7 pieces, so 8 is within the general range but one more than can be taken
    // back.
    SetCount("8");
    box->OnEvent(0, CNSpaceBoxDlg::ID_RECOVERY);
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_EXPLAIN), "E4");
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(box->GetSelectedBoxIndex(), 0);
}

TEST_F(SpaceBoxTest, KeepAndRecoverySendTheirBytesWithTheBoxKindOfTheItem) {
    Open();
    Pick(CNSpaceBoxDlg::ID_INVENTORY, kBigPos);
    // Picking the pile filled in the count, so no SetCount is needed, and the upper limit itself
    // is accepted.
    box->OnEvent(0, CNSpaceBoxDlg::ID_KEEP);  // the whole 10,000 passes
    box->OnEvent(0, CNSpaceBoxDlg::ID_TREASURE_TAB);
    Pick(CNSpaceBoxDlg::ID_BOX, 3);
    SetCount("3");
    box->OnEvent(0, CNSpaceBoxDlg::ID_RECOVERY);  // any entry of the list shown
    const auto keep = SentMessages(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX), back = SentMessages(GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX);
    ASSERT_EQ(keep.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    // Builds the 92 bytes of either request: the box kind at 0, the position at 4 and the item
    // from 8, with bytes 1 to 3 zero. The item carries the count moved, not the pile's: recovery
    // takes 3 of 4 pieces, so its item says 3.
    auto expected = [](UI8 kind, SI32 position, cltItem item, SI16 count) {
        std::vector<UI8> body(92, 0);
        body[0] = kind;
        std::memcpy(body.data() + 4, &position, 4);
        item.siItemNum = count;
        std::memcpy(body.data() + 8, &item, sizeof item);
        return body;
    };
    // Five bytes precede the body, so 5 + 92 = 97.
    EXPECT_EQ(keep[0].size(), 97u);
    EXPECT_EQ(std::vector<UI8>(keep[0].begin() + 5, keep[0].end()), expected(0, kBigPos, Item(kOrdinary, 10'000), 10'000));
    EXPECT_EQ(back[0].size(), 97u);
    EXPECT_EQ(std::vector<UI8>(back[0].begin() + 5, back[0].end()), expected(1, 3, Item(kRare, 4), 3));
    // No answer has been dispatched here, so sending alone drops both selections and sets the
    // count to 0.
    EXPECT_EQ(box->GetSelectedInvPos(), -1);
    EXPECT_EQ(box->GetSelectedBoxIndex(), -1);
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_COUNT), "0");
}

TEST_F(SpaceBoxTest, APersonalShopRefusesKeepingBeforeAnyOtherCheck) {
    Open();
    // Nothing is selected either, so a selection check made first would put E3 in the explanation;
    // the untouched starting text proves the order.
    me->uiPersonalShop[1] = 1;
    box->OnEvent(0, CNSpaceBoxDlg::ID_KEEP);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Shop|ShopOpen"});
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_EXPLAIN), "D[S[I]]");  // not the missing selection
}

TEST_F(SpaceBoxTest, TheListsShowTheirCellsAndTheBoxItsFill) {
    Open();
    EXPECT_EQ(Cells(CNSpaceBoxDlg::ID_INVENTORY), (std::vector<SI32>{kOrdinaryPos, kRarePos, kBigPos}));  // never 79
    EXPECT_EQ(Cells(CNSpaceBoxDlg::ID_BOX), (std::vector<SI32>{0, 4, 31}));
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_FILL), "3/32");
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_END_TIME), "3.3.5");
    box->OnEvent(0, CNSpaceBoxDlg::ID_TREASURE_TAB);
    EXPECT_EQ(box->GetBoxKind(), CNSpaceBoxDlg::BOX_TREASURE);
    EXPECT_EQ(Cells(CNSpaceBoxDlg::ID_BOX), std::vector<SI32>{3});
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_FILL), "T1/32");
    // The heavier weight marks the tab shown, and the other tab must return to 400.
    EXPECT_EQ(box->Control<CButton>(CNSpaceBoxDlg::ID_TREASURE_TAB)->m_siFontWeight, 700);
    EXPECT_EQ(box->Control<CButton>(CNSpaceBoxDlg::ID_SPACE_TAB)->m_siFontWeight, 400);
}

TEST_F(SpaceBoxTest, WithoutAPeriodOnlyTheTreasureTabKeeps) {
    SetPeriod(false);
    Open();
    CButton* keep = box->Control<CButton>(CNSpaceBoxDlg::ID_KEEP);
    EXPECT_FALSE(keep->IsEnabled());
    EXPECT_EQ(keep->m_uiTextColor, CNSpaceBoxDlg::kDisabledColour);
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_END_TIME), "NoPeriod");
    // Without the period the pick itself is refused: the explanation turns to E1 and no position
    // is kept, so there is nothing for the keep button to send.
    Pick(CNSpaceBoxDlg::ID_INVENTORY, kOrdinaryPos);
    EXPECT_EQ(Text(CNSpaceBoxDlg::ID_EXPLAIN), "E1");
    EXPECT_EQ(box->GetSelectedInvPos(), -1);
    box->OnEvent(0, CNSpaceBoxDlg::ID_TREASURE_TAB);
    EXPECT_TRUE(keep->IsEnabled());
    EXPECT_EQ(keep->m_uiTextColor, 0u);
    // The treasure tab takes rare items only, so the pick moves to the rare pile before keeping.
    Pick(CNSpaceBoxDlg::ID_INVENTORY, kRarePos);
    box->OnEvent(0, CNSpaceBoxDlg::ID_KEEP);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX).size(), 1u);
}

TEST_F(SpaceBoxTest, TheCountBoxHoldsAPlainCountUpTo10000) {
    Open();
    // A count over the limit is cut to 10,000, zero and letters leave the box empty, and leading
    // zeros go: 0042 becomes 42.
    for (auto [typed, shown] : {std::pair{"10001", "10000"}, {"0", ""}, {"abc", ""}, {"0042", "42"}}) {
        SetCount(typed);
        box->OnEvent(EVENT_EDITBOX_CHANGE, CNSpaceBoxDlg::ID_COUNT);
        EXPECT_EQ(Text(CNSpaceBoxDlg::ID_COUNT), shown) << typed;
    }
}

TEST_F(SpaceBoxTest, TheChineseBuyButtonAsksFromLevel90AndShowsHelpBelow) {
    client->uiServiceArea = ConstServiceArea_China;
    Open();
    Person().clIP.clCommon.siLevel = 89;
    box->OnEvent(0, CNSpaceBoxDlg::ID_BUY);
    EXPECT_TRUE(RecordingBox::shown.empty());
    // The dialog stays open between the two presses, so the level must be read at the press and
    // not at opening.
    Person().clIP.clCommon.siLevel = 90;
    box->OnEvent(0, CNSpaceBoxDlg::ID_BUY);
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"Buy|Ask"});
}

TEST_F(SpaceBoxTest, ElsewhereTheBuyButtonNamesAClosedMallOrOpensIt) {
    Open();
    // Six bytes are the five letters and the closing zero. The name then fills the %s of text 962,
    // giving Closed World.
    std::memcpy(client->szSelectedWorldName, "World", 6);
    box->OnEvent(0, CNSpaceBoxDlg::ID_BUY);
    EXPECT_EQ(Notices(), std::vector<std::string>{"ItemMall|Closed World"});
}

}  // namespace
}  // namespace questtest
