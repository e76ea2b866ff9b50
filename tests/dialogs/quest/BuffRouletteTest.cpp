// The buff roulette: its candidates, the Korean edition's minimum, the prices, the refusals before
// the question, and a spin on the fake clock from the start to the server's result.
#include <algorithm>
#include <cstring>

#include "common/items/cltItemManagerClient.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/quest/boxes/CNBuffRouletteDlg.h"
#include "graphics/GlobalImages.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Random.h"
#include "tests/dialogs/quest/BoxLayouts.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"

namespace questtest {
namespace {

// The two numbers have to differ, since the spin test tells a step from the stop by the number of
// the sound played.
constexpr SI32 kStepSound = 901, kStopSound = 902;

// 8098 from its mode, result and money (check byte 0).
std::vector<UI8> Request(UI8 mode, SI16 result, SI64 money) {
    // 21 bytes: five of header with message 0x1FA2, the mode, a filler byte, the result in two
    // bytes, four zeros, and the money in eight. The zeros bring the money to offset 8 of the
    // body. A result of -1 is written as 255, 255.
    std::vector<UI8> out{21, 0, 0, 0xA2, 0x1F, mode, 0, static_cast<UI8>(result), static_cast<UI8>(result >> 8), 0, 0, 0, 0};
    // Low byte first. The money can be negative, as in a payment of -price, and the cast to
    // unsigned makes the shifts give its two's complement bytes.
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<UI8>(static_cast<uint64_t>(money) >> (8 * i)));
    return out;
}

// The buff panel's tooltips: "tip <icon frame>".
class TipPanel : public testsupport::RecordingPanel, public cltBuffPanelFace {
public:
    TipPanel() : RecordingPanel(DLG_BUFFPANEL) {}
    const char* GetToolTip(SI32 icon) const override {
        // The text is kept in a member because the caller gets a bare pointer, which stays valid
        // until the next call. The member is mutable since the method is const.
        m_tip = "tip " + std::to_string(icon);
        return m_tip.c_str();
    }
    mutable std::string m_tip;
};

class BuffRouletteTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        RecordingBox::shown.clear();
        WriteBuffRouletteLayout();
        g_clTextMgr.Init();
        // The three questions start with different words, Buy, Again and Xmas, so the recorded
        // text shows which one was chosen.
        std::string table = "8454\tPrice #money#\n8455\tBuy #money#?\n8456\tAgain #money#?\n8886\tRoom #count#\n"
                            "8927\tXmas #money#?\n8928\tXmas #money# now #dmoney#?\n";
        for (int n : {5614, 5870, 7660, 8457, 8549, 8550, 8551, 8552, 8553, 8825})
            table += std::to_string(n) + "\tn" + std::to_string(n) + "\n";
        const std::string bytes = testsupport::TableBytes(table);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        // Starts with no event at all; a test that wants the Christmas prize has to call Christmas
        // before it opens the roulette.
        events = client->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
        auto* names = MainManager<cltNameValueTable>(client.get());
        // The sounds are looked up by name, so both names need a number here for the spin to play
        // something that can be recognised.
        names->Add("SOUND_EFFECT_STATUE_BUFF", kStepSound);
        names->Add("SOUND_EFFECT_GACHA_ROLLOVER_BOX", kStopSound);
        Person().clIP.siMoney = 10'000'000;
        // One more than the map's index, so that the home village does not match by way of the
        // index.
        Person().clBI.siHomeVillage = static_cast<SI8>(me->GetMapIndex() + 1);
        client->sent.clear();
    }
    void TearDown() override {
        // The scripted numbers are global and would carry over into the tests that follow.
        platform::ClearGameRandScript();
        QuestDialogFixture::TearDown();
    }
    // The period runs from 2000 to the end of 2099, so the event is on whatever day the tests are
    // run.
    void Christmas() { ASSERT_TRUE(events->AddPeriodEvent("ChristmasEvent", 2000, 1, 1, 0, 0, 2099, 12, 31, 23, 59, 1)); }
    void Have(std::initializer_list<SI32> kinds) {
        SI32 i = 0;
        // Fills the buff places from 0 upwards, so a second call overwrites the buffs of the
        // first. The fourth argument is 0 here; the start button's test passes 1 for a buff that
        // came from the roulette.
        for (SI32 kind : kinds) Person().clBI.clBufInfo.SetBuf(i++, static_cast<SI16>(kind), 10, 0, 1000);
    }
    CNBuffRouletteDlg* Open() {
        client->CreateInterface(CNBuffRouletteDlg::kIndex, false);
        return client->GetDialogAs<CNBuffRouletteDlg>(CNBuffRouletteDlg::kIndex);
    }
    std::vector<SI32> Candidates(const CNBuffRouletteDlg* r) const {
        std::vector<SI32> out;
        // Keeps the roulette's own order, so comparisons check the order as well as the kinds.
        for (SI32 i = 0; i < r->GetCandidateCount(); ++i) out.push_back(r->GetCandidate(i));
        return out;
    }
    void Pump() { MainManager<CInterfaceMgr>(client.get())->ProcessDeletes(); }
    std::string State(CNBuffRouletteDlg* r) {
        const char* t = r->Control<CEditBox>(CNBuffRouletteDlg::ID_INFORMATION)->GetText();
        return t ? t : "";
    }

    cltItemManager* items = nullptr;
    cltEventTimeManager* events = nullptr;
};

