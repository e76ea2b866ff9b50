/*
 * Drives a Lua 5.1 state through its stack, testing the state, the index and the free slots before
 * calling the C API. Chunks are loaded and then run by RunLoaded, while Call runs a function the
 * caller has already pushed. The table getters work in two steps: PushTopField or PushTopElement
 * pushes the value, then a Take function checks its type, copies it out and pops it. The setters
 * push above the table on top and let Lua pop again, so that table stays on top for the next call.
 * The Lua stack is the state all methods share, so callers must keep count of what each one leaves
 * there.
 */
#include "NLib/NLuaScript.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/Paths.h"

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

NLuaScript::NLuaScript() {
    // Null when Lua cannot allocate a state; the methods therefore test m_L before using it.
    m_L = luaL_newstate();
    if (m_L) luaL_openlibs(m_L);
}

NLuaScript::NLuaScript(lua_State* L) : m_siKind(KIND_BORROWED), m_L(L) {}

NLuaScript::~NLuaScript() {
    // A borrowed state is still in use by the Lua call that handed it over. Closing an owned one
    // frees its values, so pointers got from ToString or ToPointer end with it.
    if (m_L && m_siKind != KIND_BORROWED) lua_close(m_L);
    m_L = nullptr;
}

namespace {

// Lua 5.1 does not check stack indices; one that points below the stack reads garbage.
bool Acceptable(lua_State* L, int index) {
    if (!L || index == 0) return false;
    // A positive index above the top is fine, since Lua treats it as an empty slot; pseudo-indices
    // lie at or below LUA_REGISTRYINDEX.
    if (index > 0 || index <= LUA_REGISTRYINDEX) return true;
    // With 3 values on the stack, -3 passes and -4 is refused.
    return -index <= lua_gettop(L);
}

// A real slot (no pseudo-index) that holds a value.
bool Existing(lua_State* L, int index) {
    // Stricter than Acceptable because lua_remove shifts real slots and cannot work on a
    // pseudo-index or an empty one.
    if (!L || index == 0 || index <= LUA_REGISTRYINDEX) return false;
    const int top = lua_gettop(L);
    return index > 0 ? index <= top : -index <= top;
}

// Lua does not grow the stack by itself when C code pushes, so this comes before each push that
// adds a slot.
bool Room(lua_State* L, int slots) { return L && lua_checkstack(L, slots); }

// The height is tested first because -1 on an empty stack points below it.
bool TopIsTable(lua_State* L) { return lua_gettop(L) > 0 && lua_istable(L, -1); }

}  // namespace

bool NLuaScript::RunLoaded(int loadResult) {
    if (loadResult != 0) return false;
    // LUA_MULTRET leaves every result of the chunk on the stack, for the caller to pop. Without an
    // error handler, a failure leaves just the error value.
    return lua_pcall(m_L, 0, LUA_MULTRET, 0) == 0;
}

bool NLuaScript::DoBuffer(const char* bytes, size_t length, const char* chunkName) {
    // Arguments refused here leave the stack as it was, without a message.
    if (!m_L || !bytes || length == 0 || !chunkName || !*chunkName || !Room(m_L, 1)) return false;
    return RunLoaded(luaL_loadbuffer(m_L, bytes, length, chunkName));
}

bool NLuaScript::DoString(const char* text) {
    if (!m_L || !text || !*text || !Room(m_L, 1)) return false;
    // The text serves as its own chunk name, so Lua's messages quote its beginning.
    return RunLoaded(luaL_loadbuffer(m_L, text, std::strlen(text), text));
}

bool NLuaScript::DoFile(const char* path) {
    if (!m_L || !path || !*path || !Room(m_L, 1)) return false;
    std::vector<uint8_t> bytes;
    if (!platform::ReadWholeFile(path, bytes)) {
        // Takes the slot reserved above, so an unreadable file leaves a message just as a failed
        // load does.
        lua_pushfstring(m_L, "cannot open %s", path);
        return false;
    }
    // The leading @ tells Lua that the name is a file, so messages read as path and line.
    const std::string chunkName = std::string("@") + path;
    return RunLoaded(luaL_loadbuffer(m_L, reinterpret_cast<const char*>(bytes.data()), bytes.size(),
                                     chunkName.c_str()));
}

