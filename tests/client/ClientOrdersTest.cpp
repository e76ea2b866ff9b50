#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/records/cltOrderBuffer.h"
#include "tests/client/RecordingClient.h"

TEST(ClientOrders, OneRequestAFrameGoesOutAsMessage240) {
    testsupport::ClientRecord record;
    {
        testsupport::RecordingClient client(record);
        EXPECT_EQ(client.SendOrderRequest(), 0);  // no queue yet
        cltOrderBuffer* queue = client.Install(&cltCommonLogic::pclOrderBuffer, new cltOrderBuffer());
        queue->AddRequest(nullptr, ORDER_STOP, 0, 0, 0, 0, 0);
        queue->AddRequest(nullptr, ORDER_MOVE, 7, 8, 0, 0, 0);
        queue->AddRequest(nullptr, ORDER_ATTACK_NOFORCE, 0, 0, 0, 0, 0);
        for (SI32 frame = 0; frame < 3; ++frame) EXPECT_EQ(client.SendOrderRequest(), 1) << frame;
        EXPECT_EQ(client.SendOrderRequest(), 0);
        // the move and the attack passed the client's own check; the stop did not need it
        ASSERT_EQ(client.clCheckedOrderRequests.size(), 2u);
        EXPECT_EQ(client.clCheckedOrderRequests[0].clOrder.uiKind, ORDER_MOVE);
        EXPECT_EQ(client.clCheckedOrderRequests[1].clOrder.uiKind, ORDER_ATTACK_NOFORCE);
    }
    ASSERT_EQ(record.sent.size(), 3u);
    for (const auto& m : record.sent) {
        ASSERT_EQ(m.size(), static_cast<size_t>(ORDER_MSG_SIZE));
        EXPECT_EQ(GetPacketType(m.data()), GAMEMSG_REQUEST_ORDER);
    }
    sOrder move;
    std::memcpy(&move, record.sent[1].data() + 5, sizeof move);
    EXPECT_EQ(move.clOrder.siPlace, PackOrderPlace(7, 8));
}
