/*
 * Builds the small game world the table tests run in and takes it down again. World's constructor
 * makes the main object, hooks the name table to it, loads the texts and creates the item manager;
 * a test then adds names and items, runs the code and reads the outcome with TakeReports. The text
 * manager, the error recorder and the random script are global, so the destructor resets them for
 * the next test.
 */
#pragma once
// A game folder with a main object (the client by default, whose reports are recorded) for the horse
// and NPC table tests: a map-backed name table, an item manager with a few priced items and the
// texts of tests/fixtures/npcs/TextMgr.txt.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/items/cltItemManager.h"
#include "common/records/DateMoney.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace npctest {

class FakeNames : public cltNameValueLookup {
public:
    void Add(const std::string& name, SI32 value) { m_values[name] = value; }
    // The address points into the map's own node. std::map does not move its nodes, so the address
    // stays good when more names are added, and a later Add of the same name changes the value
    // behind it.
    const SI32* FindValueAddress(const char* name) const override {
        if (!name) return nullptr;
        auto it = m_values.find(name);
        return it == m_values.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, SI32> m_values;
};

struct PricedItem {
    SI32 unique;
    const char* name;
    SI64 price;  // 0: no price
    SI32 type = ITEMTYPE_FOOD;
};

// "caption|text" of every report since the last call.
inline std::vector<std::string> TakeReports() {
    // Taking the errors also empties the recorder, so a second call straight after returns
    // nothing.
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

inline cltDate Date(SI32 year, SI32 month, SI32 day, SI32 hour = 0) {
    cltDate d;
    d.Set(year, month, day, hour, 0);
    return d;
}

struct World {
    explicit World(SI32 mode = PROGRAMMODE_CLIENT, UI32 area = 0) {
        platform::SetErrorEcho(false);
        platform::TakeRecordedErrors();
        main = std::make_unique<testsupport::TestMainObject>(mode, area);
        main->pclNameValueLookup = &names;
        std::string texts = testsupport::ReadFixture("npcs/TextMgr.txt");
        std::string bytes = testsupport::TableBytes(texts);
        g_clTextMgr.Init();
        g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1);
        items = CreateItemManager(main.get(), nullptr);
        // Reports made while the world was being built are dropped, so a test sees its own only.
        platform::TakeRecordedErrors();
    }
    ~World() {
        main.reset();
        g_clTextMgr.Init();
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }

    void AddItems(const std::vector<PricedItem>& list) {
        // Registering comes before the price tables are created, and prices are set last, once the
        // tables are there.
        for (const PricedItem& i : list) itemtest::Register(*items, {i.unique, i.type, i.name});
        items->CreatePriceTables();
        for (const PricedItem& i : list)
            if (i.price) items->SetItemPrice(i.unique, i.price, 1, true);
    }
    void SetGameDate(const cltDate& d) { main->uiGameDate = d.GetWord(); }

    // Declared first, so the folder exists before the main object and is destroyed after it.
    testsupport::TempGameFolder dir;
    FakeNames names;
    std::unique_ptr<testsupport::TestMainObject> main;
    cltItemManager* items = nullptr;
};

}  // namespace npctest
