// Data tables and the container from memory: any bytes, read with every column type into small and
// large destinations, in each code page; container images are decoded into buffers of every fit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/AtbNameTable.h"
#include "NLib/NNCRFile.h"
#include "NLib/NTextTable.h"
#include "platform/CodePage.h"

namespace {

void ReadTable(const uint8_t* data, size_t size, uint8_t control) {
    TextTableReader reader;
    reader.SetBuffer(data, size);
    SI32 i32 = 0;
    SI64 i64 = 0;
    float f = 0;
    double d = 0;
    char small[3], text[64];
    char16_t wsmall[2], wtext[32];
    TextTableColumn all[] = {{TEXTTABLE_INT32, &i32, 4},  {TEXTTABLE_TEXT, small, sizeof small},
                             {TEXTTABLE_INT64, &i64, 8},  {TEXTTABLE_TEXT, text, sizeof text},
                             {TEXTTABLE_FLOAT, &f, 4},    {TEXTTABLE_WTEXT, wsmall, 2},
                             {TEXTTABLE_DOUBLE, &d, 8},   {TEXTTABLE_WTEXT, wtext, 32},
                             {TEXTTABLE_TEXT, text, 1},   {TEXTTABLE_TEXT, text, 0},
                             {7, text, 64},               {TEXTTABLE_END, nullptr, 0}};
    // start the bindings at a different column each time
    reader.SetColumns(all + (control >> 4) % 11);
    AtbNameTable atb;
    atb.Add("ATB_A", 1);
    atb.Add("ATB_B", 2);
    for (int rows = 0; !reader.IsEnd() && rows < 100000; ++rows)
        if (reader.ReadRow()) atb.Parse(text);
    reader.ReadRow();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t control = data[0];
    ++data;
    --size;
    static const platform::CodePage kPages[] = {platform::CodePage::CP1252, platform::CodePage::CP949,
                                                platform::CodePage::CP936, platform::CodePage::CP932,
                                                platform::CodePage::CP950};
    platform::SetCodePage(kPages[control % 5]);

    ReadTable(data, size, control);

    // the same bytes as a container image, decoded into buffers that fit, fit exactly and fall short
    sNCRHeader h;
    if (ReadNCRHeader(data, size, (control & 8) != 0, &h)) {
        std::vector<UI8> body(h.uiBodyLength + 1);
        UI32 len = 0;
        if (DecodeNCRImage(data, size, false, body.data(), h.uiBodyLength, &len)) ReadTable(body.data(), len, control);
        if (h.uiBodyLength > 0) DecodeNCRImage(data, size, false, body.data(), h.uiBodyLength - 1, &len);
    }
    // and scrambled and back
    std::vector<UI8> image = BuildNCRImage(data, size);
    std::vector<UI8> back(size);
    UI32 len = 0;
    if (!DecodeNCRImage(image.data(), image.size(), true, back.data(), back.size(), &len) || len != size ||
        (size && std::memcmp(back.data(), data, size) != 0))
        __builtin_trap();

    std::string word(reinterpret_cast<const char*>(data), size);
    AtbNameTable atb;
    atb.Add(word.c_str(), 1);
    atb.Parse(word.c_str());
    return 0;
}
