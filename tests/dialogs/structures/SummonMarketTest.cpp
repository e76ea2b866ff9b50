// The summon market: the buy tab's kind combo per class, its paged queries, list, details and
// purchase; the sell tab's portraits, refusals, question, pending price and taking an order back;
// and the two ways the window is told from outside (a purchase answer, a sale letter).
#include <gtest/gtest.h>

#include "common/protocol/Msg1900HuntPostMarkets.h"
#include "common/protocol/Msg2300SummonMarket.h"
#include "common/records/SummonInfo.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/structures/OrderMarketsFixture.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/MsgBuilder.h"
#include "tests/support/RecordingGraphics.h"

namespace structurestest {
namespace {

using Sell = CNSummonMarketUserDlg;
using Buy = CNSummonMarketBuyDlg;
using testsupport::MsgBuilder;

// Common ground for the summon market tests: it loads the kinds, opens the window, picks out its
// two pages and builds the server messages they are fed.
class SummonMarketTest : public OrderMarketsFixture {
protected:
    void SetUp() override {
        OrderMarketsFixture::SetUp();
        // Runs after the base SetUp and before any window exists. A test that needs other kinds
        // loads or edits them again before it calls OpenWindow.
        LoadKinds();
    }
    // Page 0 is the sell tab and page 1 the buy tab. A failed ASSERT in here leaves this function
    // but not the test that called it, which goes on with whatever pointers were set by then.
    void OpenWindow() {
        window = Open<CNSummonMarketDlg>();
        ASSERT_NE(window, nullptr);
        sell = PageOf<Sell>(window, 0);
        buy = PageOf<Buy>(window, 1);
        ASSERT_NE(sell, nullptr);
        ASSERT_NE(buy, nullptr);
    }
    std::vector<std::string> ComboTexts() {
        auto* combo = dynamic_cast<CComboBox*>(buy->GetMapped(Buy::MAP_KIND));
        std::vector<std::string> out;
        // A missing combo ends the loop at once and gives an empty list, so the caller's
        // comparison fails instead of a null pointer being followed.
        for (SI16 i = 0; combo && i < combo->GetCount(); ++i) out.push_back(combo->GetItemText(i));
        return out;
    }
    void ChooseKind(const char* name) {
        auto* combo = dynamic_cast<CComboBox*>(buy->GetMapped(Buy::MAP_KIND));
        ASSERT_NE(combo, nullptr);
        combo->SetCurSel(combo->FindItem(name), true);
    }
    // Makes a summon that passes the sell tab's checks: uiValueA of 1 and a stamina of 5. Other
    // tests spoil one of these at a time, with uiValueA of 3 or zeros over the stamina.
    static sSummon MakeSummon(SI16 kind, const char* name) {
        sSummon s;
        s.siKind = kind;
        s.uiValueA = 1;
        // Copies at most MAX_SUMMON_NAME characters and no terminating zero, so a shorter name
        // ends where the bytes left by sSummon's construction are zero.
        std::memcpy(s.szName, name, std::min<size_t>(std::strlen(name), MAX_SUMMON_NAME));
        const SI32 stamina = 5;
        // Stamina is written by its place in the record, four bytes from byte 64; memcpy does this
        // without any demand on alignment.
        std::memcpy(reinterpret_cast<UI8*>(&s) + 64, &stamina, 4);
        return s;
    }
    // A 120-byte order: index, seller, price, the summon at 24.
    static MsgBuilder& Order(MsgBuilder& m, SI32 index, SI32 seller, SI64 price, const sSummon& s) {
        // The parts before the summon take 4 + 4 + 8 + 8 = 24 bytes, and with 8 more behind it an
        // 88-byte record makes up the 120. The builder is taken and returned by reference, so
        // successive calls append orders to one message.
        return m.I32(index).I32(seller).I64(price).Zeros(8).Raw(&s, sizeof s).Zeros(8);
    }
    // Sends one page of the order list. Both page numbers count from 0, so Page(0, 2, ...) is the
    // first of three. The orders get the keys 70, 71 and so on in the order given, seller 8, and
    // are all wolves.
    void Page(SI32 page, SI32 last, std::initializer_list<std::pair<SI64, const char*>> orders) {
        MsgBuilder m(GAMEMSG_RESPONSE_SUMMONMARKET_ORDERLIST);
        // A 16-byte head: the page, 4 zero bytes, the last page, the number of orders and 4 more.
        // The count comes from the list itself and so agrees with the orders appended below.
        m.I32(page).Zeros(4).U16(static_cast<UI16>(last)).U16(static_cast<UI16>(orders.size())).Zeros(4);
        SI32 n = 0;
        for (const auto& [price, name] : orders) Order(m, 70 + n++, 8, price, MakeSummon(kWolf, name));
        Dispatch(m);
    }
    CListBox* ListOf(CNStrTabDlg* page, SI32 map) { return dynamic_cast<CListBox*>(page->GetMapped(map)); }

