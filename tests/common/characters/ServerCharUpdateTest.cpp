// The marked parts of a person record, each sent whole once per pass in the fixed order, and a
// summon's changed abilities shown to its owner.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/protocol/Msg7100Summon.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"

using namespace chartest;

namespace {

// Runs a server-mode character against a recording client to check what marked changes send. The
// usual path is SetUpdateSwitch to mark a part, SendUpdatedInfo or PassStep to flush the marks,
// then a byte comparison of the client's packets with the live record. The fixture's character has
// slot and unique 3 and person id 30, and the summon test names these numbers as the owner. The
// recorder keeps packets until it is cleared, so a test that flushes several times clears it in
// between.
class ServerCharUpdateTest : public CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        dir.MakeDir("Config");
        Start(PROGRAMMODE_SERVER);
        main->uiSendCompressThreshold = 0;
        person = AddOwnSlot(3);
        Place(3, 3, KIND_HERO, 10, 10, nullptr, 8600, 30);
        Client(3);
    }
    cltCharServer* person = nullptr;
};

}  // namespace

TEST_F(ServerCharUpdateTest, EachSwitchSendsItsPartWholeOnceInTheFixedOrder) {
    struct Part {
        SI32 kind;
        UI16 type;
        size_t total;
    };
    // The totals include the 5-byte packet header: kind 8 is 7 bytes, the header plus the two
    // payload bytes compared at the end of this test.
    const Part parts[] = {{1, 215, 77},   {10, 216, 17},  {2, 217, 965},  {3, 219, 6725}, {4, 220, 29},
                          {5, 221, 169},  {6, 222, 1029}, {17, 229, 29},  {7, 223, 741},  {8, 1103, 7},
                          {9, 5000, 325}, {11, 225, 1165}, {12, 226, 509}, {14, 227, 69}};
    for (const Part& p : parts) {
        person->SetUpdateSwitch(p.kind, 1, 0);
        person->SetUpdateSwitch(p.kind, 1, 0);  // twice: once sent
        EXPECT_EQ(person->SendUpdatedInfo(), 1);
        const auto sent = Client(3).All();
        ASSERT_EQ(sent.size(), 1u) << p.kind;
        EXPECT_EQ(GetPacketType(sent[0].data()), p.type) << p.kind;
        EXPECT_EQ(sent[0].size(), p.total) << p.kind;
        EXPECT_EQ(person->GetUpdateSwitch(p.kind).uiOn, 0) << p.kind;
        Client(3).clear();
    }
    // the part as the record holds it: the health behind the header, the abilities behind the unique
    person->GetPersonInfo()->clHealthInfo.siInnerOrg2 = -7;
    person->GetPersonInfo()->clIP.clCommon.siLevel = 33;
    // The marks are set as 3, 10, 1 on purpose. The packets must come out as 1, 10, 3 (215, 216,
    // 219), so neither the order of marking nor the size of the kind number decides. Kinds 15 and
    // 16 send nothing here, yet their switches must be cleared as well.
    person->SetUpdateSwitch(3, 1, 0);
    person->SetUpdateSwitch(10, 1, 0);
    person->SetUpdateSwitch(1, 1, 0);
    person->SetUpdateSwitch(15, 1, 0);
    person->SetUpdateSwitch(16, 1, 0);
    EXPECT_TRUE(person->PassStep());
    EXPECT_EQ(Client(3).Types(), (std::vector<UI16>{215, 216, 219}));
    const auto sent = Client(3).All();
    EXPECT_EQ(std::memcmp(sent[1].data() + kPacketHeaderSize, &person->GetPersonInfo()->clHealthInfo, 12), 0);
    SI32 unique = 0;
    std::memcpy(&unique, sent[0].data() + kPacketHeaderSize, 4);
    EXPECT_EQ(unique, 3);
    // The payload opens with the 4-byte unique, and the ability record starts at payload byte 8.
    // The four bytes between them are not compared.
    EXPECT_EQ(std::memcmp(sent[0].data() + kPacketHeaderSize + 8, &person->GetPersonInfo()->clIP, sizeof(cltPIPInfo)), 0);
    EXPECT_EQ(person->GetUpdateSwitch(15).uiOn, 0);
    EXPECT_EQ(person->GetUpdateSwitch(16).uiOn, 0);
    // the boss mark is the village post the client keeps and marks by its kind
    Client(3).clear();
    person->GetPersonInfo()->clCharRank.Set(1, 4);
    // The 77 is there to be absent: the payload must be exactly the two rank bytes 1 and 4.
    person->GetPersonInfo()->siValue25 = 77;
    person->SetUpdateSwitch(8, 1, 0);
    person->SendUpdatedInfo();
    const auto mark = Client(3).All();
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_EQ(std::vector<UI8>(mark[0].begin() + kPacketHeaderSize, mark[0].end()), (std::vector<UI8>{1, 4}));
}

