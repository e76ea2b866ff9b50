#pragma once
// The body of a method whose owner is not built yet: it answers neutrally and reports its name here,
// so that the not-yet-owned test can prove that every such body reached is one it lists. Nothing is
// printed; the first call of each name is kept, from any thread.
#include <set>
#include <string>

// Notes the name (the class and method, "cltCharClient::GetRestrictionByte"); a null name is
// ignored.
void NotBuilt(const char* name);

// The names reached since the start or the last clear, sorted.
std::set<std::string> NotBuiltReached();
void ClearNotBuiltReached();
