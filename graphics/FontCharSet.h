#pragma once
// The character set of the player's keyboard language, which every font of the client's own drawing
// is made with. The keyboard language is the edition's: Korean, Japanese, simplified Chinese (China
// and QZT-China), traditional Chinese (Taiwan), English in every other edition.
#include "NLib/NDataTypes.h"

// Primary languages and sub-languages of a language id (sub-language << 10 | primary language).
enum : UI16 {
    LANGUAGE_CHINESE = 0x04,
    LANGUAGE_ENGLISH = 0x09,
    LANGUAGE_JAPANESE = 0x11,
    LANGUAGE_KOREAN = 0x12,
};
enum : UI16 {
    SUBLANGUAGE_DEFAULT = 1,
    SUBLANGUAGE_CHINESE_TRADITIONAL = 1,
    SUBLANGUAGE_CHINESE_SIMPLIFIED = 2,
};
constexpr UI16 MakeLanguageId(UI16 primary, UI16 sub) { return static_cast<UI16>((sub << 10) | primary); }

// The keyboard language of an edition (a service-area bit; 0 for none).
UI16 GetKeyboardLanguage(UI32 serviceArea);
// 136 traditional Chinese, 134 simplified Chinese, 128 Japanese, 129 Korean, otherwise 1.
SI32 GetFontCharSetFromLanguage(UI16 languageId);
// The character set of the main object's edition; 1 while no main object exists.
SI32 GetFontCharSetFromKeyboard();
