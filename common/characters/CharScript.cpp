/*
 * Gives Lua scripts six functions on characters: two look up an id or a name, two move or warp a
 * character, and two count its items. Each tests its argument count and types first, then goes
 * through Chars() to the character manager. The four queries push exactly one result even on
 * failure (0 or an empty text), while the two actions push nothing, so a script cannot tell a
 * refused order from an accepted one.
 */
#include <cstring>

#include "NLib/MainObjectFwd.h"
#include "NLib/Managers.h"
#include "NLib/NLuaScript.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharManager.h"
#include "common/records/BasicRecords.h"
#include "common/records/cltPersonInfo.h"

extern "C" {
#include <lua.h>
}

namespace {

constexpr SI32 MAX_MAP_NUMBER = 400;  // map indexes 0..399

// Null while there is no main object, so every function tests it before use.
cltCharManager* Chars() { return pclClient ? MainManager<cltCharManager>() : nullptr; }

// Exactly count arguments, each a number (a text Lua could convert does not count).
bool Numbers(lua_State* L, SI32 count) {
    if (lua_gettop(L) != count) return false;
    for (SI32 i = 1; i <= count; ++i)
        if (lua_type(L, i) != LUA_TNUMBER) return false;
    return true;
}

SI32 Arg(lua_State* L, SI32 i) { return static_cast<SI32>(lua_tointeger(L, i)); }

int GetCharIDFromName(lua_State* L) {
    SI32 id = 0;
    // The type test also keeps numbers out, which lua_tostring would accept and convert in place
    // on the stack.
    if (lua_gettop(L) == 1 && lua_type(L, 1) == LUA_TSTRING && Chars()) id = Chars()->CharIdFromName(lua_tostring(L, 1));
    lua_pushinteger(L, id);
    return 1;
}

int GetCharNameFromID(lua_State* L) {
    const char* name = "";
    if (Numbers(L, 1) && Chars())
        if (cltCharCommon* c = Chars()->GetCharOnServer(Arg(L, 1))) name = c->GetName();
    // Lua copies the text, so the character's name need not outlive the call.
    lua_pushstring(L, name);
    return 1;
}

int MoveChar(lua_State* L) {
    if (!Numbers(L, 3) || !Chars()) return 0;
    const SI32 id = Arg(L, 1);
    if (Chars()->IsValidCharId(id)) OrderMove(id, Arg(L, 2), Arg(L, 3), 0);
    return 0;
}

int WarpChar(lua_State* L) {
    if (!Numbers(L, 4) || !Chars()) return 0;
    cltCharCommon* c = Chars()->GetCharOnServer(Arg(L, 1));
    const SI32 map = Arg(L, 2);
    // An unknown character or a map outside 0..399 is dropped before any warp is built.
    if (!c || map < 0 || map >= MAX_MAP_NUMBER) return 0;
    sWarpInfo warp;
    warp.Set(1, map, 0, 0, Arg(L, 3), Arg(L, 4), -1, -1);
    c->SetWarp(warp, 10000);
    return 0;
}

// The item record of the character at the first argument, when the call is (id, item unique).
const cltPItemInfo* ItemsOf(lua_State* L) {
    if (!Numbers(L, 2) || !Chars()) return nullptr;
    const cltPersonInfo* person = Chars()->GetPersonInfo(Arg(L, 1));
    return person ? &person->clCharItem : nullptr;
}

int GetCharHaveItemNum(lua_State* L) {
    const cltPItemInfo* items = ItemsOf(L);
    // No person and no such item both read 0.
    lua_pushinteger(L, items ? items->GetItemNum(Arg(L, 2)) : 0);
    return 1;
}

int GetCharEquipItemNum(lua_State* L) {
    const cltPItemInfo* items = ItemsOf(L);
    lua_pushinteger(L, items ? GetItemNumIn3x5(items->clItem, Arg(L, 2)) : 0);
    return 1;
}

}  // namespace

// Scripts can call these names only after this has run on their NLuaScript.
void RegisterCharScriptFunctions(NLuaScript& script) {
    script.RegisterFunction(GetCharIDFromName, "GetCharIDFromName");
    script.RegisterFunction(GetCharNameFromID, "GetCharNameFromID");
    script.RegisterFunction(MoveChar, "MoveChar");
    script.RegisterFunction(WarpChar, "WarpChar");
    script.RegisterFunction(GetCharHaveItemNum, "GetCharHaveItemNum");
    script.RegisterFunction(GetCharEquipItemNum, "GetCharEquipItemNum");
}
