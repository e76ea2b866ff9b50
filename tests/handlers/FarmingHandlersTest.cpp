// The fishing, farming and mining answers: balloons and sounds at the working character, the work
// windows told only of the player's own results, the lease question and the work kinds.
#include "tests/handlers/HandlerFixture.h"

#include "NLib/Services.h"
#include "NLib/CountrySwitches.h"
#include "NLib/NotBuilt.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexTrade.h"
#include "handlers/FarmingHandlers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg1800Gathering.h"
#include "dialogs/trade/TradeFamily.h"
#include "dialogs/trade/gathering/CNFarmingDlg.h"
#include "dialogs/trade/gathering/CNFishingDlg.h"
#include "dialogs/trade/gathering/CNMiningDlg.h"
#include "interface/CEditBox.h"
#include "tests/dialogs/trade/gathering/GatheringLayouts.h"

namespace testsupport {
namespace {

// A message box that keeps the texts and return data it is shown with.
struct LeaseBox : RecordingPanel, CMsgBoxTarget {
    LeaseBox() : RecordingPanel(DLG_MSGBOX0) {}
    // The return data is kept only when it is exactly two 32-bit words, the low and the high half
    // of the fee.
    void SetUp(const sMsgBox& request, const UI8* data, SI16 length) override {
        texts.emplace_back(std::string(request.szTitle) + "/" + request.szText);
        if (data && length == 8) std::memcpy(words, data, 8);
    }
    // Static because the class table makes the box and no test holds it; SetUp clears the texts
    // between tests.
    static inline std::vector<std::string> texts;
    static inline SI32 words[2] = {};
};

// Fixture with the real gathering dialogs, one village, one item and a second character, with the
// fishing window already open.
class Farming : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_CLIENT));
        // Village 3 is the only one with a name, which lets the lease test use 4 as an unnamed
        // village.
        villages->AddVillage(3, "Ash", 0, 0, 0, 0, false, false);
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(1264, "caught #fish# x#num#");
        text(1265, "lost %s");
        text(458, "cannot %s");
        text(3259, "lease");
        text(3258, "#village1#/#village2# #money#");
        text(8401, "%s %d;");  // the tally lines
        text(8403, "%s %d;");
        WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_FISHING_SUCCESS", 95);
        // the gathering dialogs themselves over the recording ones
        RegisterTradeDialogClasses(DialogClasses());
        // The dialogs registered above are the real ones and need their layouts before one of them
        // is opened.
        gatheringtest::WriteFarmingLayout();
        gatheringtest::WriteMiningLayout();
        gatheringtest::WriteFishingLayout();
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new LeaseBox(); }, nullptr, nullptr});
        LeaseBox::texts.clear();
        AddItem(600, "Carp");
        other = AddOther(2, 40);
        // With this switch on, the work windows stamp the time of a result or start as their cycle
        // start; some tests turn it off to see the difference.
        client->SetCountrySwitch(Switch_FishFarmMineChange, true);
        // The clock is not zero when the fishing window opens, yet its cycle start is 0 until a
        // result stamps it.
        client->CurrentClock = 1000;
        client->CreateInterface(DLG_FISHING, false);
        // the dialog rules ask the client core
        SetService<cltClientCore>(client.get());
        // From here on 100 in a message means the player, while 40 is the other character.
        SetCharIdOfUnique(100, 1);  // the player's char unique
        platform::TakeRecordedErrors();
        ClearNotBuiltReached();
    }
    void TearDown() override {
        // The service points at the client, so it is withdrawn before the base fixture tears down.
        ClearService<cltClientCore>(client.get());
        HandlerFixture::TearDown();
    }
    // A catch of two of item 600, the carp. Two padding bytes bring the character's number to
    // offset 8.
    static MsgBuilder Fished(SI16 result, SI32 charUnique) {
        return MsgBuilder(GAMEMSG_RESPONSE_FISHING_RESULT).I16(result).I16(600).I16(2).Zeros(2).I32(charUnique);
    }
    // Looked up anew at each call, so it is null when the window is not open.
    CNFishingDlg* Fishing() const { return DialogAs<CNFishingDlg>(client.get(), DLG_FISHING); }
    cltVillageManager* villages = nullptr;
    cltCharClient* other = nullptr;
};