    // Null until OpenWindow has run; tests that set up data first must not touch them before that.
    CNSummonMarketDlg* window = nullptr;
    Sell* sell = nullptr;
    Buy* buy = nullptr;
};

TEST_F(SummonMarketTest, TheKindComboHoldsOneKindPerCatalogueNumberOfTheClass) {
    OpenWindow();
    EXPECT_EQ(ComboTexts(), std::vector<std::string>{"Wolf"});  // not Bat (Wolf's number), Imp, Gnat nor Moth
    struct Case {
        SI32 radio;
        std::vector<std::string> kinds;
    };
    // The ordinary class comes last because the window starts with it: the final step shows that
    // switching back fills the combo anew after the pets and bosses.
    const Case cases[] = {{Buy::MAP_PET, {"Fox"}}, {Buy::MAP_BOSS, {"Ogre"}}, {Buy::MAP_ORDINARY, {"Wolf"}}};
    for (const Case& c : cases) {
        Click(buy, c.radio, EVENT_RADIOBUTTON_CHANGED);
        EXPECT_EQ(ComboTexts(), c.kinds) << c.radio;
    }
}

TEST_F(SummonMarketTest, WithSeparateSummonKindsTheSummonRecordsDecide) {
    // Replaces the kinds loaded by SetUp, so it has to come before the fox's record is edited and
    // before the window is opened and fills its combo.
    LoadKinds(true);
    kinds->GetSummonKindInfo(kFox)->siMoreEtcValue[1] = 10;  // an ordinary summon in its summon form
    OpenWindow();
    // The extra parentheses keep the comma between the two names from being read as a separator of
    // macro arguments.
    EXPECT_EQ(ComboTexts(), (std::vector<std::string>{"Wolf", "Fox"}));
}

TEST_F(SummonMarketTest, NoQueryUntilAKindIsChosenThenPagesAreAsked) {
    OpenWindow();
    window->ShowTab(1);
    ClearSent();
    // Three attempts without a kind: an update, a refresh click and the update after it. None may
    // send a query.
    buy->Action();
    Click(buy, Buy::MAP_REFRESH);
    buy->Action();
    EXPECT_TRUE(SentOf(GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST).empty());
    ChooseKind("Wolf");
    buy->Action();
    // golden: type 2304, page 0, kind 20, mode 0
    const std::vector<UI8> golden = {17, 0, 0, 0x00, 0x09, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(client->sent.size(), 1u);
    // Works on a copy and clears byte 2, which leaves that byte out of the comparison. The other
    // sixteen count: the length 17, the type 0x0900 with its low byte first, then three 4-byte
    // values, 5 + 12 = 17.
    std::vector<UI8> got = client->sent[0];
    got[2] = 0;
    EXPECT_EQ(got, golden);

    // The dearer order is sent first, yet the rows come out as {1, 0}: row 0 is the 500 order,
    // which was second in the message. The keys are places in the answer, not order numbers. The
    // empty name brings out the nameless wording.
    Page(0, 2, {{900, "Rex"}, {500, ""}});
    buy->Action();
    // Zero-based on the wire and one-based on screen: page 0 of last page 2 reads 1 / 3.
    EXPECT_EQ(Text(buy, Buy::MAP_PAGE), "1 / 3");
    const CListBox* list = ListOf(buy, Buy::MAP_LIST);
    ASSERT_EQ(RowKeys(list), (std::vector<SI32>{1, 0}));
    EXPECT_EQ(Cell(list, 0, 0), "nameless Wolf");
    EXPECT_EQ(Cell(list, 1, 0), "[Wolf]Rex");
    EXPECT_EQ(Cell(list, 1, 1), "900 won");

    ClearSent();
    Click(buy, Buy::MAP_FIRST);  // page 0: nothing
    buy->Action();
    EXPECT_TRUE(client->sent.empty());
    Click(buy, Buy::MAP_NEXT);
    buy->Action();
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST),
              (testsupport::Bytes().Put<SI32>(1).Put<SI32>(kWolf).Put<SI32>(0).v));
    // Jumps straight to the last page, since the answer decides where the window stands, so that
    // the next click on the forward button has nowhere to go.
    Page(2, 2, {{900, "Rex"}});
    buy->Action();
    ClearSent();
    Click(buy, Buy::MAP_NEXT);  // the last page: nothing
    buy->Action();
    EXPECT_TRUE(client->sent.empty());

