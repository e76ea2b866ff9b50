// The fishing dialog: the start answer with the bait and the tool in the hand, the catch lists for the
// level, bait and tile, the automatic-fishing box and its answer, the tally of five names, the stop
// question and the close button, the hiding when the order ends, the progress and the fish picture.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "common/protocol/Msg1800FishingTools.h"
#include "common/protocol/Msg1800Gathering.h"
#include "common/protocol/Msg1800GatheringRequests.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltFishKindManager.h"
#include "dialogs/trade/gathering/CNFishingDlg.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/trade/gathering/GatheringFixture.h"
#include "tests/support/FakeQuestQueries.h"

namespace gatheringtest {
namespace {

using testsupport::Bytes;

// Same number as in the bait column of both fish rows that SetUp loads; change them together.
constexpr SI32 kBait = 900;
constexpr SI32 kRod = 300;
constexpr SI32 kFullRateRod = 17160;
constexpr SI32 kFishingNowSound = 91;

// Adds a two-fish table, a named bait and two named tools to the gathering client. The tests feed
// server answers through Dispatch and read the dialog's state back. The player stands at (5, 5) on
// map 0 with fishing level 7 and order 12, and a test that changes one of these builds the dialog
// afresh or sends another start before it reads the lists.
class FishingTest : public GatheringFixture {
protected:
    // The base SetUp has to run first, since it creates the client, the item list and the player
    // that the lines below use. Order 12 is the one under which the dialog stays open: Action
    // hides it once the order is another.
    void SetUp() override {
        GatheringFixture::SetUp();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_FISHING_NOW", kFishingNowSound);
        fish = client->Install(MainManagerMember<cltFishKindManager>(), new cltFishKindManager());
        // Carp's rate is the level; Pike's stays 50; both live around the player's tile (5, 5), Carp
        // alone at (12, 12)
        const std::string table =
            "FishKind\nv1\n\n\n\nunique\tmin\tv\tbase\tper\tname\tplace\ttools\tbait\twater\tarea\n"
            "5100\t0\t0\t0\t1\tCarp\ts\t0\t900\tx\t(0.0.9.9)(12.12.12.12)\n"
            "5101\t0\t0\t50\t0\tPike\ts\t0\t900\tx\t(4.4.6.6)\n";
        // A rate is base plus per times level. Carp has base 0 and per 1, so level 7 gives 7%;
        // Pike has base 50 and per 0, so it gives 50% at any level. The areas decide who is
        // listed: (5, 5) lies in both fishes' areas, (12, 12) in Carp's second one, and x = 15 in
        // none.
        ASSERT_TRUE(fish->LoadBuffer(table.data(), table.size(), false));
        AddNamed(kBait, "Worm");
        AddNamed(kRod, "Rod");
        AddNamed(kFullRateRod, "Gold rod");
        AddNamed(5100, "Carp");
        AddNamed(5101, "Pike");
        Person().clBI.SetMapIndex(0);
        SetFishingLevel(7);
        me->SetCurrentOrder(12);
    }
    // Writes the unique as well as the level into skill entry 23. The level is narrowed to 8 bits,
    // so values above 255 would wrap.
    void SetFishingLevel(SI32 level) {
        Person().clCharSkill.clSkill[23].uiSkillUnique = 23;
        Person().clCharSkill.clSkill[23].uiLevel = static_cast<UI8>(level);
    }
    // Puts one piece of the tool into item slot 2, the slot that entry 0 of StartBody also names.
    // The unique is narrowed to 16 bits, which 17160 still fits.
    void HoldTool(SI32 unique) {
        cltItem& hand = Person().clCharItem.clItem[2];
        hand.InitUnique(static_cast<SI16>(unique));
        hand.siItemNum = 1;
    }
    // The start answer: the bait, then the rod in entry 0 at slot 2 and a net in entry 1 at slot 0.
    static Bytes StartBody(SI32 bait) {
        // The entries follow the bait as raw structs, so their size and padding are those of
        // sFishingToolEntry. Each one starts zeroed, and from entry 2 on they stay so. Entry 1
        // carries an item but slot 0, which lets a test check that such an entry is passed over.
        Bytes b;
        b.Put(bait);
        for (SI32 i = 0; i < kFishingStartTools; ++i) {
            sFishingToolEntry e{};
            if (i == 0) {
                e.clItem.InitUnique(kRod);
                e.siSlot = 2;
            } else if (i == 1) {
                e.clItem.InitUnique(301);
                e.siSlot = 0;
            }
            b.Raw(&e, sizeof e);
        }
        return b;
    }
    // Null when no fishing dialog exists, which is how a test sees that a start was ignored or
    // that there is nothing to destroy.
    CNFishingDlg* Fishing() const { return dynamic_cast<CNFishingDlg*>(client->GetDialog(CNFishingDlg::kIndex)); }
    // Sends a start with bait 900 and returns the dialog it leaves. A dialog that already exists
    // is used again, so earlier pointers stay good until DestroyInterface; the loops below destroy
    // the old one to begin from a clean state.
    CNFishingDlg* Started() {
        Dispatch(GAMEMSG_RESPONSE_FISHING_START, StartBody(kBait));
        return Fishing();
    }
    // The body is three 16-bit values, two zero bytes and a 32-bit value, which puts the last one
    // at offset 8. A result of 1 counts the catch; 0 and negative results leave the tally's counts
    // alone.
    void Result(SI16 result, SI16 item, SI16 count) {
        Dispatch(GAMEMSG_RESPONSE_FISHING_RESULT, Bytes().Put(result).Put(item).Put(count).Zero(2).Put(SI32{100}));
    }