TEST_F(Farming, AnotherPlayersCatchShowsOverThatCharacterAndNotInTheOwnWindow) {
    ASSERT_NE(Fishing(), nullptr);
    client->CurrentClock = 2000;
    Dispatch(Fished(1, 40));
    // The balloon's leading number is the character it hangs over, here 40 and not the player.
    EXPECT_EQ(client->balloons, std::vector<std::string>{"40 0:caught Carp x2"});
    EXPECT_EQ(client->sounds, std::vector<SI32>{95});
    EXPECT_EQ(Fishing()->GetCycleStart(), 2000u);  // stamped all the same
    EXPECT_EQ(Fishing()->GetTally().Used(), 0);

    client->CurrentClock = 3000;
    Dispatch(Fished(1, 100));
    // The tally reads 2 and not 4: the other character's two carps were never added. The text box
    // shows the same text as the kept tally.
    EXPECT_EQ(Fishing()->GetTallyText(), "Carp 2;");
    EXPECT_STREQ(Fishing()->GetTallyBox()->GetText(), "Carp 2;");
    EXPECT_EQ(Fishing()->GetCycleStart(), 3000u);
}

TEST_F(Farming, FishingResultsByKind) {
    ASSERT_NE(Fishing(), nullptr);
    Fishing()->AddResult("Pike", 1);
    // Empties the box but not the tally behind it, so that text found in it later was put there by
    // the handler.
    Fishing()->GetTallyBox()->SetText("");
    client->CurrentClock = 2000;
    // The clock stands at 2000, so a stamp would show; the cycle start staying 0 proves that there
    // was none.
    Dispatch(Fished(-5, 40));  // no stamp after -5
    EXPECT_EQ(client->balloons, std::vector<std::string>{"40 0:cannot Carp"});
    EXPECT_EQ(Fishing()->GetCycleStart(), 0u);
    client->balloons.clear();
    // A failed catch names the item in the balloon but adds nothing to the tally.
    Dispatch(Fished(0, 100));
    EXPECT_EQ(client->balloons, std::vector<std::string>{"100 0:lost Carp"});
    // the kept tally shown again, and the time stamped
    EXPECT_STREQ(Fishing()->GetTallyBox()->GetText(), "Pike 1;");
    EXPECT_EQ(Fishing()->GetTallyText(), "Pike 1;");
    EXPECT_EQ(Fishing()->GetCycleStart(), 2000u);
    // an unknown character ends it
    client->balloons.clear();
    // Although this is a successful result, an unknown character gets neither balloon nor sound.
    Dispatch(Fished(1, 99));
    EXPECT_TRUE(client->balloons.empty());
    EXPECT_TRUE(client->sounds.empty());
}

TEST_F(Farming, LeaseInfoAsksOnlyForAPositiveAmount) {
    client->CreateInterface(DLG_MINING, false);
    // Village 3 and work kind 16, then the fee as two 32-bit halves with the low one first.
    auto lease = [](SI32 low, SI32 high) {
        return MsgBuilder(GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO).I16(3).I16(0).I16(16).Zeros(2).I32(low).I32(high);
    };
    Dispatch(lease(0, 0));
    // A high half of -1 makes the whole fee negative, although the low half alone is a positive
    // 500.
    Dispatch(lease(500, -1));
    EXPECT_TRUE(LeaseBox::texts.empty());
    Dispatch(lease(500, 0));
    EXPECT_EQ(LeaseBox::texts, std::vector<std::string>{"lease/Ash/Ash 500"});
    EXPECT_EQ(LeaseBox::words[0], 500);
    EXPECT_EQ(LeaseBox::words[1], 0);
    // the whole fee, a low half of 2^31 or more included
    LeaseBox::texts.clear();
    // The low half has only its top bit set. Read as unsigned it is 2147483648; extended with its
    // sign the fee would be negative and the question would be left out.
    Dispatch(lease(INT32_MIN, 0));
    EXPECT_EQ(LeaseBox::texts, std::vector<std::string>{"lease/Ash/Ash 2147483648"});
    EXPECT_EQ(LeaseBox::words[0], INT32_MIN);
    EXPECT_EQ(LeaseBox::words[1], 0);
    // an unnamed village shows nothing
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO).I16(4).I16(0).I16(16).Zeros(2).I32(500).I32(0));
    // The one text is still that of the fee before; nothing was added for village 4.
    EXPECT_EQ(LeaseBox::texts.size(), 1u);
}

