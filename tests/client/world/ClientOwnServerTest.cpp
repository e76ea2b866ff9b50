// The real program against the project's own game server, under a virtual X server: VardunServer in
// the sample server folder with the database manager's peer, the test peer as the front server
// naming that server as its one world, the client in the sample game folder. Typed into the login
// dialog, the world and the first slot chosen, the player's character stands on the village map at
// the tile the database holds (the client's trace tells it), walks to a clicked tile, a typed line
// comes back from the server, and at the end of the client its position save reaches the database
// with the tile it walked to. The wooden sword and the padded armour worn from the inventory show on
// Aldric's composed figure; a raccoon fought leaves a salve, which a click from three tiles away
// walks him to and takes. The elder by the well offers the hunt, the screen counts its kills and he
// pays the claim; a second player, logged in the same run, trades with the first and joins his
// party. VARDUN_WORLD_SHOTS=DIR has the clients write a picture at each stage (step-N.png, the
// second player's in DIR/other).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexTrade.h"
#include "platform/Clock.h"
#include "tests/client/world/WorldTrace.h"
#include "tests/peer/DbPeer.h"
#include "tests/support/SampleGameFolder.h"

// Last: the road's fixture brings Xlib, whose macros would clash with the headers above.
#include "tests/client/world/OwnServerRoad.h"

namespace {

using ownroad::InView;
using ownroad::LastOwnTile;
using realclient::Click;
using realclient::Letters;

using realclient::kViewHeight;
using realclient::kViewWidth;
// the sample account's first person, as the database peer holds it
constexpr int kStartX = 33, kStartY = 36, kMap = 1;

using worldtrace::sTile;

// the sample world's raccoon kind, and the heroes' of the two sample players
constexpr int kRaccoonKind = 30;
constexpr int kAldricKind = 5, kCorwinKind = 7;
// the second player's first person, as the database peer holds it
constexpr int kOtherX = peer::kSecondSampleX, kOtherY = peer::kSecondSampleY;
// his person id: after Aldric's and Brenna's and the one load account's the peer is started with
constexpr int kCorwinPerson = 4;
// the NPC quest window's action button (accept, hand in) and close button, from its top left
constexpr int kQuestActionX = 527, kQuestActionY = 155, kQuestCloseX = 516, kQuestCloseY = 14;
// the private trade's count and money boxes, from the window's top left (the items page at (10, 312),
// its boxes at (236, 22) and (236, 48) of it)
constexpr int kTradeCountX = 283, kTradeBoxY = 344, kTradeMoneyY = 370;
constexpr int kTradeCountBox = 3006, kTradeMoneyBox = 3007;
// the hunt's state rows as the database saves them: taken, one and two kills, claimed, closed
const std::string kHuntSaved = "SAVE quest 1 1 " + std::to_string(testsupport::kSampleHuntQuest) + " ";

// the inventory's button on the menu bar (at (305, 12) of it)
constexpr int kInventoryButtonX = 305, kInventoryButtonY = 12;
// what a felled raccoon leaves, and how many of them Aldric carries to begin with
constexpr char kDropName[] = "Salve";
constexpr int kSampleSalve = testsupport::kSampleRaccoonDrop;
constexpr int kAldricSalves = 5;
// the gear he carries, and the parts it shows on a hero
constexpr char kGearSwordName[] = "Wooden sword", kGearArmourName[] = "Padded armour";
constexpr char kGearSwordCode[] = "SWD01", kGearArmourCode[] = "ARM01";

// The sample shop's window (dialog 104): its lists of 40-pixel cells, four to a row and 4 apart, the
// goods at (10, 132) and the player's items from slot 15 at (206, 132); the message line, the count
// box and the buy and sell buttons.
constexpr int kGoodsListX = 10, kOwnListX = 206, kShopListY = 132, kShopCellPitch = 44, kShopCell = 40;
constexpr int kCountBoxX = 112, kCountBoxY = 373, kBuyX = 250, kSellX = 344, kShopButtonY = 374;
constexpr int kShopGoods = 1281, kShopItems = 1280, kShopMessage = 1273, kShopCount = 1277;
// The inventory's cells (dialog 197, from slot 15) at (40, 17) of it, 40 pixels four to a row, 4
// apart; the equipment window's slot lists (dialog 198, controls 29 on) each a cell of its own, seven
// to a row 42 apart from (10, 64), the second row at 108. A pile's count lies under its picture from
// 29 pixels down.
constexpr int kBagX = 40, kBagY = 17, kBagPitch = 44;
constexpr int kEquipFirstList = 29, kEquipX = 10, kEquipY = 64, kEquipPitchX = 42, kEquipPitchY = 44;
constexpr int kCountDown = 29, kCountHeight = 12;
// the equipment's button on the menu bar, beside the inventory's
constexpr int kEquipmentButtonX = 193;
// the money panel (dialog 319) and its line of money
constexpr int kMoneyPanel = 319;

// How many of the item of that name the cells hold.
int CountOf(const std::vector<worldtrace::sCell>& cells, const std::string& name) {
    int n = 0;
    for (const worldtrace::sCell& c : cells)
        if (c.name == name) n += c.count;
    return n;
}

// The number a text shows, its thousands separators left out; -1 without digits.
long long NumberIn(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
        else if (!digits.empty() && c != ',') break;
    return digits.empty() ? -1 : std::atoll(digits.c_str());
}

// The cell of a list of the shop at its position, in the window's pixels.
std::pair<int, int> ShopCell(const worldtrace::sDialog& shop, int listX, int position) {
    return {shop.x + listX + position % 4 * kShopCellPitch + kShopCell / 2,
            shop.y + kShopListY + position / 4 * kShopCellPitch + kShopCell / 2};
}

// A character of that kind drawn well inside the view, 0 when none.
int InViewOfKind(const std::vector<std::string>& lines, int kind) {
    for (const auto& [id, c] : worldtrace::Chars(lines))
        if (c.kind == kind && !c.gone && c.life > 0 && InView(c)) return id;
    return 0;
}

// The words of the dialog's shown controls that read "NULL" or name no text, joined for a message.
std::string UnwrittenWords(const std::vector<worldtrace::sText>& texts) {
    std::string out;
    for (const worldtrace::sText& t : texts)
        if (t.words.find("NULL") != std::string::npos) out += "[" + std::to_string(t.id) + " " + t.words + "]";
    return out;
}

class ClientOwnServerTest : public ownroad::OwnServerRoad {
protected:
    std::vector<sOtherClient> Others() override { return {{&other, &otherWindow}}; }
    // The same for the second player, his window beside the first one's.
    void EnterVillageAsTheOther() {
        if (window) realclient::MoveWindow(display, window, 0, 0);
        const std::string enter = "ENTER " + std::to_string(kCorwinPerson) + " 1 " + std::to_string(kOtherX) + " " + std::to_string(kOtherY);
        ASSERT_NO_FATAL_FAILURE(Enter(other, otherWindow, peer::kSecondSampleAccount, "LOGIN friend 778", enter,
                                      sTile{kOtherX, kOtherY, kMap}, "/other", kViewWidth + 10));
    }
    // Dismiss in the first player's client, or in the second's when asked.
    using OwnServerRoad::Dismiss;
    void Dismiss(int index, int dx, int dy, bool ofTheOther) {
        if (ofTheOther) DismissIn(other, otherWindow, index, dx, dy);
        else Dismiss(index, dx, dy);
    }
    // Clicks the control of the dialog that shows the words (in the process's window) until done
    // holds. Call with ASSERT_NO_FATAL_FAILURE.
    void ClickWords(realclient::ClientProcess& process, Window w, int dialog, const std::string& words,
                    const std::function<bool()>& done) {
        ASSERT_TRUE(Until(done,
                          [&] {
                              if (Every(1500)) ClickWordsOnce(process, w, dialog, words);
                          }))
            << "\"" << words << "\" of dialog " << dialog << " did not do it";
    }
    // Clicks the control of the dialog that shows the words, once; false when none shows them.
    bool ClickWordsOnce(realclient::ClientProcess& process, Window w, int dialog, const std::string& words) {
        for (const worldtrace::sText& t : worldtrace::LastControlTexts(process.ErrorLines(), dialog))
            if (t.words == words && t.id >= 0) {
                Click(display, w, t.x + t.width / 2, t.y + t.height / 2);
                return true;
            }
        return false;
    }
    // Types the keys into the window, into the box of the dialog's control that lies at (bx, by)
    // of the dialog.
    void TypeInto(realclient::ClientProcess& process, Window w, int dialog, int bx, int by, const std::string& text) {
        const auto dialogs = worldtrace::LastDialogs(process.ErrorLines());
        if (!dialogs.count(dialog)) return;
        std::vector<std::string> keys{"BackSpace", "BackSpace", "BackSpace", "BackSpace"};
        for (const std::string& k : Letters(text)) keys.push_back(k);
        realclient::ClickAndType(display, w, dialogs.at(dialog).x + bx, dialogs.at(dialog).y + by, keys);
    }

