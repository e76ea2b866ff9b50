// The real program's death against the project's own game server, under a virtual X server: Aldric,
// one life left as the database holds him this time and standing at the meadow's edge, attacks a
// raccoon and its blow back fells him; once the dying is over the revival question stands in front
// with its title and its words. No puts it away and leaves him dead, Escape asks it again, and a
// click on its Yes sends the answer: he stands alive again, full of life, on the village square where
// the village's gate leads in, and the server saves him there. VARDUN_WORLD_SHOTS=DIR has the client
// write a picture of the question and of him revived.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "tests/client/world/WorldTrace.h"
#include "tests/peer/DbPeer.h"
#include "tests/support/SampleGameFolder.h"

// Last: the road's fixture brings Xlib, whose macros would clash with the headers above.
#include "tests/client/world/OwnServerRoad.h"

namespace {

using ownroad::InView;
using ownroad::LastOwnTile;
using realclient::Click;
using worldtrace::sTile;

// Aldric's tile this time: at the meadow's edge, the raccoons in the first view
constexpr int kStartX = 29, kStartY = 41, kMap = 1;
constexpr int kRaccoonKind = 30;
// the village map's entry gate leads onto this tile; the revived stand on a free tile beside it
constexpr int kGateX = 33, kGateY = 30, kGateReach = 5;
// the notice box's body and the middles of its two buttons (at (53, 86) and (153, 86) of it, 72 x 24)
constexpr int kNoticeBody = 3, kNoticeYesX = 53 + 36, kNoticeNoX = 153 + 36, kNoticeButtonY = 86 + 12;
constexpr char kQuestion[] = "You have fallen. Rise again in the village?";
// the life line of the panel at the top left
constexpr int kPanelLife = 267;

class ClientDeathRoadTest : public ownroad::OwnServerRoad {
protected:
    void SetUp() override {
        // Aldric one raccoon's blow from his end
        startTile = {kStartX, kStartY, kMap};
        peer::DbAccount sample = peer::SampleAccount();
        sample.slots[0].life = 1;
        sample.slots[0].x = kStartX;
        sample.slots[0].y = kStartY;
        std::filesystem::create_directories(dir.Path() + "/db");
        std::ofstream(dir.Path() + "/db/player.acc") << peer::DbStore::Format(sample);
        // the dying lasts 300 of the server's frames: at three times its usual rate it is over in 5 s
        own.serverArgs = {"--frame-rate", "60"};
        ASSERT_NO_FATAL_FAILURE(OwnServerRoad::SetUp());
    }
};

TEST_F(ClientDeathRoadTest, ARaccoonFellsAldricTheRevivalQuestionAsksAndYesRevivesHimOnTheVillageSquare) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    const auto lines = [&] { return client.ErrorLines(); };
    const auto shown = [&] { return worldtrace::LastDialogs(lines()).count(DLG_NOTICEBOX) != 0; };
    const auto question = [&] { return worldtrace::LastTexts(lines(), DLG_NOTICEBOX); };
    const auto life = [&] { return worldtrace::LastTexts(lines(), DLG_PANNELCHARSTATUS)[kPanelLife]; };
    const auto box = [&] { return worldtrace::LastDialogs(lines()).at(DLG_NOTICEBOX); };
    ASSERT_EQ(life(), "1 / 40");

    // towards the meadow and at a raccoon there, until its blow back fells him and the question asks
    int target = 0;
    ASSERT_TRUE(Until(shown,
                      [&] {
                          if (!Every(1500) || life() == "0 / 40") return;
                          const auto chars = worldtrace::Chars(lines());
                          if (target && (!chars.count(target) || chars.at(target).gone || chars.at(target).life <= 0 ||
                                         !InView(chars.at(target).windowX, chars.at(target).windowY)))
                              target = 0;
                          for (const auto& [id, c] : chars)
                              if (!target && c.kind == kRaccoonKind && !c.gone && c.life > 0 && InView(c.windowX, c.windowY))
                                  target = id;
                          if (target) Click(display, window, chars.at(target).windowX, chars.at(target).windowY);
                          else WalkTowards(client, window, testsupport::kSampleRaccoonX, testsupport::kSampleRaccoonY);
                      },
                      90000))
        << "no revival question; life " << life() << ", at " << LastOwnTile(lines()).x << " " << LastOwnTile(lines()).y
        << ", target " << target;
    EXPECT_EQ(life(), "0 / 40");
    EXPECT_EQ(question()[-1], "Revival");
    EXPECT_EQ(question()[kNoticeBody], kQuestion);
    const sTile fell = LastOwnTile(lines());

    // No puts the question away and he stays where he fell; Escape asks it again
    Click(display, window, box().x + kNoticeNoX, box().y + kNoticeButtonY);
    ASSERT_TRUE(Until([&] { return !shown(); }, nullptr, 10000)) << "No leaves the question up";
    ASSERT_TRUE(Until(shown,
                      [&] {
                          if (Every(1500)) realclient::Keys(display, {"Escape"});
                      },
                      10000))
        << "Escape does not ask again";
    EXPECT_EQ(question()[kNoticeBody], kQuestion);
    EXPECT_EQ(LastOwnTile(lines()), fell);
    EXPECT_EQ(life(), "0 / 40");
    Shot();

    // Yes: the answer goes to the server, which brings him back to life by the square where the
    // village's gate leads in, and saves him there
    const size_t saves = own.db.Count("SAVE pos 1 ");
    ASSERT_TRUE(Until([&] { return !shown(); },
                      [&] {
                          const auto dialogs = worldtrace::LastDialogs(lines());
                          if (!Every(1500) || !dialogs.count(DLG_NOTICEBOX)) return;
                          const worldtrace::sDialog& d = dialogs.at(DLG_NOTICEBOX);
                          Click(display, window, d.x + kNoticeYesX, d.y + kNoticeButtonY);
                      },
                      10000))
        << "the question stays";
    ASSERT_TRUE(Until([&] {
        const sTile t = LastOwnTile(lines());
        return t.map == kMap && std::abs(t.x - kGateX) <= kGateReach && std::abs(t.y - kGateY) <= kGateReach &&
               life() == "40 / 40";
    })) << "at " << LastOwnTile(lines()).x << " " << LastOwnTile(lines()).y << ", life " << life();
    ASSERT_TRUE(Until([&] { return own.db.Count("SAVE pos 1 ") > saves; })) << own.db.Last();
    const sTile now = LastOwnTile(lines());
    EXPECT_EQ(own.db.All("SAVE pos 1 ").back(),
              "SAVE pos 1 " + std::to_string(kMap) + " " + std::to_string(now.x) + " " + std::to_string(now.y));
    Shot();
}

}  // namespace
