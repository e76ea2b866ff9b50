// The gacha machines: the request at creation and the music, the state table, the monster's run,
// the roll and its timeout, the answers' routing, the key counts and gauge, the outlined texts and
// the Taiwan billing page.
#include <set>

#include "dialogs/base/billing/BillingPage.h"
#include "common/records/cltNameValueTable.h"
#include "common/protocol/Msg1100Village.h"
#include "dialogs/mall/gacha/BoxGacha.h"
#include "dialogs/mall/gacha/GachaMachine.h"
#include "graphics/CSoundManager.h"
#include "handlers/ResponseHandlers.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListView.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/RecordingAudio.h"
#include "tests/dialogs/mall/MallFixture.h"
#include "tests/handlers/HandlerDialogDoubles.h"
#include "tests/support/MsgBuilder.h"

namespace {

using malltest::MallFixture;

// The numbers only have to differ, so that the recorded sounds tell the monster's move from the
// opening of a box.
constexpr SI32 kMoveSound = 91, kOpenSound = 92;

// Drives the machines without a running client loop: clicks go directly to OnEvent, time passes
// only through Ticks, and server answers enter through the real handler rows. BoxGachaTest builds
// on the same setup.
class GachaMachineTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // The same text goes into every language column, so the tests do not depend on which one
        // the client reads.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {3921, 5614, 6634, 7015, 7016, 7017, 7022, 7023, 7024, 7025, 7026, 7028, 7056, 7077, 7078, 7079, 9722,
                        9723, 15289}) {
            // These two texts carry a placeholder that the dialog replaces with the rare entry's
            // name, which gives "best Item" for an item called Item.
            if (key == 7017) text(key, "best #gacharareitemname#");
            else if (key == 9723) text(key, "second #gacharareitemname#");
            else text(key, "t" + std::to_string(key));
        }
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        const UI32 area = client->uiServiceArea;
        client->uiServiceArea = 0;  // the plain text files, as the fixture loads them
        client->LoadTexts();
        // The area is put back at once, since it was changed for the loading alone.
        client->uiServiceArea = area;
        malltest::WriteMallLayout(CNGachaDlg::Layout());
        malltest::WriteMallLayout(CNGacha2Dlg::Layout());
        auto* names = MainManager<cltNameValueTable>(client.get());
        names->Add("SOUND_EFFECT_GACHA_MOVE_MONSTER", kMoveSound);
        names->Add("SOUND_EFFECT_GACHA_OPEN_BOX", kOpenSound);
        // Every key and the prize need an item record, because the windows look up names and
        // pictures by unique.
        for (SI32 unique : {kGachaGoldKey, kGachaSilverKey, kGachaBronzeKey, kGachaKeyPiece, kGachaBronzeKey2,
                            kGacha2Key, kPrize})
            AddItem(unique, 1);
        // The notice window is replaced by a double that keeps its texts. Notes reads them back.
        testsupport::RegisterHandlerDialogDoubles();
        for (const sClientHandlerRow& row : ResponseHandlerRows())
            if (row.uiType < kClientMsgTypeCount) client->pHandler[row.uiType] = &row;
    }
    // The slot counts from the start of the inventory, not from the start of all items. Hold(slot,
    // 0, 0) empties a place.
    void Hold(SI32 slot, SI32 unique, SI16 count) {
        Person().clCharItem.clItem[PERSONITEM_INV0 + slot].siUnique = static_cast<SI16>(unique);
        Person().clCharItem.clItem[PERSONITEM_INV0 + slot].siItemNum = count;
    }
    template <class T = CNGachaDlg>
    T* OpenMachine() {
        client->CreateInterface(T::kIndex, false);
        return client->GetDialogAs<T>(T::kIndex);
    }
    // The machine's pump: one action per 150 ms of the fake clock.
    void Ticks(CGachaMachine* d, SI32 n) {
        for (SI32 i = 0; i < n; ++i) {
            m_uiNow += CGachaMachine::kActionInterval + 1;  // the pump runs once more than the interval has passed
            d->ActionTick(m_uiNow);
        }
    }
    // A control that does not exist counts as not shown, just like a hidden one.
    bool Shown(CMallDialog* d, SI16 id) { return d->GetControl(id) && d->GetControl(id)->m_bShow; }
    bool Enabled(CMallDialog* d, SI16 id) { return d->GetControl(id) && d->GetControl(id)->IsEnabled(); }
    // The body is four 16-bit values, of which the tests vary only the code and its value.
    void Response(SI16 code, SI16 value) {
        testsupport::MsgBuilder m(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE);
        m.I16(0).I16(code).I16(value).I16(0);
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    bool Open(SI16 index) { return client->GetDialog(index) != nullptr; }
    // Notices as "title/text", oldest first. The list is empty when no notice window is open.
    std::vector<std::string> Notes() {
        std::vector<std::string> out;
        if (auto* n = client->GetDialogAs<testsupport::HandlerNotifyMsg>(DLG_NOTIFYMSG))
            for (const auto& t : n->clTexts) out.push_back(t.title + "/" + t.text);
        return out;
    }
    static constexpr SI32 kPrize = 900;
    // Must only grow within a test, as the pump compares it with the time of its last action.
    UI32 m_uiNow = 1000;
};

