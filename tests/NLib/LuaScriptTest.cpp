#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NLib/NLuaScript.h"
#include "NLib/cltCommonLogic.h"
#include "tests/support/GameFolder.h"

namespace {

int g_calls = 0;

// A native function: adds its two arguments through a borrowing wrapper.
int NativeAdd(lua_State* L) {
    NLuaScript s(L);
    ++g_calls;
    s.PushInteger(s.ToInteger(1) + s.ToInteger(2));
    return 1;
}

}  // namespace

TEST(LuaScript, RegisteredNativeFunctionRunsFromDoStringAndLeavesTheStateUsable) {
    NLuaScript s;
    ASSERT_NE(s.GetState(), nullptr);
    EXPECT_EQ(s.GetKind(), NLuaScript::KIND_OWNED);
    g_calls = 0;
    ASSERT_TRUE(s.RegisterFunction(NativeAdd, "Add"));
    ASSERT_TRUE(s.DoString("result = Add(40, 2) + Add(1, 1)"));
    EXPECT_EQ(g_calls, 2);
    s.GetGlobal("result");
    EXPECT_EQ(s.ToInteger(-1), 44);
    s.Pop(1);
    EXPECT_EQ(s.GetTop(), 0);
    // the standard libraries are open
    ASSERT_TRUE(s.DoString("return string.format('%d-%s', 7, 'x'), math.floor(2.5)"));
    ASSERT_EQ(s.GetTop(), 2);
    EXPECT_STREQ(s.ToString(1), "7-x");
    EXPECT_EQ(s.ToInteger(2), 2);

    EXPECT_FALSE(s.RegisterFunction(NativeAdd, ""));
    EXPECT_FALSE(s.RegisterFunction(NativeAdd, nullptr));
    EXPECT_FALSE(s.RegisterFunction(nullptr, "X"));
}

TEST(LuaScript, ErrorsAnswerFalseWithOneMessageOnTheStack) {
    NLuaScript s;
    EXPECT_FALSE(s.DoString("x = = 1"));
    ASSERT_EQ(s.GetTop(), 1);
    EXPECT_TRUE(s.IsString(-1));
    EXPECT_NE(std::string(s.ToString(-1)).find("'='"), std::string::npos);
    s.Pop(1);

    EXPECT_FALSE(s.DoString("error('boom')"));
    ASSERT_EQ(s.GetTop(), 1);
    EXPECT_NE(std::string(s.ToString(-1)).find("boom"), std::string::npos);
    s.Pop(1);

    EXPECT_FALSE(s.DoString(""));
    EXPECT_FALSE(s.DoString(nullptr));
    EXPECT_FALSE(s.DoBuffer("x=1", 0, "chunk"));
    EXPECT_FALSE(s.DoBuffer("x=1", 3, ""));
    EXPECT_TRUE(s.DoBuffer("x=1", 3, "chunk"));
    EXPECT_EQ(s.GetTop(), 0);
}

TEST(LuaScript, CallOfAFailingFunctionReturnsWithTheMessage) {
    NLuaScript s;
    ASSERT_TRUE(s.DoString("function fail(a) error('bad ' .. a) end function twice(a) return a * 2 end"));
    s.GetGlobal("fail");
    s.PushString("arg");
    EXPECT_FALSE(s.Call(1, 0));
    ASSERT_EQ(s.GetTop(), 1);
    EXPECT_NE(std::string(s.ToString(-1)).find("bad arg"), std::string::npos);
    s.Pop(1);

    s.GetGlobal("twice");
    s.PushInteger(21);
    EXPECT_TRUE(s.Call(1, 1));
    ASSERT_EQ(s.GetTop(), 1);
    EXPECT_EQ(s.ToInteger(-1), 42);
    s.Pop(1);

    // calling a value that is no function is an error too, not an abort
    s.PushInteger(5);
    EXPECT_FALSE(s.Call(0, 0));
    s.Pop(s.GetTop());
    // bad counts and a stack without the arguments are refused untouched
    s.GetGlobal("twice");
    EXPECT_FALSE(s.Call(-1, 0));
    EXPECT_FALSE(s.Call(0, -1));
    EXPECT_FALSE(s.Call(3, 0));
    EXPECT_EQ(s.GetTop(), 1);
}

