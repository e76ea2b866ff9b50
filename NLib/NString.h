#pragma once
// Bounded copies, template fillers, money texts and small number texts. Texts are bytes in the
// edition's code page; every cut keeps double-byte characters whole.
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "NLib/NDataTypes.h"

// Copies at most size - 1 bytes and terminates; a missing source empties the destination; a size of
// 0 or below writes nothing. At most size bytes of the source are read (a full fixed field).
void CopyStringN(char* dst, const char* src, SI32 size);

// Fills the #name# placeholders of a template from (name, value) pairs, at most 32, the list ending at
// the first null name. Each placeholder takes the value of the first pair with an equal name (compared
// with case); unknown names and "##" write nothing; an unclosed placeholder at the end shows its name.
// The result is cut to the output's size.
void FillTextTemplateList(char* out, size_t outSize, const char* tmpl, const char* const* pairs, size_t count);

template <class... Args>
void FillTextTemplate(char* out, size_t outSize, const char* tmpl, Args... pairs) {
    static_assert((std::is_convertible_v<Args, const char*> && ...), "pairs are texts");
    const char* list[] = {static_cast<const char*>(pairs)..., nullptr};
    FillTextTemplateList(out, outSize, tmpl, list, sizeof...(Args));
}

// Digits with a comma every three, then the suffix; everything cut to the buffer's size.
void FormatNumberWithCommas(SI64 value, char* out, UI16 size, const char* suffix = nullptr);
// Digits with the edition's unit words (Korean: 1만2천3백4십5), then the suffix cut to seven
// characters; the edition is the first word of ServiceArea.txt. Zero or below writes "0".
void FormatNumberWithUnits(SI64 value, char* out, UI16 size, const char* suffix = nullptr);

// A 64-byte text returned by value.
struct NSmallText {
    static constexpr size_t kSize = 64;
    char szText[kSize] = {};
    const char* Get() const { return szText; }
    operator const char*() const { return szText; }
};

// Integer texts: letters a to z above 9; radix 10 writes a negative value with "-", any other radix
// writes the bits as an unsigned number; a radix outside 2..36 gives an empty text; cut to 63.
NSmallText Int64ToText(SI64 value, SI32 radix = 10);
NSmallText UInt64ToText(UI64 value, SI32 radix = 10);
NSmallText IntToText(SI32 value, SI32 radix = 10);
NSmallText UIntToText(UI32 value, SI32 radix = 10);
NSmallText ShortToText(SI16 value, SI32 radix = 10);
NSmallText UShortToText(UI16 value, SI32 radix = 10);
NSmallText CharToText(SI8 value, SI32 radix = 10);
NSmallText UCharToText(UI8 value, SI32 radix = 10);
// Width 0 or below: "%<width>.<precision>f" (a negative width left-aligns); a positive width is not
// used ("%.<precision>f"). At most 62 characters.
NSmallText FloatToText(float value, SI32 width, SI32 precision);
NSmallText DoubleToText(double value, SI32 width, SI32 precision);

// A typed whole decimal number (leading blanks and a sign allowed); 0 for no number or one out of
// the 64-bit range.
SI64 ReadWholeNumber(const char* text);

// low + a game random number modulo (high - low + 1); low when high <= low.
SI32 RandomInRange(SI32 low, SI32 high);

// Fills numbered placeholders {1}, {2}, ... one argument at a time, each at its token's first place.
class NTextFormatter {
public:
    static constexpr size_t kSize = 2048;

    void SetFormat(const char* text);
    void AddArg(const char* value);  // a null text is ignored and uses up no number
    void AddArg(SI8 value);
    void AddArg(UI8 value);
    void AddArg(SI16 value);
    void AddArg(UI16 value);
    void AddArg(SI32 value);
    void AddArg(UI32 value);
    void AddArg(SI64 value);
    void AddArg(UI64 value);
    void AddArg(float value);
    void AddArg(double value);

    const char* GetText() const { return m_szText; }
    SI32 GetArgCount() const { return m_siArgCount; }

private:
    void Replace(const char* value);

    char m_szText[kSize] = {};
    SI32 m_siArgCount = 0;
};

// Zeroes bytes in a way the compiler keeps (secrets leave no copy behind).
void WipeBytes(void* p, size_t n);
