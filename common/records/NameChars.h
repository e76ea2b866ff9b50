#pragma once
// Which characters a player may use in the names they give, by edition.
#include "NLib/NDataTypes.h"

bool IsDigitChar(char16_t c);
bool IsLatinLetterChar(char16_t c);
bool IsHangulSyllableChar(char16_t c);
bool IsCjkIdeographChar(char16_t c);
bool IsCjkRadicalChar(char16_t c);
bool IsCjkSymbolChar(char16_t c);
bool IsHiraganaChar(char16_t c);
bool IsKatakanaChar(char16_t c);
bool IsCjkCompatibilityChar(char16_t c);
bool IsCjkExtensionAChar(char16_t c);
bool IsCjkCompatibilityIdeographChar(char16_t c);
bool IsFullwidthFormChar(char16_t c);
bool IsCjkCompatibilityFormChar(char16_t c);

// A name in the active code page, checked against the main object's service area. An empty name
// passes; a null name, bytes the code page cannot read and names of more than 31 UTF-16 units fail.
bool IsValidNameChars(const char* text);
