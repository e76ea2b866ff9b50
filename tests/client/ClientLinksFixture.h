#pragma once
// A client with its two links and their thread but without the game managers (no data files are
// needed), in a temporary game folder holding the texts the links show.
#include <gtest/gtest.h>

#include <memory>

#include "NLib/ServiceArea.h"
#include "client/QuitRequest.h"
#include "client/cltClient.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace testsupport {

constexpr const char* kClientLinkTexts =
    "key\tKorea\n"
    "818\tOld client\n"
    "819\tclient %d server %d\n"
    "5727\tLink lost\n"
    "5728\tThe game server closed the link.\n";

template <class Client = cltClient>
class ClientLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        WriteTable("TextMgr\\TextMgr.txt", kClientLinkTexts, FileForm::Container);
        client = std::make_unique<Client>();
        client->uiServiceArea = ConstServiceArea_Korea;
        client->cltCommonLogic::Create();  // the log writer and the texts only
        client->InitNetwork();
        client->SetupMyChars();
        client->StartNetLinks();
    }
    void TearDown() override {
        client.reset();
        platform::TakeRecordedErrors();
        QuitRequestTime = 0;
    }

    TempGameFolder dir;
    CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<Client> client;
};

}  // namespace testsupport
