// Terrain painting of the map editor, with the transition variants of the tile sets.
#include <vector>

#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltTileSetManager.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"

namespace {

// Shape code (bit 1 top-left, 2 top-right, 4 bottom-left, 8 bottom-right quarter) -> variant line.
constexpr SI32 kShapeLine[16] = {-1, 0, 1, 4, 3, 7, 13, 11, 2, 12, 5, 8, 6, 10, 9, 14};
constexpr SI32 kFullShape = 15;

bool Unrelated(const cltTileSet* a, const cltTileSet* b) {
    return a && b && a->siUnique != b->siUnique && a->pclParent != b && b->pclParent != a;
}

// One call of the painting as it would recurse: the tile, the set, and where it has got to.
struct sPaintStep {
    SI32 x, y, set;
    SI32 stage = 0;  // 0 mark, 1..4 the pair checks, 5 the cell, 6 the borders
    SI32 border = 0;
};

}  // namespace

bool cltMapCommon::PickVariant(SI32 set, SI32 code, SI32& image, SI32& frame) {
    const cltTileSet* tiles = m_tileSetManager ? m_tileSetManager->GetTileSetOfUnique(set) : nullptr;
    if (!tiles || !tiles->clVariant.pTable || code < 1 || code > kFullShape) return false;
    const SI32 n = tiles->clVariant.pTable[0];
    if (n == 0) {
        // a box would stop the server
        if (!pclClient || pclClient->siProgramMode != PROGRAMMODE_SERVER) platform::ShowError("fdf83yd", "fd8932hdf");
        return false;
    }
    const SI32 k = platform::GameRand() % n;
    return tiles->clVariant.GetVariant(kShapeLine[code], k, image, frame);
}

void cltMapCommon::FillCell(SI32 layer, SI32 x, SI32 y, SI32 size, SI32 set, SI32 image, SI32 frame) {
    cltTileLayer* cells = GetTileLayer(layer);
    const SI32 slot = m_tileSetManager ? m_tileSetManager->FindSlot(set) : -1;
    if (!cells || slot < 0 || size <= 0 || !IsInMap(x, y)) return;
    const SI32 a = size * (x / size), b = size * (y / size);
    for (SI32 r = 0; r < size; ++r)
        for (SI32 c = 0; c < size; ++c) {
            cells->SetField3(a + c, b + r, set);
            cells->SetField2(a + c, b + r, slot);
            cells->SetField1(a + c, b + r, image);
            cells->SetField0(a + c, b + r, frame + r * size + c);
        }
}

void cltMapCommon::SetTileCellLinear(SI32 layer, SI32 x, SI32 y, SI32 set) {
    cltTileLayer* cells = GetTileLayer(layer);
    if (!cells || !IsInMap(x, y)) return;
    cells->SetField3(x, y, set);
    cells->SetField2(x, y, SlotOfTileSet(set));
    cells->SetField1(x, y, 0);
    cells->SetField0(x, y, x + y * m_width);
}

// The recursion of the painting (pairs of marks across cell borders, then the cell, then the borders
// around) runs on an explicit list of steps in the same order, so marks, cells and the random variant
// picks come out as the recursion makes them, however large the painted area.
SI32 cltMapCommon::PaintTerrain(SI32 layer, SI32 x, SI32 y, SI32 set, SI32 size) {
    if (size != 2 && size != 4) {
        ReportError("fds8", "fdv9j:%d", size);
        return 0;
    }
    cltTileLayer* cells = GetTileLayer(layer);
    if (!IsInMap(x, y) || !cells || !cells->IsReady() || !m_tileSetManager) return 0;
    // marks and cells keep a set in one byte; a larger unique could never be told apart from the
    // set that byte names, and its pairs of marks would be painted again and again
    if (set < 0 || set > 255) return 0;
    const cltTileSetManager& sets = *m_tileSetManager;
    const SI32 h = size / 2;
    auto markAt = [&](SI32 px, SI32 py) { return cells->GetByte(h * (px / h), h * (py / h)); };

    SI32 result = 1;
    std::vector<sPaintStep> steps;
    steps.push_back({x, y, set});
    while (!steps.empty()) {
        const size_t top = steps.size() - 1;
        sPaintStep s = steps[top];
        const SI32 mx = h * (s.x / h), my = h * (s.y / h);
        auto call = [&](SI32 cx, SI32 cy, SI32 childSet) {
            steps[top] = s;
            steps.push_back({cx, cy, childSet});
        };
        auto finish = [&](SI32 answer) {
            if (top == 0 && answer == 0) result = 0;
            steps.pop_back();
        };
        switch (s.stage) {
            case 0:
                if (!IsInMap(s.x, s.y)) {
                    finish(0);
                    break;
                }
                cells->SetByte(mx, my, s.set);
                s.stage = 1;
                steps[top] = s;
                break;
            case 1:  // down
                s.stage = 2;
                if (my % size == h && markAt(mx, my + h) != s.set)
                    call(mx, my + h, s.set);
                else
                    steps[top] = s;
                break;
            case 2:  // left
                s.stage = 3;
                if (mx % size == 0 && markAt(mx - h, my) != s.set)
                    call(mx - h, my, s.set);
                else
                    steps[top] = s;
                break;
            case 3:  // up
                s.stage = 4;
                if (my % size == 0 && markAt(mx, my - h) != s.set)
                    call(mx, my - h, s.set);
                else
                    steps[top] = s;
                break;
            case 4:  // right
                s.stage = 5;
                if (mx % size == h && markAt(mx + h, my) != s.set)
                    call(mx + h, my, s.set);
                else
                    steps[top] = s;
                break;
            case 5: {
                // a child of the set keeps showing where it is shown
                SI32 current = s.set;
                const cltTileSet* shown = sets.GetTileSet(cells->GetField2(mx, my));
                if (shown && shown->pclParent && shown->pclParent->siUnique == s.set) current = shown->siUnique;
                const SI32 a = size * (s.x / size), b = size * (s.y / size);
                const SI32 code = (markAt(a, b) == current ? 1 : 0) | (markAt(a + h, b) == current ? 2 : 0) |
                                  (markAt(a, b + h) == current ? 4 : 0) | (markAt(a + h, b + h) == current ? 8 : 0);
                SI32 image = 0, frame = 0;
                if (code == 0) {
                    const cltTileSet* currentSet = sets.GetTileSetOfUnique(current);
                    if (!currentSet) {
                        finish(0);
                        break;
                    }
                    if (const cltTileSet* parent = currentSet->pclParent) {
                        if (PickVariant(parent->siUnique, kFullShape, image, frame))
                            FillCell(layer, s.x, s.y, size, parent->siUnique, image, frame);
                        else
                            ReportError("f9d73", "dh8hd");
                    }
                } else if (PickVariant(current, code, image, frame)) {
                    FillCell(layer, s.x, s.y, size, current, image, frame);
                }
                s.stage = 6;
                steps[top] = s;
                break;
            }
            default: {
                const cltTileSet* painted = sets.GetTileSetOfUnique(s.set);
                const cltTileSet* parent = painted ? painted->pclParent : nullptr;
                bool called = false;
                while (!called && parent && s.border < 25) {
                    const SI32 tx = s.x + s.border % 5 - 2, ty = s.y + s.border / 5 - 2;
                    ++s.border;
                    if (!IsInMap(tx, ty) || !Unrelated(sets.GetTileSetOfUnique(cells->GetField3(tx, ty)), painted))
                        continue;
                    call(tx, ty, parent->siUnique);
                    called = true;
                }
                if (!called) finish(1);
                break;
            }
        }
    }
    return result;
}