    // a purchase's answer starts the same kind over from page 0
    sSummon bought = MakeSummon(kWolf, "Rex");
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONMARKET_BUY).I32(70).Zeros(4).Raw(&bought, sizeof bought));
    buy->Action();
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST),
              (testsupport::Bytes().Put<SI32>(0).Put<SI32>(kWolf).Put<SI32>(0).v));
}

// Gives the record's fields distinct values, so that a row reading the wrong offset shows a wrong
// number. Afterwards the same order is bought, once below the level limit and once at it.
TEST_F(SummonMarketTest, TheDetailRowsShowTheRecordsValuesAndBuyingNeedsLevelTwenty) {
    OpenWindow();
    window->ShowTab(1);
    ChooseKind("Wolf");
    buy->Action();
    sSummon s = MakeSummon(kWolf, "Rex");
    UI8* b = reinterpret_cast<UI8*>(&s);
    auto put32 = [b](size_t at, SI32 v) { std::memcpy(b + at, &v, 4); };
    auto put16 = [b](size_t at, SI16 v) { std::memcpy(b + at, &v, 2); };
    // These two, 61 and 81, come back as the last two ability rows, just after the 62 written at
    // byte 62.
    put16(6, 61);
    put16(8, 81);
    for (auto [at, v] : {std::pair{32, 320}, {36, 360}, {40, 400}, {44, 440}, {52, 525}, {64, 640}, {68, 680}})
        put32(at, v);
    put16(60, 16);
    put16(62, 62);
    // Larger than 32 bits can hold, so the row t1319 comes out right only if all eight bytes are
    // read.
    const SI64 exp = 7200000000LL;
    std::memcpy(b + 72, &exp, 8);
    MsgBuilder m(GAMEMSG_RESPONSE_SUMMONMARKET_ORDERLIST);
    m.I32(0).Zeros(4).U16(0).U16(1).Zeros(4);
    // Key 77 stands apart from the 70 that Page gives out; the purchase request further down must
    // carry it.
    Order(m, 77, 8, 6000, s);
    Dispatch(m);
    buy->Action();
    Choose(buy, Buy::MAP_LIST, 0);
    const CListBox* base = ListOf(buy, Buy::MAP_BASEINFO);
    const CListBox* ability = ListOf(buy, Buy::MAP_ABILITYINFO);
    std::vector<std::string> values, abilities;
    for (SI16 r = 0; r < base->GetRowCount(); ++r) values.push_back(Cell(base, r, 0) + "=" + Cell(base, r, 1));
    for (SI16 r = 0; r < ability->GetRowCount(); ++r) abilities.push_back(Cell(ability, r, 1));
    // The level 16 is from byte 60, 640 and 680 from bytes 64 and 68, and the 525 at byte 52 is
    // shown as 52.x.
    EXPECT_EQ(values, (std::vector<std::string>{"t1782=Wolf", "t1556=Rex", "t1506=16", "t1319=7200000000",
                                                "t1783=640", "t1784=680", "t8594=52.x"}));
    // Rows three and four are crossed against the record: 440 from byte 44 comes before 400 from
    // byte 40.
    EXPECT_EQ(abilities, (std::vector<std::string>{"320", "360", "440", "400", "62", "61", "81"}));

    SetLevel(19);
    ClearSent();
    Click(buy, Buy::MAP_BUY);
    EXPECT_EQ(Explain(window), "level 20 first");
    EXPECT_TRUE(client->sent.empty());
    SetLevel(20);
    Click(buy, Buy::MAP_BUY);
    const auto sent = SentOf(GAMEMSG_REQUEST_SUMMONMARKET_BUY);
    ASSERT_EQ(sent.size(), 1u);
    // Five bytes of head and the 4-byte key make 9.
    EXPECT_EQ(sent[0].size(), 9u);
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_SUMMONMARKET_BUY), testsupport::Bytes().Put<SI32>(77).v);
}