    realclient::ClientProcess other;  // the second player's, when a test starts it
    Window otherWindow = 0;
};

TEST_F(ClientOwnServerTest, LogsInEntersTheVillageWalksChatsAndItsTileIsSavedAtTheEnd) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    Shot();

    // a click a few tiles away: the server moves the person and the client walks it there
    ASSERT_TRUE(Until([&] { return !(LastOwnTile(client.ErrorLines()) == sTile{kStartX, kStartY, kMap}); },
                      [&] {
                          if (Every(1500)) Click(display, window, kViewWidth / 2 + 160, kViewHeight / 2 - 120);
                      }))
        << "the character did not move";
    sTile goal = LastOwnTile(client.ErrorLines());
    // until it stands still
    for (UI32 still = platform::GetMilliseconds(); platform::GetMilliseconds() - still < 2000;) {
        Until([] { return true; });
        const sTile now = LastOwnTile(client.ErrorLines());
        if (!(now == goal)) goal = now, still = platform::GetMilliseconds();
        platform::SleepMs(50);
    }
    EXPECT_EQ(goal.map, kMap);

    // a typed line goes to the server, which sends it to the persons in sight, the player's own too
    ASSERT_TRUE(Until([&] { return worldtrace::HasChatLine(client.ErrorLines(), "hello world"); },
                      [&] {
                          if (!Every(2000)) return;
                          std::vector<std::string> keys{"Return"};
                          for (const std::string& k : Letters("hello world")) keys.push_back(k);
                          keys.emplace_back("Return");
                          realclient::Keys(display, keys);
                      }))
        << "the line did not come back";
    Shot();

