// The transform window: the kind shown and browsed, the bonus lines by synchro rate, the refusals
// and the requests of its boxes, the seal; the time meter of answer 8050; the story list.
#include <gtest/gtest.h>

#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "dialogs/mall/events/TransformDialogs.h"
#include "handlers/TransformHandlers.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/mall/MallFixture.h"

namespace {

using malltest::MallFixture;
using D = CNTransformCharInfoDlg;

// Exercises the transform window, the answer that fills its time meter and the story list that
// opens the reading window. SetUp turns the raccoon into a transformable kind with known bonuses,
// a fitting weapon and an hour of time, so each test spoils just the condition it is about. The
// tests change the player's record directly, then click a button or answer a box and compare
// texts, notices and sent requests. The window picks its kind when it opens, so a test that
// changes the current disguise opens a new one.
constexpr SI32 kHero = 1, kRaccoon = 2;
// 33 days of 86400 seconds make the full rate, so one percent is 28512 seconds.
constexpr SI32 kSecondsAt100 = 2851200;

// Holds the loaded kinds and the short ways to click, to register a kind and to read back the
// requests. Tests may change the kinds through Kind, since SetUp loads them for each test.
class TransformDialogsTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        malltest::WriteMallLayout(D::Layout());
        malltest::WriteMallLayout(CNTransformCharStoryDlg::Layout());
        malltest::WriteMallLayout(CNTransformCharStoryReadDlg::Layout());
        // 7795 holds the mark "#value#", which the window replaces with the minutes left; the
        // other texts just name their number.
        LoadTextTable({{5614, "t5614"}, {7772, "t7772"}, {7773, "t7773"}, {7774, "t7774"}, {7776, "t7776"},
                       {7777, "t7777"}, {7779, "t7779"}, {7780, "t7780"}, {7793, "t7793"}, {7795, "#value# min"}});
        kinds = LoadHeroAndRaccoon();
        ASSERT_NE(kinds, nullptr);
        // the raccoon plays the ninja: its armour line and full-rate bonus are the eight kinds'
        MainManager<cltNameValueTable>(client)->Add("KIND_NINJAMAN", kRaccoon);
        // This bit is what makes a kind appear in the window. The hero lacks it until a test sets
        // it.
        Kind(kRaccoon)->uiAtb |= ATB_TRANSFORM;
        // The second value, 25, is the base that the dexterity line shows as "25+".
        Kind(kRaccoon)->clBA = {10, 25, 40, 60, 5, 5, 5};
        Kind(kRaccoon)->siAttackData[0] = 2;  // fought with spears, swords or axes
        me->clParam.siAttackType = 3;
        // Seconds, not minutes. With nothing here, every try to transform would be refused for
        // lack of time.
        Person().clBI.clTimeUse.clSlot[D::kTimeSlot].siRemain = 3600;
    }
    cltKindInfo* Kind(SI32 kind) { return kinds->GetKindInfo(kind); }
    // Enters the kind and then credits its seconds. The time adds up, so a test that needs an
    // exact rate clears the record first.
    void Register(SI32 kind, SI32 seconds) {
        me->clTransform.Add(static_cast<SI16>(kind));
        me->clTransform.AddTime(static_cast<SI16>(kind), seconds);
    }
    void Click(D* d, SI16 id) { d->OnEvent(EVENT_BUTTON_CLICKED, id); }
    // The first four bytes after the header of each sent message of this type, in the order of
    // sending. All the transform requests checked here carry their kind or item in that place.
    std::vector<SI32> Requests(UI16 type) {
        std::vector<SI32> out;
        for (const auto& m : Sent(type)) out.push_back(At<SI32>(m, 0));
        return out;
    }

    cltKindInfoSet* kinds = nullptr;
};

