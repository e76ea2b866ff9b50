/*
 * Fills the text-carrying records and builds the nine-byte value message. Each text is bounded by
 * the sizeof of its own destination array, so a new array length in the header reaches the copy
 * without an edit here. Most setters write just their named fields and leave the padding as the
 * zeroing constructor set it.
 */
#include "common/records/TupleRecords.h"

#include "NLib/NPacket.h"
#include "NLib/NString.h"

// A null triple clears the stored one instead of keeping the old values.
void sDamageInfo::Set(SI32 kind, const sShort3* values, SI32 value1, SI32 value2, SI32 value3) {
    siKind = kind;
    // Only the three values are read: a caller's sShort3 has nothing after it to copy.
    if (values) clShort3 = *values;
    else clShort3.Clear();
    // The triple ends at byte 10, so these two bytes fill the gap up to siValue1 at 12. Copy moves
    // the whole record, padding included.
    uiPad[0] = uiPad[1] = 0;
    siValue1 = value1;
    siValue2 = value2;
    siValue3 = value3;
}

void sNameValue50::SetText(const char* text) { CopyStringN(szText, text, sizeof szText); }

void sTwoNames::Set(SI32 value1, SI32 value2, SI16 value3, SI16 value4, UI8 value5, const char* name1,
                    const char* name2) {
    siValue1 = value1;
    siValue2 = value2;
    siValue3 = value3;
    siValue4 = value4;
    uiValue5 = value5;
    CopyStringN(szName1, name1, sizeof szName1);
    CopyStringN(szName2, name2, sizeof szName2);
}

// The person part is reset through its own Init, the rest field by field.
void sPersonIdName2::Init() {
    clPerson.Init();
    siValue = 0;
    std::memset(szText, 0, sizeof szText);
    uiPad[0] = uiPad[1] = 0;
}

void sPersonIdName2::Set(const sPersonIdName* person, SI16 value, const char* text) {
    clPerson.Set(person);
    siValue = value;
    CopyStringN(szText, text, sizeof szText);
}

void sIdTwoNames::Set(SI32 id, const char* text1, const char* text2, SI32 value) {
    siID = id;
    CopyStringN(szText1, text1, sizeof szText1);
    CopyStringN(szText2, text2, sizeof szText2);
    siValue = value;
}

void sIdLongText::Set(SI32 id, const char* text, const char* name, UI8 value) {
    siID = id;
    CopyStringN(szText, text, sizeof szText);
    CopyStringN(szName, name, sizeof szName);
    uiValue = value;
}

// The two bounds differ: 30 bytes for the first text, 40 for the second.
void sIdTexts30_40::Set(SI32 id, const char* text1, const char* text2, SI32 value) {
    siID = id;
    CopyStringN(szText1, text1, sizeof szText1);
    CopyStringN(szText2, text2, sizeof szText2);
    siValue = value;
}

void sTwoTexts100::Set(SI16 value1, SI16 value2, const char* text1, const char* text2) {
    siValue1 = value1;
    siValue2 = value2;
    CopyStringN(szText1, text1, sizeof szText1);
    CopyStringN(szText2, text2, sizeof szText2);
}

void sThreeTexts100::Set(SI16 value1, SI16 value2, const char* text1, const char* text2, const char* text3) {
    siValue1 = value1;
    siValue2 = value2;
    CopyStringN(szText1, text1, sizeof szText1);
    CopyStringN(szText2, text2, sizeof szText2);
    CopyStringN(szText3, text3, sizeof szText3);
}

void sValueMsg9::Set(UI16 type, SI32 value) {
    // Clearing has to come first, since it would wipe the size and type written below.
    ZeroRecord(this);
    SetPacketSize(uiBytes, sizeof uiBytes);
    SetPacketType(uiBytes, type);
    // The value fills bytes 5 to 8. Byte 5 is no aligned place for an SI32, hence memcpy.
    std::memcpy(uiBytes + 5, &value, sizeof value);
}
