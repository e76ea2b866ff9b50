#pragma once
// Fills the kinds' printf-style texts from the text manager (the drop counts and rates) without
// handing a data text to printf unchecked: every conversion must match the kind of the argument
// given for it. Understood: the flags "-+ #0", a width and a precision of at most three digits, the
// conversions d i u x X o (32-bit; no length, or the Windows l, I32) and f F e E g G (a double), and
// %%. Arguments beyond the conversions are not used.
#include <cstddef>
#include <initializer_list>

#include "NLib/NDataTypes.h"

class cltKindTextArg {
public:
    cltKindTextArg(SI32 v) : m_bDouble(false), m_siValue(v) {}
    cltKindTextArg(double v) : m_bDouble(true), m_dValue(v) {}

    bool IsDouble() const { return m_bDouble; }
    SI32 GetInt() const { return m_siValue; }
    double GetDouble() const { return m_dValue; }

private:
    bool m_bDouble;
    SI32 m_siValue = 0;
    double m_dValue = 0;
};

// Writes the text cut to outSize - 1 bytes on a character boundary. Any other conversion, a
// mismatched argument or too few arguments gives false and an empty text.
bool FormatKindText(char* out, size_t outSize, const char* format, std::initializer_list<cltKindTextArg> args);
