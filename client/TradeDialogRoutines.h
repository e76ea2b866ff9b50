#pragma once
// Small routines the trade dialogs share with the village structure and skill dialogs, kept below
// the dialog families so that each family reaches them: every occurrence of a token in a 512-byte
// text, and the reset of a tree item before a dialog fills it.
#include <cstddef>

#include "NLib/NDataTypes.h"

struct sTreeNode;

constexpr size_t kTokenTextSize = 512;

// Replaces every occurrence of the token, left to right and without overlap, by the value. The
// search runs in the text as it was, so a token inside an inserted value stays. The result keeps at
// most 511 bytes and its terminator; what does not fit is dropped. A null token or value, or an empty
// token, leaves the text as it was.
void ReplaceAllTokens(char (&text)[kTokenTextSize], const char* token, const char* value);

// Ids 0, icon kind and frame -1, flag 1, text width and drawn place 0; value and text untouched.
void ResetTreeItem(sTreeNode& item);
