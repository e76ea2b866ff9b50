// The summon answers: a released or updated summon against the summon that is out, the failure
// notices, and the bonus and slot records by index.
#include "tests/handlers/HandlerFixture.h"

#include "handlers/SummonHandlers.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/protocol/Msg7100Summon.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/quest/summon/CNMySummonDlg.h"
#include "interface/CListBox.h"

namespace testsupport {
namespace {

class Summon : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {449, 8775, 1400, 1401, 1404, 1405, 1407, 1408}) text(key, "t" + std::to_string(key));
        WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        cltSummonInfo& mine = Person().clSummonInfo;
        for (SI32 i = 0; i < 3; ++i) {
            mine.clSummon[i].siKind = 10;
            mine.clSummon[i].siSummonID = 101 + i;
        }
        // summon 0 is out as character 2 (the client's second own slot)
        ownOthers.push_back(MakeOwnSummon(*cm, *me, map, 2, 3001, 10));
        summon = ownOthers.back().get();
        EXPECT_NE(summon, nullptr);
        SetCharIdOfUnique(kOwn, 1);
        client->siMyCharUnique = kOwn;
        platform::TakeRecordedErrors();
    }
    static constexpr SI16 kOwn = 100;  // the player's char unique
    cltCharClient* summon = nullptr;
};

// The owner's auto-heal level and flag are stored only from a done answer.
TEST_F(Summon, TheAutoHealAnswerStoresLevelAndFlagOnlyWhenDone) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMON_SETVALUE).I16(kOwn).I16(0).I16(2).U8(1));
    EXPECT_EQ(Person().clSummonInfo.siAutoHealLevel, 0);
    EXPECT_EQ(Person().clSummonInfo.uiAutoHeal, 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMON_SETVALUE).I16(kOwn).I16(1).I16(2).U8(1));
    EXPECT_EQ(Person().clSummonInfo.siAutoHealLevel, 2);
    EXPECT_EQ(Person().clSummonInfo.uiAutoHeal, 1);
}

TEST_F(Summon, ReleasingTheSummonOutClearsTheOutStateAndItsBonus) {
    ASSERT_EQ(me->GetSummonCharId(), 2);
    Person().clSummonInfo.clStored[2].siKind = 10;
    Person().clSummonInfo.clStored[2].siSummonID = 101;
    client->SetSummonSelection(1, 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONFREE).I16(kOwn).Zeros(2).I32(102));
    EXPECT_EQ(Person().clSummonInfo.clSummon[1].siKind, 0);
    EXPECT_EQ(me->GetChildSummonUnique(), 3001);
    EXPECT_EQ(client->GetSummonSelection(1), -1);
    EXPECT_EQ(Person().clSummonInfo.clStored[2].siSummonID, 101);

    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONFREE).I16(kOwn).Zeros(2).I32(101));
    EXPECT_EQ(Person().clSummonInfo.clSummon[0].siKind, 0);
    EXPECT_EQ(me->GetChildSummonUnique(), 0);
    EXPECT_EQ(Person().clSummonInfo.clStored[2].siSummonID, 0);
}

TEST_F(Summon, FailureResultsShowTheirTexts) {
    struct Case {
        UI16 type;
        SI16 result;
        const char* notice;
    };
    const Case cases[] = {
        {GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT, -1, "t449/t1400"},
        {GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT, -2, "t449/t1401"},
        {GAMEMSG_RESPONSE_SUMMON_ACTIONRESULT, 1, nullptr},
        {GAMEMSG_RESPONSE_SHAMAN_SUMMONRESULT, 0, "t449/t1405"},
        {GAMEMSG_RESPONSE_SUMMON_OPERATIONRESULT, -1, "t449/t1407"},
    };
    for (const Case& c : cases) {
        if (auto* n = Notify()) n->clTexts.clear();
        client->sounds.clear();
        Dispatch(MsgBuilder(c.type).I16(kOwn).I16(c.result));
        if (!c.notice) {
            EXPECT_TRUE(Notices().empty());
            EXPECT_TRUE(client->sounds.empty());
            continue;
        }
        EXPECT_EQ(Notices(), std::vector<std::string>{c.notice}) << c.type << " " << c.result;
        EXPECT_EQ(client->sounds, std::vector<SI32>{71});
    }
}

