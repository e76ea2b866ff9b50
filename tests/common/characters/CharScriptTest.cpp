/*
 * Runs short Lua lines against the character functions registered in the program's script object
 * and checks the returned text or the change in the character. Run starts the program in one mode,
 * fetches the script from the main object and registers the functions, so it comes before any
 * placing or evaluating. Eval suits calls that give a value; calls made for their effect go
 * through DoString, and the character is looked at afterwards. Arguments of the wrong type or
 * number give an empty or zero answer, not a script error.
 */
#include <gtest/gtest.h>

#include <string>

#include "NLib/NLuaScript.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeServerCore.h"

using namespace chartest;

namespace {

class CharScriptTest : public CharTest {
protected:
    void Run(SI32 mode) {
        Start(mode);
        script = main->GetLuaScript();
        ASSERT_NE(script, nullptr);
        RegisterCharScriptFunctions(*script);
    }
    // The first result of one line of script, as text.
    std::string Eval(const std::string& call) {
        // The stack height before the call separates this call's results from anything already
        // there.
        const SI32 top = script->GetTop();
        // The added "return" leaves the call's value on the stack, where it can be read.
        if (!script->DoString(("return " + call).c_str())) return "error: " + std::string(script->ToString(-1));
        // The word "nothing" keeps a call without a result apart from one that returns an empty
        // string.
        std::string out = script->GetTop() > top ? script->ToString(top + 1) : "nothing";
        // Removes all results of the call and not just the one that was read, so the stack is as
        // high as before.
        script->Pop(script->GetTop() - top);
        return out;
    }

    NLuaScript* script = nullptr;
};

}  // namespace

TEST_F(CharScriptTest, NamesAndIds) {
    Run(PROGRAMMODE_SERVER);
    Place(8500, 8500, KIND_WOLF)->SetName("Grey");
    testsupport::FakeServerCore server;
    server.findNameHash = [](const char* name, SI32& id) {
        // The id is filled in even for an unknown name. 'Nobody' must still give 0, which shows
        // that the returned bool decides and not the id.
        id = 8500;
        return std::string(name) == "Grey";
    };
    EXPECT_EQ(Eval("GetCharIDFromName('Grey')"), "8500");
    EXPECT_EQ(Eval("GetCharIDFromName('Nobody')"), "0");
    EXPECT_EQ(Eval("GetCharIDFromName(8500)"), "0");  // a number is no name
    EXPECT_EQ(Eval("GetCharIDFromName('Grey', 1)"), "0");
    EXPECT_EQ(Eval("GetCharNameFromID(8500)"), "Grey");
    EXPECT_EQ(Eval("GetCharNameFromID(8501)"), "");
    // Lua itself would turn this text into a number, but the function wants a real number and
    // answers with an empty name.
    EXPECT_EQ(Eval("GetCharNameFromID('8500')"), "");
}

TEST_F(CharScriptTest, TheClientKnowsNoServerCharacterNames) {
    Run(PROGRAMMODE_CLIENT);
    Place(60, 9000, KIND_WOLF)->SetName("Grey");
    // Character 60 exists and is named, yet in the client the answer stays empty.
    EXPECT_EQ(Eval("GetCharNameFromID(60)"), "");
}

TEST_F(CharScriptTest, WarpCharTakesTheMapIndexesThatExist) {
    Run(PROGRAMMODE_SERVER);
    cltCharServer* c = static_cast<cltCharServer*>(Place(8500, 8500, KIND_WOLF));
    // 400 and -1 lie just outside the accepted map indexes and the third call lacks an argument.
    // DoString still succeeds, because a refused call is no script error, so the pending warp has
    // to be checked separately.
    EXPECT_TRUE(script->DoString("WarpChar(8500, 400, 3, 4)"));
    EXPECT_TRUE(script->DoString("WarpChar(8500, -1, 3, 4)"));
    EXPECT_TRUE(script->DoString("WarpChar(8500, 5, 3)"));
    EXPECT_FALSE(c->clPendingWarp.GetWarp());
    // 399 is the highest index that is taken.
    EXPECT_TRUE(script->DoString("WarpChar(8500, 399, 3, 4)"));
    EXPECT_TRUE(HasWarp(c, 399, 3, 4, 10000));
}

TEST_F(CharScriptTest, MoveCharReservesAMoveOrder) {
    Run(PROGRAMMODE_CLIENT);
    cltCharCommon* c = Place(60, 9000, KIND_WOLF);
    c->SetLife(0);
    EXPECT_TRUE(script->DoString("MoveChar(60, 12, 13)"));
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_WAIT);  // a dead character takes no order
    c->SetLife(10);
    EXPECT_TRUE(script->DoString("MoveChar(60, 12, 13)"));
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_MOVE);
    // Both coordinates are packed into one value, so the expectation is built with the same
    // packing function.
    EXPECT_EQ(c->clReservedOrder.siPlace, PackOrderPlace(12, 13));
    EXPECT_EQ(c->clReservedOrder.uiAutoFlag, 0);
}

TEST_F(CharScriptTest, TheItemCountsAddUpThePersonsInventoryAndEquipmentApart) {
    Run(PROGRAMMODE_SERVER);
    cltCharCommon* c = Place(8500, 8500, KIND_WOLF);
    cltItem* items = c->GetPersonInfo()->clCharItem.clItem;
    // Writes straight into the item array, so the test decides which section a position belongs
    // to.
    auto put = [&](SI32 pos, SI32 unique, SI32 count) {
        items[pos].siUnique = unique;
        items[pos].siItemNum = count;
    };
    put(eRing1, 5000, 1);
    put(eRing2, 5000, 1);
    // The inventory count is 3 + 4 = 7 from these two sections, and the two rings make the
    // equipment count of 2. The 50 at PERSONITEM_LAST must appear in neither.
    put(PERSONITEM_INV0, 5000, 3);
    put(PERSONITEM_BAG_SUB0, 5000, 4);
    put(PERSONITEM_LAST, 5000, 50);  // outside every section
    put(eWeapon1, 7000, 1);
    const struct {
        const char* call;
        const char* count;
    } cases[] = {
        {"GetCharHaveItemNum(8500, 5000)", "7"},
        {"GetCharEquipItemNum(8500, 5000)", "2"},
        {"GetCharHaveItemNum(8500, 7000)", "0"},
        {"GetCharEquipItemNum(8500, 7000)", "1"},
        {"GetCharHaveItemNum(8500, 0)", "0"},
        {"GetCharHaveItemNum(8501, 5000)", "0"},   // no character there
        {"GetCharHaveItemNum(8500)", "0"},         // the arguments do not fit
        {"GetCharEquipItemNum('8500', 5000)", "0"},
        {"GetCharEquipItemNum(8500, 5000, 1)", "0"},
    };
    for (const auto& t : cases) EXPECT_EQ(Eval(t.call), t.count) << t.call;
}
