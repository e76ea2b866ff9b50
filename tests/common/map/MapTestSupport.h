#pragma once
// Helpers of the map tests: a character table that knows block masks, the tile-set table written
// into a temporary game folder, and a main object in a chosen mode and edition.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/map/cltTileSetManager.h"
#include "common/records/cltCharTable.h"
#include "platform/ErrorSink.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace maptest {

// Characters by id with their block masks.
class BlockMaskTable : public cltCharTable {
public:
    void Add(SI32 id, UI32 mask) { m_masks[id] = mask; }

protected:
    bool IsCharInUse(SI32 id) const override { return m_masks.count(id) != 0; }
    cltPersonInfo* PersonInfoOf(SI32) override { return nullptr; }
    SI32 CharUniqueOf(SI32 id) const override { return id; }
    UI32 BlockMaskOf(SI32 id) const override { return m_masks.at(id); }

private:
    std::map<SI32, UI32> m_masks;
};

// One row of Data/TileSetInfo.txt.
struct TileSetRow {
    SI32 unique;
    std::string atb;
    SI32 images;
    std::string parent;
    std::string name;
    SI32 extra = 0;
};

inline void WriteTileSetTable(const std::vector<TileSetRow>& rows) {
    std::string text = "tile sets\n<data>\nunique\tatb\timages\tparent\tname\textra\n";
    for (const TileSetRow& r : rows)
        text += std::to_string(r.unique) + "\t" + r.atb + "\t" + std::to_string(r.images) + "\t" + r.parent + "\t" +
                r.name + "\t" + std::to_string(r.extra) + "\n";
    testsupport::WriteTable("Data/TileSetInfo.txt", text);
}

// The usual sets of the map tests: ground 1, overlay 90, water, deep water, a blocking set, farmland
// and a set cut into frames.
inline void WriteStandardTileSets() {
    WriteTileSetTable({{1, "TILEATB_BASE", 0, "NULL", "Ground"},
                       {90, "TILEATB_LAYER2", 0, "NULL", "NoOverlay"},
                       {3, "TILEATB_WATER", 0, "NULL", "Shallow"},
                       {4, "TILEATB_DEEPWATER", 0, "NULL", "Deep"},
                       {5, "TILEATB_BLOCK", 0, "NULL", "Rock"},
                       {82, "TILEATB_BASE", 0, "NULL", "Farm"},
                       {7, "TILEATB_NODIR|TILEATB_BASE", 0, "NULL", "Picture"}});
}

inline std::vector<std::string> TakeReports() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

// A temporary game folder as the current folder, the main object in the given mode and edition, and
// the code page restored afterwards.
class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
    }
    void TearDown() override { platform::TakeRecordedErrors(); }

    void MakeMain(SI32 mode, UI32 area = 0) {
        main.reset();
        main = std::make_unique<testsupport::TestMainObject>(mode, area);
        platform::TakeRecordedErrors();
    }

    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<testsupport::TestMainObject> main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_CLIENT);
};

}  // namespace maptest