    // the client's end drops the link: the server saves the person where it stands
    EXPECT_EQ(client.Terminate(10000), 0);
    const std::string saved = "SAVE pos 1 1 " + std::to_string(goal.x) + " " + std::to_string(goal.y);
    EXPECT_NE(own.db.WaitFor(saved, 15000), "") << "wanted " << saved << "; " << own.db.Last();
    EXPECT_NE(own.db.WaitFor("LOGOUT 1", 15000), "") << own.db.Last();
}

// The wooden sword and the padded armour Aldric carries, worn from the inventory with a double click
// each: the server puts them on, and Aldric's composed picture shows them in place of the bare hand
// and body.
TEST_F(ClientOwnServerTest, TheSwordAndTheArmourWornFromTheInventoryShowOnAldric) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    const auto own = [&] { return worldtrace::Looks(client.ErrorLines())[1]; };
    ASSERT_TRUE(Until([&] { return own().armour == "KOR01"; })) << "no looks of Aldric";
    EXPECT_EQ(own().weapon, "KOR01");
    Shot();
    for (const char* name : {kGearSwordName, kGearArmourName}) {
        // gone from the shown inventory, which still holds the salves
        const auto worn = [&] {
            const auto cells = worldtrace::LastCells(client.ErrorLines(), DLG_NEWINVENTORY0);
            return CountOf(cells, kDropName) > 0 && CountOf(cells, name) == 0;
        };
        ASSERT_TRUE(Until(worn,
                          [&] {
                              if (!Every(2000)) return;
                              const auto dialogs = worldtrace::LastDialogs(client.ErrorLines());
                              if (!dialogs.count(DLG_NEWINVENTORY0)) {
                                  if (dialogs.count(DLG_MENUBAR))
                                      Click(display, window, dialogs.at(DLG_MENUBAR).x + kInventoryButtonX,
                                            dialogs.at(DLG_MENUBAR).y + kInventoryButtonY);
                                  return;
                              }
                              for (const worldtrace::sCell& c : worldtrace::LastCells(client.ErrorLines(), DLG_NEWINVENTORY0))
                                  if (c.name == name && c.windowX >= 0)
                                      realclient::DoubleClick(display, window, c.windowX, c.windowY);
                          }))
            << name << " stays in the inventory";
    }
    ASSERT_TRUE(Until([&] { return own().weapon == kGearSwordCode && own().armour == kGearArmourCode; }))
        << "Aldric wears " << own().weapon << " and " << own().armour;
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_NEWINVENTORY0, -12, 9));
    Shot();
}