    cltFishKindManager* fish = nullptr;
};

// Bait 0 must not even create the dialog, so that start goes first, while none exists. The second
// start then shows the names of bait and held rod, and rates of 0 + 7 * 1 = 7 for Carp and 50 for
// Pike.
TEST_F(FishingTest, TheStartAnswerShowsBaitToolAndListsAndIsIgnoredWithoutBait) {
    HoldTool(kRod);
    Dispatch(GAMEMSG_RESPONSE_FISHING_START, StartBody(0));
    EXPECT_EQ(Fishing(), nullptr);

    CNFishingDlg* d = Started();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsShown());
    EXPECT_TRUE(d->IsShownFirst());
    EXPECT_EQ(d->GetBait(), kBait);
    EXPECT_STREQ(d->GetToolText()->GetText(), "Worm\r\nRod\r\n");
    EXPECT_EQ(d->GetTool(0).clItem.siUnique, kRod);
    EXPECT_EQ(d->GetTool(1).clItem.siUnique, 0);  // slot 0 leaves the entry as it was
    EXPECT_STREQ(d->GetPlayerList()->GetText(), "Carp - 7%\r\nPike - 50%\r\n");
    // The work count reads 900 here, the bait's unique rather than a quantity.
    EXPECT_EQ(d->GetWorkCount(), kBait);
}

// Each row changes one thing against the first. The quest lifts Carp from 7% to 10%, as at level
// 10, but leaves Pike, whose rate has no level part. At x = 15 the list holds the text for no
// fish, while on map 3 it stays empty, so the two cases can be told apart.
TEST_F(FishingTest, TheCatchListFollowsLevelQuestToolAndTile) {
    struct Case {
        const char* name;
        bool quest;
        SI32 tool;
        SI32 x;
        SI32 mapIndex;
        const char* list;
    };
    const Case cases[] = {
        {"level 7", false, kRod, 5, 0, "Carp - 7%\r\nPike - 50%\r\n"},
        {"a going quest of kind 161 lists for level 10", true, kRod, 5, 0, "Carp - 10%\r\nPike - 50%\r\n"},
        {"the gold rod shows rates below 100 as 100", false, kFullRateRod, 5, 0, "Carp - 100%\r\nPike - 100%\r\n"},
        {"no fish here", false, kRod, 15, 0, "t2301"},
        {"another map computes nothing", false, kRod, 5, 3, ""},
    };
    for (const Case& c : cases) {
        // Lives for one pass, as its callback holds a reference to that pass's case. It answers
        // yes just for character 1 and kind 161, so a query with other arguments would leave Carp
        // at 7%.
        testsupport::FakeQuestQueries quests;
        quests.isQuestGoing = [&c](SI32 charId, SI32 kind, cltQuestGoing*) { return c.quest && charId == 1 && kind == 161; };
        HoldTool(c.tool);
        Person().clBI.SetX(c.x);
        Person().clBI.SetMapIndex(c.mapIndex);
        // Removing the previous dialog makes each case read lists built from scratch instead of
        // text left by the case before.
        if (auto* old = Fishing()) client->DestroyInterface(old);
        CNFishingDlg* d = Started();
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_STREQ(d->GetPlayerList()->GetText(), c.list) << c.name;
    }
}

// The summon's level for fishing is a fifth of its own plus its kind's work value: 20 / 5 + 6 =
// 10. At (12, 12) just Carp lives, so the list is "Carp - 10%" behind the summon prefix, whatever
// the player's own level of 7 gives.
TEST_F(FishingTest, ASummonThatFishesListsForAFifthOfItsLevelAndItsKindsBase) {
    testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_OTTER\n");
    testsupport::WriteTable("Data/KindInfo_Create.txt",
                            "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_OTTER\tOTTER\t0\t0\t1\n");
    cltKindInfoSet* kinds = CreateKindInfoSet(client.get());
    ASSERT_NE(kinds, nullptr);
    cltKindInfo* otter = kinds->GetKindInfo(2);
    ASSERT_NE(otter, nullptr);
    otter->siWorkType = 1;  // fishing
    otter->siWorkValue = 6;
    // The fixture's list takes ownership before anything can fail, and the character manager gets
    // the plain pointer. An ASSERT that ends the test early therefore doesn't leak the summon.
    auto* summon = new testsupport::FakeCharClient();
    ownOthers.emplace_back(summon);
    ASSERT_TRUE(cm->SetForeignChar(2, summon));
    cltPersonInfo record;
    record.clBI.SetKind(2);
    record.clBI.SetMapIndex(0);
    record.clBI.SetX(12);
    record.clBI.SetY(12);
    record.clIP.clCommon.siLevel = 20;
    sCharIdentity who;
    who.Set(IDENTITY_SUMMON, me->GetCharUnique() << 16, me->GetPersonID());
    summon->SetCharInfo(2, 3001, 0, 0, 1, map, &who, &record, nullptr);
    // These three calls tie the summon to the player: character id 2 is registered, unique 3001 is
    // mapped to id 2, and the player names 3001 as its child summon.
    cm->GetIDManager()->AddChar(2, 1, true, false);
    SetCharIdOfUnique(3001, 2);
    me->SetChildSummonUnique(3001);

    struct Case {
        bool fishes;
        SI32 mapIndex;
        const char* list;
    };
    // Work type 1 alone isn't enough: with attribute value 0 the summon's list is empty, and so it
    // is with 32 on map 3. Only the last case, with 32 on map 0, fills it.
    for (const Case& c : {Case{false, 0, ""}, Case{true, 3, ""}, Case{true, 0, "summon:Carp - 10%\r\n"}}) {
        otter->uiAtb = c.fishes ? 32 : 0;
        summon->GetPersonInfo()->clBI.SetMapIndex(c.mapIndex);
        if (auto* old = Fishing()) client->DestroyInterface(old);
        CNFishingDlg* d = Started();
        ASSERT_NE(d, nullptr);
        EXPECT_STREQ(d->GetSummonList()->GetText(), c.list) << c.fishes << c.mapIndex;
    }
    // no fish at the summon's tile
    summon->GetPersonInfo()->clBI.SetX(15);
    client->DestroyInterface(Fishing());
    EXPECT_STREQ(Started()->GetSummonList()->GetText(), "summon:t2301");
}

// The box is a request, and the server's answer is what changes the state. The answer must move
// the box without raising another request, or each answer would send the next one.
TEST_F(FishingTest, TheBoxAsksTheServerAndTheAnswerSetsItWithoutAsking) {
    NewInterface(true);
    CNFishingDlg* d = Started();
    ASSERT_NE(d, nullptr);
    client->sent.clear();
    // The test sets the box and then raises the change event itself, since the request takes its
    // value from the box at the moment of the event.
    d->GetAutoBox()->SetChecked(true);
    d->OnEvent(EVENT_CHECKBOX_CHANGED, CNFishingDlg::ID_AUTO);
    std::vector<UI8> on = TakeSent(GAMEMSG_REQUEST_FISHING_AUTO);
    EXPECT_EQ(on.size(), 7u);
    EXPECT_EQ(At<UI8>(on, 0), 0);
    EXPECT_EQ(At<UI8>(on, 1), 1);
    EXPECT_FALSE(d->IsAutoFishing());  // only the answer sets it

    // Its first byte is 1, so the answer is passed over and the box keeps the tick set above,
    // although the second byte is 0.
    Dispatch(GAMEMSG_RESPONSE_FISHING_READY, Bytes().Put(UI8{1}).Put(UI8{0}));  // not a kind-0 answer
    EXPECT_TRUE(d->GetAutoBox()->IsChecked());
    Dispatch(GAMEMSG_RESPONSE_FISHING_READY, Bytes().Put(UI8{0}).Put(UI8{1}));
    EXPECT_TRUE(d->IsAutoFishing());
    EXPECT_TRUE(client->sent.empty());
    Dispatch(GAMEMSG_RESPONSE_FISHING_READY, Bytes().Put(UI8{0}).Put(UI8{0}));
    EXPECT_FALSE(d->IsAutoFishing());
    EXPECT_FALSE(d->GetAutoBox()->IsChecked());
    EXPECT_TRUE(client->sent.empty());

    // The last answer cleared the box, so this event sends 0 in the second body byte.
    d->OnEvent(EVENT_CHECKBOX_CHANGED, CNFishingDlg::ID_AUTO);
    EXPECT_EQ(At<UI8>(TakeSent(GAMEMSG_REQUEST_FISHING_AUTO), 1), 0);
}

// Six names arrive with 2 each, and Tuna, the sixth, finds all five entries taken and is dropped.
// Carp comes once more with 3 and is added to its own entry, giving 5, so a full tally still
// counts the names it has.
TEST_F(FishingTest, TheTallyKeepsFiveNamesAndAFailedCatchShowsItAgain) {
    NewInterface(true);
    const char* names[] = {"Carp", "Pike", "Eel", "Cod", "Ray", "Tuna"};
    for (SI32 i = 0; i < 6; ++i) AddNamed(5200 + i, names[i]);
    CNFishingDlg* d = Started();
    ASSERT_NE(d, nullptr);
    for (SI32 i = 0; i < 6; ++i) Result(1, static_cast<SI16>(5200 + i), 2);
    Result(1, 5200, 3);
    const std::string tally = "Carp 5;Pike 2;Eel 2;Cod 2;Ray 2;";
    EXPECT_EQ(d->GetTally().Used(), 5);
    EXPECT_EQ(d->GetTallyText(), tally);
    EXPECT_STREQ(d->GetTallyBox()->GetText(), tally.c_str());

    // Emptied by hand, so that the text found after the failed catch can only have been written by
    // that result.
    d->GetTallyBox()->SetText("");
    Result(0, 5200, 0);  // the fish got away
    EXPECT_STREQ(d->GetTallyBox()->GetText(), tally.c_str());
    Result(-5, 5200, 0);
    EXPECT_EQ(d->GetTally().At(0).siCount, 5);
}

// Without automatic fishing, a second start on the same dialog empties the tally and sets the bait
// to 0, yet the tool text still has the bait's name because it's written before the reset. No tool
// is held here, so "Worm" stands alone. With automatic fishing on, the same start keeps both.
TEST_F(FishingTest, EachStartWithoutAutoFishingClearsTheTallyAndBaitAfterShowingThem) {
    NewInterface(true);
    client->CurrentClock = 5000;
    CNFishingDlg* d = Started();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetCycleStart(), 5000u);
    Result(1, 5100, 1);
    EXPECT_EQ(d->GetTally().Used(), 1);

