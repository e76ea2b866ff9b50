#pragma once
// The layout lookups that missed, each once in the order first asked: a layout file that could not
// be opened (entry empty), or an entry a dialog asked its layout for by name that the files it read
// lack (file: the last one it asked for, empty when it asked for none). A game folder's missing layouts are
// read from here, as its missing texts are from the text lookups.
#include <cstddef>
#include <string>
#include <vector>

struct sLayoutMiss {
    std::string file;
    std::string entry;
    bool operator==(const sLayoutMiss&) const = default;
};

std::vector<sLayoutMiss> GetLayoutMisses();
void ClearLayoutMisses();
