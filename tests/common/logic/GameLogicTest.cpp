#include <gtest/gtest.h>

#include <string>

#include "NLib/NLuaScript.h"
#include "NLib/NotBuilt.h"
#include "common/characters/cltCharManager.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestServerObject.h"

extern "C" {
#include <lua.h>
}

namespace {

const char* const kScriptFunctions[] = {"GetCharIDFromName", "GetCharNameFromID", "MoveChar",
                                        "WarpChar",          "GetCharHaveItemNum", "GetCharEquipItemNum"};

lua_CFunction Global(NLuaScript& script, const char* name) {
    script.GetGlobal(name);
    lua_CFunction f = lua_tocfunction(script.GetState(), -1);
    script.Pop(1);
    return f;
}

}  // namespace

TEST(GameLogicTest, RegisterLuaFunctionsBindsTheSixCharacterOperations) {
    testsupport::TempGameFolder dir;
    testsupport::TestServerObject main;
    NLuaScript* script = main.GetLuaScript();
    ASSERT_NE(script, nullptr);
    for (const char* name : kScriptFunctions) EXPECT_EQ(Global(*script, name), nullptr) << name;
    EXPECT_TRUE(main.RegisterLuaFunctions());

    // each global is the characters' own operation of that name
    NLuaScript reference;
    RegisterCharScriptFunctions(reference);
    for (const char* name : kScriptFunctions) {
        EXPECT_NE(Global(*script, name), nullptr) << name;
        EXPECT_EQ(Global(*script, name), Global(reference, name)) << name;
    }
    // and calls through: no character manager, so no name is known
    ASSERT_TRUE(script->DoString("return GetCharIDFromName('Grey'), GetCharNameFromID(8500)"));
    EXPECT_EQ(script->ToInteger(-2), 0);
    EXPECT_STREQ(script->ToString(-1), "");
    // the base registers nothing
    cltCommonLogic& base = main;
    EXPECT_FALSE(base.cltCommonLogic::RegisterLuaFunctions());
}

TEST(GameLogicTest, HitOperationWaitsForTheBattleRules) {
    testsupport::TempGameFolder dir;
    testsupport::TestServerObject main;
    ClearNotBuiltReached();
    EXPECT_FALSE(main.HitOperation(1, nullptr, 1, nullptr, nullptr));
    EXPECT_EQ(NotBuiltReached().count("cltGameLogic::HitOperation"), 1u);
}
