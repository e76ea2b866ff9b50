/*
 * Reads layout text into a fixed array of entries and builds dialogs and controls from them. Bytes
 * from a file or from memory pass through FeedBytes, which cuts them into lines, and ParseLine,
 * which cuts a line into fields and stores each by its position. The create methods look an entry
 * up through Resolve, check its kind and hand its values to the dialog or to the class registered
 * for that kind. Loading has to come before creating, and several loads add to the same array.
 * Files that do not open and names that are not found go into one process-wide list of misses,
 * guarded by a mutex.
 */
#include "interface/CInterfaceFactory.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include "NLib/NClientSettings.h"
#include "NLib/NClientUtil.h"
#include "NLib/NTextMgr.h"
#include "interface/CInterfaceMgr.h"
#include "interface/ControllerKinds.h"
#include "interface/LayoutMisses.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"

namespace {

// The set answers whether a pair was noted before, while the vector keeps the order of first
// appearance. Both change together and only with the lock held.
struct sLayoutMissList {
    std::mutex lock;
    std::set<std::pair<std::string, std::string>> seen;
    std::vector<sLayoutMiss> order;
};

sLayoutMissList& LayoutMissList() {
    // Built on the first call, so it does not depend on the order in which static objects of other
    // source files are constructed.
    static sLayoutMissList list;
    return list;
}

void NoteLayoutMiss(const std::string& file, const char* entry) {
    sLayoutMissList& list = LayoutMissList();
    std::lock_guard<std::mutex> hold(list.lock);
    // The insert reports true only for a new pair, so a dialog opened again and again adds its
    // miss once. An empty entry name stands for a file that could not be opened.
    if (list.seen.emplace(file, entry).second) list.order.push_back({file, entry});
}

bool IsSeparator(char c) { return c == ',' || c == ';'; }

// The kind keywords, compared exactly.
struct sDdfKeyword {
    SI32 siKind;
    const char* pszKeyword;
};
constexpr sDdfKeyword kDdfKeywords[] = {
    {DDF_KIND_DIALOG, "dialog>dialog"},
    {DDF_KIND_BUTTON, "button>button"},
    {DDF_KIND_COMBOBOX, "combobox>combobox"},
    {DDF_KIND_EDITBOX, "editbox>editbox"},
    {DDF_KIND_STATICTEXT, "statictext>statictext"},
    {DDF_KIND_IMAGESTATIC, "imagestatic>imagestatic"},
    {DDF_KIND_LISTBOX, "listbox>listbox"},
    {DDF_KIND_LISTVIEW, "listview>listview"},
    {DDF_KIND_CHECKBOX, "checkbox>checkbox"},
    {DDF_KIND_RADIOBUTTON, "radiobutton>radiobutton"},
    {DDF_KIND_OUTLINE, "outline>outline"},
    {DDF_KIND_CHATEDIT, "chatedit>chatedit"},
};

// The whole field has to match, case and blanks included: "button>button" is found, while
// "Button>button" or a leading blank gives DDF_KIND_NONE.
SI32 FindDdfKind(const char* keyword) {
    for (const sDdfKeyword& k : kDdfKeywords)
        if (std::strcmp(keyword, k.pszKeyword) == 0) return k.siKind;
    return DDF_KIND_NONE;
}

// The fields of a kind from field 15 on; the others are ignored.
void StoreKindField(sDdfEntry& e, SI32 field, const char* text, SI32 number) {
    const bool flag = number != 0;
    // Field 15 is the title for a dialog but only a kept number for a control, so the controls'
    // texts start at field 16 in the switch below.
    if (field == 15 && e.siKind != DDF_KIND_DIALOG && e.siKind != DDF_KIND_NONE) {
        e.siKept15 = number;
        return;
    }
    switch (e.siKind) {
    case DDF_KIND_DIALOG:
        if (field == 15) platform::CopyText(e.szText, sizeof e.szText, text);
        else if (field == 16) e.bDialogSpare = flag;
        else if (field == 17) e.bMovable = flag;
        else if (field == 18) e.bClosable = flag;
        break;
    case DDF_KIND_BUTTON:
    case DDF_KIND_STATICTEXT:
    case DDF_KIND_CHECKBOX:
    case DDF_KIND_OUTLINE:
        if (field == 16) platform::CopyText(e.szText, sizeof e.szText, text);
        break;
    case DDF_KIND_COMBOBOX:
        if (field == 16) e.siComboParam = number;
        else if (field == 17) e.siComboKept17 = number;
        break;
    case DDF_KIND_EDITBOX:
        if (field == 16) platform::CopyText(e.szText, sizeof e.szText, text);
        else if (field == 17) e.bMultiLine = flag;
        else if (field == 18) e.bReadOnly = flag;
        break;
    case DDF_KIND_LISTBOX:
        if (field == 16) e.bListFlag1 = flag;
        else if (field == 17) e.bListFlag2 = flag;
        else if (field == 18) e.siRowHeight = number;
        else if (field == 19) e.bHeader = flag;
        break;
    case DDF_KIND_LISTVIEW:
        // The field number less the first field of its group is the array index: field 20 goes to
        // siViewNumber[1] and field 26 to siViewGrid[5].
        if (field >= 16 && field <= 18) e.bViewFlag[field - 16] = flag;
        else if (field >= 19 && field <= 20) e.siViewNumber[field - 19] = number;
        else if (field >= 21 && field <= 26) e.siViewGrid[field - 21] = number;
        break;
    case DDF_KIND_RADIOBUTTON:
        if (field == 16) platform::CopyText(e.szText, sizeof e.szText, text);
        else if (field == 17) e.siGroup = number;
        break;
    case DDF_KIND_CHATEDIT:
        if (field == 16) platform::CopyText(e.szText, sizeof e.szText, text);
        else if (field == 17) e.siLineHeight = number;
        else if (field == 18) e.bAutoScroll = flag;
        else if (field == 19) e.siLeftMargin = number;
        else if (field == 20) e.siTopMargin = number;
        break;
    default:  // an unknown kind keeps only the common fields
        break;
    }
}

void StoreField(sDdfEntry& e, SI32 field, const char* text) {
    if (field == 0) {
        e.siKind = FindDdfKind(text);
        return;
    }
    const SI32 number = DdfNumber(text);
    switch (field) {
    case 1: platform::CopyText(e.szName, sizeof e.szName, text); break;
    case 2: e.siX = number; break;
    case 3: e.siY = number; break;
    case 4: e.siWidth = number; break;
    case 5: e.siHeight = number; break;
    case 6: platform::CopyText(e.szImageFile, sizeof e.szImageFile, text); break;
    case 7: e.siSurfaceWidth = number; break;
    case 8: e.siSurfaceHeight = number; break;
    case 9: e.bFrameFlag = number != 0; break;
    case 10: e.siPieces = number; break;
    case 11: e.siImageFrame = number; break;
    case 12: e.siSpareNumber12 = number; break;
    case 13: platform::CopyText(e.szSpareText, sizeof e.szSpareText, text); break;
    case 14: e.siSpareNumber14 = number; break;
    default: StoreKindField(e, field, text, number); break;
    }
}

}  // namespace