TEST_F(GachaMachineTest, CreateAsksForTheLineupPlaysTheMachinesMusicAndClosingGivesTheMapItsOwnBack) {
    for (const char* f : {"Music/Music_TugOfWar.ogg", "Music/Music_Main1.ogg", "Music/Ambience/Main1.ogg"})
        dir.Write(f, "x");
    auto recording = std::make_unique<platform::RecordingAudio>();
    // The raw pointer is taken before the move, because the audio object then belongs to the
    // platform and can be reached only through it.
    platform::RecordingAudio* audio = recording.get();
    platform::InstallAudio(std::move(recording));
    client->Install(MainManagerMember<CSoundManager>(), new CSoundManager(client.get()));
    // Looks at looping voices only, so a one-shot effect is not mistaken for music.
    auto playing = [audio] {
        std::set<std::string> out;
        for (const auto& [handle, v] : audio->voices)
            if (v.playing && v.loop) out.insert(v.file);
        return out;
    };
    auto* d = OpenMachine();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetState(), 1);
    EXPECT_EQ(d->m_uiActionInterval, 150u);
    ASSERT_EQ(Sent(GAMEMSG_REQUEST_GACHA_PRODUCTLIST).size(), 1u);
    // Five bytes are the bare header: the request has no body.
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_GACHA_PRODUCTLIST)[0].size(), 5u);
    EXPECT_EQ(playing(), std::set<std::string>{"./Music/Music_TugOfWar.ogg"});
    // The random draw is fixed before the close, so the map's music is picked the same way in
    // every run.
    platform::ScriptGameRand({0});
    d->OnEvent(0, 752);
    Pump();
    EXPECT_FALSE(Open(CNGachaDlg::kIndex));
    EXPECT_EQ(playing().count("./Music/Music_TugOfWar.ogg"), 0u);
    EXPECT_FALSE(playing().empty());
    // The sound manager goes first, while the audio it plays through still exists.
    client->Install(MainManagerMember<CSoundManager>(), static_cast<CSoundManager*>(nullptr));
    platform::InstallAudio(nullptr);
}

TEST_F(GachaMachineTest, EachStateShowsHidesAndLeavesItsControls) {
    // With a key in the bag the key choice, state 2, has something to offer and does not end in
    // the no-key state 8.
    Hold(0, kGachaGoldKey, 1);
    auto* d = OpenMachine();
    ASSERT_NE(d, nullptr);
    auto range = [](SI16 a, SI16 b) {
        std::set<SI16> out;
        for (SI16 i = a; i <= b; ++i) out.insert(i);
        return out;
    };
    auto join = [](std::initializer_list<std::set<SI16>> sets) {
        std::set<SI16> out;
        for (const auto& s : sets) out.insert(s.begin(), s.end());
        return out;
    };
    // The quiet set is everything from 753 to 771 except 762. Neither 752 nor 762 is in any set of
    // the table, so no state may touch them.
    const std::set<SI16> keyChoice = range(764, 769), quiet = join({range(753, 761), {763}, range(764, 769), {771}, {770}});
    // A control in neither set must keep its visibility. State 4 lists none at all, so the boxes
    // shown during state 3 stay on screen.
    struct Case {
        SI16 state;
        std::set<SI16> shown, hidden;
    } cases[] = {
        {1, {753, 763, 770}, join({range(754, 761), keyChoice, {771}})},
        {2, join({keyChoice, {771, 770}}), join({range(753, 761), {763}})},
        {3, {}, quiet},
        {4, {}, {}},
        {5, {}, quiet},
        {6, {755, 756, 763, 770}, join({{753, 754}, range(757, 761), keyChoice, {771}})},
        {7, {755, 756, 763, 770}, join({{753, 754}, range(757, 761), keyChoice, {771}})},
        {8, {754, 756, 763, 770}, join({{753, 755}, range(757, 761), keyChoice, {771}})},
    };
    for (const Case& c : cases) {
        // Both starting values are needed. From hidden, a state that forgets to hide a control
        // would pass, and from shown, one that forgets to show it would.
        for (bool before : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "state " << c.state << " from " << before);
            for (SI16 id = 752; id <= 771; ++id) d->GetControl(id)->m_bShow = before;
            d->SetState(c.state);
            EXPECT_EQ(d->GetState(), c.state);
            for (SI16 id = 752; id <= 771; ++id) {
                // For state 4 this gives the starting value for all twenty controls; for state 8
                // it gives true for 754 and false for 755 from either start.
                const bool expected = c.shown.count(id) ? true : c.hidden.count(id) ? false : before;
                EXPECT_EQ(Shown(d, id), expected) << id;
            }
        }
    }
    // States 7 and 8 differ in their message, which SetState writes along with the visibility.
    d->SetState(7);
    EXPECT_EQ(d->TextOf(763), "t7056");
    d->SetState(8);
    EXPECT_EQ(d->TextOf(763), "t7016");
}

