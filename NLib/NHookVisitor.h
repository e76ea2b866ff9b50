#pragma once
// Hook sets stand in for owners that a lower layer cannot reach; each set lists its hooks to a
// visitor (name, installed) so that a test can prove which of them the program has installed.
#include <functional>

using NHookVisitor = std::function<void(const char* name, bool installed)>;