TEST_F(ClientOwnServerTest, AClickedRaccoonIsFoughtUntilItDiesAndTheSalveItLeavesIsPickedUpIntoTheInventory) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    // the first log-in's teacher window (its frame's close button, 16 x 15 at 20 pixels in from the
    // top right) and recommender question (its "Nobody") stand where the meadow is
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    Shot();
    // the raccoons wander in the meadow below the start, in the first view; until one is drawn well
    // inside it, a few steps towards the meadow
    int target = 0, steps = 0;
    const auto pick = [&] {
        for (const auto& [id, c] : worldtrace::Chars(client.ErrorLines()))
            if (c.kind == kRaccoonKind && !c.gone && c.life > 0 && InView(c)) return id;
        return 0;
    };
    ASSERT_TRUE(Until([&] { return (target = pick()) != 0; },
                      [&] {
                          if (Every(3000) && steps++ < 3) Click(display, window, kViewWidth / 2 - 120, kViewHeight / 2 + 120);
                      }))
        << "no raccoon came into view";
    // clicked again while it wanders, until its life falls
    const int full = worldtrace::Chars(client.ErrorLines()).at(target).life;
    ASSERT_TRUE(Until(
        [&] {
            const auto chars = worldtrace::Chars(client.ErrorLines());
            return chars.count(target) && chars.at(target).life < full;
        },
        [&] {
            if (!Every(1000)) return;
            const auto chars = worldtrace::Chars(client.ErrorLines());
            if (!chars.count(target) || chars.at(target).gone || !InView(chars.at(target))) target = pick();
            if (target) Click(display, window, chars.at(target).windowX, chars.at(target).windowY);
        }))
        << "no raccoon was hurt; target " << target;
    Shot();
    // the player's character goes on attacking it without another click, until it falls and leaves
    ASSERT_TRUE(Until([&] { return worldtrace::Chars(client.ErrorLines()).at(target).life <= 0; }))
        << "the raccoon did not die";
    Shot();
    ASSERT_TRUE(Until([&] { return worldtrace::Chars(client.ErrorLines()).at(target).gone; }))
        << "the dead raccoon stays";

    // its drop lies on the ground; clicked, it is picked up and leaves the map
    const auto drop = [&] {
        for (const auto& [tile, g] : worldtrace::GroundItems(client.ErrorLines()))
            if (g.unique == testsupport::kSampleRaccoonDrop && InView(g.windowX, g.windowY)) return g;
        return worldtrace::sGroundItem{};
    };
    ASSERT_TRUE(Until([&] { return drop().unique != 0; })) << "nothing lies where the raccoon fell";
    Shot();
    const worldtrace::sGroundItem lying = drop();
    // Aldric steps three tiles away from it, to a free tile on his side of it (by the tile's window
    // point, from the item's as the view shows it now)
    const sTile from = LastOwnTile(client.ErrorLines());
    sTile away;
    for (const auto& [dx, dy] : {std::pair{from.x >= lying.x ? 1 : -1, from.y >= lying.y ? 1 : -1}, std::pair{1, 0},
                                 std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
        if (away.x < 0 && testsupport::SampleVillageTileFree(lying.x + 3 * dx, lying.y + 3 * dy))
            away = {lying.x + 3 * dx, lying.y + 3 * dy, kMap};
    ASSERT_GE(away.x, 0);
    ASSERT_TRUE(Until([&] { return LastOwnTile(client.ErrorLines()) == away; },
                      [&] {
                          const worldtrace::sGroundItem now = drop();
                          const int dx = away.x - lying.x, dy = away.y - lying.y;
                          if (Every(3000) && now.unique)
                              Click(display, window, now.windowX + (dx - dy) * 40, now.windowY + (dx + dy) * 20);
                      }))
        << "Aldric did not step away from the drop; he stands at " << LastOwnTile(client.ErrorLines()).x << ","
        << LastOwnTile(client.ErrorLines()).y;
    // from there one click on it walks him to it, and he takes it
    ASSERT_TRUE(Until([&] { return !worldtrace::GroundItems(client.ErrorLines()).count(lying.y * 10000 + lying.x); },
                      [&] {
                          const worldtrace::sGroundItem now = drop();
                          if (Every(4000) && now.unique) Click(display, window, now.windowX, now.windowY);
                      }))
        << "the drop was not picked up";
    const sTile took = LastOwnTile(client.ErrorLines());
    EXPECT_LE(std::max(std::abs(took.x - lying.x), std::abs(took.y - lying.y)), 2)
        << "he took it from " << took.x << "," << took.y;
    // the inventory window, opened from the menu bar, holds it beside the salves Aldric carried
    const auto salves = [&] { return CountOf(worldtrace::LastCells(client.ErrorLines(), DLG_NEWINVENTORY0), kDropName); };
    ASSERT_TRUE(Until([&] { return salves() == kAldricSalves + 1; },
                      [&] {
                          const auto dialogs = worldtrace::LastDialogs(client.ErrorLines());
                          if (!Every(2000) || dialogs.count(DLG_NEWINVENTORY0) || !dialogs.count(DLG_MENUBAR)) return;
                          Click(display, window, dialogs.at(DLG_MENUBAR).x + kInventoryButtonX,
                                dialogs.at(DLG_MENUBAR).y + kInventoryButtonY);
                      }))
        << "the inventory holds " << salves() << " salves";
    Shot();
}

TEST_F(ClientOwnServerTest, TheShopkeeperSellsAPotionForItsPriceAndBuysBackTheCountTyped) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    const auto lines = [&] { return client.ErrorLines(); };
    const auto cells = [&](int control) {
        std::vector<worldtrace::sCell> out;
        for (const worldtrace::sCell& c : worldtrace::LastCells(lines(), DLG_NPCTRADE1))
            if (c.control == control) out.push_back(c);
        return out;
    };
    const auto cellOf = [&](int control, const std::string& name) {
        for (const worldtrace::sCell& c : cells(control))
            if (c.name == name) return c;
        return worldtrace::sCell{};
    };
    const auto texts = [&] { return worldtrace::LastTexts(lines(), DLG_NPCTRADE1); };
    const auto money = [&] {
        for (const auto& [id, text] : worldtrace::LastTexts(lines(), kMoneyPanel))
            if (text.find("coins") != std::string::npos) return NumberIn(text);
        return -1LL;
    };
    const auto shop = [&] { return worldtrace::LastDialogs(lines()).at(DLG_NPCTRADE1); };

    // a click on the shopkeeper opens her shop with the goods the server sends
    ASSERT_TRUE(Until([&] { return cellOf(kShopGoods, "Potion").slot >= 0; },
                      [&] {
                          if (!Every(2500) || worldtrace::LastDialogs(lines()).count(DLG_NPCTRADE1)) return;
                          for (const auto& [id, c] : worldtrace::Chars(lines()))
                              if (c.kind == testsupport::kSampleShopKind && !c.gone && InView(c))
                                  Click(display, window, c.windowX, c.windowY - 20);
                      }))
        << "no shop with a potion";
    EXPECT_EQ(texts()[-1], "Hilde's shop");
    EXPECT_NE(texts()[kShopMessage].find("Welcome"), std::string::npos) << texts()[kShopMessage];
    std::vector<std::string> goods;
    for (const worldtrace::sCell& c : cells(kShopGoods)) goods.push_back(c.name);
    EXPECT_EQ(goods, (std::vector<std::string>{"Cloak", "Short sword", "Potion"}));
    const long long before = money();
    ASSERT_GT(before, 0);

    // the potion chosen: its price in the message line, one in the count box
    const auto [potionX, potionY] = ShopCell(shop(), kGoodsListX, cellOf(kShopGoods, "Potion").slot);
    Click(display, window, potionX, potionY);
    ASSERT_TRUE(Until([&] { return texts()[kShopMessage].find("costs") != std::string::npos; }))
        << texts()[kShopMessage];
    const long long price = NumberIn(texts()[kShopMessage]);
    EXPECT_GT(price, 0) << texts()[kShopMessage];
    EXPECT_EQ(texts()[kShopCount], "1");
    Shot();

    // bought: the price leaves the purse and the potion comes into the bag, on the server too
    Click(display, window, shop().x + kBuyX, shop().y + kShopButtonY);
    ASSERT_TRUE(Until([&] { return cellOf(kShopItems, "Potion").count == 1 && money() == before - price; }))
        << "money " << money() << " of " << before << ", price " << price;
    EXPECT_NE(own.db.WaitFor("SAVE buy 1 " + std::to_string(testsupport::kSampleShopPotion) + " " +
                                 std::to_string(before - price),
                             5000),
              "")
        << own.db.Last();
    Shot();

    // the salves chosen: the pile's count in the box; a count typed there sells that many
    const worldtrace::sCell salves = cellOf(kShopItems, kDropName);
    ASSERT_EQ(salves.count, kAldricSalves);
    const auto [salveX, salveY] = ShopCell(shop(), kOwnListX, salves.slot - 15);
    Click(display, window, salveX, salveY);
    ASSERT_TRUE(Until([&] { return texts()[kShopCount] == std::to_string(kAldricSalves); })) << texts()[kShopCount];
    const long long each = NumberIn(texts()[kShopMessage]);
    EXPECT_GT(each, 0) << texts()[kShopMessage];
    realclient::ClickAndType(display, window, shop().x + kCountBoxX, shop().y + kCountBoxY, {"1"});
    ASSERT_TRUE(Until([&] { return texts()[kShopCount] == "1"; })) << texts()[kShopCount];
    Click(display, window, shop().x + kSellX, shop().y + kShopButtonY);
    ASSERT_TRUE(Until([&] { return cellOf(kShopItems, kDropName).count == kAldricSalves - 1; }))
        << "salves " << cellOf(kShopItems, kDropName).count;
    EXPECT_TRUE(Until([&] { return money() == before - price + each; })) << money();
    EXPECT_NE(own.db.WaitFor("SAVE sell 1 " + std::to_string(kSampleSalve) + " " + std::to_string(before - price + each),
                             5000),
              "")
        << own.db.Last();
    Shot();
}

