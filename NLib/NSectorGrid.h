#pragma once
// The sector grid: one map divided into diamond-shaped cells of the isometric tile grid, so that a
// message about a character reaches only the users in the cells around it. A grid works out which
// neighbouring cells a move leaves and enters and tells a derived grid through its Notify
// operations; it also keeps a 16-bit marker per tile and reports each change the same way.
// The server's area-of-interest grid owns one such grid per map index (its sections) and the one pool
// of slot nodes that every section's cells take users' places from. Only the server side uses them.
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "NLib/NLockedIndexPool.h"

class NSectorGrid;
class NSectorCell;
class NSendBatch;

// What a grid needs of a user standing in it; the network library's session user carries it.
class NSectorUser {
public:
    virtual ~NSectorUser();
    // True while a network session is paired with the user.
    virtual bool HasSession() const = 0;
    // Writes a whole framed message into the user's send ring.
    virtual void SendSectorMsg(const void* msg) = 0;
    // Told after the user entered or left a cell.
    virtual void OnCellChanged() {}

    NSectorGrid* pclSectorGrid = nullptr;
    NSectorCell* pclSectorCell = nullptr;
    SI32 siSectorSlot = -1;  // -1 while in no cell
    // The send batch holding messages for the user, and the first and last of them
    // (NSessionBatch.h).
    NSendBatch* pclSendBatch = nullptr;
    UI32 uiBatchHead = 0;
    UI32 uiBatchTail = 0;
};

// The area-of-interest grid: an area of screen pixels cut into cells, the sections (one grid per map
// index, built by the owner's factory so that the server can derive them) and the shared node pool.
class NAreaGrid {
public:
    using SectionFactory = std::function<std::unique_ptr<NSectorGrid>(NAreaGrid* owner, SI32 index)>;

    NAreaGrid() = default;
    ~NAreaGrid();
    NAreaGrid(const NAreaGrid&) = delete;
    NAreaGrid& operator=(const NAreaGrid&) = delete;

    // The counts are the area divided by the cell, a remainder adding one; the window is the given
    // columns and rows when both are non-zero, else the counts. A section's cell is that many tiles
    // wide and high: the screen cell count stands for the tiles a view spans (a guess; 800 by 600
    // with cells of 80 by 40 gives cells of 10 by 15 tiles). False (and nothing made) for sizes that
    // are not positive, more than 65,536 nodes or a factory that makes no section.
    bool Create(SI32 sectionCount, SI32 areaWidth, SI32 areaHeight, SI32 cellWidth, SI32 cellHeight,
                SI32 windowColumns, SI32 windowRows, SI32 poolSize, const SectionFactory& make = {});
    // Destroys the sections first, then the pool.
    void Destroy();

    SI32 GetSectionCount() const { return static_cast<SI32>(m_sections.size()); }
    // Null outside 0..count - 1.
    NSectorGrid* GetSection(SI32 index) const;
    SI32 GetAreaWidth() const { return m_areaWidth; }
    SI32 GetAreaHeight() const { return m_areaHeight; }
    SI32 GetColumns() const { return m_columns; }
    SI32 GetRows() const { return m_rows; }
    SI32 GetWindowColumns() const { return m_windowColumns; }
    SI32 GetWindowRows() const { return m_windowRows; }
    // A section's cell size in tiles.
    SI32 GetCellWidth() const { return m_columns; }
    SI32 GetCellHeight() const { return m_rows; }

    SI32 GetSlotCount() const { return m_pool.GetCount(); }
    SI32 GetUsedSlotCount() const { return m_used.load(); }
    // A free node marked in use, or null when the pool is exhausted.
    cltSlotNode* TakeFreeSlot();
    void GiveBackSlot(cltSlotNode* slot);
    cltSlotNode* GetSlot(SI32 index) const { return m_pool.GetNode(index); }

private:
    std::vector<std::unique_ptr<NSectorGrid>> m_sections;
    NLockedIndexPool m_pool;
    std::atomic<SI32> m_used{0};
    SI32 m_areaWidth = 0;
    SI32 m_areaHeight = 0;
    SI32 m_cellPixelWidth = 0;
    SI32 m_cellPixelHeight = 0;
    SI32 m_columns = 0;
    SI32 m_rows = 0;
    SI32 m_windowColumns = 0;
    SI32 m_windowRows = 0;
};

struct NSectorTile {
    UI16 uiX;
    UI16 uiY;
    UI16 uiMarker;  // 0 = none
};

constexpr SI32 NSECTOR_MAX_NEIGHBOURS = 9;

class NSectorCell {
public:
    NSectorCell(NSectorGrid* grid, NAreaGrid* owner, SI32 index);

    // Takes a free node from the owner and puts the user in this cell; false when no node is
    // free or the user already stands in a cell.
    bool AddUser(NSectorUser* user);
    // Puts the user in this cell on a node the caller already took from the owner.
    void AttachUser(cltSlotNode* slot, NSectorUser* user);
    // Takes the user out, when it stands in this cell.
    void RemoveUser(NSectorUser* user);

