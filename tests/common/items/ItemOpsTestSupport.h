#pragma once
// A client item manager with the 38 registered types and one sample item of every type number 1..40
// (unique 1000 + type), the ops texts loaded, and the item services cleared after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "common/items/ItemServices.h"
#include "common/items/cltItemManagerClient.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FakeItemServices.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace itemops {

constexpr SI32 kLastSampleType = 40;
constexpr SI32 UniqueOfType(SI32 type) { return 1000 + type; }

class ItemOpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        testsupport::WriteTableFromFixture("TextMgr\\TextMgr.txt", "items/ops/TextMgr.txt");
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFile("TextMgr\\TextMgr.txt", 1));
        m.InitItemTypes();
        for (SI32 type = 1; type <= kLastSampleType; ++type) {
            const std::string name = "Type" + std::to_string(type);
            ASSERT_GT(itemtest::Register(m, {UniqueOfType(type), type, name.c_str()}), 0);
        }
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }

    cltItemInfo& Info(SI32 unique) { return *m.GetItemInfo(unique); }

    static cltItem Item(SI32 unique, SI32 count = 1) {
        cltItem it;
        it.Init();
        it.siUnique = static_cast<SI16>(unique);
        it.siItemNum = static_cast<SI16>(count);
        return it;
    }
    static cltItem OfType(SI32 type, SI32 count = 1) { return Item(UniqueOfType(type), count); }

    testsupport::TempGameFolder dir;
    testsupport::FakeItemCalendar calendar;  // the program's item calendar a test sets
    testsupport::TestMainObject main{PROGRAMMODE_CLIENT};
    cltItemManagerClient m{nullptr, PROGRAMMODE_CLIENT};
};

}  // namespace itemops