TEST_F(GachaMachineTest, TheKeyChoiceEnablesTheHeldKeysAndWithoutAnyGoesToNoKey) {
    // Nine pieces are too few to enable 767, while a single second bronze key enables the bronze
    // button 768.
    Hold(0, kGachaKeyPiece, 9);
    Hold(1, kGachaBronzeKey2, 1);
    auto* d = OpenMachine();
    d->OnEvent(0, 753);
    EXPECT_EQ(d->GetState(), 2);
    EXPECT_FALSE(Enabled(d, 767));
    EXPECT_TRUE(Enabled(d, 768));
    EXPECT_FALSE(Enabled(d, 765));
    d->OnEvent(0, 767);  // nine pieces: the choice stays
    EXPECT_EQ(d->GetKeyKind(), 0);
    // With no kind chosen the start button does nothing, so the machine never runs without a key
    // kind.
    d->OnEvent(0, 769);
    EXPECT_EQ(d->GetState(), 2);
    d->OnEvent(0, 768);  // bronze from the second bronze key alone
    EXPECT_EQ(d->GetKeyKind(), GACHAKEY_BRONZE);
    d->OnEvent(0, 769);
    EXPECT_EQ(d->GetState(), 3);
    // The keys vanish while the machine is running. Asking for the key choice again looks at the
    // bag anew and ends in state 8.
    Hold(0, 0, 0);
    Hold(1, 0, 0);
    d->OnEvent(0, 756);
    d->OnEvent(0, 753);
    EXPECT_EQ(d->GetState(), 8);
}

// Box b appears at tick 4 + 3b, that is at 4, 7, 10, 13 and 16. The monster stands at the newest
// box through tick 18, and tick 22 moves on to state 4.
TEST_F(GachaMachineTest, TheMonsterShowsABoxEveryThirdTickWithItsSoundAndThenWaitsForAClick) {
    Hold(0, kGachaGoldKey, 1);
    auto* d = OpenMachine();
    d->OnEvent(0, 753);
    d->OnEvent(0, 765);
    d->OnEvent(0, 769);
    ASSERT_EQ(d->GetState(), 3);
    // The clicks above may have made sounds of their own, and only the monster's are compared.
    client->sounds.clear();
    std::vector<SI32> appeared(5, 0);
    for (SI32 tick = 1; tick <= 21; ++tick) {
        Ticks(d, 1);
        EXPECT_EQ(d->IsMonsterVisible(), tick >= 4 && tick <= 18) << tick;
        // Keeps the first tick at which each box is seen; later ticks must not overwrite it.
        for (SI16 b = 0; b < 5; ++b)
            if (!appeared[b] && Shown(d, static_cast<SI16>(757 + b))) appeared[b] = tick;
        if (tick >= 4 && tick <= 18) {
            // The integer division holds the monster for three ticks at each box: ticks 10, 11 and
            // 12 all give (tick - 4) / 3 = 2, the box 759.
            const CControllerObj* box = d->GetControl(static_cast<SI16>(757 + (tick - 4) / 3));
            EXPECT_EQ(d->GetMonsterX(), box->m_siX) << tick;
        }
    }
    EXPECT_EQ(appeared, (std::vector<SI32>{4, 7, 10, 13, 16}));
    EXPECT_EQ(client->sounds, std::vector<SI32>(5, kMoveSound));
    EXPECT_EQ(d->GetState(), 3);
    Ticks(d, 1);
    EXPECT_EQ(d->GetState(), 4);
    for (SI16 b = 757; b <= 761; ++b) EXPECT_TRUE(Shown(d, b)) << b;  // the boxes stay for the click
}

TEST_F(GachaMachineTest, ABoxClickRollsAtTickFiveAndWithoutAnAnswerTheWindowClosesAfterTickHundred) {
    Hold(0, kGachaSilverKey, 1);
    auto* d = OpenMachine();
    d->OnEvent(0, 753);
    d->OnEvent(0, 766);
    // Goes straight to waiting for a click and leaves out the monster's 22 ticks. The key kind was
    // chosen before, as the roll has to carry it.
    d->SetState(4);
    client->sounds.clear();
    d->OnEvent(0, 759);
    EXPECT_EQ(d->GetState(), 5);
    EXPECT_EQ(client->sounds, std::vector<SI32>{kOpenSound});
    Ticks(d, 4);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_GACHA_BUY).empty());
    Ticks(d, 1);
    const auto rolls = Sent(GAMEMSG_REQUEST_GACHA_BUY);
    ASSERT_EQ(rolls.size(), 1u);
    // Five header bytes and the 32-bit key kind, so the clicked box is not part of the message.
    ASSERT_EQ(rolls[0].size(), 9u);
    EXPECT_EQ(At<SI32>(rolls[0], 0), GACHAKEY_SILVER);
    // Continues from tick 5 to tick 100, the last one on which the window still waits. Tick 101
    // closes it.
    Ticks(d, 95);
    Pump();
    EXPECT_TRUE(Open(CNGachaDlg::kIndex));  // tick 100
    Ticks(d, 1);
    Pump();
    EXPECT_FALSE(Open(CNGachaDlg::kIndex));
}

TEST_F(GachaMachineTest, AKeyGoneBeforeTheRollGivesNoKeyAndSendsNothing) {
    Hold(0, kGachaSilverKey, 1);
    auto* d = OpenMachine();
    d->OnEvent(0, 753);
    d->OnEvent(0, 766);
    d->SetState(4);
    d->OnEvent(0, 757);
    // The key disappears between the click and the roll, so the bag has to be checked again at
    // tick 5 and not only at the click.
    Hold(0, 0, 0);
    Ticks(d, 5);
    EXPECT_EQ(d->GetState(), 8);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_GACHA_BUY).empty());
    d->OnEvent(0, 757);  // a click without the key goes to no key too
    EXPECT_EQ(d->GetState(), 8);
}

