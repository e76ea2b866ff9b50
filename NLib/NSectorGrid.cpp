#include "NLib/NSectorGrid.h"

#include <algorithm>

#include "NLib/NSessionBatch.h"

NSectorUser::~NSectorUser() {
    if (pclSendBatch) pclSendBatch->Forget(this);
}

// ---- area-of-interest grid ----

NAreaGrid::~NAreaGrid() { Destroy(); }

bool NAreaGrid::Create(SI32 sectionCount, SI32 areaWidth, SI32 areaHeight, SI32 cellWidth, SI32 cellHeight,
                       SI32 windowColumns, SI32 windowRows, SI32 poolSize, const SectionFactory& make) {
    Destroy();
    if (sectionCount < 0 || areaWidth <= 0 || areaHeight <= 0 || cellWidth <= 0 || cellHeight <= 0 ||
        poolSize < 0 || poolSize > NLockedIndexPool::kMaxSlots)
        return false;
    if (!m_pool.Create(poolSize, true)) return false;
    m_areaWidth = areaWidth;
    m_areaHeight = areaHeight;
    m_cellPixelWidth = cellWidth;
    m_cellPixelHeight = cellHeight;
    m_columns = areaWidth / cellWidth + (areaWidth % cellWidth ? 1 : 0);
    m_rows = areaHeight / cellHeight + (areaHeight % cellHeight ? 1 : 0);
    const bool window = windowColumns != 0 && windowRows != 0;
    m_windowColumns = window ? windowColumns : m_columns;
    m_windowRows = window ? windowRows : m_rows;
    m_sections.reserve(static_cast<size_t>(sectionCount));
    for (SI32 i = 0; i < sectionCount; ++i) {
        std::unique_ptr<NSectorGrid> section = make ? make(this, i) : std::make_unique<NSectorGrid>(this);
        if (!section) {
            Destroy();
            return false;
        }
        m_sections.push_back(std::move(section));
    }
    return true;
}

void NAreaGrid::Destroy() {
    // the sections give their users' nodes back to the pool before it goes
    m_sections.clear();
    m_pool.Destroy();
    m_used = 0;
    m_areaWidth = m_areaHeight = m_cellPixelWidth = m_cellPixelHeight = 0;
    m_columns = m_rows = m_windowColumns = m_windowRows = 0;
}

NSectorGrid* NAreaGrid::GetSection(SI32 index) const {
    return index >= 0 && index < GetSectionCount() ? m_sections[static_cast<size_t>(index)].get() : nullptr;
}

cltSlotNode* NAreaGrid::TakeFreeSlot() {
    cltSlotNode* slot = m_pool.TakeFree();
    if (slot) ++m_used;
    return slot;
}

void NAreaGrid::GiveBackSlot(cltSlotNode* slot) {
    if (!slot || !slot->IsInUse()) return;
    --m_used;
    m_pool.Release(slot);
}

// ---- cell ----

NSectorCell::NSectorCell(NSectorGrid* grid, NAreaGrid* owner, SI32 index)
    : m_owner(owner), m_grid(grid), m_index(index) {
    m_users.Create(0, false);
}

bool NSectorCell::AddUser(NSectorUser* user) {
    if (!user || user->pclSectorCell || !m_owner) return false;
    cltSlotNode* slot = m_owner->TakeFreeSlot();
    if (!slot) return false;
    AttachUser(slot, user);
    return true;
}

void NSectorCell::AttachUser(cltSlotNode* slot, NSectorUser* user) {
    slot->pObject = user;
    m_users.GetUsedQueue()->Push(slot);
    user->pclSectorGrid = m_grid;
    user->pclSectorCell = this;
    user->siSectorSlot = slot->GetIndex();
    if (user->HasSession()) {
        m_sessionList.push_back(user);
        m_sessionUsers = static_cast<SI32>(m_sessionList.size());
    }
    user->OnCellChanged();
}

void NSectorCell::RemoveUser(NSectorUser* user) {
    if (!user || user->pclSectorCell != this || !m_owner) return;
    cltSlotNode* slot = m_owner->GetSlot(user->siSectorSlot);
    if (!slot || slot->Get<NSectorUser>() != user) return;
    m_users.GetUsedQueue()->Remove(slot);
    m_owner->GiveBackSlot(slot);
    user->pclSectorGrid = nullptr;
    user->pclSectorCell = nullptr;
    user->siSectorSlot = -1;
    const auto listed = std::find(m_sessionList.begin(), m_sessionList.end(), user);
    if (listed != m_sessionList.end()) {
        m_sessionList.erase(listed);
        m_sessionUsers = static_cast<SI32>(m_sessionList.size());
    }
    user->OnCellChanged();
}

