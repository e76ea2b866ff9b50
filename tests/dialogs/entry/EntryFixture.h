/*
 * Prepares a hooked-up client before each test and puts the global settings and text table back
 * after it. SetUp loads no texts, so a test that needs some calls Texts with its rows before it
 * creates a dialog with Build. The layouts are written before the client exists, and TearDown
 * releases the client before it restores the globals.
 */
#pragma once
// A client as the program builds it (the program root registers the families), with an interface
// manager, the entry family's layouts in a temporary game folder and a few texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/entry/EntryLayouts.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"

namespace entrytest {

class EntryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        WriteWorldListLayout();
        WriteSoundOnOffLayout();
        client = std::make_unique<cltClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
    }
    void TearDown() override {
        client.reset();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    // A failed load marks the test as failed but only leaves this helper; the calling test carries
    // on.
    static void Texts(const std::string& rows) {
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(rows);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
    }
    template <class T>
    T* Build(SI16 index) {
        client->CreateInterface(index, true);
        // Null when no dialog was created or when it is not a T, so check the result before using
        // it.
        return dynamic_cast<T*>(client->GetDialog(index));
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<cltClient> client;
    CInterfaceMgr* mgr = nullptr;

private:
    sClientSettings m_saved;
};

}  // namespace entrytest
