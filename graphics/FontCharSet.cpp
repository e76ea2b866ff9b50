/*
 * Turns the main object's service area into a language id, and that id into the character set
 * number used for making fonts.
 */
#include "graphics/FontCharSet.h"

#include "NLib/cltCommonLogic.h"
#include "platform/TextCanvas.h"

UI16 GetKeyboardLanguage(UI32 serviceArea) {
    // The value is compared whole, so a combination of several area bits matches no case and gets
    // English.
    switch (serviceArea) {
        case ConstServiceArea_Korea: return MakeLanguageId(LANGUAGE_KOREAN, SUBLANGUAGE_DEFAULT);
        case ConstServiceArea_Japan: return MakeLanguageId(LANGUAGE_JAPANESE, SUBLANGUAGE_DEFAULT);
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: return MakeLanguageId(LANGUAGE_CHINESE, SUBLANGUAGE_CHINESE_SIMPLIFIED);
        case ConstServiceArea_Taiwan: return MakeLanguageId(LANGUAGE_CHINESE, SUBLANGUAGE_CHINESE_TRADITIONAL);
        default: return MakeLanguageId(LANGUAGE_ENGLISH, SUBLANGUAGE_DEFAULT);
    }
}

SI32 GetFontCharSetFromLanguage(UI16 languageId) {
    // The low 10 bits are the primary language: simplified Chinese, 2 << 10 | 4 = 0x804, splits
    // into 4 and 2.
    const UI16 primary = languageId & 0x3FF, sub = languageId >> 10;
    if (primary == LANGUAGE_CHINESE) {
        if (sub == SUBLANGUAGE_CHINESE_TRADITIONAL) return platform::CHARSET_CHINESEBIG5;
        if (sub == SUBLANGUAGE_CHINESE_SIMPLIFIED) return platform::CHARSET_GB2312;
        return platform::CHARSET_DEFAULT;
    }
    if (primary == LANGUAGE_JAPANESE) return platform::CHARSET_SHIFTJIS;
    if (primary == LANGUAGE_KOREAN) return platform::CHARSET_HANGUL;
    return platform::CHARSET_DEFAULT;
}

SI32 GetFontCharSetFromKeyboard() {
    // Area 0 stands for no edition, so English and then the default character set come out.
    return GetFontCharSetFromLanguage(GetKeyboardLanguage(pclClient ? pclClient->uiServiceArea : 0));
}