// The bag and the equipment window as a player sees them: each item's own picture in its cell, with
// the count of the pile under it; the wooden sword, put on with a double click, in its slot of the
// equipment window.
TEST_F(ClientOwnServerTest, TheBagAndTheEquipmentWindowDrawTheItemsPicturesAndThePilesCounts) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    const auto dialogs = [&] { return worldtrace::LastDialogs(client.ErrorLines()); };
    const auto openFromBar = [&](int index, int buttonX) {
        return Until([&] { return !worldtrace::LastCells(client.ErrorLines(), index).empty(); },
                     [&] {
                         const auto shown = dialogs();
                         if (!Every(2000) || shown.count(index) || !shown.count(DLG_MENUBAR)) return;
                         Click(display, window, shown.at(DLG_MENUBAR).x + buttonX,
                               shown.at(DLG_MENUBAR).y + kInventoryButtonY);
                     });
    };
    // the colours of a cell whose top left lies there, and of the strip its count is drawn in
    const auto colours = [&](int x, int y) { return realclient::RegionColours(display, window, x, y, 40, 40); };
    const auto countColours = [&](int x, int y) {
        return realclient::RegionColours(display, window, x, y + kCountDown, 8, kCountHeight);
    };

    ASSERT_TRUE(openFromBar(DLG_NEWINVENTORY0, kInventoryButtonX)) << "no inventory";
    Until([] { return false; }, nullptr, 1000);  // drawn and presented
    const worldtrace::sDialog bag = dialogs().at(DLG_NEWINVENTORY0);
    const auto bagCell = [&](int slot) {
        const int n = slot - 15;
        return std::pair<int, int>{bag.x + kBagX + n % 4 * kBagPitch, bag.y + kBagY + n / 4 * kBagPitch};
    };
    std::vector<std::string> seen;
    worldtrace::sCell sword;
    for (const worldtrace::sCell& c : worldtrace::LastCells(client.ErrorLines(), DLG_NEWINVENTORY0)) {
        seen.push_back(c.name);
        if (c.name == "Wooden sword") sword = c;
        const auto [x, y] = bagCell(c.slot);
        EXPECT_GE(colours(x, y), 4) << c.name << " in slot " << c.slot << " is not drawn";
        EXPECT_GE(countColours(x, y), 2) << "no count under " << c.name;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Shoes one", kDropName, "Herb", "Wooden sword", "Padded armour"}));
    // an empty cell beside them shows only its box
    const auto [emptyX, emptyY] = bagCell(15 + static_cast<int>(seen.size()));
    EXPECT_LE(colours(emptyX, emptyY), 3);
    Shot();

    // the sword put on: it leaves the bag for its slot in the equipment window
    ASSERT_GE(sword.slot, 15);
    ASSERT_TRUE(Until(
        [&] {
            for (const worldtrace::sCell& c : worldtrace::LastCells(client.ErrorLines(), DLG_NEWINVENTORY0))
                if (c.name == "Wooden sword") return false;
            return true;
        },
        [&] {
            const auto [x, y] = bagCell(sword.slot);
            if (Every(3000)) realclient::DoubleClick(display, window, x + 20, y + 20);
        }))
        << "the sword stays in the bag";
    ASSERT_TRUE(openFromBar(DLG_CHARSTATUSEQUIP, kEquipmentButtonX)) << "no equipment window";
    Until([] { return false; }, nullptr, 1000);
    const worldtrace::sDialog equipment = dialogs().at(DLG_CHARSTATUSEQUIP);
    bool worn = false;
    for (const worldtrace::sCell& c : worldtrace::LastCells(client.ErrorLines(), DLG_CHARSTATUSEQUIP)) {
        if (c.name != "Wooden sword") continue;
        worn = true;
        const int n = c.control - kEquipFirstList;
        const int x = equipment.x + kEquipX + n % 7 * kEquipPitchX, y = equipment.y + kEquipY + n / 7 * kEquipPitchY;
        EXPECT_GE(colours(x, y), 4) << "the sword in list " << c.control << " is not drawn";
    }
    EXPECT_TRUE(worn) << "the equipment window does not show the sword";
    Shot();
}