    Started();
    EXPECT_STREQ(d->GetTallyBox()->GetText(), "");
    EXPECT_EQ(d->GetTally().Used(), 0);
    EXPECT_EQ(d->GetBait(), 0);
    EXPECT_STREQ(d->GetToolText()->GetText(), "Worm\r\n");  // shown before the reset

    Dispatch(GAMEMSG_RESPONSE_FISHING_READY, Bytes().Put(UI8{0}).Put(UI8{1}));
    Result(1, 5100, 1);
    Started();
    EXPECT_EQ(d->GetBait(), kBait);  // automatic fishing keeps them
    EXPECT_EQ(d->GetTally().Used(), 1);
}

// Under the new interface, a yes and the close button both stop the work and the player's order.
// Under the old one, a yes stops the dialog's work but leaves the order, and the close button just
// hides the dialog. A no changes neither.
TEST_F(FishingTest, TheStopQuestionAndTheCloseButton) {
    struct Case {
        bool fresh;
        bool close;  // the close button instead of the question's answer
        bool yes;
        bool stopped;
        bool orderStop;
    };
    const Case cases[] = {
        {true, false, true, true, true},  {true, false, false, false, false}, {false, false, true, true, false},
        {false, false, false, false, false}, {true, true, false, true, true},  {false, true, false, false, false},
    };
    for (const Case& c : cases) {
        NewInterface(c.fresh);
        if (auto* old = Fishing()) client->DestroyInterface(old);
        CNFishingDlg* d = Started();
        ASSERT_NE(d, nullptr);
        // Automatic fishing is switched on first, so that a stop has something to clear:
        // afterwards both the flag and the box must be off, and otherwise both still on.
        Dispatch(GAMEMSG_RESPONSE_FISHING_READY, Bytes().Put(UI8{0}).Put(UI8{1}));
        if (d->GetTallyBox()) d->GetTallyBox()->SetText("kept");
        me->SetCurrentOrder(12);
        // Both values are preset on each pass, so what is read below comes from this case and not
        // from the one before.
        Input().clPendingOrder.siOrder = 0;
        Input().uiStopGatheringAsked = 1;
        client->sent.clear();
        if (c.close) d->OnEvent(EVENT_BUTTON_CLICKED, 0);
        else d->RetMsgBox(c.yes, 1, nullptr, 0);
        const std::string at = std::string(c.fresh ? "new " : "old ") + (c.close ? "close" : c.yes ? "yes" : "no");
        EXPECT_EQ(d->IsStopped(), c.stopped) << at;
        EXPECT_EQ(d->IsStopConfirmed(), c.stopped) << at;
        EXPECT_EQ(d->IsAutoFishing(), !c.stopped) << at;
        EXPECT_EQ(d->GetAutoBox()->IsChecked(), !c.stopped) << at;
        EXPECT_EQ(me->GetCurrentOrder() == 2, c.orderStop) << at;
        EXPECT_EQ(Input().clPendingOrder.siOrder == WORLD_ORDER_STOP, c.orderStop) << at;
        if (d->GetTallyBox()) {
            EXPECT_STREQ(d->GetTallyBox()->GetText(), c.orderStop ? "" : "kept") << at;
        }
        // The old interface's close button is the one path that leaves the asked mark at 1; an
        // answer to the question, yes or no, clears it under both interfaces.
        EXPECT_EQ(Input().uiStopGatheringAsked, c.fresh || !c.close ? 0 : 1) << at;
        EXPECT_EQ(d->IsShown(), !(c.close && !c.fresh)) << at;  // the old interface's close hides
        EXPECT_TRUE(client->sent.empty()) << at;
    }
}

