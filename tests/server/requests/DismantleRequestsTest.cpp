// Dismantling's stored results: the list asked by mode, and a result taken into a free slot with its
// list index, from a request of the least size the client sends.
#include <gtest/gtest.h>

#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5800Dismantle.h"
#include "common/protocol/Msg7300Dismantle.h"
#include "common/records/ItemTypeNumbers.h"
#include "server/requests/DismantleRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5;
constexpr SI16 kOre = 5010;

class DismantleRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kOre}, ITEMTYPE_ETC);
        Sender(kId, 501, "Tinker").character.SetLife(100);
    }
    void Take(SI16 index, SI16 unique, UI8 mode, size_t size = 90) {
        cltItem item;
        item.InitUnique(unique);
        item.SetItemNum(3);
        Send(kId, GAMEMSG_REQUEST_TAKEDISMANTLED, BodyBuilder(size).Put<SI16>(0, index).Put(4, item).Put<UI8>(88, mode).bytes);
    }
    cltItemManager* items = nullptr;
};

TEST_F(DismantleRequest, TheListIsAskedByMode) {
    for (SI16 mode : {SI16{0}, SI16{1}, SI16{2}}) Send(kId, GAMEMSG_REQUEST_DISMANTLELIST, BodyBuilder(2).Put<SI16>(0, mode).bytes);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(GetPacketType(sent[0].data()), DBMSG_REQUEST_GETDISMANTLELIST);
    EXPECT_EQ(GetPacketType(sent[1].data()), DBMSG_REQUEST_GETDISMANTLELIST2);
    EXPECT_EQ(sent[1].size(), 12u);
    EXPECT_EQ(At<UI16>(sent[1], 6), kId);
    EXPECT_EQ(At<SI32>(sent[1], 8), 501);
}

TEST_F(DismantleRequest, AResultIsTakenIntoAFreeSlot) {
    Take(19, kOre, 1);
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    ASSERT_EQ(r.size(), 108u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_TAKERESOLVED);
    EXPECT_EQ(At<SI16>(r, 8), 19);
    EXPECT_EQ(At<UI32>(r, 12), 501u);
    const SI16 slot = At<SI16>(r, 16);
    EXPECT_GE(slot, 15);
    EXPECT_EQ(At<SI16>(r, 20), kOre);
    EXPECT_EQ(At<SI16>(r, 22), 3);
    EXPECT_EQ(r[104], 1) << "a count item";
}

TEST_F(DismantleRequest, BadTakesAreDropped) {
    Take(20, kOre, 0);
    Take(-1, kOre, 0);
    Take(0, 0, 0);
    Take(0, kOre, 2);
    Take(0, kOre, 0, 89);
    EXPECT_TRUE(Server().DBOn(0).empty());
    Take(0, kOre, 0, 92);
    ASSERT_EQ(Server().DBOn(0).size(), 1u);
    EXPECT_EQ(GetPacketType(Server().DBOn(0)[0].data()), DBMSG_REQUEST_TAKETUNED);
}

}  // namespace
