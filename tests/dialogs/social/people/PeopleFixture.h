#pragma once
// The friends fixture with the texts of the election, personal info and low-level list dialogs
// (formats where the dialogs fill them), their layouts, a recording web opener and a fake clock.
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Clock.h"
#include "platform/UrlOpener.h"
#include "tests/dialogs/social/FriendsFixture.h"
#include "tests/dialogs/social/PeopleLayouts.h"
#include "tests/support/MsgBuilder.h"

namespace peopletest {

class PeopleFixture : public socialtest::FriendsFixture {
protected:
    void SetUp() override {
        FriendsFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {8295, 2037, 2038, 567, 2039, 3299, 3300, 1287}) text(key, "t" + std::to_string(key));
        text(8106, "#number#.#name# #vote# #percentage#%");
        text(8107, "#totalvote# #percentage#");
        text(8294, "vote #name#?");
        text(3396, "about %s");
        text(3397, "%s Lv%d");
        text(3398, "%s #%d");
        text(5733, "%d/%s");
        text(4837, " gold");
        text(2040, "report %s");
        text(2041, "#user# for #min#");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        const UI32 area = client->uiServiceArea;
        client->uiServiceArea = 0;  // a plain table, not the editions' container
        client->LoadTexts();
        client->uiServiceArea = area;
        WriteVoteKingLayout();
        WriteVoteStatusLayout();
        WritePersonalInfoLayout();
        WriteLowLevelLayout();
        auto opener = std::make_unique<platform::RecordingUrlOpener>();
        web = opener.get();
        platform::InstallUrlOpener(std::move(opener));
        platform::SetFakeClock(100000);
        client->sent.clear();
    }
    void TearDown() override {
        platform::InstallUrlOpener(nullptr);
        platform::ClearFakeClock();
        FriendsFixture::TearDown();
    }
    void DeletePass() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    // The sent messages' sizes and types as "type/size".
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& m : client->sent) out.push_back(std::to_string(GetPacketType(m.data())) + "/" + std::to_string(m.size()));
        return out;
    }
    // A message through the client's handlers, as the network pass hands it on.
    void Dispatch(const testsupport::MsgBuilder& m) {
        if (!m_bNetwork) client->InitNetwork();  // fills the handler table
        m_bNetwork = true;
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    platform::RecordingUrlOpener* web = nullptr;
    bool m_bNetwork = false;
};

}  // namespace peopletest
