// Layout files (.ddf) come with the game data. Whatever a file holds, the factory keeps at most 100
// entries whose texts end inside their fields, reads a file as it reads the same bytes in memory,
// finds every entry by its name, and builds dialogs and controls from any entry without reading or
// writing outside them. The input is also taken as one line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "interface/CControllerMap.h"
#include "interface/CInterfaceFactory.h"
#include "interface/ControllerKinds.h"
#include "platform/CodePage.h"
#include "platform/ErrorSink.h"

namespace {

bool Terminated(const char* text, size_t size) { return std::memchr(text, 0, size) != nullptr; }

void Check(const CInterfaceFactory& f) {
    if (f.GetEntryCount() < 0 || f.GetEntryCount() > kDdfMaxEntries) __builtin_trap();
    for (SI32 i = 0; i < f.GetEntryCount(); ++i) {
        const sDdfEntry& e = *f.GetEntry(i);
        if (e.siKind < DDF_KIND_NONE || e.siKind > DDF_KIND_CHATEDIT) __builtin_trap();
        if (!Terminated(e.szName, sizeof e.szName) || !Terminated(e.szImageFile, sizeof e.szImageFile) ||
            !Terminated(e.szSpareText, sizeof e.szSpareText) || !Terminated(e.szText, sizeof e.szText))
            __builtin_trap();
        const SI32 found = f.FindEntry(e.szName);
        if (found < 0 || found > i || !platform::EqualNoCaseAscii(f.GetEntry(found)->szName, e.szName))
            __builtin_trap();
    }
}

// Surfaces are as large as the entry asks (a combo box's also holds its list); small ones keep the
// target fast.
bool SmallEnough(const sDdfEntry& e) {
    auto fits = [](SI32 w, SI32 h) { return w >= -4096 && w <= 128 && h >= -4096 && h <= 128; };
    return fits(e.siWidth, e.siHeight) && fits(e.siSurfaceWidth, e.siSurfaceHeight) &&
           (e.siKind != DDF_KIND_COMBOBOX || e.siComboParam <= 128);
}

void Build(CInterfaceFactory& f) {
    CDialogBase dialog;
    for (SI32 i = 0; i < f.GetEntryCount(); ++i) {
        const sDdfEntry& e = *f.GetEntry(i);
        if (!SmallEnough(e) || !SmallEnough(*f.GetEntry(f.FindEntry(e.szName)))) continue;
        if (e.siKind == DDF_KIND_DIALOG) {
            CDialogBase made;
            f.CreateDialog(&made, 1, e.szName, nullptr, true);
            CDialogBase page;
            f.CreateChildDialog(&page, 2, e.szName, nullptr, &made);
            continue;
        }
        CControllerObj* control = nullptr;
        const bool built = f.CreateControllerNew(&dialog, &control, 5, nullptr, i);
        if (built != (control != nullptr)) __builtin_trap();
        std::unique_ptr<CControllerObj> owned(control);
        // by name it is the first entry of the name, maybe of another kind
        const bool again = control && f.CreateController(control, 6, e.szName, 0);
        if (control && f.FindEntry(e.szName) == i && !again) __builtin_trap();
        // every class number on the first entries: a wrong class answers false
        CControllerMap map;
        for (SI32 number = 0; number < 12 && i < 8; ++number)
            if (CControllerObj* other = CreateControllerByKind(&map, number, number, &dialog))
                f.CreateController(other, 7, nullptr, i);
        DdfListViewArgs(e);
        DdfChatEditArgs(e);
    }
}

// The bytes as a file, read through LoadFile: the same entries as from memory.
void CompareWithFile(const uint8_t* data, size_t size, const CInterfaceFactory& fromMemory) {
    const char* dir = std::getenv("TMPDIR");
    const std::string path = std::string(dir && *dir ? dir : "/tmp") + "/fuzz_layout.ddf";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    const bool written = std::fwrite(data, 1, size, out) == size;
    std::fclose(out);
    if (!written) return;
    CInterfaceFactory fromFile;
    if (!fromFile.LoadFile(path.c_str())) __builtin_trap();
    if (fromFile.GetEntryCount() != fromMemory.GetEntryCount()) __builtin_trap();
    for (SI32 i = 0; i < fromFile.GetEntryCount(); ++i)
        if (std::memcmp(fromFile.GetEntry(i), fromMemory.GetEntry(i), sizeof(sDdfEntry)) != 0) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::SetErrorEcho(false);
        return true;
    }();
    (void)quiet;
    platform::TakeRecordedErrors();

    CInterfaceFactory f;
    f.LoadFromMemory(data, size);
    Check(f);
    if (size > 0 && (data[0] & 1)) CompareWithFile(data, size, f);
    const std::string line(reinterpret_cast<const char*>(data), size);
    f.ParseLine(line.c_str());
    Check(f);
    Build(f);
    return 0;
}