TEST_F(SummonMarketTest, TheShownValueIsDividedByTheKindsDivisor) {
    cltKindInfo* wolf = kinds->GetKindInfo(kWolf);
    struct Case {
        SI32 rank;
        UI32 atb;
        SI32 divisor;
    };
    // The divisor falls as the rank rises: 10 at rank 1, 5 at 25, 1 at 49 and 50. The last case
    // shows that the attribute value 8 brings rank 50 back to 10. No window is needed, as the
    // function looks at the kind record alone.
    for (const Case& c : {Case{1, 0, 10}, Case{25, 0, 5}, Case{49, 0, 1}, Case{50, 0, 1}, Case{50, 8, 10}}) {
        wolf->siSummonRank = c.rank;
        wolf->uiAtb = c.atb;
        EXPECT_EQ(summonmarket::ValueDivisor(wolf), c.divisor) << c.rank;
    }
}

TEST_F(SummonMarketTest, OpeningTheSellTabAsksForTheOwnOrdersAndALetterAsksAgain) {
    OpenWindow();
    auto asked = SentOf(GAMEMSG_REQUEST_SUMMONMARKET_MYORDER);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].size(), 9u);
    for (SI32 n : {Sell::MAP_MYSUMMON, Sell::MAP_MYORDER, Sell::MAP_SELECTSELL, Sell::MAP_PLAYERNAME, Sell::MAP_NONAME6})
        EXPECT_FALSE(sell->GetMapped(n)->IsShown()) << n;
    ClearSent();
    // Stands for the sale letter: marking the window by its index makes its next Action ask for
    // the own orders again.
    client->MarkDialogDirty(CNSummonMarketDlg::kIndex);
    window->Action();
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_SUMMONMARKET_MYORDER).size(), 1u);
    window->Action();
    // Nothing was cleared in between, so a count still at 1 means the second Action sent nothing:
    // the mark is used up by the first.
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_SUMMONMARKET_MYORDER).size(), 1u);
}

