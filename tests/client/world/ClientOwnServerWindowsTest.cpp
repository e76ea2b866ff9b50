// The real program's windows against the project's own game server, under a virtual X server, as a
// player meets them: the login screen's quit question alone and holding the clicks, the world list
// with the chosen world's words, the first log-in's two windows apart, the minimap turned back by
// Escape, the in-game question holding the menu bar's clicks, the equipment beside the inventory,
// and the exit countdown ended at once when the server goes (having saved the person).
// VARDUN_WORLD_SHOTS=DIR has the client write its screen at each of them (step-1.png on: the login
// screen's question, the world list, the first log-in, the in-game question, the equipment beside
// the inventory).
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "tests/client/world/WorldTrace.h"

// Last: the road's fixture brings Xlib, whose macros would clash with the headers above.
#include "tests/client/world/OwnServerRoad.h"

namespace {

using realclient::Click;
using worldtrace::sDialog;

constexpr int kLogin = 47, kWorldList = 42, kExitConfirm = 21, kExitWindow = 22, kStatusBar = 13, kStatusMenu = 323,
              kSystemMenu = 325, kCountdown = 192;
// Points in the windows, from their top left corners: the status bar's menu button, the status menu's
// system row, the system menu's minimap row, the menu bar's equipment and inventory buttons, the exit
// window's exit button and the confirmation's exit button.
constexpr int kMenuButton[] = {58, 12}, kSystemRow[] = {56, 138}, kMinimapRow[] = {36, 17}, kEquipmentButton[] = {193, 12},
              kInventoryButton[] = {305, 12}, kExitButton[] = {158, 393}, kConfirmExit[] = {65, 84};
constexpr int kMinimapIconWidth = 44;

bool Apart(const sDialog& a, const sDialog& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}

// The dialog the keys go to, as the trace last said; -1 for none.
int LastFocus(const std::vector<std::string>& lines) {
    int focus = -1;
    for (const std::string& line : lines) std::sscanf(line.c_str(), "[trace] focus %d", &focus);
    return focus;
}

// Whether the trace ever showed the dialog.
bool EverShown(const std::vector<std::string>& lines, int index) {
    const std::string prefix = "[trace] dialog " + std::to_string(index) + " ";
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

class ClientOwnServerWindowsTest : public ownroad::OwnServerRoad {
protected:
    void SetUp() override {
        frontSeconds = 280;
        ASSERT_NO_FATAL_FAILURE(OwnServerRoad::SetUp());
        ASSERT_NO_FATAL_FAILURE(StartClient(client, ""));
    }
    const std::vector<std::string>& Lines() { return client.ErrorLines(); }
    std::map<int, sDialog> Dialogs() { return worldtrace::LastDialogs(Lines()); }
    bool Shown(int index) { return Dialogs().count(index) != 0; }
    // A click at a point of the dialog of that index, as the last screen placed it.
    void ClickIn(int index, const int (&at)[2]) {
        const auto dialogs = Dialogs();
        if (dialogs.count(index)) Click(display, window, dialogs.at(index).x + at[0], dialogs.at(index).y + at[1]);
    }
    // Clicks at the point of the dialog shown until want() holds. Call with ASSERT_TRUE.
    bool ClickUntil(int index, const int (&at)[2], const std::function<bool()>& want) {
        return Until(want, [&] {
            if (Every(1500)) ClickIn(index, at);
        });
    }
    bool Key(const char* name) { return realclient::Keys(display, {name}); }
    // A click that the client has had time to take, then a look at what it did.
    void Settle() { Until([] { return false; }, nullptr, 1500); }
};

TEST_F(ClientOwnServerWindowsTest, QuestionsHoldTheClicksEscapeTurnsBackTheMinimapAndTheWindowsLieApart) {
    ASSERT_TRUE(Until([&] { return window != 0 && Shown(kLogin); })) << "no login screen";

    // the login screen's close asks at once, without the village's exit window behind the question,
    // and the question holds the clicks on the login dialog until Escape answers it
    ASSERT_TRUE(Until([&] { return Shown(kExitConfirm); }, [&] {
        if (Every(2000)) realclient::SendCloseRequest(display, window);
    })) << "no question";
    Shot();
    Click(display, window, 439, 97);  // the login dialog's account box
    Settle();
    EXPECT_EQ(LastFocus(Lines()), kExitConfirm);
    EXPECT_FALSE(EverShown(Lines(), kExitWindow)) << "the exit window showed at the login screen";
    ASSERT_TRUE(Until([&] { return !Shown(kExitConfirm); }, [&] {
        if (Every(1500)) Key("Escape");
    })) << "Escape left the question";

    // the world list with the chosen world, then the first slot into the village
    ASSERT_TRUE(Until([&] { return Shown(kWorldList); }, [&] {
        if (Every(3000)) realclient::TypeLogin(display, window);
    })) << "no world list";
    Shot();
    ASSERT_TRUE(Until([&] { return own.db.Has("LOGIN player 777"); }, [&] {
        if (Every(1000)) realclient::DoubleClick(display, window, 330, 101);
    })) << own.db.Last();
    ASSERT_TRUE(Until([&] { return own.db.Has("ENTER 1 1 33 36"); }, [&] {
        if (Every(1500)) Click(display, window, 105, 306);
    })) << own.db.Last();

    // the first log-in's pupil window and recommender question, both shown and apart
    ASSERT_TRUE(Until([&] { return Shown(DLG_CHILD) && Shown(DLG_RECOMMENDPERSON); })) << "not both first windows";
    Shot();
    {
        const auto dialogs = Dialogs();
        EXPECT_TRUE(Apart(dialogs.at(DLG_CHILD), dialogs.at(DLG_RECOMMENDPERSON)));
    }
    ASSERT_TRUE(Until([&] { return !Shown(DLG_CHILD); }, [&] {
        if (!Every(1000) || !Shown(DLG_CHILD)) return;
        const sDialog d = Dialogs().at(DLG_CHILD);
        Click(display, window, d.x + d.width - 12, d.y + 9);  // its frame's close button
    })) << "the pupil window stays";
    ASSERT_TRUE(ClickUntil(DLG_RECOMMENDPERSON, {160, 62}, [&] { return !Shown(DLG_RECOMMENDPERSON); }))
        << "the question stays";  // its "Nobody"

    // the minimap from the status menu's system row: Escape turns it back into the corner icon, and
    // a second Escape, with nothing left in front, reaches the game, which opens the exit window
    ASSERT_TRUE(ClickUntil(kStatusBar, kMenuButton, [&] { return Shown(kStatusMenu); })) << "no status menu";
    ASSERT_TRUE(ClickUntil(kStatusMenu, kSystemRow, [&] { return Shown(kSystemMenu); })) << "no system menu";
    const auto minimapWidth = [&] { return Shown(DLG_MINIMAP) ? Dialogs().at(DLG_MINIMAP).width : 0; };
    ASSERT_TRUE(ClickUntil(kSystemMenu, kMinimapRow, [&] { return minimapWidth() > kMinimapIconWidth; }))
        << "the minimap did not open";
    ASSERT_TRUE(Until([&] { return minimapWidth() == kMinimapIconWidth; }, [&] {
        if (Every(1500)) Key("Escape");
    })) << "Escape left the minimap open";
    ASSERT_TRUE(Until([&] { return Shown(kExitWindow); }, [&] {
        if (Every(1500)) Key("Escape");
    })) << "the second Escape opened no exit window";

    // its exit button asks; while the question is up the menu bar's inventory does not open
    ASSERT_TRUE(ClickUntil(kExitWindow, kExitButton, [&] { return Shown(kExitConfirm); })) << "no question";
    Shot();
    ClickIn(DLG_MENUBAR, kInventoryButton);
    Settle();
    EXPECT_FALSE(Shown(DLG_NEWINVENTORY0)) << "the inventory opened behind the question";
    ASSERT_TRUE(Until([&] { return !Shown(kExitConfirm); }, [&] {
        if (Every(1500)) Key("Escape");
    })) << "Escape left the question";

    // the equipment and the inventory side by side
    ASSERT_TRUE(ClickUntil(DLG_MENUBAR, kInventoryButton, [&] { return Shown(DLG_NEWINVENTORY0); })) << "no inventory";
    ASSERT_TRUE(ClickUntil(DLG_MENUBAR, kEquipmentButton, [&] { return Shown(DLG_CHARSTATUSEQUIP); })) << "no equipment";
    Shot();
    {
        const auto dialogs = Dialogs();
        EXPECT_TRUE(Apart(dialogs.at(DLG_CHARSTATUSEQUIP), dialogs.at(DLG_NEWINVENTORY0)));
    }

    // leaving: the countdown runs; the server's stop saves the person and closes the link, and the
    // client ends at once instead of counting the 20 seconds out
    ASSERT_TRUE(Until([&] { return Shown(kExitWindow); }, [&] {
        if (Every(2000)) realclient::SendCloseRequest(display, window);
    })) << "no exit window";
    ASSERT_TRUE(ClickUntil(kExitWindow, kExitButton, [&] { return Shown(kExitConfirm); })) << "no question";
    ASSERT_TRUE(ClickUntil(kExitConfirm, kConfirmExit, [&] { return Shown(kCountdown); })) << "no countdown";
    EXPECT_EQ(own.server.Process().Terminate(15000), 0);
    own.gamePort = 0;  // stopped here
    EXPECT_NE(own.db.WaitFor("LOGOUT 1", 5000), "") << own.db.Last();
    EXPECT_EQ(client.WaitExit(8000), 0) << "the client waited on";
}

}  // namespace
