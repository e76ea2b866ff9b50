// What a person coming into view learns of the characters in its neighbourhood: their make records
// (a person's whole, another character's head), in messages of at most 11,000 bytes; a cell entry
// that is no character is logged and a dead character left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "NLib/NSectorGrid.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/records/CharMakeInfo.h"
#include "tests/server/core/ServerFixture.h"

namespace {

class Stranger : public NSectorUser {
public:
    bool HasSession() const override { return false; }
    void SendSectorMsg(const void*) override {}
};

class ServerOthersInfo : public servertest::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // 100 x 100 tiles in cells of 10 x 10
        ASSERT_TRUE(area.Create(0, 10, 10, 1, 1, 0, 0, 64));
        ASSERT_TRUE(grid.Build(100, 100));
    }
    void TearDown() override {
        grid.Build(1, 1);  // out of the cells before the characters go
        ServerTest::TearDown();
    }
    // The records of the messages 6 the person received, each message's records in order.
    static std::vector<std::vector<sCharMakeInfo>> Received(servertest::OnlinePerson& p) {
        std::vector<std::vector<sCharMakeInfo>> out;
        for (const auto& m : p.TakeSent()) {
            EXPECT_EQ(GetPacketType(m.data()), GAMEMSG_RESPONSE_MAKECHAR);
            EXPECT_LE(m.size(), 11000u);
            std::vector<sCharMakeInfo> records;
            for (size_t at = 5; at < m.size();) {
                const size_t size = (m[at] & 1) ? kCharMakeFullSize : kCharMakeHeadSize;
                sCharMakeInfo info;
                std::memcpy(static_cast<void*>(&info), m.data() + at, size);
                records.push_back(info);
                at += size;
            }
            out.push_back(records);
        }
        return out;
    }

    NAreaGrid area;
    NSectorGrid grid{&area};
};

}  // namespace

TEST_F(ServerOthersInfo, EachCharacterNearbyGoesOnceAPersonWholeAMonsterAsItsHead) {
    servertest::OnlinePerson& me = Online(3, 500, "Me");
    servertest::OnlinePerson& near = Online(4, 501, "Near");
    servertest::OnlinePerson& far = Online(5, 502, "Far");
    cltCharCommon* monster = cm->TakeChar(3000);
    ASSERT_NE(monster, nullptr);
    auto record = std::make_unique<cltPersonInfo>();
    record->clBI.SetKind(1);
    monster->SetCharInfo(3000, 4000, 0, 0, 1, map, nullptr, record.get(), nullptr);
    monster->SetLife(10);
    me.character.SetLife(10);
    near.character.SetLife(10);
    far.character.SetLife(10);
    grid.Place(10, 10, &me.character, nullptr);
    grid.Place(12, 12, &near.character, nullptr);
    grid.Place(11, 10, monster, nullptr);
    grid.Place(90, 90, &far.character, nullptr);
    Stranger stranger;  // a cell entry that is no character
    grid.Place(10, 11, &stranger, nullptr);
    server->SendNewOthersInfoToPerson(3);
    stranger.pclSectorCell->RemoveUser(&stranger);

    const auto messages = Received(me);
    ASSERT_EQ(messages.size(), 1u);
    std::vector<SI32> uniques;
    for (const sCharMakeInfo& info : messages[0]) uniques.push_back(info.siCharUnique);
    std::sort(uniques.begin(), uniques.end());
    EXPECT_EQ(uniques, (std::vector<SI32>{3, 4, 4000}));
    for (const sCharMakeInfo& info : messages[0]) {
        EXPECT_EQ(info.IsPerson(), info.siCharUnique != 4000);
        EXPECT_EQ(info.clOrder.uiKind, ORDER_STOP);
    }
    EXPECT_TRUE(HasLine("SendNewOthersInfoToPerson()"));
    EXPECT_TRUE(far.TakeSent().empty());
}

TEST_F(ServerOthersInfo, ManyPersonsSplitIntoMessagesOfAtMost11000BytesAndTheDeadAreLeftOut) {
    // 31 whole records fill 10,664 bytes of a body; the 32nd starts the second message
    std::vector<servertest::OnlinePerson*> crowd;
    for (SI32 id = 1; id <= 40; ++id) {
        crowd.push_back(&Online(id, 1000 + id, "Crowd"));
        crowd.back()->character.SetLife(id == 40 ? 0 : 10);
        grid.Place(10 + id % 5, 10 + id / 10, &crowd.back()->character, nullptr);
    }
    server->SendNewOthersInfoToPerson(1);
    const auto messages = Received(*crowd[0]);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].size(), 31u);
    EXPECT_EQ(messages[1].size(), 8u);  // the dead one not among them
    for (const auto& records : messages)
        for (const sCharMakeInfo& info : records) EXPECT_NE(info.siCharUnique, 40);
}
