/*
 * Builds a populated server world in a temporary game folder for benchmarks to run on. The
 * constructor writes small kind tables, creates the main object and its managers, saves and
 * reloads a map, then places the persons and the monsters on it. A step that fails returns early
 * and leaves ready false, so a benchmark must test ready before it uses the world. The order
 * matters: the kinds must exist before the characters, and the map must be loaded before anyone is
 * placed.
 */
#pragma once
// A benchmark's server world: kinds, a 60 by 60 fixture map at index 5, the character table, 2,999
// persons and 17,000 monsters spread over the map, nobody connected.
#include <memory>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltIDManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace bench {

struct World {
    // Declared first and so destroyed last, which keeps the folder in place while the other
    // members go.
    testsupport::TempGameFolder dir;
    std::unique_ptr<testsupport::TestMainObject> main;
    cltCharManager* chars = nullptr;
    // Owns the person objects; the character manager only gets plain pointers to them.
    std::vector<std::unique_ptr<cltCharServer>> persons;
    bool ready = false;

    World() {
        platform::SetErrorEcho(false);
        ResetCharUniqueTable();
        dir.MakeDir("Config");
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n");
        main = std::make_unique<testsupport::TestMainObject>(PROGRAMMODE_SERVER, 0);
        CreateNameValueTable(main.get());
        if (!CreateKindInfoSet(main.get())) return;
        // The main object owns the installed managers, so maps and chars are plain pointers that
        // end with it.
        auto* maps = main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_SERVER, 0, nullptr));
        chars = main->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_SERVER));
        main->pclCharTable = chars;
        dir.MakeDir("map/Bench");
        // The map is written by a temporary object and read back by the manager, so the world runs
        // on a map loaded from a file.
        cltMapClient(5, 0, 60, 60, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Bench\\Bench.Map");
        cltMapCommon* map = maps->LoadMapFile(5, 0, "map\\Bench\\Bench.Map", chars, nullptr, nullptr);
        if (!map) return;
        auto place = [&](SI32 id, SI32 kind) {
            cltPersonInfo person;
            person.clBI.SetKind(static_cast<UI16>(kind));
            person.clBI.SetMapIndex(5);
            // The id gives the cell, row by row: id 61 stands at (1, 1), and after 3,600 ids the
            // cells repeat. With 19,999 characters each cell holds five or six.
            person.clBI.SetX(static_cast<SI16>(id % 60));
            person.clBI.SetY(static_cast<SI16>((id / 60) % 60));
            cltCharCommon* c = chars->TakeChar(id);
            c->SetCharInfo(id, id, 0, 0, 1, map, nullptr, &person, nullptr);
            c->SetLife(100);
            static_cast<cltCharServer*>(c)->FirstActionStep();
        };
        for (SI32 id = 1; id < 3000; ++id) {
            persons.push_back(std::make_unique<cltCharServer>());
            // The person's object must be registered under its id before place takes that id. The
            // monsters below have none registered and use what TakeChar gives.
            if (!chars->SetForeignChar(id, persons.back().get())) return;
            place(id, 1);
        }
        for (SI32 id = 3000; id < 20000; ++id) place(id, 2);
        // 2,999 persons and 17,000 monsters must all be active, otherwise the world does not count
        // as ready.
        ready = chars->GetIDManager()->GetActiveNum() == 19999;
        platform::TakeRecordedErrors();
    }
    // Members are destroyed in reverse order, which would free the persons before the main object.
    // Resetting it here ends the managers while the person objects they point to still exist.
    ~World() { main.reset(); }
};

}  // namespace bench