// A salve drunk from the bag (a right click on its pile) is one fewer there, in the database after
// the client ends, and in the bag at the next log-in, all three programs stopped in between as the
// run command stops them when its client ends.
TEST_F(ClientOwnServerTest, ASalveDrunkStaysDrunkAfterLoggingOutAndIn) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    const auto salves = [&] {
        for (const worldtrace::sCell& c : worldtrace::LastCells(client.ErrorLines(), DLG_NEWINVENTORY0))
            if (c.name == kDropName) return c;
        return worldtrace::sCell{};
    };
    const auto openBag = [&] {
        return Until([&] { return salves().count > 0; },
                     [&] {
                         const auto dialogs = worldtrace::LastDialogs(client.ErrorLines());
                         if (!Every(2000) || dialogs.count(DLG_NEWINVENTORY0) || !dialogs.count(DLG_MENUBAR)) return;
                         Click(display, window, dialogs.at(DLG_MENUBAR).x + kInventoryButtonX,
                               dialogs.at(DLG_MENUBAR).y + kInventoryButtonY);
                     });
    };
    ASSERT_TRUE(openBag()) << "no salves in the bag";
    ASSERT_EQ(salves().count, kAldricSalves);
    const auto bag = worldtrace::LastDialogs(client.ErrorLines()).at(DLG_NEWINVENTORY0);
    const int n = salves().slot - 15;
    const int x = bag.x + kBagX + n % 4 * kBagPitch + 20, y = bag.y + kBagY + n / 4 * kBagPitch + 20;
    realclient::RightClick(display, window, x, y);
    ASSERT_TRUE(Until([&] { return salves().count == kAldricSalves - 1; })) << "the bag holds " << salves().count;
    Shot();

    // the client's end, then at once the front peer's, the server's and the database peer's: the
    // person is logged out and the use has reached the database
    EXPECT_EQ(client.Terminate(10000), 0);
    front.Process().Terminate(5000);
    own.Stop();
    const std::string kept = "SAVE use 1 " + std::to_string(kSampleSalve) + " " + std::to_string(kAldricSalves - 1);
    EXPECT_TRUE(own.db.Has(kept)) << own.db.Last();
    EXPECT_TRUE(own.db.Has("LOGOUT 1")) << own.db.Last();

    // all started again, the bag holds one fewer
    ASSERT_NO_FATAL_FAILURE(StartServers());
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_TRUE(openBag()) << "no salves in the bag";
    EXPECT_EQ(salves().count, kAldricSalves - 1);
    Shot();
}

