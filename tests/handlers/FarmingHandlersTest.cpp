// The fishing, farming and mining answers: balloons and sounds at the working character, the work
// windows told only of the player's own results, the lease question and the work kinds.
#include "tests/handlers/HandlerFixture.h"

#include "NLib/Services.h"
#include "NLib/CountrySwitches.h"
#include "NLib/NotBuilt.h"
#include "client/dialogtable/DialogIndex.h"
#include "handlers/FarmingHandlers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg1800Gathering.h"

namespace testsupport {
namespace {

// A message box that keeps the texts and return data it is shown with.
struct LeaseBox : RecordingPanel, CMsgBoxTarget {
    LeaseBox() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8* data, SI16 length) override {
        texts.emplace_back(std::string(request.szTitle) + "/" + request.szText);
        if (data && length == 8) std::memcpy(words, data, 8);
    }
    static inline std::vector<std::string> texts;
    static inline SI32 words[2] = {};
};

class Farming : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_CLIENT));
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
        WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_FISHING_SUCCESS", 95);
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new LeaseBox(); }, nullptr, nullptr});
        LeaseBox::texts.clear();
        AddItem(600, "Carp");
        other = AddOther(2, 40);
        client->SetCountrySwitch(Switch_FishFarmMineChange, true);
        client->CreateInterface(DLG_FISHING, false);
        // the dialog rules ask the client core
        SetService<cltClientCore>(client.get());
        SetCharIdOfUnique(100, 1);  // the player's char unique
        platform::TakeRecordedErrors();
        ClearNotBuiltReached();
    }
    void TearDown() override {
        ClearService<cltClientCore>(client.get());
        HandlerFixture::TearDown();
    }
    static MsgBuilder Fished(SI16 result, SI32 charUnique) {
        return MsgBuilder(GAMEMSG_RESPONSE_FISHING_RESULT).I16(result).I16(600).I16(2).Zeros(2).I32(charUnique);
    }
    // The calls the fishing window's double took.
    std::vector<std::string> FishingCalls() const {
        auto* fishing = dynamic_cast<RecordingGathering*>(client->GetDialog(DLG_FISHING));
        return fishing ? fishing->clCalls : std::vector<std::string>{"no window"};
    }
    cltVillageManager* villages = nullptr;
    cltCharClient* other = nullptr;
};

TEST_F(Farming, AnotherPlayersCatchShowsOverThatCharacterAndNotInTheOwnWindow) {
    Dispatch(Fished(1, 40));
    EXPECT_EQ(client->balloons, std::vector<std::string>{"40 0:caught Carp x2"});
    EXPECT_EQ(client->sounds, std::vector<SI32>{95});
    EXPECT_EQ(FishingCalls(), std::vector<std::string>{"stamp(-1)"});

    Dispatch(Fished(1, 100));
    EXPECT_EQ(FishingCalls(), (std::vector<std::string>{"stamp(-1)", "result(Carp,2)", "stamp(-1)"}));
}

TEST_F(Farming, FishingResultsByKind) {
    Dispatch(Fished(-5, 40));  // no stamp after -5
    EXPECT_EQ(client->balloons, std::vector<std::string>{"40 0:cannot Carp"});
    EXPECT_TRUE(FishingCalls().empty());
    client->balloons.clear();
    Dispatch(Fished(0, 100));
    EXPECT_EQ(client->balloons, std::vector<std::string>{"100 0:lost Carp"});
    EXPECT_EQ(FishingCalls(), (std::vector<std::string>{"log()", "stamp(-1)"}));
    // an unknown character ends it
    client->balloons.clear();
    Dispatch(Fished(1, 99));
    EXPECT_TRUE(client->balloons.empty());
    EXPECT_TRUE(client->sounds.empty());
}

TEST_F(Farming, LeaseInfoAsksOnlyForAPositiveAmount) {
    client->CreateInterface(DLG_MINING, false);
    auto lease = [](SI32 low, SI32 high) {
        return MsgBuilder(GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO).I16(3).I16(0).I16(16).Zeros(2).I32(low).I32(high);
    };
    Dispatch(lease(0, 0));
    Dispatch(lease(500, -1));
    EXPECT_TRUE(LeaseBox::texts.empty());
    Dispatch(lease(500, 0));
    EXPECT_EQ(LeaseBox::texts, std::vector<std::string>{"lease/Ash/Ash 500"});
    EXPECT_EQ(LeaseBox::words[0], 500);
    EXPECT_EQ(LeaseBox::words[1], 0);
    // the whole fee, a low half of 2^31 or more included
    LeaseBox::texts.clear();
    Dispatch(lease(INT32_MIN, 0));
    EXPECT_EQ(LeaseBox::texts, std::vector<std::string>{"lease/Ash/Ash 2147483648"});
    EXPECT_EQ(LeaseBox::words[0], INT32_MIN);
    EXPECT_EQ(LeaseBox::words[1], 0);
    // an unnamed village shows nothing
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_AGRICULTURE_LEASEINFO).I16(4).I16(0).I16(16).Zeros(2).I32(500).I32(0));
    EXPECT_EQ(LeaseBox::texts.size(), 1u);
}

TEST_F(Farming, WorkStartsOnlyForFarmingAndMiningAndStampsWithTheSwitch) {
    auto start = [](SI16 kind) {
        return MsgBuilder(GAMEMSG_RESPONSE_AGRICULTURE_START).I16(600).I16(1).I16(kind).Zeros(2).I32(5).I32(9);
    };
    Dispatch(start(14));
    EXPECT_TRUE(NotBuiltReached().empty());
    EXPECT_EQ(client->GetDialog(DLG_FARMING), nullptr);
    Dispatch(start(13));
    auto* farming = dynamic_cast<RecordingGathering*>(client->GetDialog(DLG_FARMING));
    ASSERT_NE(farming, nullptr);
    EXPECT_EQ(farming->clCalls, (std::vector<std::string>{"start(600,5,1,9)", "stamp(1)"}));

    client->SetCountrySwitch(Switch_FishFarmMineChange, false);
    Dispatch(start(16));
    auto* mining = dynamic_cast<RecordingGathering*>(client->GetDialog(DLG_MINING));
    ASSERT_NE(mining, nullptr);
    EXPECT_EQ(mining->clCalls, std::vector<std::string>{"start(600,1,5,9)"});
}

TEST_F(Farming, ItemSlotsAboveZeroTakeTheirItems) {
    cltItem carp;
    carp.siUnique = 600;
    carp.siItemNum = 1;
    MsgBuilder items(GAMEMSG_RESPONSE_FISHING_ITEMS);
    for (SI16 slot : {0, 20, -3, 90, 21, 0, 0, 0, 0, 0}) items.Raw(&carp, sizeof carp).I16(slot).Zeros(2);
    Dispatch(items);
    EXPECT_EQ(Person().clCharItem.clItem[0].siUnique, 0);
    EXPECT_EQ(Person().clCharItem.clItem[20].siUnique, 600);
    EXPECT_EQ(Person().clCharItem.clItem[21].siUnique, 600);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

}  // namespace
}  // namespace testsupport
