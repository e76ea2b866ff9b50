#pragma once
// Fills a printf-style text from the data files (texts by number) without handing it to printf
// unchecked: each conversion must match the kind and width of the argument given for it. The
// Windows forms of the data files are understood (%I64d for 64-bit numbers, %ld for 32-bit ones).
#include <cstddef>
#include <initializer_list>

#include "NLib/NDataTypes.h"

class cltDataTextArg {
public:
    enum class Kind { Int32, Int64, Double, Char, Text };

    cltDataTextArg(SI32 v) : m_kind(Kind::Int32), m_number(v) {}
    cltDataTextArg(SI64 v) : m_kind(Kind::Int64), m_number(v) {}
    cltDataTextArg(double v) : m_kind(Kind::Double), m_double(v) {}
    cltDataTextArg(char c) : m_kind(Kind::Char), m_number(static_cast<unsigned char>(c)) {}
    cltDataTextArg(const char* t) : m_kind(Kind::Text), m_text(t) {}

    Kind GetKind() const { return m_kind; }
    SI64 GetNumber() const { return m_number; }
    double GetDouble() const { return m_double; }
    const char* GetText() const { return m_text ? m_text : ""; }

private:
    Kind m_kind;
    SI64 m_number = 0;
    double m_double = 0;
    const char* m_text = nullptr;
};

// Writes the filled text, cut to outSize - 1 bytes on a character boundary. Accepts the flags
// "-+ #0", a width and a precision of at most three digits, and the conversions d i u x X o with
// no length, l or I32 (a 32-bit argument) or I64 or ll (a 64-bit one), c (a character), f F e E g G
// (a double), s (a text) and %%. Arguments beyond the conversions are not used. Any other
// conversion, a mismatched argument or too few arguments gives false and an empty text.
bool FormatDataText(char* out, size_t outSize, const char* format, std::initializer_list<cltDataTextArg> args);