TEST_F(BuffRouletteTest, TheCandidatesAreTheTableLessTheActiveBuffsWithThePrizeOnlyAtChristmas) {
    // Three active kinds leave nine candidates, and the ten in the next test leave two, which fits
    // a table of twelve. The order in which the buffs were given plays no part.
    Have({1, 20, 9});
    CNBuffRouletteDlg* roulette = Open();
    ASSERT_NE(roulette, nullptr);
    EXPECT_EQ(Candidates(roulette), (std::vector<SI32>{2, 4, 5, 6, 7, 8, 10, 12, 13}));
    EXPECT_EQ(State(roulette), "n8549");
    // The roulette is closed and opened again so that the event is in place when the new one
    // gathers its candidates. The prize then comes last.
    client->DestroyInterface(roulette);

    Christmas();
    roulette = Open();
    ASSERT_NE(roulette, nullptr);
    EXPECT_EQ(Candidates(roulette), (std::vector<SI32>{2, 4, 5, 6, 7, 8, 10, 12, 13, CNBuffRouletteDlg::kPrize}));
}

TEST_F(BuffRouletteTest, TheKoreanEditionWantsThreeCandidates) {
    client->uiServiceArea = ConstServiceArea_Korea;
    Have({1, 2, 4, 5, 6, 7, 8, 9, 10, 12});
    CNBuffRouletteDlg* roulette = Open();
    ASSERT_NE(roulette, nullptr);
    // Open still returns the dialog after the refusal, because it is deleted only in Pump; until
    // then its count can be read.
    EXPECT_EQ(roulette->GetCandidateCount(), 2);
    EXPECT_EQ(Notices(), std::vector<std::string>{"n5614|n8825"});
    Pump();
    EXPECT_EQ(client->GetDialog(CNBuffRouletteDlg::kIndex), nullptr);
    // elsewhere two are enough
    client->uiServiceArea = ConstServiceArea_English;
    roulette = Open();
    ASSERT_NE(roulette, nullptr);
    Pump();
    EXPECT_EQ(client->GetDialog(CNBuffRouletteDlg::kIndex), roulette);
}