void NSectorCell::RefreshSessionUsers() {
    // rare (a session given to or taken from a user standing here): the list keeps the cell's order
    m_sessionList.clear();
    ForEachUser([&](NSectorUser* u) {
        if (u->HasSession()) m_sessionList.push_back(u);
    });
    m_sessionUsers = static_cast<SI32>(m_sessionList.size());
}

void NSectorCell::SendToUsers(const void* msg) { SendToUsersExcept(nullptr, msg); }

void NSectorCell::SendToUsersExcept(NSectorUser* except, const void* msg) {
    if (!msg) return;
    if (NSendBatch* batch = NSendBatch::Active()) {
        QueueUsersExcept(*batch, except, batch->Keep(msg));
        return;
    }
    // by index: the list is not expected to change while it is written to, but must not be read
    // past its end if it does
    for (size_t i = 0; i < m_sessionList.size(); ++i)
        if (m_sessionList[i] != except) m_sessionList[i]->SendSectorMsg(msg);
}

void NSectorCell::SendToNeighbourhood(const void* msg) { SendToNeighbourhoodExcept(nullptr, msg); }

void NSectorCell::QueueUsersExcept(NSendBatch& batch, NSectorUser* except, UI32 handle) {
    for (NSectorUser* u : m_sessionList)
        if (u != except) batch.Queue(u, handle);
}

void NSectorCell::SendToNeighbourhoodExcept(NSectorUser* except, const void* msg) {
    if (!msg) return;
    if (NSendBatch* batch = NSendBatch::Active()) {
        // one copy of the message for the whole neighbourhood
        const UI32 handle = batch->Keep(msg);
        for (SI32 i = 0; i < siNeighbourCount; ++i) pclNeighbours[i]->QueueUsersExcept(*batch, except, handle);
        return;
    }
    for (SI32 i = 0; i < siNeighbourCount; ++i) pclNeighbours[i]->SendToUsersExcept(except, msg);
}

bool NSectorCell::HasSessionsNearby() const {
    for (SI32 i = 0; i < siNeighbourCount; ++i)
        if (pclNeighbours[i]->GetSessionUserCount() > 0) return true;
    return false;
}

// ---- grid ----

NSectorGrid::~NSectorGrid() { Free(); }

void NSectorGrid::Free() {
    // Users still standing in a cell must not keep pointers into freed cells.
    for (auto& cell : m_cells) {
        std::vector<NSectorUser*> users;
        cell->ForEachUser([&](NSectorUser* u) { users.push_back(u); });
        for (NSectorUser* u : users) cell->RemoveUser(u);
    }
    m_cells.clear();
    m_tiles.clear();
    m_side = m_columns = m_rows = 0;
    siLeftCellCount = siEnteredCellCount = 0;
}

bool NSectorGrid::Build(SI32 mapWidth, SI32 mapHeight) {
    Free();
    if (!m_owner) return false;
    const SI32 cw = m_owner->GetCellWidth(), ch = m_owner->GetCellHeight();
    const SI32 side = std::max(mapWidth, mapHeight);
    if (cw <= 0 || ch <= 0 || mapWidth <= 0 || mapHeight <= 0 || side > kMaxSide) return false;

    m_side = side;
    m_columns = (side + cw - 1) / cw;
    m_rows = (side + ch - 1) / ch;
    const SI32 count = m_columns * m_rows;
    const size_t room = 2 * static_cast<size_t>(cw + 1) * (ch + 1);
    m_cells.reserve(count);
    for (SI32 i = 0; i < count; ++i) {
        m_cells.push_back(std::make_unique<NSectorCell>(this, m_owner, i));
        m_cells.back()->Tiles.reserve(room);
    }
    for (SI32 i = 0; i < count; ++i) {
        NSectorCell& cell = *m_cells[i];
        const SI32 column = i % m_columns, row = i / m_columns;
        for (SI32 r = row - 1; r <= row + 1; ++r) {
            for (SI32 c = column - 1; c <= column + 1; ++c) {
                if (r < 0 || r >= m_rows || c < 0 || c >= m_columns) continue;
                cell.pclNeighbours[cell.siNeighbourCount++] = m_cells[r * m_columns + c].get();
            }
        }
    }
    m_tiles.resize(static_cast<size_t>(side) * side);
    for (SI32 y = 0; y < side; ++y) {
        for (SI32 x = 0; x < side; ++x) {
            NSectorTile& tile = m_tiles[static_cast<size_t>(y) * side + x];
            tile = {static_cast<UI16>(x), static_cast<UI16>(y), 0};
            if (NSectorCell* cell = CellAt(x, y)) cell->Tiles.push_back(&tile);
        }
    }
    return true;
}