SI32 DdfNumber(const char* text) {
    if (!text) return 0;
    // Read as unsigned because isspace is undefined for negative values, which bytes above 127
    // would be where char is signed.
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (std::isspace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    SI64 value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // The limit is one above INT32_MAX so that "-2147483648" still comes out exactly; without
        // a sign the same digits are clamped to 2147483647 below. Holding the value at each digit
        // also keeps a very long number from overflowing the 64 bits.
        if (value > static_cast<SI64>(INT32_MAX) + 1) value = static_cast<SI64>(INT32_MAX) + 1;  // held, not wrapped
    }
    if (negative) value = -value;
    return static_cast<SI32>(std::clamp<SI64>(value, INT32_MIN, INT32_MAX));
}

SI32 DdfTextNumber(const char* text) {
    // Leading digits are enough: "12" and "12 items" both give 12, while "Items", "0" and "-3"
    // give 0 and so count as plain text.
    const SI32 number = DdfNumber(text);
    return number >= 1 ? number : 0;
}

std::vector<sLayoutMiss> GetLayoutMisses() {
    sLayoutMissList& list = LayoutMissList();
    std::lock_guard<std::mutex> hold(list.lock);
    // Returns a copy made under the lock, so the caller can walk it while further misses are
    // noted.
    return list.order;
}