TEST_F(GachaMachineTest, KeyCountsShowThreeDigitsAndTheGaugeFillsUpToAHundred) {
    // Counts above 999 are shown as 999. The second argument is the first frame of a digit set and
    // is added to each digit: 7 with 20 is 007, hence 20, 20 and 27.
    EXPECT_EQ(GachaDigitFrames(1234, 0), (std::array<SI32, 3>{9, 9, 9}));
    EXPECT_EQ(GachaDigitFrames(7, 20), (std::array<SI32, 3>{20, 20, 27}));
    EXPECT_EQ(GachaGaugeSlices(12, 0), 0);
    // The slices follow the percentage, 12 * 50 / 100 = 6, and a value above 100 fills the gauge
    // without running past its end.
    EXPECT_EQ(GachaGaugeSlices(12, 50), 6);
    EXPECT_EQ(GachaGaugeSlices(12, 100), 12);
    EXPECT_EQ(GachaGaugeSlices(12, 150), 12);
    Hold(0, kGachaGoldKey, 1234);
    Hold(1, kGachaBronzeKey, 2);
    Hold(2, kGachaBronzeKey2, 3);
    Hold(3, kGachaKeyPiece, 7);
    auto* d = OpenMachine();
    Ticks(d, 1);
    EXPECT_EQ(d->GetKeyCount(0), 999);
    // Both bronze keys count together here: 2 + 3.
    EXPECT_EQ(d->GetKeyCount(2), 5);
    const auto draws = d->DigitDraws();
    // Four counts of three digits each, in the order gold, silver, bronze, pieces. Digit n of
    // count k is at 3k + n, so index 8 is the last bronze digit and shows frame 30 + 5.
    ASSERT_EQ(draws.size(), 12u);
    EXPECT_EQ(draws[0], (std::array<SI32, 3>{148, 282, 9}));
    EXPECT_EQ(draws[8], (std::array<SI32, 3>{192, 382, 35}));                     // bronze, set 30
    EXPECT_EQ(draws[9], (std::array<SI32, 3>{148, 490, 10}));                     // pieces 007, set 10
    EXPECT_EQ(draws[11], (std::array<SI32, 3>{192, 490, 17}));
}

TEST_F(GachaMachineTest, TheAnswersReachTheMachineTheSwitchAndTheOpenWindowsChoose) {
    // Each answer below carries a different counter, so the two windows' counters show which of
    // them took it.
    sMsgGachaProductList list{};
    list.clItem[0].InitUnique(kPrize);
    list.clItem[6].InitUnique(kGachaGoldKey);
    list.clItem[7].InitUnique(kGachaSilverKey);  // beyond the seven shown
    list.uiValue = 42;
    const testsupport::Bytes listBody = testsupport::Bytes().Raw(&list, kGachaProductListBody);
    auto* second = OpenMachine<CNGacha2Dlg>();
    Dispatch(GAMEMSG_RESPONSE_GACHA_PRODUCTLIST, listBody);  // only the second machine is open
    EXPECT_EQ(second->GetCounter(), 42);
    EXPECT_EQ(second->GetLineupEntry(6).siUnique, kGachaGoldKey);
    auto* first = OpenMachine();
    list.uiValue = 43;
    // With both machines open the plain answer belongs to the first one, and the second must keep
    // its 42.
    Dispatch(GAMEMSG_RESPONSE_GACHA_PRODUCTLIST, testsupport::Bytes().Raw(&list, kGachaProductListBody));
    EXPECT_EQ(first->GetCounter(), 43);
    EXPECT_EQ(second->GetCounter(), 42);
    list.uiValue = 44;
    // The second machine's own message reaches it even while the first is open.
    Dispatch(GAMEMSG_RESPONSE_GACHA2_PRODUCTLIST, testsupport::Bytes().Raw(&list, kGachaProductListBody));
    EXPECT_EQ(second->GetCounter(), 44);
    EXPECT_EQ(first->GetCounter(), 43);

    sMsgGachaBuy buy{};
    // The rare flag alone decides between state 7 and the ordinary prize state 6.
    buy.uiRare = 1;
    buy.clItem.InitUnique(kPrize);
    buy.uiCounter = 60;
    Dispatch(GAMEMSG_RESPONSE_GACHA_BUY, testsupport::Bytes().Raw(&buy, kGachaBuyBody));
    EXPECT_EQ(first->GetState(), 7);
    EXPECT_EQ(first->GetPrize().siUnique, kPrize);
    EXPECT_EQ(first->TextOf(763), "t7056");
    buy.uiRare = 0;
    Dispatch(GAMEMSG_RESPONSE_GACHA_BUY, testsupport::Bytes().Raw(&buy, kGachaBuyBody));
    EXPECT_EQ(first->GetState(), 6);
    // The first window must really be gone before the next answer, because as long as it is open
    // it takes the prize.
    first->OnEvent(0, 752);
    Pump();
    Dispatch(GAMEMSG_RESPONSE_GACHA_BUY, testsupport::Bytes().Raw(&buy, kGachaBuyBody));
    EXPECT_EQ(second->GetState(), 6);  // with the first closed, the second takes the prize
    EXPECT_EQ(second->GetCounter(), 60);
    // a cut answer changes nothing
    Dispatch(GAMEMSG_RESPONSE_GACHA_BUY, testsupport::Bytes().Raw(&buy, kGachaBuyBody - 1));
    EXPECT_EQ(second->GetState(), 6);
}