// The elder by the well offers the hunt in his window: its title, text and reward in words. Taken,
// the screen counts the two kills; back at the elder the claim pays (the money shows), and the
// window's hand-in closes the quest.
TEST_F(ClientOwnServerTest, TheElderOffersTheHuntTheScreenCountsItsKillsAndTheClaimPays) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9));
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62));
    const auto quest = [&] { return worldtrace::LastDialogs(client.ErrorLines()).count(DLG_NEWQUEST) != 0; };
    const auto texts = [&] { return worldtrace::LastControlTexts(client.ErrorLines(), DLG_NEWQUEST); };
    // to the elder, a walk towards his tile by the well when he is not in view, until his window opens
    const auto talk = [&] {
        if (!Every(1500)) return;
        const auto chars = worldtrace::Chars(client.ErrorLines());
        const int elder = InViewOfKind(client.ErrorLines(), testsupport::kSampleQuestGiverKind);
        if (elder) {
            Click(display, window, chars.at(elder).windowX, chars.at(elder).windowY);
            return;
        }
        WalkTowards(client, window, testsupport::kSampleQuestGiverX, testsupport::kSampleQuestGiverY);
    };
    ASSERT_TRUE(Until([&] { return quest() && worldtrace::FindText(texts(), "Raccoons keep raiding").id; }, talk))
        << "the elder's window did not open";
    EXPECT_NE(worldtrace::FindText(texts(), "The raccoon hunt").id, 0);
    EXPECT_NE(worldtrace::FindText(texts(), "10 money").id, 0);
    EXPECT_EQ(UnwrittenWords(texts()), "");
    Shot();

    // the window's one button, which accepts the hunt and later hands it in
    const auto pressAction = [&] {
        const auto dialogs = worldtrace::LastDialogs(client.ErrorLines());
        if (Every(1500) && dialogs.count(DLG_NEWQUEST))
            Click(display, window, dialogs.at(DLG_NEWQUEST).x + kQuestActionX, dialogs.at(DLG_NEWQUEST).y + kQuestActionY);
    };
    // accepted with the window's button: the server takes the hunt, the screen shows none killed yet
    ASSERT_TRUE(Until([&] { return own.db.Has(kHuntSaved + "20 0"); }, pressAction))
        << own.db.Last();
    ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_NEWQUEST, kQuestCloseX, kQuestCloseY));
    const auto shown = [&](const std::string& count) {
        for (const std::string& line : worldtrace::QuestLines(client.ErrorLines()))
            if (line.find(count) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(Until([&] { return shown("(0/2)"); }, nullptr, 5000));

    // two raccoons of the meadow, each kill counted on the screen
    int target = 0;
    const auto hunt = [&] {
        if (!Every(1200)) return;
        const auto chars = worldtrace::Chars(client.ErrorLines());
        if (!chars.count(target) || chars.at(target).gone || chars.at(target).life <= 0 || !InView(chars.at(target)))
            target = InViewOfKind(client.ErrorLines(), kRaccoonKind);
        if (target) Click(display, window, chars.at(target).windowX, chars.at(target).windowY);
        else Click(display, window, kViewWidth / 2 - 320, kViewHeight / 2);
    };
    ASSERT_TRUE(Until([&] { return own.db.Has(kHuntSaved + "20 1"); }, hunt, 120000)) << own.db.Last();
    EXPECT_TRUE(Until([&] { return shown("(1/2)"); }, nullptr, 5000));
    ASSERT_TRUE(Until([&] { return own.db.Has(kHuntSaved + "20 2"); }, hunt, 120000)) << own.db.Last();
    EXPECT_TRUE(Until([&] { return shown("(2/2)"); }, nullptr, 5000));
    Shot();

    // back at the elder his window claims the reward: the quest is done and the money grows by ten
    ASSERT_TRUE(Until([&] { return own.db.Has(kHuntSaved + "40 2"); }, talk, 120000)) << own.db.Last();
    EXPECT_NE(own.db.WaitFor("SAVE money 1 1010", 10000), "") << own.db.Last();
    const auto money = [&] {
        const std::vector<std::string>& lines = client.ErrorLines();
        for (const auto& [index, d] : worldtrace::LastDialogs(lines))
            if (worldtrace::FindText(worldtrace::LastControlTexts(lines, index), "1,010").id) return true;
        return false;
    };
    EXPECT_TRUE(Until([&] { return money() && worldtrace::FindText(texts(), "Well done").id; }, nullptr, 10000))
        << "the window or the money does not show the claim";
    Shot();
    // handed in with the window's button, the quest closes
    EXPECT_TRUE(Until([&] { return own.db.Has("SAVE quest 1 1 0 0 0"); }, pressAction))
        << own.db.Last();
}

// Two players in one run, each in a window of his own: Corwin asks Aldric to trade, Aldric's question
// and both trade windows read their words; Aldric offers a salve and money, Corwin money, both accept
// and the deal closes. Then Corwin invites Aldric to a party, whose invitation reads its words, and
// both stand in one party.
TEST_F(ClientOwnServerTest, TwoPlayersTradeASalveAndMoneyUntilTheDealClosesAndFormAParty) {
    ASSERT_NO_FATAL_FAILURE(EnterVillage());
    ASSERT_NO_FATAL_FAILURE(EnterVillageAsTheOther());
    for (bool ofTheOther : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_CHILD, -12, 9, ofTheOther));
        ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_RECOMMENDPERSON, 160, 62, ofTheOther));
    }
    // Corwin's click on Aldric opens his person menu; its "Trade" asks Aldric
    const auto aldricSeen = [&] {
        const int id = InViewOfKind(other.ErrorLines(), kAldricKind);
        return id ? worldtrace::Chars(other.ErrorLines()).at(id) : worldtrace::sChar{};
    };
    const auto menu = [&](const std::string& item, const std::function<bool()>& done) {
        ASSERT_TRUE(Until([&] { return worldtrace::FindText(worldtrace::LastControlTexts(other.ErrorLines(), DLG_CHARMENU), item).id; },
                          [&] {
                              if (!Every(2000)) return;
                              // Corwin walks up to Aldric when he stands out of view
                              const worldtrace::sChar aldric = aldricSeen();
                              if (aldric.id) {
                                  realclient::RightClick(display, otherWindow, aldric.windowX, aldric.windowY);
                                  return;
                              }
                              const sTile there = LastOwnTile(client.ErrorLines());
                              WalkTowards(other, otherWindow, there.x, there.y);
                          }))
            << "no person menu";
        ASSERT_NO_FATAL_FAILURE(ClickWords(other, otherWindow, DLG_CHARMENU, item, done));
    };
    const auto asked = [&] {
        return worldtrace::FindText(worldtrace::LastControlTexts(client.ErrorLines(), DLG_MSGBOX11), "Corwin asks you to trade").id;
    };
    ASSERT_NO_FATAL_FAILURE(menu("Trade", asked));
    EXPECT_EQ(UnwrittenWords(worldtrace::LastControlTexts(client.ErrorLines(), DLG_MSGBOX11)), "");
    Shot();
    const auto trading = [&](realclient::ClientProcess& p) {
        return worldtrace::LastDialogs(p.ErrorLines()).count(DLG_PRIVATETRADE) != 0;
    };
    ASSERT_NO_FATAL_FAILURE(ClickWords(client, window, DLG_MSGBOX11, "Yes", [&] { return trading(client) && trading(other); }));
    for (realclient::ClientProcess* p : {&client, &other}) {
        const auto words = worldtrace::LastControlTexts(p->ErrorLines(), DLG_PRIVATETRADE);
        EXPECT_EQ(UnwrittenWords(words), "");
        EXPECT_NE(worldtrace::FindText(words, "Accept").id, 0);
        EXPECT_NE(worldtrace::FindText(words, "100,000,000").id, 0) << "the money a trade may carry";
    }
    EXPECT_NE(worldtrace::FindText(worldtrace::LastControlTexts(client.ErrorLines(), DLG_PRIVATETRADE), "Trade with Corwin").id, 0);

    // Aldric puts one of his salves on his offer: its cell chosen, one typed, added
    const auto offered = [&](realclient::ClientProcess& p, const std::string& row) {
        return worldtrace::FindText(worldtrace::LastControlTexts(p.ErrorLines(), DLG_PRIVATETRADE), row).id != 0;
    };
    // (the box's words as the trace gives them: a button is clicked only once the typed keys are in)
    const auto holds = [&](realclient::ClientProcess& p, int id, const std::string& words) {
        for (const worldtrace::sText& t : worldtrace::LastControlTexts(p.ErrorLines(), DLG_PRIVATETRADE))
            if (t.id == id) return t.words == words;
        return false;
    };
    ASSERT_TRUE(Until([&] { return offered(other, "Salve x1"); },
                      [&] {
                          if (!Every(2500)) return;
                          if (holds(client, kTradeCountBox, "1")) {
                              ClickWordsOnce(client, window, DLG_PRIVATETRADE, "Add");
                              return;
                          }
                          for (const worldtrace::sCell& c : worldtrace::LastCells(client.ErrorLines(), DLG_PRIVATETRADE))
                              if (c.name == kDropName && c.windowX >= 0) {
                                  Click(display, window, c.windowX, c.windowY);
                                  platform::SleepMs(300);
                                  TypeInto(client, window, DLG_PRIVATETRADE, kTradeCountX, kTradeBoxY, "1");
                                  return;
                              }
                      }))
        << "the salve is not on Aldric's offer";
    EXPECT_FALSE(offered(other, "Salve x5")) << "the whole pile went on the offer";
    // each side's money: 100 from Aldric, 50 from Corwin
    const auto setMoney = [&](realclient::ClientProcess& p, Window w, const char* amount, const std::string& row) {
        ASSERT_TRUE(Until([&] { return offered(&p == &other ? client : other, row); },
                          [&] {
                              if (!Every(2500)) return;
                              if (holds(p, kTradeMoneyBox, amount)) ClickWordsOnce(p, w, DLG_PRIVATETRADE, "Set money");
                              else TypeInto(p, w, DLG_PRIVATETRADE, kTradeCountX, kTradeMoneyY, amount);
                          }))
            << row << " is not on the partner's side";
    };
    ASSERT_NO_FATAL_FAILURE(setMoney(client, window, "100", "100 money"));
    ASSERT_NO_FATAL_FAILURE(setMoney(other, otherWindow, "50", "50 money"));
    // each notice that the money is on the offer closed with its close mark
    for (bool ofTheOther : {false, true}) ASSERT_NO_FATAL_FAILURE(Dismiss(DLG_NOTIFYMSG, -12, 9, ofTheOther));
    Shot();
    Shot(other);
    // both accept (each click honoured once its button is back, three seconds after the last change);
    // the server swaps the offers and closes both windows
    ASSERT_TRUE(Until([&] { return !trading(client) && !trading(other); },
                      [&] {
                          if (!Every(1000)) return;
                          for (auto [p, w] : {std::pair{&client, window}, std::pair{&other, otherWindow}})
                              if (!ClickWordsOnce(*p, w, DLG_PRIVATETRADE, "Accept"))
                                  ClickWordsOnce(*p, w, DLG_PRIVATETRADE, "Accept again");
                      },
                      90000))
        << "the deal did not close";
    // the settlement: Aldric 1,000 - 100 + 50, Corwin 800 + 100 - 50, the salve Corwin's
    const std::string deal = own.db.WaitFor("SAVE trade ", 10000);
    const std::string corwin = std::to_string(kCorwinPerson) + " 850";
    EXPECT_TRUE(deal == "SAVE trade 1 950 " + corwin || deal == "SAVE trade " + corwin + " 1 950") << deal << " / " << own.db.Last();

    // the party: Corwin's menu invites, Aldric's invitation reads its words and its Accept forms it
    const auto invited = [&] {
        return worldtrace::FindText(worldtrace::LastControlTexts(client.ErrorLines(), DLG_PARTYINVITE), "Corwin invites you").id;
    };
    ASSERT_NO_FATAL_FAILURE(menu("Party", invited));
    EXPECT_EQ(UnwrittenWords(worldtrace::LastControlTexts(client.ErrorLines(), DLG_PARTYINVITE)), "");
    Shot();
    // each party window counts its two members
    const auto inParty = [&](realclient::ClientProcess& p) {
        return worldtrace::FindText(worldtrace::LastControlTexts(p.ErrorLines(), DLG_PARTY), "2 / 6").id != 0;
    };
    ASSERT_NO_FATAL_FAILURE(ClickWords(client, window, DLG_PARTYINVITE, "Accept", [&] { return inParty(client); }));
    EXPECT_TRUE(Until([&] { return inParty(other); }, nullptr, 10000));
    EXPECT_EQ(UnwrittenWords(worldtrace::LastControlTexts(client.ErrorLines(), DLG_PARTY)), "");
    Shot();
}
}  // namespace