TEST_F(ServerCharUpdateTest, TheFlagSwitchGoesToTheServerAndTheSummonsAreListed) {
    testsupport::FakeServerCore core;
    // Kind 0 is reported to the server core as the pair of unique 3 and value 1, and puts no
    // packet on the character's own connection.
    person->SetUpdateSwitch(0, 1, 0);
    person->SendUpdatedInfo();
    EXPECT_EQ(core.charFlags, (std::vector<std::pair<SI32, SI32>>{{3, 1}}));
    EXPECT_TRUE(Client(3).All().empty());

    sSummon named;
    std::strcpy(named.szName, "Rex");
    // Index 2 rather than 0 shows that the packet carries the entry's real position and not a
    // count of the summons listed so far.
    person->GetPersonInfo()->clSummonInfo.SetSummon(2, &named);
    person->SetUpdateSwitch(13, 1, 0);
    person->SendUpdatedInfo();
    const auto sent = Client(3).All();
    ASSERT_EQ(sent.size(), 1u) << "only the summon with a name";
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_SUMMONUPDATE);
    ASSERT_EQ(sent[0].size(), 101u);
    EXPECT_EQ(sent[0][kPacketHeaderSize + kSummonIndexAt], 2);
}

TEST_F(ServerCharUpdateTest, ASummonsAbilityChangeReachesItsOwnerWithItsBonusEntryWhenItHasOne) {
    sCharIdentity identity{};
    identity.uiIdentity = IDENTITY_SUMMON;
    identity.siOwnerCharUnique = 3;
    identity.siOwnerPersonID = 30;
    cltCharCommon* summon = Place(8600, 8600, KIND_DOG, 11, 10, &identity);
    ASSERT_EQ(summon->GetParentCharId(), 3);
    // Level 17 differs from the 3 given to both stored entries below, so an entry that still reads
    // 3 was not touched.
    summon->GetPersonInfo()->clIP.clCommon.siLevel = 17;
    auto* s = static_cast<cltCharServer*>(summon);
    const SI32 index = summon->GetSummonIndex();
    cltSummonInfo& summons = person->GetPersonInfo()->clSummonInfo;
    ASSERT_NE(summons.GetSummon(index), nullptr);
    // an unnamed summon (id 0) must not take a free bonus entry for its own
    summons.clStored[0].Set(KIND_DOG, 3, 0, "");
    summons.clStored[4].Set(KIND_DOG, 3, 555, "Rex");
    // Id 0 gives one packet, the summon update. Id 555 matches stored entry 4 and adds the bonus
    // packet. By then entry 0 must still have level 3, which covers the id 0 round too.
    for (SI32 id : {0, 555}) {
        summons.GetSummon(index)->siSummonID = id;
        s->SetUpdateSwitch(1, 1, 0);
        s->SendUpdatedInfo();
        const auto sent = Client(3).All();
        Client(3).clear();
        ASSERT_EQ(sent.size(), id ? 2u : 1u) << id;
        EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_SUMMONUPDATE);
        const sSummon* entry = summons.GetSummon(index);
        EXPECT_EQ(entry->clIP.siLevel, 17) << "the owner keeps a copy";
        EXPECT_EQ(std::memcmp(sent[0].data() + kPacketHeaderSize + kSummonRecordAt, entry, sizeof *entry), 0);
        if (!id) continue;
        EXPECT_EQ(summons.clStored[4].siLevel, 17);
        EXPECT_EQ(summons.clStored[0].siLevel, 3);
        const std::vector<UI8>& bonus = sent[1];
        ASSERT_EQ(bonus.size(), 29u);
        EXPECT_EQ(GetPacketType(bonus.data()), GAMEMSG_RESPONSE_SUMMONBONUS);
        // Behind the 5-byte header come the owner's unique at byte 5, the index at byte 7 and the
        // stored entry from byte 9, so 20 of the 29 bytes are the entry.
        EXPECT_EQ(bonus[5], 3) << "the owner's char unique";
        EXPECT_EQ(bonus[7], 4) << "the entry's index";
        EXPECT_EQ(std::memcmp(bonus.data() + 9, &summons.clStored[4], sizeof(sStoredSummon)), 0);
    }
    // the owner's summon list shows the summon out in the world as it stands now
    std::strcpy(summons.GetSummon(index)->szName, "Rex");
    summon->GetPersonInfo()->clIP.clCommon.siLevel = 21;
    person->SetUpdateSwitch(13, 1, 0);
    person->SendUpdatedInfo();
    const auto listed = Client(3).All();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0][kPacketHeaderSize + kSummonIndexAt], index);
    sSummon shown;
    std::memcpy(&shown, listed[0].data() + kPacketHeaderSize + kSummonRecordAt, sizeof shown);
    EXPECT_EQ(shown.clIP.siLevel, 21);
}