TEST_F(SummonMarketTest, ThePortraitsShowTheSummonsAndOrdersAndAClickSelects) {
    // eight frames of the portrait sprite
    sSprImage spr;
    spr.version = SPR_VERSION_WITH_PALETTE;
    spr.width = 33;
    spr.height = 30;
    std::vector<UI8> pixels(33 * 30, 1);
    // Eight frames, numbered 0 to 7, are just enough, since the ogre below uses number 7. The file
    // has to be written before OpenWindow, after which the sprite is expected to be loaded.
    for (SI32 f = 0; f < 8; ++f) spr.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    const std::vector<UI8> bytes = spr.Bytes();
    testsupport::WriteGameFile(Sell::kPortraitSprite, std::string(bytes.begin(), bytes.end()));
    // A portrait's frame is twice this number, plus 1 for the second picture of the pair: wolf 2
    // or 3, fox 4 or 5, ogre 6 or 7.
    kinds->GetKindInfo(kWolf)->siMoreEtcValue[4] = 1;
    kinds->GetKindInfo(kFox)->siMoreEtcValue[4] = 2;
    kinds->GetKindInfo(kOgre)->siMoreEtcValue[4] = 3;
    kinds->GetKindInfo(kOgre)->siEtcValue6 = 0;  // takes no equipment
    cltSummonInfo& mine = Person().clSummonInfo;
    mine.clSummon[0] = MakeSummon(kWolf, "A");
    mine.clSummon[1] = MakeSummon(kFox, "B");
    mine.clSummon[1].uiValueA = 3;  // status 3
    mine.clSummon[2] = MakeSummon(kOgre, "C");
    OpenWindow();
    ASSERT_TRUE(sell->GetPortraits().IsLoaded());
    // one order of a fox in the third place
    MsgBuilder m(GAMEMSG_RESPONSE_SUMMONMARKET_MYORDERLIST);
    // Three orders are announced and the first two are left empty, which puts the fox in the third
    // place. Empty places draw nothing, so one order portrait is expected and not three.
    m.U16(3).Zeros(6);
    sSummon none;
    Order(m, 0, 0, 0, none);
    Order(m, 0, 0, 0, none);
    Order(m, 61, 1, 9000, MakeSummon(kFox, "D"));
    Dispatch(m);
    sell->Action();

    testsupport::RecordingGraphics recording;
    sell->DrawFront(100, 50);
    std::vector<std::vector<SI32>> drawn;
    for (const auto& r : recording.OfImage(&sell->GetPortraits())) drawn.push_back({r.x, r.y, r.frame});
    // The first portrait stands 28 right and 51 down from the page's own position. Neighbours are
    // 49 apart, so the third is at 98, and the orders' row begins 171 further right.
    const SI32 x = 100 + sell->m_siX + 28, y = 50 + sell->m_siY + 51;
    // The wolf takes its even frame, 2. The fox with status 3 takes 2 * 2 + 1 = 5 and the ogre,
    // which takes no equipment, 3 * 2 + 1 = 7. The ordered fox has an even 4.
    EXPECT_EQ(drawn, (std::vector<std::vector<SI32>>{{x, y, 2}, {x + 49, y, 5}, {x + 98, y, 7}, {x + 98 + 171, y, 4}}));

    // with equipment carried the wolf's frame is odd too
    cltItem ring;
    ring.InitUnique(3001);
    ring.siItemNum = 1;
    // Changed while the window is open and without an Action afterwards: the next DrawFront must
    // already see the equipment.
    ASSERT_TRUE(mine.SetEquipItem(0, 0, &ring));
    recording.Clear();
    sell->DrawFront(100, 50);
    ASSERT_FALSE(recording.OfImage(&sell->GetPortraits()).empty());
    EXPECT_EQ(recording.OfImage(&sell->GetPortraits())[0].frame, 3);

    Click(sell, Sell::MAP_ORDER_PORTRAIT + 2, EVENT_IMAGESTATIC_LBUTTONUP);
    EXPECT_EQ(summon->siSelectedMyOrder, 2);
    // The six portrait controls follow one another, three summons and then three orders, so the
    // third order is number 5. The chosen one has image frame 0 and the others 1.
    for (SI32 i = 0; i < 6; ++i)
        EXPECT_EQ(sell->GetMapped(Sell::MAP_SUMMON_PORTRAIT + i)->m_siImageFrame, i == 5 ? 0 : 1) << i;
    EXPECT_EQ(Text(sell, Sell::MAP_SELLPRICECHAR), "9,000 won");
}

