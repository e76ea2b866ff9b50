#pragma once
// The client in game of the action tests with the menus family's notice windows registered over the
// recording doubles, and the texts they show: "t<n>", a few with formats.
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "dialogs/menus/MenusFamily.h"
#include "tests/client/ActionFixture.h"

namespace noticestest {

using testsupport::Bytes;
using testsupport::Message;

class NoticesFixture : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterMenusDialogClasses(DialogClasses());
        InstallClientHooks(client.get());  // deleted dialogs leave the client's table
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {836, 1178, 1928, 2273, 3168, 3308, 3420, 3887, 3888, 3889, 4155, 4430, 4431, 5579, 5614,
                        5722, 5731, 5744, 6630, 6707, 6990, 6991, 6992, 7064, 7065, 7162, 7163, 7164, 7205, 7206,
                        7207, 7210, 7211, 7212, 7213, 7214, 7538, 7539, 7540, 7541, 7542, 7543, 7566, 7567, 7568,
                        7828, 8874, 9569, 10022, 10024, 10032, 10047, 10048, 3909, 717})
            text(key, std::string("t").append(std::to_string(key)));
        text(5743, "%d s");
        text(10033, "%s asks");
        text(7537, "%s for %I64d");
        text(611, " gold");
        text(2393, "%s x%d for %s");
        text(2394, "%s x%d");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        client->sent.clear();
    }
    // The last request sent, whole; empty when none was.
    std::vector<UI8> LastSent() const { return client->sent.empty() ? std::vector<UI8>() : client->sent.back(); }
};

}  // namespace noticestest
