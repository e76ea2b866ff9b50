// The new mall's product record and the mall requests' sizes as they travel.
#include <gtest/gtest.h>

#include <cstring>

#include "NLib/NPacket.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/DialogRecords.h"

namespace {

TEST(ItemMallProductTest, InitLeavesOnlyTheFirstFlagSet) {
    sItemMallProduct p;
    // The record is filled with a pattern first, so a byte that Init skips shows up as 0xAB,
    // padding included.
    std::memset(static_cast<void*>(&p), 0xAB, sizeof p);
    p.Init();
    const auto* bytes = reinterpret_cast<const UI8*>(&p);
    for (size_t i = 0; i < sizeof p; ++i) EXPECT_EQ(bytes[i], i == offsetof(sItemMallProduct, bFlagA) ? 1 : 0) << i;
}

TEST(ItemMallProductTest, SetCopiesEveryFieldAndBoundsTheTexts) {
    sItemMallProduct from;
    from.Init();
    from.clItem[9].InitUnique(5540);
    // Index 9 gets 45 and index 2 gets 12. GetNeedLevel must answer 45, so it can't stop at the
    // first level that is set.
    from.siNeedLevel[9] = 45;
    from.siNeedLevel[2] = 12;
    from.siPrice = 1200;
    from.siProductKey = 7;
    from.siGroupKey = 2;
    from.siImageUnique = 13000;
    // Init leaves this flag at 1, so the 0 read from the target proves that Set copied it.
    from.bFlagA = 0;
    from.bSilverCoin = 1;
    from.bBuyFlag = 3;
    std::memset(from.szName, 'n', sizeof from.szName);        // no terminator
    std::memset(from.szExplain, 'e', sizeof from.szExplain);  // no terminator
    sItemMallProduct to;
    to.Init();
    to.Set(from);
    EXPECT_EQ(to.clItem[9].siUnique, 5540);
    EXPECT_EQ(to.siNeedLevel[9], 45);
    EXPECT_EQ(to.GetNeedLevel(), 45);
    EXPECT_EQ(to.siPrice, 1200);
    EXPECT_EQ(to.siProductKey, 7);
    EXPECT_EQ(to.siGroupKey, 2);
    EXPECT_EQ(to.siImageUnique, 13000);
    EXPECT_EQ(to.bFlagA, 0);
    EXPECT_EQ(to.bSilverCoin, 1);
    EXPECT_EQ(to.bBuyFlag, 3);
    // The source texts fill their arrays without a closing zero, so Set has to end each copy in
    // its last byte.
    EXPECT_EQ(std::strlen(to.szName), sizeof to.szName - 1);
    EXPECT_EQ(std::strlen(to.szExplain), sizeof to.szExplain - 1);
}

// Total sizes of the requests as the client writes them into the header.
TEST(ItemMallRequestsTest, TotalSizes) {
    struct sCase {
        UI16 type;
        size_t body;
        UI32 total;
    };
    // The total is the body plus a 5-byte header: the cash request has no body and gives 5, and
    // the present request has 320 bytes and gives 325. The totals are written as numbers, so a
    // changed field or padding in a request fails here.
    const sCase cases[] = {
        {6800, sizeof(sItemMallNumberRequest), 9},
        {GAMEMSG_REQUEST_ITEMMALLITEMLIST, sizeof(sItemMallNumberRequest), 9},
        {GAMEMSG_REQUEST_ITEMMALLGETITEM, sizeof(sItemMallItemRequest), 109},
        {GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTLIST, sizeof(sNewItemMallListRequest), 21},
        {GAMEMSG_REQUEST_NEWITEMMALL_PRODUCTINFO, sizeof(sNewItemMallGroupRequest), 9},
        {GAMEMSG_REQUEST_NEWITEMMALL_MYCASH, 0, 5},
        {GAMEMSG_REQUEST_NEWITEMMALL_BUY, sizeof(sNewItemMallBuyRequest), 77},
        {GAMEMSG_REQUEST_NEWITEMMALL_PRESENT, sizeof(sNewItemMallPresentRequest), 325},
        {GAMEMSG_REQUEST_NEWITEMMALL_CHECKNAME, sizeof(sNewItemMallCheckNameRequest), 27},
        {GAMEMSG_REQUEST_CHANNELINGPAGE, sizeof(sOpenWebPageRequest), 153},
    };
    for (const sCase& c : cases) {
        // The buffer has to be at least as long as the largest body, which is 320 bytes.
        const UI8 zeros[512] = {};
        cltMsg msg(c.type, static_cast<UI32>(c.body), zeros);
        EXPECT_EQ(msg.GetSize(), c.total) << c.type;
    }
}

}  // namespace