TEST(LuaScript, TableFieldsAndElementsRoundTrip) {
    NLuaScript s;
    s.NewTable();
    s.SetTableInteger("level", -123456789012LL);
    s.SetTableNumber("rate", 2.5);
    s.SetTableString("name", "Kim");
    s.SetTableString("none", nullptr);
    s.SetArrayInteger(1, 10);
    s.SetArrayNumber(2, 0.25);
    s.SetArrayString(3, "three");
    ASSERT_EQ(s.GetTop(), 1);
    ASSERT_TRUE(s.DoString("flag = true"));  // results none; the table stays on top
    ASSERT_TRUE(s.IsTable(-1));

    SI64 i = 0;
    double d = 0;
    char text[16];
    EXPECT_TRUE(s.GetTableInteger("level", i));
    EXPECT_EQ(i, -123456789012LL);
    EXPECT_TRUE(s.GetTableNumber("rate", d));
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_TRUE(s.GetTableString("name", text, sizeof text));
    EXPECT_STREQ(text, "Kim");
    EXPECT_TRUE(s.GetArrayInteger(1, i));
    EXPECT_EQ(i, 10);
    EXPECT_TRUE(s.GetArrayNumber(2, d));
    EXPECT_DOUBLE_EQ(d, 0.25);
    EXPECT_TRUE(s.GetArrayString(3, text, sizeof text));
    EXPECT_STREQ(text, "three");
    EXPECT_EQ(s.GetTop(), 1);

    // the wrong type answers false and leaves the field pushed
    EXPECT_FALSE(s.GetTableInteger("name", i));
    ASSERT_EQ(s.GetTop(), 2);
    EXPECT_STREQ(s.ToString(-1), "Kim");
    s.Pop(1);
    EXPECT_FALSE(s.GetTableString("missing", text, sizeof text));
    EXPECT_TRUE(s.IsNil(-1));
    s.Pop(1);
    EXPECT_EQ(s.PushFieldOfTop("rate"), LUA_TNUMBER);
    s.Pop(1);
}

