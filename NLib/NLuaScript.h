#pragma once
// A thin object over a Lua 5.1 state. It owns a state made with the standard libraries, or borrows
// the state Lua hands to a native function. Every operation does nothing harmful without a state:
// tests answer false, reads 0, -1 for the type or an empty text, pushes and sets do nothing.
// A state is used by one thread at a time; the wrapper takes no lock.
#include <cstddef>

#include "NLib/NDataTypes.h"

extern "C" {
#include <lua.h>
}

class NLuaScript {
public:
    static constexpr SI16 KIND_OWNED = 1;
    static constexpr SI16 KIND_BORROWED = 2;

    // Owning: a new state with all standard libraries (no state when Lua cannot make one).
    NLuaScript();
    // Borrowing: wraps the state of a native function's call; never closes it.
    explicit NLuaScript(lua_State* L);
    ~NLuaScript();
    NLuaScript(const NLuaScript&) = delete;
    NLuaScript& operator=(const NLuaScript&) = delete;

    lua_State* GetState() const { return m_L; }
    SI16 GetKind() const { return m_siKind; }

    // Load a chunk and call it in protected mode, all results kept. On failure the error message
    // is left on top of the stack; nothing is reported.
    bool DoBuffer(const char* bytes, size_t length, const char* chunkName);
    bool DoString(const char* text);
    bool DoFile(const char* path);  // a game path, through the path resolver
    // Calls the function below the arguments in protected mode; false (error message on the
    // stack) when it fails, or when the counts are negative or the stack lacks the arguments.
    bool Call(SI32 argCount, SI32 resultCount);
    bool RegisterFunction(lua_CFunction function, const char* name);

    // Stack.
    SI32 GetTop() const;
    void Pop(SI32 n);
    void Remove(SI32 index);
    SI32 GetType(SI32 index) const;
    bool IsNil(SI32 index) const;
    bool IsNumber(SI32 index) const;   // also a text Lua can convert
    bool IsString(SI32 index) const;   // also a number
    bool IsBoolean(SI32 index) const;
    bool IsTable(SI32 index) const;
    SI64 ToInteger(SI32 index) const;
    double ToNumber(SI32 index) const;
    bool ToBoolean(SI32 index) const;
    const char* ToString(SI32 index) const;  // "" when the slot is no text or number
    const void* ToPointer(SI32 index) const;
    void PushInteger(SI64 value);
    void PushNumber(double value);
    void PushBoolean(bool value);
    void PushString(const char* text);
    void GetGlobal(const char* name);
    void GetField(SI32 index, const char* name);
    void GetTable(SI32 index);
    void SetTable(SI32 index);
    void NewTable();
    // When the top is a table, pushes its field and answers the field's type; else the top's type.
    SI32 PushFieldOfTop(const char* name);

    // Fields of the table on top. A getter that finds the wanted type stores the value, pops the
    // field and answers true; otherwise it answers false and the field stays pushed (nothing is
    // pushed when the top is no table).
    bool GetTableInteger(const char* name, SI64& value);
    bool GetTableNumber(const char* name, double& value);
    bool GetTableBoolean(const char* name, bool& value);
    // Copies at most size - 1 bytes and terminates.
    bool GetTableString(const char* name, char* dest, size_t size);
    bool GetArrayInteger(SI64 key, SI64& value);
    bool GetArrayNumber(SI64 key, double& value);
    bool GetArrayBoolean(SI64 key, bool& value);
    bool GetArrayString(SI64 key, char* dest, size_t size);

    void SetTableInteger(const char* name, SI64 value);
    void SetTableNumber(const char* name, double value);
    void SetTableString(const char* name, const char* text);
    void SetArrayInteger(SI64 key, SI64 value);
    void SetArrayNumber(SI64 key, double value);
    void SetArrayString(SI64 key, const char* text);

private:
    bool RunLoaded(int loadResult);
    bool PushTopField(const char* name);
    bool PushTopElement(SI64 key);
    bool TakeString(char* dest, size_t size);

    SI16 m_siKind = KIND_OWNED;
    lua_State* m_L = nullptr;
};