TEST_F(BuffRouletteTest, PricesByIndexAndTheHomeVillagesDiscount) {
    const struct {
        SI32 index;
        // The pairs sit on the edges of the price steps: 99 is the last index at 500,000 and 100
        // the first at 1,000,000, while 35,500 is where 70,000,000 begins.
        SI64 price;
    } cases[] = {{0, 500'000}, {99, 500'000}, {100, 1'000'000}, {2'349, 4'000'000}, {35'499, 50'000'000},
                 {35'500, 70'000'000}};
    for (const auto& c : cases) EXPECT_EQ(CNBuffRouletteDlg::PriceOfIndex(c.index), c.price) << c.index;
    CNBuffRouletteDlg* roulette = Open();
    ASSERT_NE(roulette, nullptr);
    items->clStatistic.siNPCPriceRate = 100;
    // The same 1,000,000 that PriceOfIndex gives for index 100.
    EXPECT_EQ(roulette->GetPrice(), 1'000'000);
    // the home village is matched against the map's village, not the map's index
    auto* maps = client->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
    sMapInfoColumns village = {};
    // Makes 5 the village of the map the player stands on. The homes below then try the map's
    // index, a neighbouring 6 and the matching 5, and only the last gets 30 percent off: 700,000
    // in place of 1,000,000. The first case needs a map index other than 5.
    village.siMapType = 5;
    maps->SetMapInfo(me->GetMapIndex(), village);
    const struct {
        SI8 home;
        SI64 price;
    } homes[] = {{static_cast<SI8>(me->GetMapIndex()), 1'000'000}, {6, 1'000'000}, {5, 700'000}};
    for (const auto& h : homes) {
        Person().clBI.siHomeVillage = h.home;
        // The cast makes a failure print the home as a number, where a char-sized type would print
        // a character.
        EXPECT_EQ(roulette->GetPrice(), h.price) << int(h.home);
    }
}

TEST_F(BuffRouletteTest, TheStartButtonsRefusalsAndItsQuestion) {
    CNBuffRouletteDlg* roulette = Open();
    ASSERT_NE(roulette, nullptr);
    // no room in the bag
    for (SI32 slot = 15; slot <= 34; ++slot) Person().clCharItem.clItem[slot].InitUnique(5010);
    // Set beforehand to show that a refusal puts the state back to 0.
    me->clState.uiRoulette = 1;
    roulette->OnEvent(EVENT_BUTTON_CLICKED, CNBuffRouletteDlg::ID_START);
    EXPECT_EQ(Notices(), std::vector<std::string>{"n7660|Room 1"});
    EXPECT_EQ(me->clState.uiRoulette, 0);
    Person().clCharItem.clItem[20] = cltItem();

    // One short of the price is refused without a question; exactly 500,000, set next, is enough.
    Person().clIP.siMoney = 499'999;
    roulette->OnEvent(EVENT_BUTTON_CLICKED, CNBuffRouletteDlg::ID_START);
    EXPECT_EQ(Notices().back(), "n5614|n5870");
    EXPECT_TRUE(RecordingBox::shown.empty());

    Person().clIP.siMoney = 500'000;
    roulette->OnEvent(EVENT_BUTTON_CLICKED, CNBuffRouletteDlg::ID_START);
    // With such a buff active, the same click asks text 8456, "Again", in place of 8455, "Buy".
    Person().clBI.clBufInfo.SetBuf(0, 3, 10, 1, 1000);  // a buff the roulette gave
    roulette->OnEvent(EVENT_BUTTON_CLICKED, CNBuffRouletteDlg::ID_START);
    EXPECT_EQ(RecordingBox::shown, (std::vector<std::string>{"n8457|Buy 500,000?", "n8457|Again 500,000?"}));
    EXPECT_TRUE(client->sent.empty());
    // Only the yes sends anything: mode 1 with no money. The payment follows later, during the
    // spin, in a message of mode 0.
    roulette->RetMsgBox(true, CNBuffRouletteDlg::MSG_START, nullptr, 0);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{Request(1, 0, 0)});
}

TEST_F(BuffRouletteTest, ASpinPaysAfterTheDelayAndStopsOnlyOnTheServersResultAtTheCentre) {
    CNBuffRouletteDlg* roulette = Open();
    ASSERT_NE(roulette, nullptr);
    const SI64 price = roulette->GetPrice();
    // Every random number comes out the same, so each run of the test takes the same course.
    platform::ScriptGameRand(std::vector<int>(200, 29));
    // Hands in the server's consent to start directly; the spin begins at once, before any Action.
    roulette->SetResult(true, 0);
    EXPECT_TRUE(roulette->IsSpinning());
    UI32 now = 1'000;
    auto runUntil = [&](auto done, UI32 limit) {
        // The clock moves in steps of 10 ms and is shared by the calls, so each run goes on where
        // the last one ended. The limit is a point in time, not a length, and it ends the loop if
        // the condition never comes true.
        for (; now < limit && !done(); now += 10) {
            client->CurrentClock = now;
            roulette->Action();
        }
    };
    runUntil([&] { return !client->sent.empty(); }, 20'000);
    ASSERT_EQ(client->sent.size(), 1u);
    // The delay between steps grows as the spin slows, and the payment goes out only once it has
    // passed kPayDelayMs.
    EXPECT_GT(roulette->GetDelay(), CNBuffRouletteDlg::kPayDelayMs);
    EXPECT_EQ(client->sent[0], Request(0, 0, -price));
    EXPECT_TRUE(std::count(client->sounds.begin(), client->sounds.end(), kStepSound) > 0);

    // with no result it keeps stepping at the last delay
    const UI32 delay = roulette->GetDelay();
    // The limit is worked out before the loop starts, so this is a fixed three seconds in which
    // nothing may end the spin.
    runUntil([] { return false; }, now + 3'000);
    EXPECT_TRUE(roulette->IsSpinning());
    EXPECT_EQ(roulette->GetDelay(), delay);

    // The panel is needed only now, as the tooltip is read once the roulette has stopped on a
    // buff.
    DialogClasses().Set(DLG_BUFFPANEL, {[]() -> CDialogBase* { return new TipPanel(); }, nullptr, nullptr});
    client->CreateInterface(DLG_BUFFPANEL, false);
    // Two places past the centre, wrapping round at the end of the list, so the spin still has to
    // move before it may stop.
    const SI32 result = roulette->GetCandidate((roulette->GetCentre() + 2) % roulette->GetCandidateCount());
    roulette->SetResult(false, result);
    runUntil([&] { return !roulette->IsSpinning(); }, now + 20'000);
    EXPECT_FALSE(roulette->IsSpinning());
    EXPECT_EQ(roulette->GetCandidate(roulette->GetCentre()), result);
    EXPECT_EQ(client->sounds.back(), kStopSound);
    // Still the one payment: neither the further steps nor the result send another message.
    EXPECT_EQ(client->sent.size(), 1u);
    // the state names the buff won by its icon's tooltip
    EXPECT_EQ(State(roulette), "tip " + std::to_string(CGlobalImage::GetBufImageFrame(result)));
}

TEST_F(BuffRouletteTest, ClosingGivesTheSpinUp) {
    CNBuffRouletteDlg* roulette = Open();
    ASSERT_NE(roulette, nullptr);
    me->clState.uiRoulette = 1;
    roulette->OnEvent(EVENT_BUTTON_CLICKED, CNBuffRouletteDlg::ID_CLOSE);
    EXPECT_EQ(me->clState.uiRoulette, 1);  // only the frame's close button clears it
    // Giving up is mode 0 with result -1 and no money, so closing costs nothing here.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{Request(0, -1, 0)});
    Pump();
    EXPECT_EQ(client->GetDialog(CNBuffRouletteDlg::kIndex), nullptr);
}

}  // namespace
}  // namespace questtest
