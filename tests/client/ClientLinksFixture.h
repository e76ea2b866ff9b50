#pragma once
// A client with its two links and their thread, the character manager they are bound to and no
// other game manager (no data files are needed), in a temporary game folder holding the texts the
// links and the login road show: most texts are "T" and their number. Its entry dialogs are the
// recording double, alone or over the program's stand-ins (OverProgramEntryDialogs).
#include <gtest/gtest.h>

#include <memory>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "client/frame/QuitRequest.h"
#include "client/cltClient.h"
#include "common/characters/cltCharManager.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingEntryDialogs.h"
#include "common/records/DialogIndexMenus.h"

namespace testsupport {

constexpr const char* kClientLinkTexts =
    "key\tKorea\n"
    "818\tOld client\n"
    "819\tclient %d server %d\n"
    "5727\tLink lost\n"
    "5728\tThe game server closed the link.\n"
    "836\tT836\n"
    "925\tT925\n"
    "926\tT926\n"
    "927\tT927\n"
    "928\tT928\n"
    "929\tT929\n"
    "930\tT930\n"
    "931\tT931.\n"
    "932\tuntil %d-%d-%d %d:%d.\n"
    "933\treason %s.\n"
    "934\tfor good.\n"
    "935\tT935\n"
    "936\tT936\n"
    "937\terror %d\n"
    "938\tT938\n"
    "939\tT939\n"
    "1036\tT1036\n"
    "1037\twait %d s\n"
    "1038\tT1038\n"
    "1039\tT1039\n"
    "1040\tT1040\n"
    "6080\tT6080\n"
    "6264\tT6264\n";

template <class Client = cltClient>
class ClientLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        dir.MakeDir("Config");  // start-up makes it; the logs go there
        WriteTable("TextMgr\\TextMgr.txt", kClientLinkTexts, FileForm::Container);
        RegisterRecordingPanel<DLG_EXITCONFIRM>();
        client = std::make_unique<Client>();
        m_pEntryDialogs = OverProgramEntryDialogs() ? &InstallRecordingOverEntryDialogs(*client)
                                                    : &InstallRecordingEntryDialogs(*client);
        client->uiServiceArea = ConstServiceArea_Korea;
        client->cltCommonLogic::Create();  // the log writer and the texts only
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
        client->StartNetLinks();
    }
    // True for the real road: the double records over the stand-ins the program root installs.
    virtual bool OverProgramEntryDialogs() const { return false; }
    RecordingEntryDialogs& Dialogs() { return *m_pEntryDialogs; }
    void TearDown() override {
        client.reset();
        DialogClasses().ResetToDefaults();
        platform::TakeRecordedErrors();
        QuitRequestTime = 0;
    }

    TempGameFolder dir;
    CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<Client> client;

private:
    RecordingEntryDialogs* m_pEntryDialogs = nullptr;  // the client's
};

}  // namespace testsupport