TEST_F(SummonMarketTest, TheSellButtonRefusesInOrder) {
    cltSummonInfo& mine = Person().clSummonInfo;
    OpenWindow();
    struct Case {
        const char* what;
        // A plain function pointer, which a lambda without captures converts to. For that reason
        // the records to be changed come in as arguments.
        void (*prepare)(cltSummonInfo&, cltPersonInfo&, cltKindInfoSet&);
        const char* price;
        const char* explain;
    };
    const Case cases[] = {
        {"none chosen", nullptr, "100000", "t3488"},
        {"status 3", [](cltSummonInfo& s, cltPersonInfo&, cltKindInfoSet&) { s.clSummon[0].uiValueA = 3; }, "100000",
         "t1796"},
        {"no stamina",
         [](cltSummonInfo& s, cltPersonInfo&, cltKindInfoSet&) { std::memset(reinterpret_cast<UI8*>(&s.clSummon[0]) + 64, 0, 4); },
         "100000", "t1796"},
        {"equipped",
         [](cltSummonInfo& s, cltPersonInfo&, cltKindInfoSet&) {
             cltItem ring;
             ring.InitUnique(3001);
             ring.siItemNum = 1;
             s.SetEquipItem(0, 0, &ring);
         },
         "100000", "t15355"},
        {"no such kind", [](cltSummonInfo& s, cltPersonInfo&, cltKindInfoSet&) { s.clSummon[0].siKind = 300; }, "100000",
         "t1795"},
        {"zero", nullptr, "0", "t1758"},
        {"4,999", nullptr, "4999", "t1759"},
        {"too dear", nullptr, "99999999999", "t1794"},
        {"no account", [](cltSummonInfo&, cltPersonInfo& p, cltKindInfoSet&) { p.clBankAccount.Set(7, 0); }, "100000",
         "t5590"},
        {"no equipment class",
         [](cltSummonInfo&, cltPersonInfo&, cltKindInfoSet& k) { k.GetKindInfo(kWolf)->siEtcValue6 = 0; }, "100000",
         "t8584"},
    };
    for (const Case& c : cases) {
        // Builds a sellable state afresh for each case: a healthy wolf, a bank account and a kind
        // with an equipment class. The step prepare then spoils one thing, and nothing is carried
        // over from the case before.
        mine.Clear();
        mine.clSummon[0] = MakeSummon(kWolf, "A");
        Person().clBankAccount.Set(1, 7);
        kinds->GetKindInfo(kWolf)->siEtcValue6 = 1;
        // Place 0 is selected except in the first case, which has no prepare and goes by its name
        // to get -1, nothing chosen.
        summon->siSelectedSummon = c.prepare || std::string(c.what) != "none chosen" ? 0 : -1;
        if (c.prepare) c.prepare(mine, Person(), *kinds);
        // Emptied so that the text of the previous refusal cannot pass for this one.
        window->SetExplainText("");
        ClearSent();
        Type(sell, Sell::MAP_SELLPRICE, c.price);
        Click(sell, Sell::MAP_SELL);
        EXPECT_EQ(Explain(window), c.explain) << c.what;
        EXPECT_EQ(ShownBox(), nullptr) << c.what;
        EXPECT_TRUE(client->sent.empty()) << c.what;
    }
}

TEST_F(SummonMarketTest, APriceKeepsElevenDigitsAndASaleSendsThePendingPriceOnce) {
    Person().clSummonInfo.clSummon[1] = MakeSummon(kWolf, "A");
    OpenWindow();
    // Twelve digits are typed and the change event cuts the text to the first eleven.
    Type(sell, Sell::MAP_SELLPRICE, "123456789012");
    Click(sell, Sell::MAP_SELLPRICE, EVENT_EDITBOX_CHANGE);
    EXPECT_EQ(Text(sell, Sell::MAP_SELLPRICE), "12345678901");
    Click(sell, Sell::MAP_SUMMON_PORTRAIT + 1, EVENT_IMAGESTATIC_LBUTTONUP);
    EXPECT_EQ(summon->siSelectedSummon, 1);
    // Eleven digits and beyond 32 bits, so the price has to be carried as a 64-bit number all the
    // way into the message.
    Type(sell, Sell::MAP_SELLPRICE, "50000000000");
    ClearSent();
    Click(sell, Sell::MAP_SELL);
    const CMsgBoxDlg* box = ShownBox();
    ASSERT_NE(box, nullptr);
    // The figure in the question is a hundredth of the price: 50000000000 / 100 = 500000000.
    EXPECT_STREQ(box->GetRequest().szText, "summon for 500000000?");
    EXPECT_EQ(sell->GetPendingPrice(), 50000000000LL);
    // Copied out of the box because the same twelve bytes are handed back several times below, as
    // the answer to the question.
    std::vector<UI8> data(box->GetData(), box->GetData() + box->GetDataLength());
    ASSERT_EQ(data.size(), 12u);
    window->RetMsgBox(false, 0, data.data(), 12);
    EXPECT_EQ(sell->GetPendingPrice(), 50000000000LL);  // cancel keeps it
    window->RetMsgBox(true, 0, data.data(), 4);          // short: nothing
    EXPECT_TRUE(client->sent.empty());
    window->RetMsgBox(true, 0, data.data(), 12);
    // golden: type 2306, summon 1, 4 bytes, the price, an empty name, mode 1, 3 bytes
    std::vector<UI8> golden = {45, 0, 0, 0x02, 0x09, 1, 0, 0, 0, 0, 0, 0, 0};
    const SI64 price = 50000000000LL;
    // Lays the price down with its lowest byte first, whatever the byte order of the machine
    // running the test.
    for (size_t i = 0; i < 8; ++i) golden.push_back(static_cast<UI8>(price >> (8 * i)));
    golden.insert(golden.end(), 20, 0);
    golden.push_back(1);
    golden.insert(golden.end(), 3, 0);
    ASSERT_EQ(client->sent.size(), 1u);
    std::vector<UI8> got = client->sent[0];
    got[2] = 0;
    EXPECT_EQ(got, golden);
    // Sending clears the pending price, whereas the cancelled answer above had left it in place.
    EXPECT_EQ(sell->GetPendingPrice(), 0);
}

