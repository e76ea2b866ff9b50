// The handler families' tables as the program root registers them, and the client's table they
// fill.
#include <gtest/gtest.h>

#include <set>

#include "client/cltClient.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/MsgTypes.h"
#include "programs/vardun/ClientRoot.h"

namespace {

// Compares the registered handler rows with the message type list and with each other, then with
// the slot array of a freshly built client. Both tests call the registration themselves, so
// neither depends on the other having run.
TEST(HandlerTables, RowsNameListedTypesOnceWithTheirNames) {
    RegisterClientProgram();
    std::set<UI16> seen;
    // With no families registered the loops below would pass without checking a row.
    ASSERT_FALSE(ClientHandlerFamilies().Get().empty());
    for (ClientHandlerRows rows : ClientHandlerFamilies().Get()) {
        for (const sClientHandlerRow& row : rows) {
            EXPECT_LT(row.uiType, kClientMsgTypeCount);
            EXPECT_NE(row.pHandler, nullptr) << row.uiType;
            EXPECT_TRUE(seen.insert(row.uiType).second) << row.uiType << " twice";
            const sMsgTypeEntry* listed = FindMsgType(row.uiType);
            // Fatal, because listed is dereferenced on the next line.
            ASSERT_NE(listed, nullptr) << row.uiType;
            EXPECT_STREQ(row.pszName, listed->pszName);
        }
    }
}

TEST(HandlerTables, TheClientsSlotsHoldTheRegisteredRowsAndTheDefaultElsewhere) {
    RegisterClientProgram();
    cltClient client;
    std::set<UI16> registered;
    for (ClientHandlerRows rows : ClientHandlerFamilies().Get())
        for (const sClientHandlerRow& row : rows) {
            registered.insert(row.uiType);
            // Compares addresses, not contents: the slot points at the registered row itself, so
            // the rows must stay in place while a client uses them.
            EXPECT_EQ(client.pHandler[row.uiType], &row);
        }
    for (SI32 type = 0; type < kClientMsgTypeCount; ++type)
        if (!registered.count(static_cast<UI16>(type))) {
            ASSERT_EQ(client.pHandler[type], &kDefaultClientHandlerRow) << type;
        }
}

}  // namespace
