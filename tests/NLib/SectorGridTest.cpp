/*
 * Checks how a map is cut into diamond cells and which notices a user's placement, move and
 * departure raise. RecordingGrid overrides the notices: it logs each one and sends small messages
 * to the cells in pclEnteredCells and pclLeftCells, the lists the grid fills before it calls them.
 * TestUser keeps what it is sent as text, so a test can compare both the order of the notices and
 * what each user heard. Users take a slot from a pool owned by NAreaGrid, which has to be created
 * before a grid can be built, and several grids may share it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "NLib/NSectorGrid.h"

namespace {

// A message of the test: type and the id it is about.
struct TestMsg {
    UI16 uiSize;
    UI16 uiType;
    SI32 siId;
};

class TestUser : public NSectorUser {
public:
    explicit TestUser(SI32 id, bool session = true) : siId(id), bSession(session) {}
    bool HasSession() const override { return bSession; }
    // Copies the message at once, because the grid's sender reuses one buffer for them all. The
    // record reads "type:id", so "5:3" means character 3 was shown.
    void SendSectorMsg(const void* msg) override {
        TestMsg m;
        std::memcpy(&m, msg, sizeof m);
        Received.push_back(std::to_string(m.uiType) + ":" + std::to_string(m.siId));
    }
    SI32 siId;
    bool bSession;
    std::vector<std::string> Received;
};

// The server grid's behaviour in miniature: type 5 shows a character, 11 removes it, 30 shows an
// item on a tile and 31 removes it; every notice is also recorded.
class RecordingGrid : public NSectorGrid {
public:
    using NSectorGrid::NSectorGrid;

    // Tells those already in the newly entered cells about the user; NotifyEnterUsers does the
    // reverse.
    void NotifyEnter(NSectorUser* user, void* arg) override {
        Log("Enter", user, arg);
        ForCells(pclEnteredCells, siEnteredCellCount,
                 [&](NSectorCell* c) { c->SendToUsersExcept(user, Msg(5, Id(user))); });
    }
    // No exception is needed for the user itself: it has been taken out of its old cell before
    // this notice.
    void NotifyLeave(NSectorUser* user) override {
        Log("Leave", user);
        ForCells(pclLeftCells, siLeftCellCount, [&](NSectorCell* c) { c->SendToUsers(Msg(11, Id(user))); });
    }
    void NotifyMove(NSectorUser* user) override { Log("Move", user); }
    void NotifyTileSet(NSectorTile* tile) override {
        Events.push_back("TileSet " + std::to_string(tile->uiMarker));
        if (NSectorCell* c = CellAt(tile->uiX, tile->uiY)) c->SendToNeighbourhood(Msg(30, tile->uiMarker));
    }
    // Runs before the marker is zeroed, which is why the message can still carry its old value.
    void NotifyTileCleared(NSectorTile* tile) override {
        Events.push_back("TileCleared " + std::to_string(tile->uiMarker));
        if (NSectorCell* c = CellAt(tile->uiX, tile->uiY)) c->SendToNeighbourhood(Msg(31, tile->uiMarker));
    }
    void NotifyEnterUsers(NSectorUser* user) override {
        Log("EnterUsers", user);
        ForCells(pclEnteredCells, siEnteredCellCount, [&](NSectorCell* c) {
            c->ForEachUser([&](NSectorUser* other) {
                if (other != user) user->SendSectorMsg(Msg(5, Id(other)));
            });
        });
    }
    // Uses both lists: items in entered cells are shown and those in left cells removed. A first
    // placement has no left cells, so the second loop then does nothing.
    void NotifyEnterTiles(NSectorUser* user) override {
        Log("EnterTiles", user);
        ForCells(pclEnteredCells, siEnteredCellCount, [&](NSectorCell* c) {
            for (NSectorTile* t : c->Tiles)
                if (t->uiMarker) user->SendSectorMsg(Msg(30, t->uiMarker));
        });
        ForCells(pclLeftCells, siLeftCellCount, [&](NSectorCell* c) {
            for (NSectorTile* t : c->Tiles)
                if (t->uiMarker) user->SendSectorMsg(Msg(31, t->uiMarker));
        });
    }

    // Returns the log and leaves it empty, so each check sees just the events since the last one.
    // CellAtNotice is not emptied here; tests clear it themselves.
    std::vector<std::string> Take() { return std::exchange(Events, {}); }
    // A set, so the checks do not depend on the order in which the grid lists the cells.
    std::set<SI32> Indexes(NSectorCell* const* cells, SI32 n) const {
        std::set<SI32> out;
        for (SI32 i = 0; i < n; ++i) out.insert(cells[i]->GetIndex());
        return out;
    }

    std::vector<std::string> Events;
    // where the mover stood at each notice
    std::vector<NSectorCell*> CellAtNotice;

private:
    // The cast holds because the users put into these grids are TestUser objects.
    static SI32 Id(NSectorUser* u) { return static_cast<TestUser*>(u)->siId; }
    // Returns the address of one member that the next call overwrites; a receiver must copy the
    // message before it returns.
    const void* Msg(UI16 type, SI32 id) {
        m_msg = {sizeof(TestMsg), type, id};
        return &m_msg;
    }
    template <class F>
    static void ForCells(NSectorCell* const* cells, SI32 n, F f) {
        for (SI32 i = 0; i < n; ++i) f(cells[i]);
    }
    // arg is read as an int, so a caller of Move or Place must pass a pointer to one, or null. The
    // tile notices do not pass through here and add nothing to CellAtNotice.
    void Log(const char* what, NSectorUser* user, void* arg = nullptr) {
        std::string e = std::string(what) + " " + std::to_string(Id(user));
        if (arg) e += " arg " + std::to_string(*static_cast<int*>(arg));
        Events.push_back(e);
        CellAtNotice.push_back(user->pclSectorCell);
    }
    TestMsg m_msg{};
};

std::set<SI32> NeighbourIndexes(const NSectorCell* c) {
    std::set<SI32> out;
    for (SI32 i = 0; i < c->siNeighbourCount; ++i) out.insert(c->pclNeighbours[i]->GetIndex());
    return out;
}

// The 100 x 60 map with cells of 10 x 10 tiles: side 100, 10 x 10 cells, and the cell of a tile is
// (99 + x - y) / 20 + 10 * ((x + y) / 20).
struct GridFixture : ::testing::Test {
    // Creates no sections, cells of 10 / 1 by 10 / 1 tiles and a pool of eight slots. The manager
    // comes first, since Build takes the cell size from it.
    void SetUp() override {
        ASSERT_TRUE(manager.Create(0, 10, 10, 1, 1, 0, 0, 8));
        ASSERT_TRUE(grid.Build(100, 60));
    }
    // the users outlive the grid, which takes them out of its cells when it goes
    TestUser a{1}, b{2}, silent{3, false};
    // Declared before the grid, which holds a pointer to it, and so destroyed after it.
    NAreaGrid manager;
    RecordingGrid grid{&manager};
};

}  // namespace

TEST_F(GridFixture, BuildsASquareGridOfDiamondCells) {
    EXPECT_EQ(grid.GetSide(), 100);
    EXPECT_EQ(grid.GetColumns(), 10);
    EXPECT_EQ(grid.GetRows(), 10);
    ASSERT_EQ(grid.GetCellCount(), 100);

    // corner, edge and inner cells, neighbours by rows then columns, the cell itself included
    const NSectorCell* corner = grid.GetCell(0);
    EXPECT_EQ(corner->siNeighbourCount, 4);
    EXPECT_EQ(NeighbourIndexes(corner), (std::set<SI32>{0, 1, 10, 11}));
    // An index is row * 10 + column. Cell 5 lies in the first row and keeps 4, 5, 6, 14, 15, 16;
    // cell 50 lies in the first column and keeps 40, 41, 50, 51, 60, 61.
    EXPECT_EQ(grid.GetCell(5)->siNeighbourCount, 6);
    EXPECT_EQ(grid.GetCell(50)->siNeighbourCount, 6);
    EXPECT_EQ(grid.GetCell(99)->siNeighbourCount, 4);
    const NSectorCell* inner = grid.GetCell(55);
    ASSERT_EQ(inner->siNeighbourCount, 9);
    const SI32 order[] = {44, 45, 46, 54, 55, 56, 64, 65, 66};
    for (SI32 i = 0; i < 9; ++i) EXPECT_EQ(inner->pclNeighbours[i]->GetIndex(), order[i]);

    // every tile lies in exactly the cell the formula names, within the cell's room
    size_t total = 0;
    for (SI32 i = 0; i < grid.GetCellCount(); ++i) {
        const NSectorCell* cell = grid.GetCell(i);
        // A cell spans 20 values of x - y and 20 of x + y, and a tile needs both to be odd or both
        // even, so a full cell holds 20 * 20 / 2 = 200 tiles, within the bound of 242.
        EXPECT_LE(cell->Tiles.size(), 2u * 11 * 11);
        total += cell->Tiles.size();
        for (const NSectorTile* t : cell->Tiles) ASSERT_EQ(grid.CellAt(t->uiX, t->uiY), cell);
    }
    // All 100 x 100 tiles of the square are counted, not just the 100 x 60 of the map; a dropped
    // tile would make the sum short.
    EXPECT_EQ(total, 100u * 100);
}

TEST_F(GridFixture, CellOfATile) {
    struct Case {
        SI32 x, y, cell;
    };
    // The coordinates have to be checked before the formula is used. For (-1, 0) it gives 98 / 20
    // = 4 and, as C++ division truncates toward zero, -1 / 20 = 0: a real cell, 4, for a tile
    // outside the grid.
    const Case cases[] = {
        {0, 0, 4},                                                // (99) / 20 = 4, row 0
        {0, 99, 40},                                              // (0) / 20 = 0, (99) / 20 = 4
        {99, 0, 49},                                              // 198 / 20 = 9, row 4
        {99, 99, 94},                                             // 99 / 20 = 4, 198 / 20 = 9
        {50, 50, 54}, {-1, 0, -1},    {0, -1, -1}, {100, 0, -1},  // the bare formula would give cell 59
        {0, 100, -1}, {150, 150, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        NSectorCell* cell = grid.CellAt(c.x, c.y);
        if (c.cell < 0) {
            EXPECT_EQ(cell, nullptr);
        } else {
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->GetIndex(), c.cell);
        }
    }
    EXPECT_EQ(grid.GetTile(100, 0), nullptr);
}

TEST_F(GridFixture, FirstPlacementEntersEveryNeighbourWithoutAMove) {
    int arg = 77;
    grid.Move(50, 50, &a, &arg);  // cell 54
    // The caller's argument reaches the Enter notice and no other. The newcomer is told of users
    // and items before the others are told of it.
    EXPECT_EQ(grid.Take(), (std::vector<std::string>{"EnterUsers 1", "EnterTiles 1", "Enter 1 arg 77"}));
    // With no old cell to compare with, the whole neighbourhood of 54 counts as entered: 43 to 45,
    // 53 to 55 and 63 to 65.
    EXPECT_EQ(grid.Indexes(grid.pclEnteredCells, grid.siEnteredCellCount),
              NeighbourIndexes(grid.GetCell(54)));
    EXPECT_EQ(grid.siLeftCellCount, 0);
    // the user stands in the cell only after the entry notices
    for (NSectorCell* c : grid.CellAtNotice) EXPECT_EQ(c, nullptr);
    EXPECT_EQ(a.pclSectorCell, grid.GetCell(54));
    EXPECT_EQ(a.pclSectorGrid, &grid);
    EXPECT_GE(a.siSectorSlot, 0);
    EXPECT_EQ(manager.GetUsedSlotCount(), 1);
    EXPECT_EQ(grid.GetCell(54)->GetSessionUserCount(), 1);
}

TEST_F(GridFixture, MovesWithinACellAndAcrossCells) {
    grid.Move(50, 50, &a, nullptr);  // cell 54
    grid.Move(10, 90, &b, nullptr);  // cell 50
    ASSERT_EQ(b.pclSectorCell, grid.GetCell(50));
    grid.Take();
    // Take leaves this list alone, and the front() and back() checks below need it to start with
    // the move they are about.
    grid.CellAtNotice.clear();

    // (99 + 50 - 51) / 20 = 4 and 101 / 20 = 5, still cell 54: nobody's view changes, so there is
    // no leave or entry.
    grid.Move(50, 51, &a, nullptr);  // same cell
    EXPECT_EQ(grid.Take(), std::vector<std::string>{"Move 1"});
    grid.CellAtNotice.clear();

    // to the row above: 54 -> 44
    grid.Move(40, 50, &a, nullptr);
    NSectorCell* now = grid.GetCell(44);
    ASSERT_EQ(a.pclSectorCell, now);
    EXPECT_EQ(grid.Take(),
              (std::vector<std::string>{"Leave 1", "EnterUsers 1", "EnterTiles 1", "Enter 1", "Move 1"}));
    // The neighbourhoods share two rows, so just 63, 64, 65 are left and 33, 34, 35 entered. Cells
    // in both get neither notice, which keeps a user there from being told to drop and show the
    // mover again. set_difference needs sorted input, which std::set gives.
    std::set<SI32> oldN = NeighbourIndexes(grid.GetCell(54)), newN = NeighbourIndexes(now);
    std::set<SI32> left, entered;
    std::set_difference(oldN.begin(), oldN.end(), newN.begin(), newN.end(), std::inserter(left, left.end()));
    std::set_difference(newN.begin(), newN.end(), oldN.begin(), oldN.end(),
                        std::inserter(entered, entered.end()));
    EXPECT_EQ(grid.Indexes(grid.pclLeftCells, grid.siLeftCellCount), left);
    EXPECT_EQ(grid.Indexes(grid.pclEnteredCells, grid.siEnteredCellCount), entered);
    // out of the old cell before the leave notice, into the new one after the entry notice
    EXPECT_EQ(grid.CellAtNotice.front(), nullptr);
    EXPECT_EQ(grid.CellAtNotice.back(), now);
    // One slot each for a and b: changing cells takes no second one.
    EXPECT_EQ(manager.GetUsedSlotCount(), 2);

    // outside the grid: nothing
    grid.Move(100, 5, &a, nullptr);
    EXPECT_TRUE(grid.Take().empty());
    // A target outside the grid is ignored as a whole; the user keeps its old cell and is not
    // removed.
    EXPECT_EQ(a.pclSectorCell, now);

    // Place takes the user out with leave notices for every old neighbour, then enters anew
    grid.Place(50, 50, &a, nullptr);
    // Unlike Move, Place ends without a Move notice, even for a user that already stood in a cell.
    EXPECT_EQ(grid.Take(), (std::vector<std::string>{"Leave 1", "EnterUsers 1", "EnterTiles 1", "Enter 1"}));
    EXPECT_EQ(a.pclSectorCell, grid.GetCell(54));
    EXPECT_EQ(manager.GetUsedSlotCount(), 2);
}

TEST_F(GridFixture, AUserThatLeavesIsTakenFromEveryNeighbourAndNothingIsEntered) {
    grid.Move(50, 50, &a, nullptr);  // cell 54
    grid.Take();
    grid.Leave(&a);
    EXPECT_EQ(grid.Take(), std::vector<std::string>{"Leave 1"});
    EXPECT_EQ(a.pclSectorCell, nullptr);
    EXPECT_EQ(grid.Indexes(grid.pclLeftCells, grid.siLeftCellCount), NeighbourIndexes(grid.GetCell(54)));
    // The nine cells entered by the first placement are gone from the list, so a notice that walks
    // it finds nothing.
    EXPECT_EQ(grid.siEnteredCellCount, 0);
    grid.Leave(&a);  // in no cell: nothing
    EXPECT_TRUE(grid.Take().empty());
}

TEST_F(GridFixture, UsersNearbyHearOfEachOther) {
    grid.Move(50, 50, &silent, nullptr);  // cell 54
    grid.Move(50, 50, &a, nullptr);
    // a hears of the silent user too: having no session stops a user from being written to, not
    // from being seen.
    EXPECT_EQ(a.Received, std::vector<std::string>{"5:3"});
    EXPECT_TRUE(silent.Received.empty());  // a user without a session is not written to, nor counted
    EXPECT_EQ(grid.GetCell(54)->GetSessionUserCount(), 1);
    EXPECT_EQ(grid.GetCell(54)->GetUserCount(), 2);

    a.Received.clear();
    // The neighbours of 50 lie in columns 0 and 1, those of 54 in columns 3 to 5, so neither user
    // is told of the other.
    grid.Move(10, 90, &b, nullptr);  // cell 50, not next to 54
    EXPECT_TRUE(a.Received.empty());
    EXPECT_TRUE(b.Received.empty());
    grid.Move(40, 60, &b, nullptr);  // cell 53, next to 54
    ASSERT_EQ(b.pclSectorCell, grid.GetCell(53));
    EXPECT_EQ(a.Received, std::vector<std::string>{"5:2"});
    // 3 comes before 1, the order in which the two came into cell 54.
    EXPECT_EQ(b.Received, (std::vector<std::string>{"5:3", "5:1"}));

    EXPECT_TRUE(grid.GetCell(54)->HasSessionsNearby());
    // Cells 0, 1, 10 and 11 hold no users.
    EXPECT_FALSE(grid.GetCell(0)->HasSessionsNearby());
    a.Received.clear(), b.Received.clear();
    TestMsg m{sizeof(TestMsg), 99, 0};
    // b hears it from cell 53, since the send covers the neighbours as well as 54 itself.
    grid.GetCell(54)->SendToNeighbourhoodExcept(&a, &m);
    EXPECT_TRUE(a.Received.empty());
    EXPECT_EQ(b.Received, std::vector<std::string>{"99:0"});
    grid.GetCell(54)->SendToUsers(&m);
    EXPECT_EQ(a.Received, std::vector<std::string>{"99:0"});

    // b walks away: a is told to forget it
    a.Received.clear();
    grid.Move(10, 90, &b, nullptr);
    // 54 is a neighbour of 53 but not of 50, so it is among the cells b left.
    EXPECT_EQ(a.Received, std::vector<std::string>{"11:2"});
}

TEST_F(GridFixture, TileMarkers) {
    grid.Move(50, 50, &a, nullptr);
    grid.Take();
    EXPECT_TRUE(grid.SetTileMarker(51, 50, 7));
    // A marked tile refuses a second marker: the 7 stays and no notice is raised.
    EXPECT_FALSE(grid.SetTileMarker(51, 50, 8));
    EXPECT_EQ(grid.Take(), std::vector<std::string>{"TileSet 7"});
    EXPECT_EQ(grid.GetTile(51, 50)->uiMarker, 7);
    EXPECT_TRUE(grid.ClearTileMarker(51, 50));  // the notice still sees the old value
    EXPECT_FALSE(grid.ClearTileMarker(51, 50));
    EXPECT_EQ(grid.Take(), std::vector<std::string>{"TileCleared 7"});
    EXPECT_EQ(grid.GetTile(51, 50)->uiMarker, 0);
    // Tile (51, 50) is in cell 55, as (99 + 51 - 50) / 20 = 5 and 101 / 20 = 5. a stands in 54 and
    // hears both notices as a neighbour.
    EXPECT_EQ(a.Received, (std::vector<std::string>{"30:7", "31:7"}));
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {100, 0}, {0, 100}}) {
        EXPECT_FALSE(grid.SetTileMarker(x, y, 1));
        EXPECT_FALSE(grid.ClearTileMarker(x, y));
    }
    EXPECT_TRUE(grid.Take().empty());

    // a user entering the cells sees the item lying there
    grid.SetTileMarker(10, 90, 9);
    grid.Move(11, 90, &b, nullptr);  // cell 51, next to 50
    // The item lies in cell 50 while b enters 51: NotifyEnterTiles covers the whole neighbourhood,
    // not just the user's own cell.
    EXPECT_EQ(b.Received.back(), "30:9");
}

TEST(SectorGrid, WithoutAFreeSlotAUserEntersNothing) {
    TestUser a(1), b(2);
    NAreaGrid manager;
    // The last argument is the number of slots: one, which a takes.
    ASSERT_TRUE(manager.Create(0, 10, 10, 1, 1, 0, 0, 1));
    RecordingGrid grid(&manager);
    ASSERT_TRUE(grid.Build(100, 60));
    grid.Move(50, 50, &a, nullptr);
    grid.Take();
    grid.Move(50, 50, &b, nullptr);
    EXPECT_TRUE(grid.Take().empty());  // no entry is announced for a user that is not added
    EXPECT_EQ(b.pclSectorCell, nullptr);
    // -1 marks a user that holds no slot.
    EXPECT_EQ(b.siSectorSlot, -1);
    EXPECT_TRUE(a.Received.empty());

    // a's own node serves its move to another cell
    grid.Move(10, 90, &a, nullptr);
    EXPECT_EQ(grid.Take(),
              (std::vector<std::string>{"Leave 1", "EnterUsers 1", "EnterTiles 1", "Enter 1", "Move 1"}));
    // The pool was full during the move, yet it succeeded, because a kept its slot.
    EXPECT_EQ(manager.GetUsedSlotCount(), 1);
    // a node can serve one cell only
    EXPECT_FALSE(grid.GetCell(0)->AddUser(&b));
    EXPECT_FALSE(grid.GetCell(0)->AddUser(&a));  // already in a cell
}

TEST(SectorGrid, RebuildingOrDestroyingTheGridReleasesItsUsers) {
    TestUser a(1), b(2);
    NAreaGrid manager;
    ASSERT_TRUE(manager.Create(0, 10, 10, 1, 1, 0, 0, 4));
    {
        // The inner block destroys the grid while the users and the manager still exist, so the
        // state it leaves in them can be checked.
        RecordingGrid grid(&manager);
        ASSERT_TRUE(grid.Build(100, 60));
        grid.Move(50, 50, &a, nullptr);
        grid.Move(5, 5, &b, nullptr);
        ASSERT_EQ(manager.GetUsedSlotCount(), 2);
        // Rebuilding takes the users out of the old cells before these go; otherwise
        // a.pclSectorCell would point at a cell that no longer exists. Side 30 in cells of 10
        // gives 3 x 3 = 9.
        ASSERT_TRUE(grid.Build(30, 30));
        EXPECT_EQ(a.pclSectorCell, nullptr);
        EXPECT_EQ(manager.GetUsedSlotCount(), 0);
        EXPECT_EQ(grid.GetSide(), 30);
        EXPECT_EQ(grid.GetCellCount(), 9);
        grid.Move(5, 5, &b, nullptr);
        EXPECT_EQ(manager.GetUsedSlotCount(), 1);
    }
    EXPECT_EQ(b.pclSectorCell, nullptr);
    EXPECT_EQ(b.siSectorSlot, -1);
    EXPECT_EQ(manager.GetUsedSlotCount(), 0);

    RecordingGrid grid(&manager);
    // A zero size and one above the limit are refused. The grid then has no cells, and CellAt and
    // Move must cope with that.
    EXPECT_FALSE(grid.Build(0, 10));
    EXPECT_FALSE(grid.Build(NSectorGrid::kMaxSide + 1, 10));
    EXPECT_EQ(grid.CellAt(0, 0), nullptr);
    grid.Move(0, 0, &a, nullptr);
    EXPECT_EQ(a.pclSectorCell, nullptr);
    // Without Create the manager has no cell size to give, so Build fails.
    NAreaGrid noCells;
    RecordingGrid bare(&noCells);
    EXPECT_FALSE(bare.Build(10, 10));
}

TEST(AreaGrid, TheMapManagersSizesGiveTenByFifteenTileCellsAndOneSectionPerMap) {
    NAreaGrid owner;
    std::vector<SI32> made;
    // 800 / 80 = 10 columns and 600 / 40 = 15 rows. The callback makes each section and hands over
    // its ownership, called with indexes up to 399.
    ASSERT_TRUE(owner.Create(400, 800, 600, 80, 40, 0, 0, 20000, [&](NAreaGrid* o, SI32 index) {
        made.push_back(index);
        return std::make_unique<RecordingGrid>(o);
    }));
    EXPECT_EQ(owner.GetColumns(), 10);
    EXPECT_EQ(owner.GetRows(), 15);
    // Both window sizes were passed as 0, which stands for the full 10 by 15.
    EXPECT_EQ(owner.GetWindowColumns(), 10);
    EXPECT_EQ(owner.GetWindowRows(), 15);
    EXPECT_EQ(owner.GetCellWidth(), 10);
    EXPECT_EQ(owner.GetCellHeight(), 15);
    EXPECT_EQ(owner.GetSlotCount(), 20000);
    ASSERT_EQ(owner.GetSectionCount(), 400);
    EXPECT_EQ(made.size(), 400u);
    EXPECT_EQ(made.back(), 399);
    EXPECT_EQ(owner.GetSection(400), nullptr);
    EXPECT_EQ(owner.GetSection(-1), nullptr);

    // every section takes its users' nodes from the one pool
    TestUser a(1), b(2);
    ASSERT_TRUE(owner.GetSection(0)->Build(100, 60));
    ASSERT_TRUE(owner.GetSection(399)->Build(30, 30));
    owner.GetSection(0)->Move(50, 50, &a, nullptr);
    owner.GetSection(399)->Move(5, 5, &b, nullptr);
    EXPECT_EQ(owner.GetUsedSlotCount(), 2);
    EXPECT_EQ(owner.GetSection(0)->GetColumns(), 10);  // a side of 100 in cells of 10 tiles
    // Called while a and b still exist: they are declared after owner and would be destroyed
    // before it at the end of the test.
    owner.Destroy();
    EXPECT_EQ(a.pclSectorCell, nullptr);
    EXPECT_EQ(owner.GetSectionCount(), 0);

    // a window is taken only whole; remainders add a cell; bad sizes make nothing
    ASSERT_TRUE(owner.Create(1, 801, 600, 80, 40, 3, 4, 1));
    EXPECT_EQ(owner.GetColumns(), 11);
    EXPECT_EQ(owner.GetWindowColumns(), 3);
    EXPECT_EQ(owner.GetWindowRows(), 4);
    // With one of the two window sizes 0, the 3 is dropped as well and the window becomes the full
    // grid.
    ASSERT_TRUE(owner.Create(1, 800, 600, 80, 40, 3, 0, 1));
    EXPECT_EQ(owner.GetWindowColumns(), 10);
    EXPECT_FALSE(owner.Create(1, 800, 600, 0, 40, 0, 0, 1));
    EXPECT_FALSE(owner.Create(1, 800, 600, 80, 40, 0, 0, NLockedIndexPool::kMaxSlots + 1));
    // A callback that returns no section makes the whole Create fail, and none are left behind.
    EXPECT_FALSE(owner.Create(2, 800, 600, 80, 40, 0, 0, 1, [](NAreaGrid*, SI32) { return nullptr; }));
    EXPECT_EQ(owner.GetSectionCount(), 0);
}