TEST_F(GachaMachineTest, ServerRefusalsCloseWithTheirTextOrGiveNoKey) {
    auto* d = OpenMachine();
    // Code 25001 turns into the no-key state inside the machine, without a notice.
    Response(25001, 0);
    EXPECT_EQ(d->GetState(), 8);
    EXPECT_TRUE(Notes().empty());
    // Code 25000 closes the machine, and its value picks the text: 100 gives 15289 and 3 gives
    // 7015.
    for (auto [value, text] : {std::pair{100, "t15289"}, {3, "t7015"}}) {
        OpenMachine();
        Response(25000, static_cast<SI16>(value));
        Pump();
        EXPECT_FALSE(Open(CNGachaDlg::kIndex));
        // Checked before back(), which is undefined on an empty list.
        ASSERT_FALSE(Notes().empty());
        EXPECT_EQ(Notes().back(), std::string("t3921/") + text);
    }
    OpenMachine<CNGacha2Dlg>();
    Response(25001, 0);  // the second machine takes no refusal state
    ASSERT_FALSE(Notes().empty());
    EXPECT_EQ(Notes().back(), "t3921/t7016");
}

// Order matters: the eight outline copies in the first colour come first, so the text in the
// second colour is drawn over them. Copy 4, shifted by -1 and -1, has its left at 9 and its bottom
// at 39.
TEST_F(GachaMachineTest, OutlinedTextsAreDrawnEightTimesShiftedThenOnceInPlace) {
    std::vector<sGachaText> texts;
    AddOutlinedText(texts, "x", {10, 20, 30, 40}, 1, 2, true);
    ASSERT_EQ(texts.size(), 9u);
    const int shifts[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(texts[i].rect.left, 10 + shifts[i][0]);
        EXPECT_EQ(texts[i].rect.bottom, 40 + shifts[i][1]);
        EXPECT_EQ(texts[i].colour, 1u);
    }
    EXPECT_EQ(texts[8].rect.top, 20);
    EXPECT_EQ(texts[8].colour, 2u);
    // the start screen: the outlined title, the rare entry's name and the explanation with it
    auto* d = OpenMachine();
    sMsgGachaProductList list{};
    // Entry 0 is the rare one, whose name goes into the explanation.
    list.clItem[0].InitUnique(kPrize);
    list.clItem[1].InitUnique(kGachaGoldKey);
    d->SetLineup(list.clItem, 0);
    const std::vector<sGachaText> front = d->FrontTexts();
    // The entries up to index 11 are read below, so a shorter list has to stop the test here.
    ASSERT_GE(front.size(), 12u);
    EXPECT_EQ(front[0].text, "t7022");
    // Index 8 is the ninth and last draw of the outlined title, the one in its real colour.
    EXPECT_TRUE(front[8].title);
    EXPECT_EQ(front[8].colour, platform::TextRGB(50, 146, 255));
    EXPECT_EQ(front[9].text, "t7025");
    EXPECT_EQ(front[10].text, "Item");
    EXPECT_EQ(front[11].rect.left, 634 - 17);
    EXPECT_EQ(d->TextOf(763), "best Item");
}

TEST_F(GachaMachineTest, TheTaiwanBillingPageEncodesTheNameAndAccountAndDigestsThemPlain) {
    // The name and account contain "&" and spaces. Unencoded, the "&" would start a new query
    // parameter, so they appear as %26 and %20. The salt shows up only through the digest.
    EXPECT_EQ(BillingPageAddress("https://bill.example/", "abcdefghijklmnopqr", 42, "ac&c t", "A&B C"),
              "https://bill.example/charge/vardun/vardunitemlist.asp?server_index=100&m_idPlayer=42"
              "&m_szName=A%26B%20C&user_id=ac%26c%20t&md5=b2cac1f2a5935dba622ba5f7c2779183");
    EXPECT_EQ(BillingPageAddress("", "salt", 1, "a", "b"), "");
    // switch 34 off: the mall key opens the item mall
    auto* d = OpenMachine();
    // The mall key replaces the machine: the gacha window closes and the item mall opens.
    d->OnEvent(0, 762);
    Pump();
    EXPECT_FALSE(Open(CNGachaDlg::kIndex));
    EXPECT_TRUE(Open(DLG_NEWITEMMALL));
}

