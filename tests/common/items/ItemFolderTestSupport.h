#pragma once
// A test over the item fixture folder: the folder is written, then the main object is made for an
// area (its create step loads the texts), then managers are built over it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManagerClient.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"
#include "tests/support/ItemFixtureFolder.h"

namespace itemtest {

class ItemFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        main.reset();
        platform::TakeRecordedErrors();
    }

    // Writes the folder and makes the main object of the area.
    void Start(UI32 area, const testsupport::ItemFixtureOptions& options = {}) {
        testsupport::WriteItemFixtureFolder(options);
        MakeMain(area);
    }
    void MakeMain(UI32 area) {
        main.reset();
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT, area);
        platform::TakeRecordedErrors();
    }

    // A client manager with the fixture's image names and the item types, as the start-up leaves
    // them before the data files.
    std::unique_ptr<cltItemManagerClient> TypedClient() {
        auto m = std::make_unique<cltItemManagerClient>(nullptr, PROGRAMMODE_CLIENT);
        const std::vector<std::string> names = testsupport::ItemFixtureImageNames();
        for (size_t i = 0; i < names.size() && i < MAX_ITEMIMAGE_NUMBER; ++i)
            platform::CopyText(m->szImageName[i], sizeof m->szImageName[i], names[i].c_str());
        m->InitItemTypes();
        platform::TakeRecordedErrors();
        return m;
    }

    static std::vector<std::string> Reports() {
        std::vector<std::string> out;
        for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
        return out;
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<testsupport::TestMainObject> main;
};

}  // namespace itemtest
