// The changed item slot: what is written, what is played and what the player is told by reason.
#include "tests/client/handlers/HandlerFixture.h"

#include <cstring>

#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg7300BoxOpen.h"

namespace testsupport {
namespace {

class Items : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        AddItem(5010, "Ring");
        AddItem(5020, "Sword");
        Person().clCharItem.clItem[20].InitUnique(5010);
    }
    void Change(SI16 slot, SI16 reason, SI16 count, SI32 unique) {
        cltItem item;
        item.InitUnique(unique);
        sPersonItemChange change;
        change.Set(slot, reason, count, 0, &item, 0, 0);
        MsgBuilder m(kMsgPersonItemChange);
        m.Put(change);
        Dispatch(m);
    }
    // The texts of the chat requests sent, with their mode.
    std::vector<std::string> Chats() const {
        std::vector<std::string> out;
        for (const auto& m : client->sent) {
            if (GetPacketType(m.data()) != kMsgChat) continue;
            sChatRequest r{};
            std::memcpy(&r, m.data() + kPacketHeaderSize, std::min(sizeof r, m.size() - kPacketHeaderSize));
            out.push_back(std::to_string(r.uiMode) + ":" + std::string(r.szText));
        }
        return out;
    }
};

TEST_F(Items, SlotMinusOneWritesNothingAndStillTells) {
    const cltPersonInfo before = Person();
    Change(-1, 8, 1, 5020);
    EXPECT_EQ(std::memcmp(&before, &Person(), sizeof before), 0);
    EXPECT_EQ(client->sounds, std::vector<SI32>{74});
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"fail Sword"});
    EXPECT_EQ(Chats(), std::vector<std::string>{"8:failed Sword"});
}

TEST_F(Items, ALostItemIsNamedByTheOldItem) {
    Change(20, 5, 0, 5020);
    EXPECT_EQ(Person().clCharItem.clItem[20].siUnique, 5020);
    EXPECT_EQ(client->sounds, std::vector<SI32>{71});
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1285/lost Ring"});
}

TEST_F(Items, WithoutACountTheSoundPlaysAndNothingIsAnnounced) {
    Change(21, 2, 0, 5020);
    EXPECT_EQ(client->sounds, std::vector<SI32>{73});
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(Items, AMadeItemIsAnnouncedAsAChatOfKind8) {
    Change(21, 2, 3, 5020);
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8>& m = client->sent[0];
    // the request: its size (the text and its end, and 8 bytes before it), mode 8, no extra value
    const UI8 body[] = {19, 0, 8, 0, 0, 0, 0, 0, 'm', 'a', 'd', 'e', ' ', 'S', 'w', 'o', 'r', 'd', 0};
    ASSERT_EQ(m.size(), kPacketHeaderSize + sizeof body);
    EXPECT_EQ(GetPacketType(m.data()), kMsgChat);
    EXPECT_EQ(std::memcmp(m.data() + kPacketHeaderSize, body, sizeof body), 0);
    EXPECT_EQ(Person().clCharItem.clItem[21].siUnique, 5020);
}

TEST_F(Items, ASlotOutsideTheRecordIsNotWritten) {
    const cltPersonInfo before = Person();
    Change(80, 1, 0, 5020);
    EXPECT_EQ(std::memcmp(&before, &Person(), sizeof before), 0);
}

// A box opened with its key in slot B: without a key (B 0) the treasure box shows the prize; the
// second prize goes only into an inventory slot.
TEST_F(Items, ABoxsPrizesGoToTheirSlotsAndDialogs) {
    struct Case {
        SI16 slotB, slotD;
        SI32 uniqueD;
        std::vector<std::string> calls;
        SI32 inD;  // what slot D holds after
    };
    const Case cases[] = {
        {0, 30, 5010, {"treasure 5020 9", "second 5010 4"}, 5010},
        {25, 0, 5010, {"big 5020 9"}, 0},
        {25, 10, 5010, {"big 5020 9", "second 5010 4"}, 0},  // slot 10 is equipment
        {25, 31, 0, {"big 5020 9"}, 0},
    };
    for (const Case& c : cases) {
        client->calls.clear();
        for (SI32 slot : {10, 30, 31}) Person().clCharItem.clItem[slot] = cltItem();
        sMsgBoxOpenResult r{};
        r.siSlotA = 40;
        r.clItemA.InitUnique(5010);
        r.siSlotB = c.slotB;
        r.clItemB.InitUnique(5010);
        r.siSlotC = 41;
        r.clItemC.InitUnique(5020);
        r.siPrizeValue = 9;
        r.siSlotD = c.slotD;
        if (c.uniqueD) r.clItemD.InitUnique(c.uniqueD);
        r.siSecondValue = 4;
        MsgBuilder m(GAMEMSG_RESPONSE_BOX_OPENRESULT);
        m.Put(r);
        Dispatch(m);
        EXPECT_EQ(client->calls, c.calls) << c.slotB << " " << c.slotD;
        EXPECT_EQ(Person().clCharItem.clItem[41].siUnique, 5020);
        if (c.slotD > 0) {
            EXPECT_EQ(Person().clCharItem.clItem[c.slotD].siUnique, c.inD) << c.slotD;
        }
    }
}

}  // namespace
}  // namespace testsupport