    void SendToUsers(const void* msg);
    void SendToUsersExcept(NSectorUser* except, const void* msg);
    void SendToNeighbourhood(const void* msg);
    void SendToNeighbourhoodExcept(NSectorUser* except, const void* msg);
    bool HasSessionsNearby() const;
    // The users with a session, but the one excepted, get the kept message at the batch's flush.
    void QueueUsersExcept(NSendBatch& batch, NSectorUser* except, UI32 handle);
    // A user standing here got or lost its session: the list of those with one is made again.
    void RefreshSessionUsers();
    // Cells change only on the grid's thread, so walking the in-cell queue needs no lock there.
    template <class F>
    void ForEachUser(F&& f) const {
        for (NPoolElement* e = m_users.GetUsedQueue()->GetFirst(); e; e = e->GetNext())
            f(static_cast<cltSlotNode*>(e)->Get<NSectorUser>());
    }

    SI32 GetIndex() const { return m_index; }
    NSectorGrid* GetGrid() const { return m_grid; }
    SI32 GetUserCount() const { return m_users.GetUsedQueue()->GetCount(); }
    SI32 GetSessionUserCount() const { return m_sessionUsers.load(); }

    NSectorCell* pclNeighbours[NSECTOR_MAX_NEIGHBOURS] = {};
    SI32 siNeighbourCount = 0;
    std::vector<NSectorTile*> Tiles;  // room for 2 x (cell width + 1) x (cell height + 1)

private:
    friend class NSectorGrid;
    NLockedIndexPool m_users;  // no nodes of its own: its used queue lists the users in the cell
    NAreaGrid* m_owner;
    NSectorGrid* m_grid;
    SI32 m_index;
    // The users with a session, in the order they came in: the sends walk only these.
    std::vector<NSectorUser*> m_sessionList;
    std::atomic<SI32> m_sessionUsers{0};
};

class NSectorGrid {
public:
    // Tile coordinates are 16-bit in the tile table; maps are far smaller than this.
    static constexpr SI32 kMaxSide = 4096;

    explicit NSectorGrid(NAreaGrid* owner) : m_owner(owner) {}
    virtual ~NSectorGrid();
    NSectorGrid(const NSectorGrid&) = delete;
    NSectorGrid& operator=(const NSectorGrid&) = delete;

    virtual void NotifyEnter(NSectorUser* user, void* arg) { (void)user, (void)arg; }
    virtual void NotifyLeave(NSectorUser* user) { (void)user; }
    virtual void NotifyMove(NSectorUser* user) { (void)user; }
    virtual void NotifyTileSet(NSectorTile* tile) { (void)tile; }
    virtual void NotifyTileCleared(NSectorTile* tile) { (void)tile; }
    virtual void NotifyEnterUsers(NSectorUser* user) { (void)user; }
    virtual void NotifyEnterTiles(NSectorUser* user) { (void)user; }

    // A square grid of side max(width, height); users still in the old cells are taken out
    // without notices. False (and no cells) for a size outside 1..kMaxSide or no cell size.
    bool Build(SI32 mapWidth, SI32 mapHeight);
    NSectorCell* CellAt(SI32 x, SI32 y) const;
    void Move(SI32 x, SI32 y, NSectorUser* user, void* arg);
    void Place(SI32 x, SI32 y, NSectorUser* user, void* arg);
    // Takes the user out of its cell; every cell of its neighbourhood counts as left.
    void Leave(NSectorUser* user);
    bool SetTileMarker(SI32 x, SI32 y, UI16 value);
    bool ClearTileMarker(SI32 x, SI32 y);
    NSectorTile* GetTile(SI32 x, SI32 y);

    SI32 GetSide() const { return m_side; }
    SI32 GetColumns() const { return m_columns; }
    SI32 GetRows() const { return m_rows; }
    SI32 GetCellCount() const { return static_cast<SI32>(m_cells.size()); }
    NSectorCell* GetCell(SI32 index) const;

    // The cells the last move left and entered, for the Notify operations.
    NSectorCell* pclLeftCells[NSECTOR_MAX_NEIGHBOURS] = {};
    SI32 siLeftCellCount = 0;
    NSectorCell* pclEnteredCells[NSECTOR_MAX_NEIGHBOURS] = {};
    SI32 siEnteredCellCount = 0;

protected:
    NAreaGrid* Owner() const { return m_owner; }

private:
    void Difference(const NSectorCell* from, const NSectorCell* to);
    void Free();

    NAreaGrid* m_owner;
    std::vector<std::unique_ptr<NSectorCell>> m_cells;
    SI32 m_side = 0;
    SI32 m_columns = 0;
    SI32 m_rows = 0;
    std::vector<NSectorTile> m_tiles;
};