bool NLuaScript::Call(SI32 argCount, SI32 resultCount) {
    // LUA_MULTRET is negative and thus refused: the caller must name a fixed number of results.
    if (!m_L || argCount < 0 || resultCount < 0) return false;
    // The function counts too: 2 arguments need at least 3 values on the stack. Lua pops them all
    // and leaves exactly resultCount results, padded with nil, or one error value.
    if (lua_gettop(m_L) < argCount + 1 || !Room(m_L, resultCount + 1)) return false;
    return lua_pcall(m_L, argCount, resultCount, 0) == 0;
}

bool NLuaScript::RegisterFunction(lua_CFunction function, const char* name) {
    if (!m_L || !function || !name || !*name || !Room(m_L, 1)) return false;
    lua_pushcfunction(m_L, function);
    // Pops the function again and replaces any global of the same name.
    lua_setglobal(m_L, name);
    return true;
}

SI32 NLuaScript::GetTop() const { return m_L ? lua_gettop(m_L) : 0; }

void NLuaScript::Pop(SI32 n) {
    if (!m_L || n <= 0) return;
    const int top = lua_gettop(m_L);
    // Popping more than there is empties the stack: with 3 values, Pop(2) leaves 1 and Pop(5)
    // leaves 0.
    lua_settop(m_L, n >= top ? 0 : top - n);
}

void NLuaScript::Remove(SI32 index) {
    if (Existing(m_L, index)) lua_remove(m_L, index);
}

SI32 NLuaScript::GetType(SI32 index) const {
    return Acceptable(m_L, index) ? lua_type(m_L, index) : LUA_TNONE;
}

bool NLuaScript::IsNil(SI32 index) const { return Acceptable(m_L, index) && lua_isnil(m_L, index); }
bool NLuaScript::IsNumber(SI32 index) const {
    return Acceptable(m_L, index) && lua_isnumber(m_L, index);
}
bool NLuaScript::IsString(SI32 index) const {
    return Acceptable(m_L, index) && lua_isstring(m_L, index);
}
bool NLuaScript::IsBoolean(SI32 index) const {
    return Acceptable(m_L, index) && lua_isboolean(m_L, index);
}
bool NLuaScript::IsTable(SI32 index) const {
    return Acceptable(m_L, index) && lua_istable(m_L, index);
}

SI64 NLuaScript::ToInteger(SI32 index) const {
    return Acceptable(m_L, index) ? static_cast<SI64>(lua_tointeger(m_L, index)) : 0;
}
double NLuaScript::ToNumber(SI32 index) const {
    return Acceptable(m_L, index) ? lua_tonumber(m_L, index) : 0.0;
}
bool NLuaScript::ToBoolean(SI32 index) const {
    // Lua's own truth rule: only nil and false are false, so 0 and an empty text answer true.
    return Acceptable(m_L, index) && lua_toboolean(m_L, index);
}
const char* NLuaScript::ToString(SI32 index) const {
    // lua_tostring turns a number into a text in its stack slot, which confuses lua_next if the
    // slot is a key being walked. The pointer is good only while Lua still holds the value.
    const char* s = Acceptable(m_L, index) ? lua_tostring(m_L, index) : nullptr;
    return s ? s : "";
}
const void* NLuaScript::ToPointer(SI32 index) const {
    return Acceptable(m_L, index) ? lua_topointer(m_L, index) : nullptr;
}