void ClearLayoutMisses() {
    sLayoutMissList& list = LayoutMissList();
    std::lock_guard<std::mutex> hold(list.lock);
    // Clearing the set as well lets a miss that was noted before be noted again.
    list.seen.clear();
    list.order.clear();
}

// ---- CInterfaceFactory ----

CInterfaceFactory::CInterfaceFactory()
    : m_pEntries(new sDdfEntry[kDdfMaxEntries]()), m_pLine(new char[kDdfMaxLineLength + 1]()) {}

CInterfaceFactory::~CInterfaceFactory() = default;

bool CInterfaceFactory::LoadFile(const char* fileName) {
    if (!fileName) return false;
    // Set before the open, so later name misses are filed under this file even when it could not
    // be read.
    m_lastFile = fileName;
    FILE* file = platform::OpenFile(fileName, "rb");
    if (!file) {
        NoteLayoutMiss(fileName, "");
        return false;
    }
    m_lineLength = 0;
    char buffer[4096];
    // A line may straddle two reads; m_pLine and m_lineLength carry its first part over to the
    // next FeedBytes call.
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) FeedBytes(buffer, got);
    std::fclose(file);
    m_lineLength = 0;  // a last line without its end is not read
    return true;
}

void CInterfaceFactory::LoadFromMemory(const void* data, size_t size) {
    m_lineLength = 0;
    if (data) FeedBytes(static_cast<const char*>(data), size);
    m_lineLength = 0;
}

void CInterfaceFactory::FeedBytes(const char* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            // Empty lines make no entry. This also handles CR LF: the CR ends the line and the LF
            // then finds nothing collected.
            if (m_lineLength > 0) {
                m_pLine[m_lineLength] = '\0';
                ParseLine(m_pLine.get());
                m_lineLength = 0;
            }
        } else if (m_lineLength < kDdfMaxLineLength) {
            // The buffer has one byte more than this limit, so the terminator fits even after a
            // line that was cut.
            m_pLine[m_lineLength++] = c;
        }  // the rest of a long line is cut
    }
}

void CInterfaceFactory::ParseLine(const char* line) {
    if (!line) return;
    ParseLine(line, strnlen(line, kDdfMaxLineLength));
}

// Only a separator closes a field, so in "button>button,ok,10,20" the 20 is dropped and siY stays
// 0. A line without any separator still uses up an entry.
void CInterfaceFactory::ParseLine(const char* line, size_t length) {
    if (m_siEntryCount >= kDdfMaxEntries) return;
    // Filled in place without a reset: the constructor zeroed the array and the count only grows,
    // so fields that a short line leaves out read as 0 or empty.
    sDdfEntry& entry = m_pEntries[m_siEntryCount];
    SI32 field = 0;
    size_t start = 0;
    char text[kDdfMaxFieldLength + 1];
    for (size_t i = 0; i < length; ++i) {
        if (!IsSeparator(line[i])) continue;
        const size_t fieldLength = i - start;
        if (fieldLength >= 1 && fieldLength <= kDdfMaxFieldLength) std::memcpy(text, line + start, fieldLength);
        // Covers both lengths that skip the copy: an empty field and one of 128 bytes or more end
        // at index 0, which StoreField then sees as empty text or the number 0.
        text[fieldLength <= kDdfMaxFieldLength ? fieldLength : 0] = '\0';
        StoreField(entry, field, text);
        ++field;
        start = i + 1;
    }
    ++m_siEntryCount;
}

SI32 CInterfaceFactory::FindEntry(const char* name) const {
    if (!name) return -1;
    // With duplicate names the first one read wins, so a file loaded later cannot override an
    // entry of an earlier one.
    for (SI32 i = 0; i < m_siEntryCount; ++i)
        if (platform::EqualNoCaseAscii(m_pEntries[i].szName, name)) return i;
    return -1;
}

sDdfEntry* CInterfaceFactory::GetEntry(SI32 index) {
    // The array is never reallocated, so the pointer stays valid for the factory's lifetime, even
    // across further loads.
    return index >= 0 && index < m_siEntryCount ? &m_pEntries[index] : nullptr;
}

const sDdfEntry* CInterfaceFactory::GetEntry(SI32 index) const {
    return index >= 0 && index < m_siEntryCount ? &m_pEntries[index] : nullptr;
}

