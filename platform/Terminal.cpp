#include "platform/Terminal.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdarg>
#include <cstring>
#include <mutex>

namespace platform {
namespace {

constexpr char kFallback[] = "UTF-8";

std::mutex g_lock;
std::string g_encoding;  // empty until read or set
bool g_set = false;

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool IconvKnows(const char* encoding) {
    iconv_t cd = iconv_open(encoding, "CP1252");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
}

}  // namespace

std::string LocaleEncoding() {
    // A locale object of its own answers what setlocale(LC_CTYPE, "") would, without changing the
    // process's locale: the game's texts and numbers stay in the C locale.
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return kFallback;
    std::string encoding = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    // the C locale's ASCII is no choice of the user's
    if (encoding.empty() || encoding == "ANSI_X3.4-1968" || !IconvKnows(encoding.c_str())) return kFallback;
    return encoding;
}

std::string TerminalEncoding() {
    std::lock_guard<std::mutex> lock(g_lock);
    if (!g_set && g_encoding.empty()) g_encoding = LocaleEncoding();
    return g_encoding;
}

void SetTerminalEncoding(const char* encoding) {
    std::lock_guard<std::mutex> lock(g_lock);
    g_set = encoding != nullptr;
    g_encoding = encoding ? encoding : "";
}

std::string ToTerminalText(std::string_view text) { return ToTerminalText(text, GetCodePage()); }

std::string ToTerminalText(std::string_view text, CodePage from) {
    if (IsAscii(text)) return std::string(text);
    const std::string encoding = TerminalEncoding();
    std::string out = ConvertFromCodePage(text, from, encoding.c_str());
    // an encoding set by hand that iconv lacks: the fallback's form, never the raw bytes
    return out.empty() ? ConvertFromCodePage(text, from, kFallback) : out;
}

void WriteToTerminal(std::FILE* stream, std::string_view text) { WriteToTerminal(stream, text, GetCodePage()); }

void WriteToTerminal(std::FILE* stream, std::string_view text, CodePage from) {
    if (!stream) return;
    const std::string out = ToTerminalText(text, from);
    std::fwrite(out.data(), 1, out.size(), stream);
    std::fflush(stream);
}

void PrintToTerminal(std::FILE* stream, const char* format, ...) {
    va_list args;
    va_start(args, format);
    VPrintToTerminal(stream, format, args);
    va_end(args);
}

void VPrintToTerminal(std::FILE* stream, const char* format, va_list args) {
    if (!format) return;
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, again);
    va_end(again);
    if (n <= 0) return;
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<size_t>(n));
    WriteToTerminal(stream, text);
}

}  // namespace platform