// Two passes give two sounds, with no counting of passes as in mining. Once the order is no longer
// 12, a pass hides the dialog without a sound and also resets the first-shown mark. The dialog
// itself lives on, and the next start shows it again.
TEST_F(FishingTest, ActionSoundsEveryPassAndHidesWhenTheOrderEnds) {
    CNFishingDlg* d = Started();
    ASSERT_NE(d, nullptr);
    client->sounds.clear();
    d->Action();
    d->Action();
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kFishingNowSound, kFishingNowSound}));
    me->SetCurrentOrder(2);
    d->Action();
    EXPECT_FALSE(d->IsShown());
    EXPECT_FALSE(d->IsShownFirst());
    EXPECT_EQ(client->sounds.size(), 2u);
    // the next start shows the title and lists again
    me->SetCurrentOrder(12);
    Started();
    EXPECT_TRUE(d->IsShown());
}

TEST_F(FishingTest, TheProgressRunsAFixedCycleAndThePictureFollowsTheTile) {
    NewInterface(true);
    client->CurrentClock = 1000;
    CNFishingDlg* d = Started();
    ASSERT_NE(d, nullptr);
    struct Point {
        UI32 elapsed;
        SI32 width;
    };
    // The width is elapsed * 210 / 100000, rounded down: 50000 gives 105 and 99999 gives 209. At
    // 100000 the cycle is over and the answer is -1 rather than the full 210.
    for (const Point& p : {Point{0, 0}, Point{50000, 105}, Point{99999, 209}, Point{100000, -1}}) {
        client->CurrentClock = 1000 + p.elapsed;
        EXPECT_EQ(d->ProgressWidth(), p.width) << p.elapsed;
    }

    // two fish at (5, 5): the picture moves on after more than two seconds
    client->CurrentClock = 0;
    d->DrawFront(0, 0);
    EXPECT_EQ(d->GetPictureIndex(), 0);
    // Exactly 2000 isn't enough, as the step needs more than that; 2001 moves the index from 0 to
    // 1.
    client->CurrentClock = 2000;
    d->DrawFront(0, 0);
    EXPECT_EQ(d->GetPictureIndex(), 0);
    client->CurrentClock = 2001;
    d->DrawFront(0, 0);
    EXPECT_EQ(d->GetPictureIndex(), 1);
    EXPECT_EQ(d->PictureList().siCount, 2);
    // one fish at (12, 12): the list follows the tile at once
    Person().clBI.SetX(12);
    Person().clBI.SetY(12);
    EXPECT_EQ(d->PictureList().siCount, 1);
    // 2001 after the last step, so the picture is due again. With one fish left, index 1 would be
    // past the end of the list, and the draw must bring it back to 0.
    client->CurrentClock = 4002;
    d->DrawFront(0, 0);
    EXPECT_EQ(d->GetPictureIndex(), 0);
    // no fish: nothing is drawn, the picture stays
    Person().clBI.SetX(15);
    client->CurrentClock = 8000;
    d->DrawFront(0, 0);
    EXPECT_EQ(d->PictureList().siCount, 0);
    EXPECT_EQ(d->GetPictureIndex(), 0);
}

}  // namespace
}  // namespace gatheringtest