const sDdfEntry* CInterfaceFactory::Resolve(const char* name, SI32 index) const {
    // A given name wins over the index; if it is not found, the index becomes -1 and is not used
    // as a fallback. Bad indexes and empty names are not noted as misses.
    if (name) index = FindEntry(name);
    const sDdfEntry* e = GetEntry(index);
    if (!e && name && name[0]) NoteLayoutMiss(m_lastFile, name);
    return e;
}

bool CInterfaceFactory::CreateDialog(CDialogBase* dialog, SI16 dialogId, const char* name, DialogCallback callback,
                                     bool remember) {
    const sDdfEntry* e = name ? Resolve(name, -1) : nullptr;
    if (!dialog || !e || e->siKind != DDF_KIND_DIALOG) return false;

    SI32 x = 0, y = 0;
    bool remembered = false;
    CInterfaceMgr* mgr = GetInterfaceMgr();
    if (g_clClientSettings.bFixWindows && remember && dialogId != kDdfNoRememberDialogId && mgr) {
        const sDialogPos* pos = g_clDialogPosTable.Get(dialogId);
        // The remembered place is tested with the entry's present size, so one that no longer fits
        // the screen falls back to the layout's place.
        if (pos && pos->uiFlag != 0 && mgr->FitsOnScreen(pos->siX, pos->siY, e->siWidth, e->siHeight)) {
            x = pos->siX;
            y = pos->siY;
            remembered = true;
        }
    }
    if (!remembered) {
        // Each axis falls back on its own: an entry at (0, 40) opens at (150, 40).
        x = e->siX > 0 ? e->siX : kDdfDefaultPos;
        y = e->siY > 0 ? e->siY : kDdfDefaultPos;
    }
    dialog->CreateDialog(dialogId, DIALOG_KIND_TOP, nullptr, callback, e->szText, e->szImageFile,
                         ToSI16(e->siImageFrame), e->bFrameFlag, ToSI16(e->siPieces), ToSI16(x), ToSI16(y),
                         ToSI16(e->siWidth), ToSI16(e->siHeight), e->bMovable, e->bDialogSpare, e->bClosable,
                         remembered ? 1 : 0);
    // Replaces the title passed to CreateDialog above when it starts with a number: "1234" shows
    // text 1234 of the text manager.
    if (const SI32 number = DdfTextNumber(e->szText))
        dialog->SetTitle(GetTxtFromMgr(number), kDialogTitleColor, kDialogTitleFontHeight, 0, 0);
    return true;
}

bool CInterfaceFactory::CreateChildDialog(CDialogBase* dialog, SI16 dialogId, const char* name,
                                          DialogCallback callback, CDialogController* parent) {
    const sDdfEntry* e = name ? Resolve(name, -1) : nullptr;
    if (!dialog || !e || e->siKind != DDF_KIND_DIALOG) return false;
    // Unlike a top-level dialog, a page keeps zero and negative positions as written, since they
    // are offsets within the parent.
    dialog->CreateDialog(dialogId, DIALOG_KIND_CHILD, parent, callback, e->szText, e->szImageFile,
                         ToSI16(e->siImageFrame), e->bFrameFlag, ToSI16(e->siPieces), ToSI16(e->siX),
                         ToSI16(e->siY), ToSI16(e->siWidth), ToSI16(e->siHeight), e->bMovable, e->bDialogSpare,
                         e->bClosable, 1);
    return true;
}

bool CInterfaceFactory::CreateController(CControllerObj* control, SI16 controlId, const char* name, SI32 index) {
    const sDdfEntry* e = Resolve(name, index);
    // A null class covers both a missing entry and a kind that builds no control, so the one test
    // below handles both.
    const sControllerClass* c = e ? FindControllerClassByKind(e->siKind) : nullptr;
    if (!control || !c) return false;
    return c->Create(control, controlId, *e);
}

bool CInterfaceFactory::CreateControllerNew(CDialogController* parent, CControllerObj** out, SI16 controlId,
                                            const char* name, SI32 index) {
    if (!out) return false;
    *out = nullptr;
    const sDdfEntry* e = Resolve(name, index);
    const sControllerClass* c = e ? FindControllerClassByKind(e->siKind) : nullptr;
    if (!c) return false;
    CControllerObj* control = c->Allocate(parent);
    c->Create(control, controlId, *e);
    *out = control;
    return true;
}