// This machine has no key choice. Its start button goes from state 1 straight to 3 when the key is
// held, and without it stays in state 1, where the first machine would go to state 8.
TEST_F(GachaMachineTest, TheSecondMachineStartsWithItsOneKeyAndRollsKindFive) {
    auto* d = OpenMachine<CNGacha2Dlg>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_GACHA2_PRODUCTLIST).size(), 1u);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_GACHA_PRODUCTLIST).empty());
    d->OnEvent(0, 773);  // no key: nothing
    EXPECT_EQ(d->GetState(), 1);
    Hold(0, kGacha2Key, 1);
    d->OnEvent(0, 773);
    EXPECT_EQ(d->GetState(), 3);
    EXPECT_EQ(d->GetKeyKind(), GACHAKEY_GACHA2);
    for (SI16 state = 1; state <= 8; ++state) {
        d->SetState(state);
        // These controls belong to the first machine's way of choosing and must stay hidden in
        // every state, including those that would show their counterparts.
        for (SI16 id : {784, 785, 786, 788}) EXPECT_FALSE(Shown(d, id)) << state << " " << id;
    }
    // The loop above ended in state 8, so the wait for a box click is set again.
    d->SetState(4);
    d->OnEvent(0, 777);
    Ticks(d, 5);
    const auto rolls = Sent(GAMEMSG_REQUEST_GACHA2_BUY);
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(At<SI32>(rolls[0], 0), GACHAKEY_GACHA2);
    // The roll must go out under the second machine's message and not under the first one's as
    // well.
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_GACHA_BUY).empty());
    Hold(0, 0, 0);
    d->OnEvent(0, 775);
    // Asking again without the key does lead to state 8, with this machine's own text.
    EXPECT_EQ(d->GetState(), 8);
    EXPECT_EQ(d->TextOf(783), "t9722");
    const std::vector<sGachaText> texts = d->FrontTexts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().rect.left, 613);  // only the key's name
    EXPECT_EQ(texts.size(), 19u);
}

}  // namespace

