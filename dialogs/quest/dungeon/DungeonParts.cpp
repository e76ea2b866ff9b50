/*
 * Supplies the dungeon dialogs with sprite loading, text filling and control building. Dialog
 * creation and control building both prefer the layout file, and the dialog has a fallback in
 * code.
 */
#include "dialogs/quest/dungeon/DungeonParts.h"

#include "NLib/NLog.h"
#include "NLib/NSprFile.h"
#include "NLib/NTextMgr.h"
#include "graphics/CGraphics.h"
#include "interface/CInterfaceFactory.h"
#include "platform/CodePage.h"

namespace dungeondialogs {

namespace {
constexpr char kOpenFailed[] = "\xc6\xc4\xc0\xcf\xbf\xad\xb1\xe2 \xbd\xc7\xc6\xd0";
}

bool LoadPicture(CSprFile& sprite, const char* path, const char* shownName) {
    if (g_Graphics.LoadSpr(path, &sprite)) return true;
    ReportError(kOpenFailed, "%s", shownName);
    return false;
}

std::string FilledText(SI32 number, std::initializer_list<std::pair<const char*, std::string>> marks, size_t size) {
    const char* source = GetTxtFromMgr(number);
    std::string text = source ? source : "";
    for (const auto& [mark, value] : marks) {
        // The leading sign is part of the tag, so count does not match inside #totalcount#. Marks
        // are handled in order, and a later one also searches the values already inserted.
        const std::string tag = std::string("#") + mark + "#";
        const size_t at = text.find(tag);
        if (at != std::string::npos) text.replace(at, tag.size(), value);
    }
    // A size of 0 means no cut.
    if (size > 0 && text.size() > size - 1) text.resize(platform::SafeCutLength(text.c_str(), text.size(), size - 1));
    return text;
}


void CreateWithoutClose(CDialogBase* dialog, CInterfaceFactory& factory, const char* file, SI16 index,
                        const char* entry, DialogCallback callback, SI16 x, SI16 y, SI16 width, SI16 height) {
    if (factory.LoadFile(file))
        if (sDdfEntry* e = factory.GetEntry(factory.FindEntry(entry))) {
            // The flag has to be cleared before the factory creates the dialog from this entry.
            e->bClosable = false;
            if (factory.CreateDialog(dialog, index, entry, callback, true)) return;
        }
    // Reached when the file, the entry or the creation fails.
    dialog->CreateDialog(index, DIALOG_KIND_TOP, nullptr, callback, "", "", 0, true, 9, x, y, width, height, true, true,
                         false, 0);
}

void cltControlSet::Build(CDialogController* dialog, CInterfaceFactory& factory,
                          const std::vector<questdialogs::sControlRow>& rows) {
    SI16 y = 24;
    for (const questdialogs::sControlRow& row : rows) {
        // A repeated id replaces and frees the earlier control. The y value grows by 20 for every
        // row, so the third row gets 64.
        m_controls[row.id] = questdialogs::MakeControl(dialog, factory, row, y);
        y = static_cast<SI16>(y + 20);
    }
}

void cltControlSet::Show(SI16 id, bool show) const {
    if (CControllerObj* c = Get<CControllerObj>(id)) c->Show(show);
}

}  // namespace dungeondialogs