NSectorCell* NSectorGrid::CellAt(SI32 x, SI32 y) const {
    // The formula alone would wrap a tile beyond the side into a cell of another row.
    if (x < 0 || y < 0 || x >= m_side || y >= m_side) return nullptr;
    const SI32 column = (m_side + x - y - 1) / (2 * m_owner->GetCellWidth());
    const SI32 row = (x + y) / (2 * m_owner->GetCellHeight());
    if (column >= m_columns || row >= m_rows) return nullptr;
    return m_cells[static_cast<size_t>(row) * m_columns + column].get();
}

NSectorCell* NSectorGrid::GetCell(SI32 index) const {
    return index >= 0 && index < GetCellCount() ? m_cells[index].get() : nullptr;
}

NSectorTile* NSectorGrid::GetTile(SI32 x, SI32 y) {
    if (x < 0 || y < 0 || x >= m_side || y >= m_side) return nullptr;
    return &m_tiles[static_cast<size_t>(y) * m_side + x];
}

void NSectorGrid::Difference(const NSectorCell* from, const NSectorCell* to) {
    auto contains = [](const NSectorCell* cell, const NSectorCell* n) {
        if (!cell) return false;
        for (SI32 i = 0; i < cell->siNeighbourCount; ++i)
            if (cell->pclNeighbours[i] == n) return true;
        return false;
    };
    siLeftCellCount = siEnteredCellCount = 0;
    if (from) {
        for (SI32 i = 0; i < from->siNeighbourCount; ++i)
            if (!contains(to, from->pclNeighbours[i]))
                pclLeftCells[siLeftCellCount++] = from->pclNeighbours[i];
    }
    if (to) {
        for (SI32 i = 0; i < to->siNeighbourCount; ++i)
            if (!contains(from, to->pclNeighbours[i]))
                pclEnteredCells[siEnteredCellCount++] = to->pclNeighbours[i];
    }
}

void NSectorGrid::Move(SI32 x, SI32 y, NSectorUser* user, void* arg) {
    if (!user) return;
    NSectorCell* to = CellAt(x, y);
    if (!to) return;
    NSectorCell* from = user->pclSectorCell;
    if (from == to) {
        NotifyMove(user);
        return;
    }
    if (from) from->RemoveUser(user);
    // The node is reserved before anyone is told of the entry: without one the user enters nothing,
    // and a mover only hears of the cells it left.
    cltSlotNode* slot = m_owner ? m_owner->TakeFreeSlot() : nullptr;
    Difference(from, slot ? to : nullptr);
    if (from) NotifyLeave(user);
    if (!slot) return;
    NotifyEnterUsers(user);
    NotifyEnterTiles(user);
    NotifyEnter(user, arg);
    to->AttachUser(slot, user);
    if (from) NotifyMove(user);
}

void NSectorGrid::Leave(NSectorUser* user) {
    NSectorCell* from = user ? user->pclSectorCell : nullptr;
    if (!from) return;
    Difference(from, nullptr);
    NotifyLeave(user);
    from->RemoveUser(user);
}

void NSectorGrid::Place(SI32 x, SI32 y, NSectorUser* user, void* arg) {
    if (!user) return;
    Leave(user);
    Move(x, y, user, arg);
}

bool NSectorGrid::SetTileMarker(SI32 x, SI32 y, UI16 value) {
    NSectorTile* tile = GetTile(x, y);
    if (!tile || tile->uiMarker != 0) return false;
    tile->uiMarker = value;
    NotifyTileSet(tile);
    return true;
}

bool NSectorGrid::ClearTileMarker(SI32 x, SI32 y) {
    NSectorTile* tile = GetTile(x, y);
    if (!tile || tile->uiMarker == 0) return false;
    NotifyTileCleared(tile);
    tile->uiMarker = 0;
    return true;
}