TEST_F(TransformDialogsTest, TheFirstTransformableKindIsShownAndTheArrowsFindTheOthers) {
    D* d = Open<D>();
    ASSERT_NE(d, nullptr);
    // Without a disguise the search begins at the first kind. The hero, kind 1, is passed over
    // because he lacks the bit.
    EXPECT_EQ(d->GetTransformKind(), kRaccoon);
    EXPECT_FALSE(d->GetControl(D::ID_STORY)->m_bShow);
    Click(d, D::ID_RIGHT);  // nothing after it
    Click(d, D::ID_LEFT);   // nor before it
    EXPECT_EQ(d->GetTransformKind(), kRaccoon);
    EXPECT_TRUE(d->IsSealed());
    // A single second is enough to lift the seal, and the open window notices it without being
    // built again.
    Register(kRaccoon, 1);
    EXPECT_FALSE(d->IsSealed());
    // The shown kind is chosen on opening, so the old window must be gone before the disguise
    // below can count.
    client->DestroyInterface(d);
    Pump();

    me->uiDisguiseKind = 399;  // transformed into the last kind: shown first, and right stays there
    d = Open<D>();
    Click(d, D::ID_RIGHT);
    EXPECT_EQ(d->GetTransformKind(), 399);
    // From 399 the search runs down past all the kinds without the bit until it meets the raccoon
    // at 2.
    Click(d, D::ID_LEFT);
    EXPECT_EQ(d->GetTransformKind(), kRaccoon);
}

TEST_F(TransformDialogsTest, WithoutTransformableKindsNothingIsShownAndTheArrowsDoNothing) {
    // Clears the one bit and leaves the kind's other attributes alone.
    Kind(kRaccoon)->uiAtb &= ~static_cast<UI32>(ATB_TRANSFORM);
    D* d = Open<D>();
    ASSERT_NE(d, nullptr);
    Click(d, D::ID_LEFT);
    Click(d, D::ID_RIGHT);
    // -1 stands for no kind at all, and the text lines stay empty with it.
    EXPECT_EQ(d->GetTransformKind(), -1);
    EXPECT_EQ(d->TextOf(D::ID_DEX), "");
}

TEST_F(TransformDialogsTest, TheRateRaisesTheLinesAndAtAHundredShowsLuckAndDexterity) {
    // The bonus is the base times half the whole percent, each division rounded down. At 33 % the
    // half is 16: 25 * 16 / 100 = 4 and 80 * 16 / 100 = 12. At 99.9 % the rate counts as 99 and
    // the half as 49, which gives 12 and 39. Only the full 100 brings 40 and the luck line.
    struct sCase {
        SI32 kind;
        SI32 seconds;
        const char* dex;
        const char* armour;
        bool full;
        const char* luck;
    } cases[] = {
        {kRaccoon, 940900, "29 (25+4)", "92 (80+12)", false, ""},        // 33 %: h = 16
        {kRaccoon, 2848400, "37 (25+12)", "119 (80+39)", false, ""},     // 99.9 %: r = 99
        {kRaccoon, kSecondsAt100, "37 (25+12)", "120 (80+40)", true, "15"},
        {kHero, kSecondsAt100, nullptr, "0 (0+0)", true, "10"},
    };
    // The hero needs the bit too, or his case would show another kind.
    Kind(kHero)->uiAtb |= ATB_TRANSFORM;
    for (const sCase& c : cases) {
        // Seconds of the case before would otherwise be added to this one and raise its rate.
        me->clTransform.Clear();
        Register(c.kind, c.seconds);
        // Being disguised as the kind makes the window open on it, so no arrow clicks are needed.
        me->uiDisguiseKind = static_cast<UI16>(c.kind);
        D* d = Open<D>();
        ASSERT_EQ(d->GetTransformKind(), c.kind);
        // A null text means that the case makes no claim about this line.
        if (c.dex) {
            EXPECT_EQ(d->TextOf(D::ID_DEX), c.dex) << c.seconds;
        }
        EXPECT_EQ(d->TextOf(D::ID_ARMOUR), c.armour) << c.seconds;
        // Luck, dexterity and their captions appear together or not at all.
        for (SI16 id : {D::ID_LUCK, D::ID_DEXTERITY, D::ID_CAPTION_LUCK, D::ID_CAPTION_DEXTERITY})
            EXPECT_EQ(d->GetControl(id)->m_bShow, c.full) << c.seconds << " " << id;
        if (c.full) {
            EXPECT_EQ(d->TextOf(D::ID_LUCK), c.luck);
        }
        // The next case needs a window that chooses its kind again.
        client->DestroyInterface(d);
        Pump();
    }
}