TEST_F(SummonMarketTest, TakingBackNeedsAFreePlace) {
    OpenWindow();
    MsgBuilder m(GAMEMSG_RESPONSE_SUMMONMARKET_MYORDERLIST);
    m.U16(1).Zeros(6);
    Order(m, 61, 1, 9000, MakeSummon(kFox, "D"));
    Dispatch(m);
    sell->Action();
    Click(sell, Sell::MAP_ORDER_PORTRAIT, EVENT_IMAGESTATIC_LBUTTONUP);
    // Fills all three places, so there is no room for the returning summon.
    for (SI32 i = 0; i < 3; ++i) Person().clSummonInfo.clSummon[i] = MakeSummon(kWolf, "A");
    ClearSent();
    Click(sell, Sell::MAP_CANCELORDER);
    EXPECT_EQ(Explain(window), "t15358");
    EXPECT_TRUE(client->sent.empty());
    // Frees one place. The same click now goes through without the order being chosen again, so
    // the refusal has kept the selection.
    Person().clSummonInfo.ClearSummon(2);
    Click(sell, Sell::MAP_CANCELORDER);
    const auto sent = SentOf(GAMEMSG_REQUEST_SUMMONMARKET_CANCELORDER);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 9u);
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_SUMMONMARKET_CANCELORDER), testsupport::Bytes().Put<SI32>(61).v);
}

// A purchase from end to end: the order chosen, the request, the answer's summon in the player's
// place and the list asked again.
TEST_F(SummonMarketTest, ASummonPurchaseRunsThroughTheAnswer) {
    OpenWindow();
    window->ShowTab(1);
    ChooseKind("Wolf");
    buy->Action();
    // A single page with one order, which gets the key 70; the request and the answer below both
    // carry it.
    Page(0, 0, {{6000, "Rex"}});
    buy->Action();
    Choose(buy, Buy::MAP_LIST, 0);
    ClearSent();
    Click(buy, Buy::MAP_BUY);
    ASSERT_EQ(OneBody(GAMEMSG_REQUEST_SUMMONMARKET_BUY), testsupport::Bytes().Put<SI32>(70).v);
    // 2309: the key, the summon at 8, its place (SI16 at 24 within the record's bytes)
    std::vector<UI8> body(96, 0);
    const SI32 key = 70;
    std::memcpy(body.data(), &key, 4);
    const sSummon bought = MakeSummon(kWolf, "Rex");
    std::memcpy(body.data() + 8, &bought, sizeof bought);
    const SI16 place = 1;
    // Byte 24 of the body is byte 16 of the record, so the place has to be written after the
    // summon is copied in, or the copy would overwrite it.
    std::memcpy(body.data() + 24, &place, 2);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONMARKET_BUY).Raw(body.data(), body.size()));
    EXPECT_EQ(Person().clSummonInfo.clSummon[1].siKind, kWolf);
    ClearSent();
    // The update goes through the window this time and reaches the buy tab from there, which asks
    // for page 0 of the same kind.
    window->Action();
    EXPECT_EQ(OneBody(GAMEMSG_REQUEST_SUMMONMARKET_ORDERLIST),
              (testsupport::Bytes().Put<SI32>(0).Put<SI32>(kWolf).Put<SI32>(0).v));
}

}  // namespace
}  // namespace structurestest