namespace {

// The box version spreads the game over four windows: the gacha, the key choice, the box opening
// and the received item. It keeps the product list and buy messages of the first machine, so the
// inherited helpers still fit.
class BoxGachaTest : public GachaMachineTest {
protected:
    void SetUp() override {
        GachaMachineTest::SetUp();
        for (const sMallLayout* l : {&CNGachaNewDlg::Layout(), &CNChoiseItemGameStartDlg::Layout(),
                                     &CNOpenBoxDlg::Layout(), &CNRecievedItemDlg::Layout()})
            malltest::WriteMallLayout(*l);
        client->SetCountrySwitch(Switch_Gacha_Reform, true);
        // The box opening reads the platform's clock itself, so Ticks has no effect on it and the
        // clock has to be controlled globally.
        platform::SetFakeClock(10'000);
    }
    void TearDown() override {
        // The fake clock is global and would otherwise stay frozen for the tests that follow.
        platform::ClearFakeClock();
        GachaMachineTest::TearDown();
    }
    template <class T>
    T* Get() {
        // Null when the window is not open. A pointer from here is good only until that window
        // closes, so the tests fetch it again after such steps.
        return client->GetDialogAs<T>(T::kIndex);
    }
    // The gacha window, the key choice and the box opening with the kind chosen.
    CNOpenBoxDlg* StartBox(SI16 keyButton) {
        client->CreateInterface(CNGachaNewDlg::kIndex, false);
        Get<CNGachaNewDlg>()->OnEvent(0, CNGachaNewDlg::ID_START);
        auto* choice = Get<CNChoiseItemGameStartDlg>();
        // The choice does not open without a key or without room, and the caller then gets null.
        if (!choice) return nullptr;
        // The key has to be picked first, because the start button acts on the kind chosen so far.
        // Pump then completes the change of windows.
        choice->OnEvent(0, keyButton);
        choice->OnEvent(0, CNChoiseItemGameStartDlg::ID_START);
        Pump();
        return Get<CNOpenBoxDlg>();
    }
    // One call is one Action, so it advances by at most the step that has run out.
    void After(CNOpenBoxDlg* box, UI32 ms) {
        platform::AdvanceFakeClock(ms);
        box->Action();
    }
    void FillInventory() {
        // Covers all 20 slots, slot 0 included, so a key held there is lost and has to be put back
        // afterwards.
        for (SI32 slot = 0; slot < 20; ++slot) Hold(slot, kPrize, 1);
    }
    // Sends the prize whether or not a roll went out, which lets a test skip the whole animation.
    void Answer(UI8 rare) {
        sMsgGachaBuy buy{};
        buy.uiRare = rare;
        buy.clItem.InitUnique(kPrize);
        buy.uiCounter = 70;
        Dispatch(GAMEMSG_RESPONSE_GACHA_BUY, testsupport::Bytes().Raw(&buy, kGachaBuyBody));
        Pump();
    }
};

TEST_F(BoxGachaTest, TheFishBoxTakesItsStepsWaitsForAFishThenOpensTheBoxAndRolls) {
    Hold(0, kGachaGoldKey, 1);
    CNOpenBoxDlg* box = StartBox(CNChoiseItemGameStartDlg::ID_ITEM0);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(Open(CNChoiseItemGameStartDlg::kIndex));
    EXPECT_EQ(box->GetKeyKind(), GACHAKEY_GOLD);
    EXPECT_EQ(Get<CNGachaNewDlg>()->GetKeyKind(), GACHAKEY_GOLD);
    SI32 total = 0;
    for (SI32 step = 0; step < CNOpenBoxDlg::kFishSteps; ++step) {
        SCOPED_TRACE(step);
        if (step == 11) {
            // Step 11 is the only one that time cannot end: a full minute passes and the fish are
            // still waiting for a click.
            After(box, 60'000);  // no fish: it waits
            EXPECT_EQ(box->GetStep(), 11);
            EXPECT_TRUE(Shown(box, CNOpenBoxDlg::ID_FISH0));
            box->OnEvent(0, CNOpenBoxDlg::ID_FISH0 + 2);
            box->Action();  // the time waited counts for the step
            EXPECT_EQ(box->GetStep(), 12);
            // This step's time is not added to the total here, so it is added in the sum after the
            // loop.
            continue;
        }
        // Exactly the step's time is not enough; one millisecond more is. That also shows that the
        // time is measured anew for every step.
        After(box, static_cast<UI32>(CNOpenBoxDlg::kStepMs[step]));
        EXPECT_EQ(box->GetStep(), step);
        After(box, 1);
        total += CNOpenBoxDlg::kStepMs[step];
        // The last step, 23, has no successor. After it the mode changes and the count starts
        // again at 0.
        if (step < 23) {
            EXPECT_EQ(box->GetStep(), step + 1);
        }
    }
    EXPECT_EQ(total + CNOpenBoxDlg::kStepMs[11], 10'800);
    EXPECT_EQ(box->GetMode(), CNOpenBoxDlg::MODE_BOX);
    EXPECT_EQ(box->GetStep(), 0);
    // Eight steps of the box, each ended by 151 ms.
    for (SI32 step = 0; step < 8; ++step) After(box, 151);
    EXPECT_EQ(box->GetStep(), 8);
    // Step 8 lasts longer: nothing is sent at 500 ms, and the next millisecond sends the roll.
    After(box, 500);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_GACHA_BUY).empty());
    After(box, 1);
    const auto rolls = Sent(GAMEMSG_REQUEST_GACHA_BUY);
    ASSERT_EQ(rolls.size(), 1u);
    EXPECT_EQ(At<SI32>(rolls[0], 0), GACHAKEY_GOLD);
    EXPECT_EQ(box->GetMode(), CNOpenBoxDlg::MODE_WAIT);
    Answer(1);
    // The answer replaces the box window with the received item, while the gacha window stays and
    // takes the new counter.
    EXPECT_FALSE(Open(CNOpenBoxDlg::kIndex));
    ASSERT_TRUE(Open(CNRecievedItemDlg::kIndex));
    EXPECT_EQ(Get<CNGachaNewDlg>()->GetCounter(), 70);
    EXPECT_STREQ(Get<CNGachaNewDlg>()->GetTitle(), "t7023");
    EXPECT_EQ(Get<CNRecievedItemDlg>()->TextOf(CNRecievedItemDlg::ID_TEXT), "t7026");
}

TEST_F(BoxGachaTest, SkipAtStepFifteenJumpsToTwentyTwo) {
    Hold(0, kGachaGoldKey, 1);
    CNOpenBoxDlg* box = StartBox(CNChoiseItemGameStartDlg::ID_ITEM0);
    ASSERT_NE(box, nullptr);
    // Picked before step 11 asks for it. The choice is remembered, and without it the loop below
    // would stay at step 11 forever.
    box->OnEvent(0, CNOpenBoxDlg::ID_FISH0);
    while (box->GetStep() < 15) After(box, 1001);
    EXPECT_TRUE(Shown(box, CNOpenBoxDlg::ID_SKIP));
    // Closing is blocked while the animation runs; skipping is the way forward.
    EXPECT_FALSE(Enabled(box, CNOpenBoxDlg::ID_CLOSE));
    box->OnEvent(0, CNOpenBoxDlg::ID_SKIP);
    EXPECT_EQ(box->GetStep(), 22);
    // Skipping leaves out steps 16 to 21 only. Steps 22 and 23 still run their time before the box
    // mode begins.
    After(box, 1501);
    EXPECT_EQ(box->GetStep(), 23);
    After(box, 1201);
    EXPECT_EQ(box->GetMode(), CNOpenBoxDlg::MODE_BOX);
}

TEST_F(BoxGachaTest, RestartOpensANewBoxWithTheKeyAndTheCloseButtonClosesAllFour) {
    Hold(0, kGachaGoldKey, 2);
    ASSERT_NE(StartBox(CNChoiseItemGameStartDlg::ID_ITEM0), nullptr);
    Answer(0);
    auto* received = Get<CNRecievedItemDlg>();
    ASSERT_NE(received, nullptr);
    received->OnEvent(0, CNRecievedItemDlg::ID_RESTART);
    Pump();
    EXPECT_FALSE(Open(CNRecievedItemDlg::kIndex));
    ASSERT_TRUE(Open(CNOpenBoxDlg::kIndex));
    // The restart goes past the key choice, so the kind must be carried over from the round
    // before.
    EXPECT_EQ(Get<CNOpenBoxDlg>()->GetKeyKind(), GACHAKEY_GOLD);
    Answer(0);
    Hold(0, 0, 0);  // the key used up: restart stays, disabled
    Answer(0);
    // Fetched again, since the pointer from the first round belonged to a window that has closed.
    received = Get<CNRecievedItemDlg>();
    EXPECT_FALSE(Enabled(received, CNRecievedItemDlg::ID_RESTART));
    // The event reaches the handler although the button is disabled, so the handler itself has to
    // refuse it.
    received->OnEvent(0, CNRecievedItemDlg::ID_RESTART);
    Pump();
    EXPECT_TRUE(Open(CNRecievedItemDlg::kIndex));
    EXPECT_FALSE(Open(CNOpenBoxDlg::kIndex));
    // Opened by hand so that closing all has the key choice to take down too, besides the gacha
    // and the received item.
    client->CreateInterface(CNChoiseItemGameStartDlg::kIndex, false);
    received->OnEvent(0, CNRecievedItemDlg::ID_CLOSEALL);
    Pump();
    for (SI16 index : {CNGachaNewDlg::kIndex, CNChoiseItemGameStartDlg::kIndex, CNOpenBoxDlg::kIndex,
                       CNRecievedItemDlg::kIndex})
        EXPECT_FALSE(Open(index)) << index;
}

TEST_F(BoxGachaTest, WithoutRoomStartAndRestartShowTheNoticeAndStartClosesTheGacha) {
    Hold(0, kGachaGoldKey, 2);
    ASSERT_NE(StartBox(CNChoiseItemGameStartDlg::ID_ITEM0), nullptr);
    Answer(0);
    FillInventory();
    // Filling the bag overwrote the key in slot 0. With the key back, lack of room is the only
    // reason left for a refusal.
    Hold(0, kGachaGoldKey, 2);
    Get<CNRecievedItemDlg>()->OnEvent(0, CNRecievedItemDlg::ID_RESTART);
    Pump();
    ASSERT_FALSE(Notes().empty());
    EXPECT_EQ(Notes().back(), "t5614/t6634");
    // The two refusals differ: a restart without room closes the received item and keeps the
    // gacha, while the start button closes the gacha as well.
    EXPECT_TRUE(Open(CNGachaNewDlg::kIndex));
    EXPECT_FALSE(Open(CNRecievedItemDlg::kIndex));
    EXPECT_FALSE(Open(CNOpenBoxDlg::kIndex));
    Get<CNGachaNewDlg>()->OnEvent(0, CNGachaNewDlg::ID_START);
    Pump();
    EXPECT_EQ(Notes().size(), 2u);
    EXPECT_FALSE(Open(CNGachaNewDlg::kIndex));
    EXPECT_FALSE(Open(CNChoiseItemGameStartDlg::kIndex));  // nothing opens over the closed gacha
}

// The shown bronze count leaves a single second bronze key out, but the choice accepts it. The
// older machine adds both kinds together, so the two counts must not be assumed equal.
TEST_F(BoxGachaTest, OneSecondBronzeKeyShowsNoBronzeCountYetIsChosenAndSpent) {
    Hold(0, kGachaBronzeKey2, 1);
    client->CreateInterface(CNGachaNewDlg::kIndex, false);
    EXPECT_EQ(Get<CNGachaNewDlg>()->ShownKeyCount(2), 0);
    Get<CNGachaNewDlg>()->OnEvent(0, CNGachaNewDlg::ID_START);
    auto* choice = Get<CNChoiseItemGameStartDlg>();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(Enabled(choice, CNChoiseItemGameStartDlg::ID_ITEM0 + 2));
    EXPECT_FALSE(Enabled(choice, CNChoiseItemGameStartDlg::ID_ITEM0));
    EXPECT_STREQ(Get<CNGachaNewDlg>()->GetTitle(), "t7078");
    Get<CNGachaNewDlg>()->OnEvent(0, CNGachaNewDlg::ID_START);  // a second click closes the choice
    Pump();
    EXPECT_FALSE(Open(CNChoiseItemGameStartDlg::kIndex));
    CNOpenBoxDlg* box = StartBox(CNChoiseItemGameStartDlg::ID_ITEM0 + 2);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetKeyKind(), GACHAKEY_BRONZE);
}

TEST_F(BoxGachaTest, TheLineupFillsTheEntriesWithAPictureAndLeavesTheOthers) {
    // Set before the list arrives, because an entry without a picture is skipped while the list is
    // filled in.
    items->GetItemInfo(kGachaSilverKey)->siImageIndex = -1;
    client->CreateInterface(CNGachaNewDlg::kIndex, false);
    auto* gacha = Get<CNGachaNewDlg>();
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_GACHA_PRODUCTLIST).size(), 1u);
    sMsgGachaProductList list{};
    list.clItem[0].InitUnique(kPrize);
    list.clItem[1].InitUnique(kGachaGoldKey);
    list.clItem[8].InitUnique(kGachaSilverKey);  // no picture
    list.uiValue = 5;
    Dispatch(GAMEMSG_RESPONSE_GACHA_PRODUCTLIST, testsupport::Bytes().Raw(&list, kGachaProductListBody));
    EXPECT_EQ(gacha->GetCounter(), 5);
    EXPECT_EQ(gacha->TextOf(CNGachaNewDlg::ID_RARENAME), "Item");
    EXPECT_EQ(gacha->TextOf(CNGachaNewDlg::ID_EXPLAIN), "best Item");
    ASSERT_NE(gacha->Get<CListView>(CNGachaNewDlg::ID_VIEW1)->GetItem(0), nullptr);
    EXPECT_EQ(gacha->TextOf(CNGachaNewDlg::ID_NAME1), "Item");
    // List entry 0 is the rare item and entry 1 goes to the first view, so entry 8 belongs to view
    // 7. It stays empty, and so does its name.
    EXPECT_EQ(gacha->Get<CListView>(CNGachaNewDlg::ID_VIEW1 + 7)->GetItem(0), nullptr);
    EXPECT_EQ(gacha->TextOf(CNGachaNewDlg::ID_NAME1 + 7), "");
}

}  // namespace