void NLuaScript::PushInteger(SI64 value) {
    // Lua 5.1 keeps numbers as doubles by default, so integers beyond 2^53 may be rounded.
    if (Room(m_L, 1)) lua_pushinteger(m_L, static_cast<lua_Integer>(value));
}
void NLuaScript::PushNumber(double value) {
    if (Room(m_L, 1)) lua_pushnumber(m_L, value);
}
void NLuaScript::PushBoolean(bool value) {
    if (Room(m_L, 1)) lua_pushboolean(m_L, value ? 1 : 0);
}
void NLuaScript::PushString(const char* text) {
    // A null text pushes nothing, not nil, which matters to a caller counting arguments.
    if (text && Room(m_L, 1)) lua_pushstring(m_L, text);
}

void NLuaScript::GetGlobal(const char* name) {
    if (name && Room(m_L, 1)) lua_getglobal(m_L, name);
}

// A get or set on a slot that is no table would raise an error outside any protected call, which
// ends the process; such a call pushes nil (or drops the key and value) instead.
void NLuaScript::GetField(SI32 index, const char* name) {
    if (!name || !Acceptable(m_L, index) || !Room(m_L, 1)) return;
    if (lua_istable(m_L, index)) lua_getfield(m_L, index, name);
    else lua_pushnil(m_L);
}

void NLuaScript::GetTable(SI32 index) {
    // The key is on top and counts in a relative index: a table just below it is -2. Either branch
    // replaces the key with one value, so the height stays the same.
    if (!Acceptable(m_L, index) || lua_gettop(m_L) < 1) return;
    if (lua_istable(m_L, index)) {
        lua_gettable(m_L, index);
    } else {
        lua_pop(m_L, 1);
        lua_pushnil(m_L);
    }
}

void NLuaScript::SetTable(SI32 index) {
    // Key and value are both on the stack, so a table just below them is -3. Both are gone
    // afterwards, whichever branch runs.
    if (!Acceptable(m_L, index) || lua_gettop(m_L) < 2) return;
    if (lua_istable(m_L, index)) lua_settable(m_L, index);
    else lua_pop(m_L, 2);
}

void NLuaScript::NewTable() {
    if (Room(m_L, 1)) lua_newtable(m_L);
}

SI32 NLuaScript::PushFieldOfTop(const char* name) {
    if (!m_L) return LUA_TNONE;
    if (!name || !TopIsTable(m_L) || !Room(m_L, 1)) return GetType(-1);
    lua_getfield(m_L, -1, name);
    return lua_type(m_L, -1);
}

bool NLuaScript::PushTopField(const char* name) {
    if (!m_L || !name || !TopIsTable(m_L) || !Room(m_L, 1)) return false;
    // An absent field pushes nil, so true means only that something was pushed, not that the field
    // exists.
    lua_getfield(m_L, -1, name);
    return true;
}

bool NLuaScript::PushTopElement(SI64 key) {
    if (!m_L || !TopIsTable(m_L) || !Room(m_L, 1)) return false;
    lua_pushinteger(m_L, static_cast<lua_Integer>(key));
    // The key now lies above the table, hence -2; the value takes the key's slot, so one free slot
    // is enough.
    lua_gettable(m_L, -2);
    return true;
}

bool NLuaScript::TakeString(char* dest, size_t size) {
    // Tests the exact type, so a number is refused rather than converted.
    if (lua_type(m_L, -1) != LUA_TSTRING) return false;
    size_t len = 0;
    const char* s = lua_tolstring(m_L, -1, &len);
    // The callers refuse size 0, which would wrap around here. A 10-byte text in an 8-byte dest
    // keeps 7 bytes and the NUL.
    if (len > size - 1) len = size - 1;
    std::memcpy(dest, s, len);
    dest[len] = 0;
    // Popped only after the copy, since Lua may free the text once nothing refers to it.
    lua_pop(m_L, 1);
    return true;
}