TEST_F(Farming, WorkStartsOnlyForFarmingAndMiningAndStampsWithTheSwitch) {
    // Item 600, count 1, the kind, then duration 5 and 9 remaining. Count and duration differ, so
    // mixing them up shows in the checks.
    auto start = [](SI16 kind) {
        return MsgBuilder(GAMEMSG_RESPONSE_AGRICULTURE_START).I16(600).I16(1).I16(kind).Zeros(2).I32(5).I32(9);
    };
    // Kind 14 is neither farming (13) nor mining (16) and opens no window.
    Dispatch(start(14));
    EXPECT_TRUE(NotBuiltReached().empty());
    EXPECT_EQ(client->GetDialog(DLG_FARMING), nullptr);
    client->CurrentClock = 2000;
    Dispatch(start(13));
    // farming takes (item, duration, count, remaining), mining (item, count, duration, remaining)
    struct Case {
        SI32 window, duration, count;
        UI32 cycleStart;
    };
    const CNGatheringWorkDlg* farming = DialogAs<CNFarmingDlg>(client.get(), DLG_FARMING);
    // Turned off only after farming has started, so farming keeps its stamp of 2000 and mining
    // stays at 0.
    client->SetCountrySwitch(Switch_FishFarmMineChange, false);
    Dispatch(start(16));  // no stamp without the switch
    const CNGatheringWorkDlg* mining = DialogAs<CNMiningDlg>(client.get(), DLG_MINING);
    ASSERT_NE(farming, nullptr);
    ASSERT_NE(mining, nullptr);
    // Both windows must end up with the same values, although their start calls take duration and
    // count in different order.
    for (const Case& c : {Case{DLG_FARMING, 5, 1, 2000}, Case{DLG_MINING, 5, 1, 0}}) {
        const CNGatheringWorkDlg* work = c.window == DLG_FARMING ? farming : mining;
        EXPECT_EQ(work->GetItem(), 600) << c.window;
        EXPECT_EQ(work->GetDuration(), c.duration) << c.window;
        EXPECT_EQ(work->GetCount(), c.count) << c.window;
        EXPECT_EQ(work->GetRemaining(), 9) << c.window;
        EXPECT_EQ(work->GetCycleStart(), c.cycleStart) << c.window;
    }
}

// The server's response value 6 (18510 farming, 18520 mining) stops only its own window's work.
TEST_F(Farming, AStopResponseStopsOnlyItsOwnWorkWindow) {
    // The code chooses the window and the value 6 is the stop.
    auto stop = [](SI16 code) { return MsgBuilder(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE).I16(0).I16(code).I16(6).I16(3); };
    Dispatch(stop(18510));  // no farming window yet: nothing to stop
    client->SetCountrySwitch(Switch_FishFarmMineChange, false);  // the windows start unstopped
    client->CreateInterface(DLG_FARMING, false);
    client->CreateInterface(DLG_MINING, false);
    const CNGatheringWorkDlg* farming = DialogAs<CNFarmingDlg>(client.get(), DLG_FARMING);
    const CNGatheringWorkDlg* mining = DialogAs<CNMiningDlg>(client.get(), DLG_MINING);
    ASSERT_NE(farming, nullptr);
    ASSERT_NE(mining, nullptr);
    // Mining is stopped first, while farming is still running, so a stop that hit both windows
    // would show.
    Dispatch(stop(18520));
    EXPECT_TRUE(mining->IsStopped());
    EXPECT_FALSE(farming->IsStopped());
    Dispatch(stop(18510));
    EXPECT_TRUE(farming->IsStopped());
    // The fishing window has been open since SetUp and is touched by neither code.
    EXPECT_FALSE(Fishing()->IsStopped());
}

TEST_F(Farming, ItemSlotsAboveZeroTakeTheirItems) {
    cltItem carp;
    carp.siUnique = 600;
    carp.siItemNum = 1;
    MsgBuilder items(GAMEMSG_RESPONSE_FISHING_ITEMS);
    // Ten records of item, slot and two padding bytes, as the message holds them. Slot 0 means no
    // item, so the first place stays empty; 20 and 21 are filled, and -3 and 90 must pass without
    // a recorded error.
    for (SI16 slot : {0, 20, -3, 90, 21, 0, 0, 0, 0, 0}) items.Raw(&carp, sizeof carp).I16(slot).Zeros(2);
    Dispatch(items);
    EXPECT_EQ(Person().clCharItem.clItem[0].siUnique, 0);
    EXPECT_EQ(Person().clCharItem.clItem[20].siUnique, 600);
    EXPECT_EQ(Person().clCharItem.clItem[21].siUnique, 600);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

}  // namespace
}  // namespace testsupport
