#pragma once
// The text lookups that missed, each once in the order first asked: the lookup's report caption and
// the key it reported. A game folder's missing texts are read from here; a lookup that keeps missing
// every frame adds nothing after its first miss.
#include <cstddef>
#include <string>
#include <vector>

struct sTextMiss {
    std::string caption;
    std::string key;
    bool operator==(const sTextMiss&) const = default;
};

std::vector<sTextMiss> GetTextMisses();
size_t GetTextMissCount();
void ClearTextMisses();
