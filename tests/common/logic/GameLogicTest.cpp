/*
 * Runs the server's main object with few or no managers installed and checks what its operations
 * answer then. Each test makes a temporary game folder first, then a cltServer, and calls the
 * base's Create, which provides the Lua script. From there the tests bind the script functions,
 * try a hit without participants, and install managers one after another to see the answers
 * change. The last one checks that the battle rules keep their state from hit to hit.
 */
#include <gtest/gtest.h>

#include <string>

#include "NLib/Managers.h"
#include "NLib/NLuaScript.h"
#include "NLib/NotBuilt.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltPVPEnd.h"
#include "common/items/cltItemManager.h"
#include "common/logic/cltGameBattleRules.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/records/TupleRecords.h"
#include "common/systems/cltVillageSystem.h"
#include "platform/ErrorSink.h"
#include "server/core/ServerApi.h"
#include "tests/support/GameFolder.h"

extern "C" {
#include <lua.h>
}

namespace {

const char* const kScriptFunctions[] = {"GetCharIDFromName", "GetCharNameFromID", "MoveChar",
                                        "WarpChar",          "GetCharHaveItemNum", "GetCharEquipItemNum"};

// Pushes the global, reads it as a C function and pops it again, so the script's stack is left as
// it was. The answer is null when the global is unset or is not a C function.
lua_CFunction Global(NLuaScript& script, const char* name) {
    script.GetGlobal(name);
    lua_CFunction f = lua_tocfunction(script.GetState(), -1);
    script.Pop(1);
    return f;
}

}  // namespace

TEST(GameLogicTest, RegisterLuaFunctionsBindsTheSixCharacterOperations) {
    testsupport::TempGameFolder dir;
    cltServer main;
    main.cltCommonLogic::Create();
    NLuaScript* script = main.GetLuaScript();
    ASSERT_NE(script, nullptr);
    // The six names must be unbound at this point, or the checks below would not show that
    // RegisterLuaFunctions bound them.
    for (const char* name : kScriptFunctions) EXPECT_EQ(Global(*script, name), nullptr) << name;
    EXPECT_TRUE(main.RegisterLuaFunctions());

    // each global is the characters' own operation of that name
    NLuaScript reference;
    // A second script gets the functions directly from the characters' own registration. C
    // function pointers do not depend on the Lua state, so the two scripts can be compared by
    // address.
    RegisterCharScriptFunctions(reference);
    for (const char* name : kScriptFunctions) {
        EXPECT_NE(Global(*script, name), nullptr) << name;
        EXPECT_EQ(Global(*script, name), Global(reference, name)) << name;
    }
    // and calls through: no character manager, so no name is known
    ASSERT_TRUE(script->DoString("return GetCharIDFromName('Grey'), GetCharNameFromID(8500)"));
    // The script returns two values: the first lies at -2 and the second at -1. An unknown name
    // gives id 0, and an unknown id gives an empty name.
    EXPECT_EQ(script->ToInteger(-2), 0);
    EXPECT_STREQ(script->ToString(-1), "");
    // the base registers nothing
    cltCommonLogic& base = main;
    // The qualified call bypasses virtual dispatch. Without it, the call through base could reach
    // the server's own form, which returns true.
    EXPECT_FALSE(base.cltCommonLogic::RegisterLuaFunctions());
}

TEST(GameLogicTest, HitOperationRefusesWithoutItsParticipants) {
    testsupport::TempGameFolder dir;
    cltServer main;
    main.cltCommonLogic::Create();
    // Emptied first, so that whatever is listed afterwards was reached by this hit.
    ClearNotBuiltReached();
    // no character manager, no attack, no aimed record: nothing lands and nothing is unbuilt
    EXPECT_FALSE(main.HitOperation(1, nullptr, 1, nullptr, nullptr));
    EXPECT_TRUE(NotBuiltReached().empty());
    // Nothing is checked after this call; the test just needs it to return with no managers
    // installed.
    main.MagicStep();
}

TEST(GameLogicTest, TheGameOperationsSlotsAskTheirManagers) {
    testsupport::TempGameFolder dir;
    cltServer main;
    main.cltCommonLogic::Create();
    const SI32 message = 0;
    // without the managers every slot answers "none"
    EXPECT_FALSE(main.HasCurrentMap());
    EXPECT_EQ(main.GetInstanceItem(1), nullptr);
    EXPECT_FALSE(main.TakeToolDialogMessage(&message));

    cltMapManager* maps = main.Install(MainManagerMember<cltMapManager>(), new cltMapManager(4, 0, nullptr));
    // Having a map manager is not enough: the answer stays false until a map has been set and made
    // the current one.
    EXPECT_FALSE(main.HasCurrentMap());
    sMapInfoColumns columns{};
    columns.siMapType = 1;
    maps->SetMapInfo(2, columns);
    maps->SetMap(2, new cltMapClient(2, 1, 20, 20, 0, 0, nullptr, nullptr, nullptr));
    maps->SetCurrentMap(2);
    EXPECT_TRUE(main.HasCurrentMap());

    // the item manager opens none of its own windows here
    main.Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    EXPECT_FALSE(main.TakeToolDialogMessage(&message));

    // the GM toggle empties the villages, then reads them again, in place
    bool removed = true;
    // removed starts out true, so the false that follows shows that a refused toggle writes it as
    // well.
    EXPECT_FALSE(main.ToggleVillageManager(removed));  // no village manager
    EXPECT_FALSE(removed);
    cltStrManager* const none[kStructureManagerCount] = {};
    auto* villages = main.Install(MainManagerMember<cltVillageManager>(), new cltVillageSystem(main.siProgramMode, none));
    villages->AddVillage(3, "Ash", 1, 1, 0, 0, false, false);
    EXPECT_TRUE(main.ToggleVillageManager(removed));
    EXPECT_TRUE(removed);
    EXPECT_EQ(villages->GetVillage(3), nullptr);
    // The second toggle reads the villages again from a folder that has no table, which records
    // errors. The echo is turned off beforehand, and the recorded errors are taken at the end.
    platform::SetErrorEcho(false);
    EXPECT_TRUE(main.ToggleVillageManager(removed));
    EXPECT_FALSE(removed);
    // Toggling changes the contents and not the object, so pointers to the manager stay valid
    // across both calls.
    EXPECT_EQ(MainManager<cltVillageManager>(&main), villages);
    platform::TakeRecordedErrors();  // no table in this folder
}

TEST(GameLogicTest, TheBattleRulesAndWhatTheKillsScoreOutliveAHit) {
    testsupport::TempGameFolder dir;
    cltServer main;
    main.cltCommonLogic::Create();
    cltGameBattleRules& rules = main.GetBattleRules();
    rules.PVPEnd().siBlackWarKills = 3;
    rules.PVPEnd().clWarScores.AddWarPoints(4, 8);
    sAttackInfo attack{};
    main.CalcDamage(1, 2, &attack, false);
    main.CalcDamage(1, 2, &attack, false);
    EXPECT_EQ(&main.GetBattleRules(), &rules);
    // The same address alone would not rule out rules rebuilt in place, so the counts set before
    // the two hits are compared too.
    EXPECT_EQ(main.GetBattleRules().PVPEnd().siBlackWarKills, 3);
    EXPECT_EQ(main.GetBattleRules().PVPEnd().clWarScores.GetWarPoints(4), 8);
}
