// The item rules' slots as each program's main object fills them: the items' calendar (the server
// and the client), the price store (the server) and the person caches (the client), and the
// period test of the item rules through them.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "NLib/Services.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "common/items/ItemCalendar.h"
#include "common/items/ItemManagerRules.h"
#include "common/items/ItemPriceStore.h"
#include "common/items/PersonCache.h"
#include "common/records/cltItem.h"
#include "platform/ErrorSink.h"
#include "server/core/ServerApi.h"
#include "tests/support/GameFolder.h"

namespace {

// Builds a server and then a client as the main object and puts the same dated items to the item
// rules through the installed services, expecting equal answers from both. Server() and Client()
// set one date through different fields, so a single table of cases serves both. Each round ends
// by destroying the object and checking that its slots are empty again.
cltItem Dated(SI32 unique, UI8 year, UI8 month, UI8 day, UI16 useDays) {
    cltItem item;
    item.Init();
    item.siUnique = static_cast<SI16>(unique);
    // Counted from 2000: 10 is 2010, the year both main objects are set to.
    item.uiDateYear = year;
    item.uiDateMonth = month;
    item.uiDateDay = day;
    item.uiDateUseDay = useDays;
    return item;
}

// Each program's main object on 10 March 2010, with the slots it fills.
struct sMain {
    std::unique_ptr<cltCommonLogic> object;
    cltItemCalendar* calendar;
    cltItemPriceStore* prices;  // null: the null object answers
    cltPersonCache* persons;
};

sMain Server() {
    auto server = std::make_unique<cltServer>();
    server->sTime.wYear = 2010;
    server->sTime.wMonth = 3;
    server->sTime.wDay = 10;
    // The plain pointers are taken before the move, which empties server but leaves the object at
    // its address.
    sMain main{nullptr, server.get(), server.get(), nullptr};
    main.object = std::move(server);
    return main;
}

sMain Client() {
    auto client = std::make_unique<cltClient>();
    client->siRealYear = 2010;
    client->siRealMonth = 3;
    client->siRealDay = 10;
    InstallClientHooks(client.get());
    sMain main{nullptr, client.get(), nullptr, client.get()};
    main.object = std::move(client);
    return main;
}

}  // namespace

TEST(ItemSlotsTest, EachMainObjectAnswersTheItemRulesThroughItsSlots) {
    platform::SetErrorEcho(false);
    testsupport::TempGameFolder dir;
    // Counted to 10 March 2010: 30 days begun on 5 March have 5 used and 25 left; begun on 8
    // February 30 are used and 0 left, which is still valid; begun on 7 February the answer is -1
    // and the item has ended. A length of 0 means no period.
    const struct Case {
        const char* what;
        cltItem item;
        bool told;
        SI32 days;
        bool valid;
    } cases[] = {
        {"started five days ago, 30 days", Dated(5, 10, 3, 5, 30), true, 25, true},
        {"its last day", Dated(5, 10, 2, 8, 30), true, 0, true},
        {"ended yesterday", Dated(5, 10, 2, 7, 30), true, -1, false},
        {"no period", Dated(5, 10, 3, 5, 0), true, 0, true},
        {"a negative unique", Dated(-3, 0, 0, 0, 30), false, 0, false},
    };
    for (const auto& [program, make] : {std::pair{"server", &Server}, std::pair{"client", &Client}}) {
        SCOPED_TRACE(program);
        sMain main = make();
        // pclClient points at the main object of either program, the server included.
        ASSERT_EQ(pclClient, main.object.get());
        EXPECT_EQ(InstalledService<cltItemCalendar>(), main.calendar);
        EXPECT_EQ(InstalledService<cltItemPriceStore>(), main.prices);
        EXPECT_EQ(InstalledService<cltPersonCache>(), main.persons);
        EXPECT_TRUE(MainService<cltItemCalendar>().KeepsItemCalendar());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // No case expects 99, so the check on days also shows that a refused call still writes
            // 0.
            SI32 days = 99;
            EXPECT_EQ(MainService<cltItemCalendar>().GetItemRemainDays(&c.item, days), c.told);
            EXPECT_EQ(days, c.days);
            EXPECT_EQ(IsPeriodValid(nullptr, &c.item), c.valid);
        }
        // Destroyed inside the round, so the slots can be checked before the next program fills
        // them.
        main.object.reset();
        // nothing points at the freed object
        EXPECT_EQ(InstalledService<cltItemCalendar>(), nullptr);
        EXPECT_EQ(InstalledService<cltItemPriceStore>(), nullptr);
        EXPECT_EQ(InstalledService<cltPersonCache>(), nullptr);
    }
    platform::TakeRecordedErrors();
}