TEST_F(Summon, UpdateKeepsTheSelectionOnlyWhileItNamesTheSummonOut) {
    auto update = [](UI8 index) {
        sSummon record;
        record.siKind = 20;
        return MsgBuilder(GAMEMSG_RESPONSE_SUMMONUPDATE).I16(kOwn).U8(index).Zeros(5).Raw(&record, sizeof record);
    };
    client->SetSummonSelection(1, 0);
    Dispatch(update(2));
    EXPECT_EQ(Person().clSummonInfo.clSummon[2].siKind, 20);
    EXPECT_EQ(client->GetSummonSelection(1), 0);
    client->SetSummonSelection(1, 1);
    Dispatch(update(2));
    EXPECT_EQ(client->GetSummonSelection(1), -1);
}

TEST_F(Summon, BonusAndSlotRecordsByIndex) {
    sStoredSummon bonus;
    bonus.Set(10, 5, 101, "Pup");
    // another character's unique is ignored
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONBONUS).I16(3001).U8(1).Zeros(1).Raw(&bonus, sizeof bonus));
    EXPECT_EQ(summon->GetPersonInfo()->clSummonInfo.clStored[1].siSummonID, 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONBONUS).I16(kOwn).U8(7).Zeros(1).Raw(&bonus, sizeof bonus));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONBONUS).I16(kOwn).U8(6).Zeros(1).Raw(&bonus, sizeof bonus));
    EXPECT_EQ(Person().clSummonInfo.clStored[6].siSummonID, 101);

    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONSLOTDEL).Zeros(2).U8(3));
    for (const sSummon& s : Person().clSummonInfo.clSummon) EXPECT_EQ(s.siKind, 10);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONSLOTDEL).Zeros(2).U8(2));
    EXPECT_EQ(Person().clSummonInfo.clSummon[2].siKind, 0);
}

// The own summons redraw from the bonus, slot, emptied-slot, release and storage-premium answers.
TEST_F(Summon, TheSummonAnswersRedrawTheOwnSummons) {
    WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n10\tKIND_PET\n");
    WriteTable("Data/KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_PET\tPET\t0\t0\t1\n");
    ASSERT_NE(CreateKindInfoSet(client.get()), nullptr);
    client->CreateInterface(DLG_MYSUMMON, false);
    auto* mine = client->GetDialogAs<CNMySummonDlg>(DLG_MYSUMMON);
    ASSERT_NE(mine, nullptr);
    CListBox* list = mine->GetList();
    ASSERT_EQ(list->GetRowCount(), 7);
    EXPECT_STREQ(list->GetText(2, 0), "");
    sStoredSummon stored;
    stored.Set(10, 3, 77, "Pup");
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONBONUS).I16(kOwn).U8(2).U8(0).Raw(&stored, sizeof stored));
    EXPECT_STREQ(list->GetText(2, 2), "Pup");
    EXPECT_TRUE(mine->GetControl(CNMySummonDlg::ID_FACE1 + 1)->m_bShow);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONSLOTDEL).I16(kOwn).U8(1));
    EXPECT_FALSE(mine->GetControl(CNMySummonDlg::ID_FACE1 + 1)->m_bShow);
    sSummon summon;
    summon.siKind = 10;
    summon.siSummonID = 77;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONSLOT).I16(kOwn).U8(1).Zeros(5).Raw(&summon, sizeof summon).Zeros(1260));
    EXPECT_TRUE(mine->GetControl(CNMySummonDlg::ID_FACE1 + 1)->m_bShow);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SUMMONFREE).I16(kOwn).Zeros(2).I32(77));
    EXPECT_STREQ(list->GetText(2, 2), "");
    EXPECT_STREQ(list->GetText(5, 4), "t8775");
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEMMALLSERVICE).I32(4).U8(1).Zeros(3).I32(400));
    EXPECT_STRNE(list->GetText(5, 4), "t8775");
    // the storage service is kept where the server keeps it, not in the bullet service's entry
    EXPECT_EQ(Person().clBI.uiValue816, 1);
    EXPECT_EQ(Person().clBI.siValue820, 400);
    EXPECT_EQ(Person().clBI.clPremium[3].uiUse, 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEMMALLSERVICE).I32(2).U8(1).Zeros(3).I32(500));
    EXPECT_EQ(Person().clBI.clPremium2[0].clEndDate.GetWord(), 500u) << "the market service";
    EXPECT_EQ(Person().clBI.clPremium[1].uiUse, 0);
}

}  // namespace
}  // namespace testsupport