namespace {

bool TakeInteger(lua_State* L, SI64& value) {
    // Stricter than IsNumber: a numeric text is refused, value stays untouched and the field stays
    // pushed.
    if (lua_type(L, -1) != LUA_TNUMBER) return false;
    value = static_cast<SI64>(lua_tointeger(L, -1));
    lua_pop(L, 1);
    return true;
}

bool TakeNumber(lua_State* L, double& value) {
    if (lua_type(L, -1) != LUA_TNUMBER) return false;
    value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return true;
}

bool TakeBoolean(lua_State* L, bool& value) {
    if (lua_type(L, -1) != LUA_TBOOLEAN) return false;
    value = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return true;
}

}  // namespace

bool NLuaScript::GetTableInteger(const char* name, SI64& value) {
    // False may mean that nothing was pushed or that a value of another type remains; a caller who
    // goes on must restore the height, for instance from an earlier GetTop.
    return PushTopField(name) && TakeInteger(m_L, value);
}
bool NLuaScript::GetTableNumber(const char* name, double& value) {
    return PushTopField(name) && TakeNumber(m_L, value);
}
bool NLuaScript::GetTableBoolean(const char* name, bool& value) {
    return PushTopField(name) && TakeBoolean(m_L, value);
}
bool NLuaScript::GetTableString(const char* name, char* dest, size_t size) {
    // Tested before the push, so a useless buffer leaves the stack unchanged.
    if (!dest || size == 0) return false;
    return PushTopField(name) && TakeString(dest, size);
}
bool NLuaScript::GetArrayInteger(SI64 key, SI64& value) {
    return PushTopElement(key) && TakeInteger(m_L, value);
}
bool NLuaScript::GetArrayNumber(SI64 key, double& value) {
    return PushTopElement(key) && TakeNumber(m_L, value);
}
bool NLuaScript::GetArrayBoolean(SI64 key, bool& value) {
    return PushTopElement(key) && TakeBoolean(m_L, value);
}
bool NLuaScript::GetArrayString(SI64 key, char* dest, size_t size) {
    if (!dest || size == 0) return false;
    return PushTopElement(key) && TakeString(dest, size);
}

void NLuaScript::SetTableInteger(const char* name, SI64 value) {
    if (!m_L || !name || !TopIsTable(m_L) || !Room(m_L, 1)) return;
    lua_pushinteger(m_L, static_cast<lua_Integer>(value));
    // The value lies above the table, hence -2; lua_setfield pops it.
    lua_setfield(m_L, -2, name);
}
void NLuaScript::SetTableNumber(const char* name, double value) {
    if (!m_L || !name || !TopIsTable(m_L) || !Room(m_L, 1)) return;
    lua_pushnumber(m_L, value);
    lua_setfield(m_L, -2, name);
}
void NLuaScript::SetTableString(const char* name, const char* text) {
    // A null text leaves the existing field as it is instead of clearing it.
    if (!m_L || !name || !text || !TopIsTable(m_L) || !Room(m_L, 1)) return;
    lua_pushstring(m_L, text);
    lua_setfield(m_L, -2, name);
}

// The table is on top before the key and the value are pushed.
void NLuaScript::SetArrayInteger(SI64 key, SI64 value) {
    if (!m_L || !TopIsTable(m_L) || !Room(m_L, 2)) return;
    lua_pushinteger(m_L, static_cast<lua_Integer>(key));
    lua_pushinteger(m_L, static_cast<lua_Integer>(value));
    // With key and value pushed the table is at -3; both are popped and it is on top again.
    lua_settable(m_L, -3);
}
void NLuaScript::SetArrayNumber(SI64 key, double value) {
    if (!m_L || !TopIsTable(m_L) || !Room(m_L, 2)) return;
    lua_pushinteger(m_L, static_cast<lua_Integer>(key));
    lua_pushnumber(m_L, value);
    lua_settable(m_L, -3);
}
void NLuaScript::SetArrayString(SI64 key, const char* text) {
    if (!m_L || !text || !TopIsTable(m_L) || !Room(m_L, 2)) return;
    lua_pushinteger(m_L, static_cast<lua_Integer>(key));
    lua_pushstring(m_L, text);
    lua_settable(m_L, -3);
}