TEST(LuaScript, StringGettersCutAndTerminateAndBooleansRead) {
    NLuaScript s;
    ASSERT_TRUE(s.DoString("return { word = 'abcdefgh', [4] = true, [5] = false, [6] = 1 }"));
    char small[4];
    std::memset(small, 'Z', sizeof small);
    EXPECT_TRUE(s.GetTableString("word", small, sizeof small));
    EXPECT_STREQ(small, "abc");
    EXPECT_FALSE(s.GetTableString("word", small, 0));
    bool b = false;
    EXPECT_TRUE(s.GetArrayBoolean(4, b));
    EXPECT_TRUE(b);
    EXPECT_TRUE(s.GetArrayBoolean(5, b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(s.GetArrayBoolean(6, b));  // a number is no boolean
    s.Pop(1);
    EXPECT_EQ(s.GetTop(), 1);

    // getters and setters on a top that is no table push and change nothing
    s.PushInteger(3);
    EXPECT_FALSE(s.GetArrayBoolean(1, b));
    s.SetArrayInteger(1, 2);
    s.SetTableInteger("x", 2);
    EXPECT_EQ(s.GetTop(), 2);
    EXPECT_EQ(s.PushFieldOfTop("x"), LUA_TNUMBER);
    EXPECT_EQ(s.GetTop(), 2);
}

TEST(LuaScript, StackAccessThroughTheWrapper) {
    NLuaScript s;
    s.PushInteger(-5);
    s.PushNumber(1.5);
    s.PushBoolean(true);
    s.PushString("12");
    s.PushString(nullptr);  // ignored
    ASSERT_EQ(s.GetTop(), 4);
    EXPECT_EQ(s.GetType(1), LUA_TNUMBER);
    EXPECT_EQ(s.GetType(3), LUA_TBOOLEAN);
    EXPECT_EQ(s.GetType(4), LUA_TSTRING);
    EXPECT_EQ(s.GetType(9), LUA_TNONE);
    EXPECT_EQ(s.GetType(-9), LUA_TNONE);  // below the stack
    EXPECT_TRUE(s.IsNumber(4));          // a convertible text
    EXPECT_TRUE(s.IsString(1));          // a number
    EXPECT_EQ(s.ToInteger(1), -5);
    EXPECT_DOUBLE_EQ(s.ToNumber(2), 1.5);
    EXPECT_TRUE(s.ToBoolean(3));
    EXPECT_STREQ(s.ToString(3), "");  // a boolean is no text
    s.Remove(2);
    EXPECT_EQ(s.GetTop(), 3);
    EXPECT_EQ(s.GetType(2), LUA_TBOOLEAN);
    s.Remove(7);
    EXPECT_EQ(s.GetTop(), 3);

    s.NewTable();
    s.PushString("k");
    s.PushInteger(9);
    s.SetTable(-3);
    s.PushString("k");
    s.GetTable(-2);
    EXPECT_EQ(s.ToInteger(-1), 9);
    s.Pop(1);
    s.GetField(-1, "k");
    EXPECT_EQ(s.ToInteger(-1), 9);
    s.Pop(1);
    EXPECT_NE(s.ToPointer(-1), nullptr);
    // a field of a slot that is no table reads nil instead of raising
    s.GetField(1, "k");
    EXPECT_TRUE(s.IsNil(-1));
    s.Pop(100);
    EXPECT_EQ(s.GetTop(), 0);
}

TEST(LuaScript, WithoutAStateEveryOperationDoesNothing) {
    NLuaScript s(nullptr);
    EXPECT_EQ(s.GetKind(), NLuaScript::KIND_BORROWED);
    EXPECT_FALSE(s.DoString("x = 1"));
    EXPECT_FALSE(s.DoBuffer("x = 1", 5, "c"));
    EXPECT_FALSE(s.DoFile("a.lua"));
    EXPECT_FALSE(s.Call(0, 0));
    EXPECT_FALSE(s.RegisterFunction(NativeAdd, "Add"));
    s.PushInteger(1);
    s.PushString("a");
    s.NewTable();
    s.GetGlobal("x");
    s.SetTableInteger("a", 1);
    s.SetArrayString(1, "a");
    s.Pop(1);
    s.Remove(1);
    EXPECT_EQ(s.GetTop(), 0);
    EXPECT_EQ(s.GetType(-1), -1);
    EXPECT_EQ(s.PushFieldOfTop("a"), -1);
    EXPECT_FALSE(s.IsNil(-1));
    EXPECT_FALSE(s.IsTable(-1));
    EXPECT_EQ(s.ToInteger(-1), 0);
    EXPECT_EQ(s.ToNumber(-1), 0.0);
    EXPECT_STREQ(s.ToString(-1), "");
    EXPECT_EQ(s.ToPointer(-1), nullptr);
    SI64 i = 7;
    char text[4] = "abc";
    EXPECT_FALSE(s.GetTableInteger("a", i));
    EXPECT_FALSE(s.GetArrayString(1, text, sizeof text));
    EXPECT_EQ(i, 7);
    EXPECT_STREQ(text, "abc");

    // the rest of the operations: none may reach for the missing state
    s.PushNumber(1.5);
    s.PushBoolean(true);
    s.GetField(-1, "a");
    s.GetTable(-1);
    s.SetTable(-1);
    s.SetTableNumber("a", 1.5);
    s.SetTableString("a", "b");
    s.SetArrayInteger(1, 2);
    s.SetArrayNumber(1, 2.5);
    s.Pop(3);
    EXPECT_EQ(s.GetTop(), 0);
    EXPECT_FALSE(s.IsNumber(1));
    EXPECT_FALSE(s.IsString(1));
    EXPECT_FALSE(s.IsBoolean(1));
    EXPECT_FALSE(s.ToBoolean(1));
    double d = 4.5;
    bool b = true;
    EXPECT_FALSE(s.GetTableNumber("a", d));
    EXPECT_FALSE(s.GetTableBoolean("a", b));
    EXPECT_FALSE(s.GetTableString("a", text, sizeof text));
    EXPECT_FALSE(s.GetArrayInteger(1, i));
    EXPECT_FALSE(s.GetArrayNumber(1, d));
    EXPECT_FALSE(s.GetArrayBoolean(1, b));
    EXPECT_EQ(d, 4.5);
    EXPECT_TRUE(b);
    EXPECT_EQ(i, 7);
    EXPECT_STREQ(text, "abc");
}

TEST(LuaScript, DoFileReadsThroughThePathResolver) {
    testsupport::TempGameFolder dir;
    dir.Write("Script/Init.lua", "value = 6 * 7\n");
    NLuaScript s;
    ASSERT_TRUE(s.DoFile("script\\init.LUA"));
    s.GetGlobal("value");
    EXPECT_EQ(s.ToInteger(-1), 42);
    s.Pop(1);
    EXPECT_FALSE(s.DoFile("Script/missing.lua"));
    EXPECT_EQ(s.GetTop(), 1);
    EXPECT_NE(std::string(s.ToString(-1)).find("missing.lua"), std::string::npos);
}

TEST(LuaScript, TheMainObjectOwnsOneStateForItsLife) {
    cltCommonLogic main;
    NLuaScript* lua = main.GetLuaScript();
    ASSERT_NE(lua, nullptr);
    ASSERT_NE(lua->GetState(), nullptr);
    EXPECT_EQ(lua->GetKind(), NLuaScript::KIND_OWNED);
    EXPECT_TRUE(lua->DoString("return type(table.insert)"));
    EXPECT_STREQ(lua->ToString(-1), "function");
}
