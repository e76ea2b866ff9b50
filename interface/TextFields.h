#pragma once
// Fixed-size text fields the dialogs fill before handing a text to a control: a byte array of N
// bytes that always holds a terminated text of at most N - 1 bytes in the edition's code page. They
// live with the toolkit, beside the list rows, so that every dialog family can use them.
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"

namespace textfield {
// Copies at most size - 1 bytes without splitting a double-byte character; null keeps the text.
char* Set(char* field, size_t size, const char* source);
// Appends into the room left (size - 1 minus the length) without splitting a double-byte character;
// byte size - 1 is always 0.
char* Append(char* field, size_t size, const char* source);
// The checked formatter's text, its first size - 1 bytes (a double-byte character may be cut). The
// length written, or -1 when the text did not fit or the arguments do not match the format (then the
// field is empty).
SI32 Format(char* field, size_t size, const char* format, std::initializer_list<cltDataTextArg> args);
}  // namespace textfield

template <size_t N>
struct sTextField {
    char szText[N] = {};

    const char* Get() const { return szText; }
    static constexpr size_t Size() { return N; }
};

struct sText16 : sTextField<16> {
    char* Set(const char* source) { return textfield::Set(szText, sizeof szText, source); }
    char* Append(const char* source) { return textfield::Append(szText, sizeof szText, source); }
    SI32 Format(const char* format, std::initializer_list<cltDataTextArg> args = {}) {
        return textfield::Format(szText, sizeof szText, format, args);
    }
};

struct sText32 : sTextField<32> {
    char* Set(const char* source) { return textfield::Set(szText, sizeof szText, source); }
    char* Append(const char* source) { return textfield::Append(szText, sizeof szText, source); }
};

struct sText64 : sTextField<64> {
    SI32 Format(const char* format, std::initializer_list<cltDataTextArg> args = {}) {
        return textfield::Format(szText, sizeof szText, format, args);
    }
};

struct sText256 : sTextField<256> {
    // Unlike the smaller fields, null empties the whole field.
    char* Set(const char* source);
};

static_assert(sizeof(sText16) == 16 && sizeof(sText32) == 32 && sizeof(sText64) == 64 && sizeof(sText256) == 256);
static_assert(std::is_trivially_copyable_v<sText256>);
