#pragma once
// The client in game of the menus tests with the menu bar, the exit windows, the button bar and the
// GM information window: their layouts written, the recording doubles of the windows they open
// (the item mall 207, the skill window 131, the info book 227, the NPC quest dialog 89), the menu
// click sound named, a world name, the player's person record named, and the web opener and page
// window recorded.
#include <cstdio>
#include <memory>
#include <string>

#include "NLib/Managers.h"
#include "NLib/ServiceArea.h"
#include "client/cltClient.h"
#include "client/dialogtable/CommunityPages.h"
#include "common/records/cltNameValueTable.h"
#include "dialogs/menus/exit/ExitPages.h"
#include "graphics/CWebPageDlg.h"
#include "interface/CInterfaceMgr.h"
#include "platform/UrlOpener.h"
#include "tests/dialogs/menus/MenuWindowsLayouts.h"
#include "tests/dialogs/menus/MenusFixture.h"

namespace menustest {

class MenuWindowsFixture : public MenusFixture {
protected:
    static constexpr SI32 kMenuClick = 91;

    void SetUp() override {
        MenusFixture::SetUp();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_MENU_CLICK", kMenuClick);
        testsupport::RegisterRecordingPanel<207>();
        testsupport::RegisterRecordingPanel<131>();
        testsupport::RegisterRecordingPanel<227>();
        testsupport::RegisterRecordingPanel<89>();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {4314, 7547, 8331, 8332, 8333, 8334, 8335, 5069, 5070, 5071, 5109, 5072, 5073, 5253, 5743})
            text(key, "t" + std::to_string(key));
        text(962, "no mall on %s");
        text(4837, " gold");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        WriteExitLayout();
        WriteExitConfirmLayout();
        WriteGMInfoLayout();
        std::snprintf(client->szSelectedWorldName, sizeof client->szSelectedWorldName, "%s", "Lumen");
        Person().clBI.clPerson.Set(4321, "Hero");
        std::snprintf(Person().clBI.szAccountID, sizeof Person().clBI.szAccountID, "%s", "tester");
        auto opener = std::make_unique<platform::RecordingUrlOpener>();
        urls = opener.get();
        platform::InstallUrlOpener(std::move(opener));
        g_WebPageDlg.Close();
        g_WebPageDlg.Open("", 0, 0, 0, nullptr);
        ExitPages() = sExitPages();
        CommunityHosts() = sCommunityHosts();
        client->SetGameState(GAMESTATE_IN_GAME);
        client->sent.clear();
        client->sounds.clear();
    }
    void TearDown() override {
        platform::InstallUrlOpener(nullptr);
        ExitPages() = sExitPages();
        CommunityHosts() = sCommunityHosts();
        g_WebPageDlg.Close();
        MenusFixture::TearDown();
    }

    void SetArea(UI32 area) { client->uiServiceArea = area; }
    void OpenMall(bool open) { client->uiWorldSetting[cltClient::kItemMallSetting] = open ? 1 : 0; }
    // The deletions the interface manager queued, done.
    void ProcessDeletes() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    std::string WebPage() const { return g_WebPageDlg.GetAddress(); }

    platform::RecordingUrlOpener* urls = nullptr;
};

}  // namespace menustest
