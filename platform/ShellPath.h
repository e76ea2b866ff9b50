#pragma once
// The shell's path functions on game paths, with their Windows meanings: '\' separates the parts, a
// root is "X:\", "\" or "\\server\share", and every buffer that a function may lengthen holds
// MAX_PATH (260) bytes. Double-byte characters of the edition's code page are stepped over whole, so
// a trail byte equal to '\' never counts as a separator. Existence tests go through the resolver.
#include <cstddef>

namespace platform {

constexpr size_t MAX_PATH = 260;

// Appends '\' unless the path is empty or already ends with one; returns the terminator's address,
// null when the result would not fit.
char* PathAddBackslashA(char* path);
// Appends ext (".exe" when null or empty) when the path has no extension; false otherwise or when
// the result would not fit.
bool PathAddExtensionA(char* path, const char* ext);
// path := path combined with more (leading '\' of a non-UNC `more` ignored), canonicalised.
bool PathAppendA(char* path, const char* more);
// dest := dir combined with file, canonicalised: an empty file gives dir; an absolute file replaces
// dir, except that a file beginning with one '\' goes under dir's root. Null (dest "") when both are
// null or the result would not fit.
char* PathCombineA(char* dest, const char* dir, const char* file);
// Removes "." parts, and ".." with the part before it (never above the root); "" gives "\".
bool PathCanonicalizeA(char* dest, const char* path);

bool PathIsDirectoryA(const char* path);
bool PathFileExistsA(const char* path);
// True unless the path begins with '\' or a drive letter and ':'; true for null or empty.
bool PathIsRelativeA(const char* path);
// "\", "X:\", "\\server" and "\\server\share".
bool PathIsRootA(const char* path);
bool PathIsSameRootA(const char* path1, const char* path2);
bool PathIsUNCA(const char* path);
// Argument order: the path, then the prefix. True when the prefix is the path's leading whole parts.
bool PathIsPrefixA(const char* path, const char* prefix);

// The last '.' of the last part (none after a space), or the terminator; null for a null path.
char* PathFindExtensionA(char* path);
const char* PathFindExtensionA(const char* path);
// The last part ('\', '/' and ':' separate; a trailing separator stays with the part before it).
char* PathFindFileNameA(char* path);
const char* PathFindFileNameA(const char* path);

// Removes a trailing '\' unless the path is a root; returns the address of the last character left
// (the new terminator when one was removed).
char* PathRemoveBackslashA(char* path);
// Cuts the path at the first space outside quotes (the arguments), with that space.
void PathRemoveArgsA(char* path);
// Removes leading and trailing spaces.
void PathRemoveBlanksA(char* path);
// Removes the last part and its '\' (keeping a root's); true when something was removed.
bool PathRemoveFileSpecA(char* path);
// Replaces the extension with ext, or appends it; false when the result would not fit.
bool PathRenameExtensionA(char* path, const char* ext);
// Leaves only the root; false (and the path shortened to "") when it has none.
bool PathStripToRootA(char* path);
void PathRemoveExtensionA(char* path);
// Leaves only the file name.
void PathStripPathA(char* path);
// 0..25 for a path that begins with a drive letter and ':', -1 otherwise.
int PathGetDriveNumberA(const char* path);
// The length of the leading whole parts the two paths share, compared without case, with that
// prefix written to `common` (MAX_PATH bytes). Answers 0 and does nothing without an output.
int PathCommonPrefixA(const char* path1, const char* path2, char* common);
// Wraps a path holding a space in quotes; true when it did.
bool PathQuoteSpacesA(char* path);
// Removes the quotes of a path that begins and ends with one.
void PathUnquoteSpacesA(char* path);

}  // namespace platform
