#pragma once
// Bounded text building for the item explanations: texts by number filled through the checked
// formatter, appended to fixed buffers without splitting a double-byte character.
#include <cstddef>
#include <initializer_list>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"

namespace itemtext {

// Appends within the buffer's size (the buffer always stays terminated).
void Append(char* buffer, size_t size, const char* text);
// Text `number` filled with the arguments; a text that does not fit its arguments is taken as it
// stands, so a faulty data text shows up rather than vanishing.
void Format(char* out, size_t size, SI32 number, std::initializer_list<cltDataTextArg> args);
// The same, appended.
void AppendFormat(char* buffer, size_t size, SI32 number, std::initializer_list<cltDataTextArg> args);
// "<Cnn>" text "</C>" when colour is on, else the text; appended.
void AppendColoured(char* buffer, size_t size, bool colour, const char* tag, const char* text);

template <size_t N>
void Append(char (&buffer)[N], const char* text) {
    Append(buffer, N, text);
}

}  // namespace itemtext