TEST_F(TransformDialogsTest, TheTransformButtonRefusesInTurnThenAsks) {
    D* d = Open<D>();
    Click(d, D::ID_TRANSFORM);  // not registered: nothing
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(BoxOf(d), nullptr);
    Register(kRaccoon, 10);
    // Each condition is put right before the next one is broken, so every click meets a single
    // reason: already transformed, no time left, wrong weapon.
    me->uiDisguise = 1;
    Click(d, D::ID_TRANSFORM);
    me->uiDisguise = 0;
    Person().clBI.clTimeUse.clSlot[D::kTimeSlot].siRemain = 0;
    Click(d, D::ID_TRANSFORM);
    Person().clBI.clTimeUse.clSlot[D::kTimeSlot].siRemain = 60;
    me->clParam.siAttackType = 6;  // a bow
    Click(d, D::ID_TRANSFORM);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/t7793", "t5614/t7780", "t5614/t7779"}));
    EXPECT_EQ(BoxOf(d), nullptr);
    me->clParam.siAttackType = 3;
    Click(d, D::ID_TRANSFORM);
    ASSERT_NE(BoxOf(d), nullptr);
    // The box keeps this number and hands it back to RetMsgBox, which is how the window knows the
    // question that was answered.
    EXPECT_EQ(BoxOf(d)->GetRequest().siMsgNumber, D::MSG_TRANSFORM);
}

TEST_F(TransformDialogsTest, TheBoxesAnswersSendTheirRequests) {
    MainManager<cltNameValueTable>(client)->Add("KIND_NINJAMAN", kRaccoon);
    D* d = Open<D>();
    // The answers are given directly, without opening a box. The raccoon is not registered here
    // and the request still goes out, so that check belongs to the button.
    d->RetMsgBox(true, D::MSG_TRANSFORM, nullptr, 0);
    d->RetMsgBox(false, D::MSG_REGISTER, nullptr, 0);  // refused: nothing
    d->RetMsgBox(true, D::MSG_REGISTER, nullptr, 0);
    // Answers 2, 3 and 4 use the items 5410, 5411 and 5412; 13615 is the item of the registration.
    for (SI16 n = 2; n <= 4; ++n) d->RetMsgBox(true, n, nullptr, 0);
    EXPECT_EQ(Requests(GAMEMSG_REQUEST_TRANSFORM), std::vector<SI32>{kRaccoon});
    EXPECT_EQ(Requests(GAMEMSG_REQUEST_TRANSFORM_USEITEM), (std::vector<SI32>{13615, 5410, 5411, 5412}));
    // Nine bytes, type 8000 (0x1F40), and the kind 2 as a four-byte value.
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_TRANSFORM)[0], (std::vector<UI8>{9, 0, 0, 0x40, 0x1F, 2, 0, 0, 0}));

    Click(d, D::ID_CANCEL);  // not transformed: nothing
    me->uiDisguise = 1;
    me->uiDisguiseKind = kRaccoon;
    // The cancel button sends at once, with no box to ask first.
    Click(d, D::ID_CANCEL);
    EXPECT_EQ(Requests(GAMEMSG_REQUEST_TRANSFORM_END), std::vector<SI32>{kRaccoon});
    // with no time left the answer to the box sends nothing
    Person().clBI.clTimeUse.clSlot[D::kTimeSlot].siRemain = 0;
    d->RetMsgBox(true, D::MSG_TRANSFORM, nullptr, 0);
    // The one request is that from the start of the test. Time can run out while the box is open,
    // so the answer looks at it again.
    EXPECT_EQ(Requests(GAMEMSG_REQUEST_TRANSFORM).size(), 1u);
}

