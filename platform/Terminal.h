#pragma once
// Program texts on the terminal. Texts in memory are bytes of the edition's code page; what goes to
// stderr or stdout is converted to the terminal's encoding on the way out. Files keep their bytes.
#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace platform {

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG) as an iconv name; "UTF-8" when the
// locale names none of its own (no locale, an unknown one, or the plain C locale's ASCII) or one that
// iconv cannot convert to. Reads the environment on each call.
std::string LocaleEncoding();
// The terminal's encoding: LocaleEncoding() as read once, or what a test set.
std::string TerminalEncoding();
// Replaces the terminal's encoding (tests); null puts the locale's back.
void SetTerminalEncoding(const char* encoding);

// The text, in code page `from` (the active one by default), as the terminal shows it.
std::string ToTerminalText(std::string_view text);
std::string ToTerminalText(std::string_view text, CodePage from);

// Writes the text to a terminal stream (stderr, stdout) in the terminal's encoding.
void WriteToTerminal(std::FILE* stream, std::string_view text);
void WriteToTerminal(std::FILE* stream, std::string_view text, CodePage from);
// printf into the terminal stream, the formatted text taken as in the active code page.
void PrintToTerminal(std::FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void VPrintToTerminal(std::FILE* stream, const char* format, va_list args) __attribute__((format(printf, 2, 0)));

}  // namespace platform
