#pragma once
// Small path services of the client.
#include <cstddef>

constexpr size_t kCurrentFolderPathSize = 260;

// The current folder with a separator at the end, into a buffer of kCurrentFolderPathSize bytes;
// false for a null buffer or a folder that does not fit (the buffer is then emptied).
bool GetCurrentFolderPath(char* path);