TEST_F(TransformDialogsTest, ItemButtonsAskOnlyWhenTheItemIsHeld) {
    D* d = Open<D>();
    Click(d, D::ID_REGISTER);
    Click(d, D::ID_DAY7);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/t7772", "t5614/t7776"}));
    // Item 5411 is what the seven-day button looks for. Both the number and the count are set, and
    // then the button asks.
    Person().clCharItem.clItem[20].InitUnique(5411);
    Person().clCharItem.clItem[20].siItemNum = 1;
    Click(d, D::ID_DAY7);
    ASSERT_NE(BoxOf(d), nullptr);
    EXPECT_EQ(BoxOf(d)->GetRequest().siMsgNumber, 3);
}

TEST_F(TransformDialogsTest, TheTimeMeterAnswerFillsTheTimeLeft) {
    client->siMyCharUnique = me->GetCharUnique();
    // Puts the transform handlers into the client's table, so the message below takes the real way
    // in. The bound keeps a type beyond the table from being written outside it.
    for (const sClientHandlerRow& row : TransformHandlerRows())
        if (row.uiType < kClientMsgTypeCount) client->pHandler[row.uiType] = &row;
    // Builds the answer as it arrives: a two-byte slot, two bytes of padding, the seconds left,
    // and two more values left at zero.
    auto meter = [&](SI16 slot, SI32 remain) {
        const auto bytes = testsupport::Message(GAMEMSG_RESPONSE_PERSONSLOT, testsupport::Bytes()
                                                                                  .Put(slot)
                                                                                  .Zero(2)
                                                                                  .Put(remain)
                                                                                  .Put(SI32{0})
                                                                                  .Put(UI32{0}));
        client->InBufferMessageOperation(bytes.data(), 1);
    };
    meter(1, 7200);
    // The slot comes from the message, so a number outside the meters must be dropped and not used
    // as an index.
    meter(7, 99);  // no such meter
    EXPECT_EQ(Person().clBI.clTimeUse.GetValue(1), 7200);
    EXPECT_EQ(Person().clBI.clTimeUse.clSlot[1].siSlot, 1);
    D* d = Open<D>();
    d->Action();
    // 7200 seconds are 120 minutes. The rate is zero because the raccoon was given no time in this
    // test.
    EXPECT_EQ(d->TextOf(D::ID_REMAIN), "120 min");
    EXPECT_EQ(d->TextOf(D::ID_RATE), "0.00 %");
}

TEST_F(TransformDialogsTest, OnlyChaptersFromSixOpenTheReadingWindow) {
    auto* story = Open<CNTransformCharStoryDlg>();
    ASSERT_NE(story, nullptr);
    CListBox* list = story->Get<CListBox>(CNTransformCharStoryDlg::ID_LIST);
    ASSERT_EQ(list->GetRowCount(), 22);
    // Rows count from 0, so these are chapters one and five, the two ends of the part that does
    // not open.
    for (SI16 row : {0, 4}) {
        list->SetSelectIndex(row);
        story->OnEvent(EVENT_LISTBOX_SELECTION, CNTransformCharStoryDlg::ID_LIST);
        story->OnEvent(EVENT_BUTTON_CLICKED, CNTransformCharStoryDlg::ID_READ);
        EXPECT_EQ(client->GetDialog(CNTransformCharStoryReadDlg::kIndex), nullptr) << row;
    }
    // Row 5 is the sixth chapter, the first that opens the reading window.
    list->SetSelectIndex(5);
    story->OnEvent(EVENT_LISTBOX_SELECTION, CNTransformCharStoryDlg::ID_LIST);
    story->OnEvent(EVENT_BUTTON_CLICKED, CNTransformCharStoryDlg::ID_READ);
    EXPECT_NE(client->GetDialog(CNTransformCharStoryReadDlg::kIndex), nullptr);
}

}  // namespace
