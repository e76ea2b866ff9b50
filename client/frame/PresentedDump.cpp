/*
 * Records what the player is shown, for reading outside the program: a log of presented frames, a
 * single PPM image, numbered PNG pictures and a text trace of the visible dialogs. Environment
 * variables turn the first three on and name where they go; TraceOn turns on the trace, which goes
 * to stderr. The pictures share MakePresentedPpm, which cuts the view out of the back buffer.
 * Function-local statics carry the state between calls: the open log, the one-time flag, the
 * picture counter and the last trace printed.
 */
#include "client/frame/PresentedDump.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "client/frame/MainLoop.h"
#include "interface/CControllerObj.h"
#include "interface/CDialogController.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "NLib/Managers.h"
#include "NLib/NTrace.h"
#include "graphics/Surface16.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "platform/PngWriter.h"

namespace {

bool g_windowShown = false;  // nothing is logged before

void LogFrameEvent(const char* event, const cltClient& client) {
    // The initializer runs once, at the first event, so the variable is read a single time. If it
    // is unset or empty, or the file can't be opened, logging stays off for the whole run.
    static FILE* const log = [] {
        const char* path = std::getenv(kFrameLogVariable);
        return path && path[0] ? std::fopen(path, "a") : nullptr;
    }();
    if (!log) return;
    // One line holds the event, the time in milliseconds, the number of the pass and the game
    // state.
    std::fprintf(log, "%s %u %u %d\n", event, platform::GetMilliseconds(), MainLoopPassCount(),
                 static_cast<int>(client.GetGameState()));
    // Flushed after each line, so the log is complete up to the last event even if the program
    // stops abruptly.
    std::fflush(log);
}

}  // namespace

void LogWindowShown(const cltClient& client) {
    g_windowShown = true;
    LogFrameEvent("shown", client);
}

void LogFramePresented(const cltClient& client) {
    // Frames presented before LogWindowShown has run are left out, so the log starts with a
    // "shown" line.
    if (g_windowShown) LogFrameEvent("present", client);
}

// Converts a rectangle of the surface to a binary PPM image. An empty result means that the
// rectangle was empty or reached outside the surface, and the callers report that as a failed
// write.
std::vector<UI8> MakePresentedPpm(const CSurface16& surface, SI32 x, SI32 y, SI32 width, SI32 height) {
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > surface.GetWidth() ||
        y + height > surface.GetHeight())
        return {};
    // The header is exactly three lines, which WriteStepPicture relies on to find the first pixel.
    const std::string head = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
    std::vector<UI8> out(head.begin(), head.end());
    out.reserve(out.size() + static_cast<size_t>(width) * height * 3);
    for (SI32 row = 0; row < height; ++row) {
        for (SI32 col = 0; col < width; ++col) {
            const UI16 p = surface.GetPixel(x + col, y + row);
            const UI32 r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
            // The top bits are repeated in the low ones so that the full range is reached: red 31
            // becomes 248 | 7 = 255, where a plain shift would stop at 248, and red 16 becomes 128
            // | 4 = 132. Green has six bits, so 63 becomes 252 | 3 = 255.
            out.push_back(static_cast<UI8>((r << 3) | (r >> 2)));
            out.push_back(static_cast<UI8>((g << 2) | (g >> 4)));
            out.push_back(static_cast<UI8>((b << 3) | (b >> 2)));
        }
    }
    return out;
}

void DumpPresentedOnce(const cltClient& client, const CSurface16& backBuffer, SI32 width, SI32 height) {
    static bool done = false;
    // Only the character selection screen is dumped, and only the first time it is presented with
    // the variable set.
    if (done || client.GetGameState() != GAMESTATE_CHAR_SELECT) return;
    const char* path = std::getenv(kPresentedDumpVariable);
    if (!path || !path[0]) return;
    // Set before the attempt, so a failed write is reported once and not tried again with every
    // frame.
    done = true;
    // The view does not start at the back buffer's corner; the margins and the map origin give its
    // top left.
    const std::vector<UI8> ppm =
        MakePresentedPpm(backBuffer, cltClient::kViewMarginX + client.siMapOriginX,
                         cltClient::kViewMarginY + client.siMapOriginY, width, height);
    if (ppm.empty() || !platform::WriteFileAtomic(path, ppm.data(), ppm.size()))
        std::fprintf(stderr, "The presented frame could not be written to %s.\n", path);
}

void WriteStepPicture(const cltClient& client, const CSurface16& backBuffer) {
    static int written = 0;
    const char* folder = std::getenv(kStepPicturesVariable);
    if (!folder || !folder[0]) return;
    sScreenRect view;
    client.GetViewRect(&view);
    // The view's right and bottom edges serve as width and height, here and for the PNG below.
    const std::vector<UI8> ppm = MakePresentedPpm(backBuffer, cltClient::kViewMarginX + client.siMapOriginX,
                                                  cltClient::kViewMarginY + client.siMapOriginY, view.right,
                                                  view.bottom);
    // The counter rises even if the write then fails, so the numbers start at 1 and a gap marks a
    // lost picture.
    const std::string path = std::string(folder) + "/step-" + std::to_string(++written) + ".png";
    // the PPM's pixels follow its three header lines
    size_t at = 0;
    // Stops just past the third line end, so pixel bytes that happen to equal a line end are not
    // counted. For "P6", "800 600" and "255" the lines take 3 + 8 + 4 bytes, and at ends as 15.
    for (int line = 0; line < 3 && at < ppm.size(); ++at)
        if (ppm[at] == '\n') ++line;
    // The empty test comes first, so the PNG writer is not called without pixels.
    if (ppm.empty() || !platform::WritePng(path, ppm.data() + at, view.right, view.bottom))
        std::fprintf(stderr, "The step picture could not be written to %s.\n", path.c_str());
}

namespace {

// The words of a control the trace gives, at most.
constexpr size_t kTracedTextSize = 240;

// A text on one line: its line ends, and the backslash-r the texts write for one, as blanks.
std::string OneLine(const char* text) {
    std::string out;
    for (const char* at = text; *at; ++at) {
        // Looking one character ahead stays inside the text, since at the last character it reads
        // the terminator. The pair gives a single blank: a, backslash, r, b becomes "a b".
        if (at[0] == '\\' && at[1] == 'r') {
            out += ' ';
            ++at;
        } else {
            out += (*at == '\r' || *at == '\n') ? ' ' : *at;
        }
    }
    return out;
}

// A dialog of the slot that the interface manager draws.
const CDialogBase* DrawnDialog(const cltClient& client, SI32 index) {
    const CDialogBase* d = client.GetDialog(index);
    const CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(&client);
    // Being marked as shown is not enough: the dialog must be a top-level one that the manager
    // knows and has not queued for deletion. The trace would otherwise list dialogs the player
    // can't see.
    return d && mgr && d->m_bShow && d->m_siKind == DIALOG_KIND_TOP && mgr->IsDialog(d) && !mgr->IsQueuedForDelete(d)
               ? d
               : nullptr;
}

struct sPoint {
    SI32 x, y;
};

// The window point of the middle of cell n of a list whose top left lies at (x, y) on the drawing
// surface: what a click on the cell hits; -1 -1 while the cell is scrolled out of the list.
sPoint CellMiddle(const CListView& list, SI32 n, SI32 x, SI32 y) {
    const SI32 pitchX = list.m_siGapX + list.m_siCellWidth, pitchY = list.m_siGapY + list.m_siCellHeight;
    const SI32 columns = list.GetColumns();
    // Keeps the division and the remainder below from running with zero columns.
    if (pitchX <= 0 || pitchY <= 0 || columns <= 0) return {-1, -1};
    // The scroll position counts whole rows, so it is taken off the cell's row and not off a pixel
    // position.
    const SI32 row = n / columns - (list.GetScrollBar() ? list.GetScrollBar()->GetPos() : 0);
    // A row has to fit completely: with a pitch of 34 and a height of 100, rows 0 and 1 end at 34
    // and 68, but row 2 would end at 102 and is reported as -1 -1.
    if (row < 0 || (row + 1) * pitchY > list.m_siHeight) return {-1, -1};
    // With a gap of 2, cells of 32 and 5 columns, cell 7 is in row 1, column 2; its middle is at x
    // + 68 + 16 + 1 and y + 34 + 16 + 1, before the margins are taken off.
    return {x + (n % columns) * pitchX + list.m_siCellWidth / 2 + 1 - cltClient::kViewMarginX,
            y + row * pitchY + list.m_siCellHeight / 2 + 1 - cltClient::kViewMarginY};
}

}  // namespace

void TraceShownDialogs(const cltClient& client) {
    const bool on = TraceOn();
    // The last trace printed; a new one goes out only when it differs.
    static std::vector<std::string> last;
    if (!on) return;
    // the dialog the keys go to, by its row
    SI32 focus = -1;
    const CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(&client);
    // Ends at the first match. Without a manager, or when no dialog has the focus, focus stays -1
    // and is traced as such.
    for (SI32 index = 0; mgr && mgr->GetFocusDialog() && index < MAX_DIALOG && focus < 0; ++index)
        if (client.GetDialog(index) == mgr->GetFocusDialog()) focus = index;
    sScreenRect view;
    client.GetViewRect(&view);
    // the window in dialog coordinates
    const SI32 left = cltClient::kViewMarginX, top = cltClient::kViewMarginY;
    const SI32 right = left + view.right, bottom = top + view.bottom;
    std::vector<std::string> lines;
    char line[256];
    for (SI32 index = 0; index < MAX_DIALOG; ++index) {
        const CDialogBase* d = DrawnDialog(client, index);
        if (!d) continue;
        SI32 outside = 0, first = -1;
        std::vector<std::string> cells;
        // the cells and the words of the dialog's shown controls and of its shown pages' (children)
        const auto walk = [&](const CDialogController* dialog, SI32 ox, SI32 oy, bool own, const auto& self) -> void {
            for (const CControllerObj* c = dialog->FirstController(); c; c = dialog->NextController(c)) {
                if (!c->m_bShow) continue;
                const SI32 x = ox + c->m_siX, y = oy + c->m_siY;
                // A control counts as outside as soon as one of its edges passes the window.
                // Controls of child pages are not counted, since the walk passes own as false for
                // them.
                if (own && (x < left || y < top || x + c->m_siWidth > right || y + c->m_siHeight > bottom)) {
                    // The count is tested before it goes up, so first keeps the id of the first
                    // control found outside.
                    if (!outside++) first = c->m_siId;
                }
                const auto* list = c->m_siKind == CONTROLLER_KIND_LISTVIEW ? dynamic_cast<const CListView*>(c) : nullptr;
                SI32 present = 0;
                for (SI16 slot = 0; list && slot < kListViewSlots; ++slot) {
                    const sListViewItem* cell = list->GetItem(slot);
                    if (!cell) continue;
                    // With fixed slots a cell is drawn at its slot's place. Otherwise the filled
                    // cells close up: items in slots 0 and 4 are at places 0 and 1, which is what
                    // present counts.
                    const sPoint at = CellMiddle(*list, list->m_bFixedSlots ? slot : present++, x, y);
                    std::snprintf(line, sizeof line, "[trace] cell %d %d slot %d count %u at %d %d name %s",
                                  static_cast<int>(index), static_cast<int>(c->m_siId),
                                  static_cast<int>(cell->siSlot + list->m_siIndexBase), static_cast<unsigned>(cell->uiCount),
                                  static_cast<int>(at.x), static_cast<int>(at.y), cell->szName);
                    cells.emplace_back(line);
                }
                // A list view has given its cells and has no words of its own to trace.
                if (list) continue;
                // the words a player reads, a password box's never; a list box's are its rows', each
                // row's columns apart by tabs
                const auto* box = c->m_siKind == CONTROLLER_KIND_EDITBOX ? dynamic_cast<const CEditBox*>(c) : nullptr;
                const auto* rows = c->m_siKind == CONTROLLER_KIND_LISTBOX ? dynamic_cast<const CListBox*>(c) : nullptr;
                std::string words;
                if (rows) {
                    for (SI16 row = 0; row < rows->GetRowCount(); ++row) {
                        // Rows are joined by a bar and columns by a tab, so a whole list box stays
                        // on one trace line.
                        if (row) words += '|';
                        for (SI16 column = 0; column < rows->GetColumnCount(); ++column) {
                            if (column) words += '\t';
                            if (const char* text = rows->GetText(row, column)) words += OneLine(text);
                        }
                    }
                } else if (!box || !(box->GetStyle() & EDITBOX_STYLE_PASSWORD)) {
                    // The cast is needed because GetText is not a const method; the control is
                    // otherwise only read here.
                    if (const char* text = const_cast<CControllerObj*>(c)->GetText()) words = OneLine(text);
                }
                if (words.empty()) continue;
                if (words.size() > kTracedTextSize) words.resize(kTracedTextSize);
                std::snprintf(line, sizeof line, "[trace] text %d %d at %d %d %d %d ", static_cast<int>(index),
                              static_cast<int>(c->m_siId), static_cast<int>(x - cltClient::kViewMarginX),
                              static_cast<int>(y - cltClient::kViewMarginY), static_cast<int>(c->m_siWidth),
                              static_cast<int>(c->m_siHeight));
                // The words are added outside the fixed buffer, so its 256 bytes limit only the
                // part with the numbers.
                cells.push_back(line + words);
            }
            // Child positions are relative to their parent, so the offsets add up on the way down.
            // A hidden child is skipped with everything below it.
            for (SI32 slot = 0; slot < kMaxChildDialogs; ++slot)
                if (const CDialogController* child = dialog->GetChild(slot); child && child->m_bShow)
                    self(child, ox + child->m_siX, oy + child->m_siY, false, self);
        };
        // The lambda is handed to itself because it can't refer to its own name. It has to run
        // before the dialog's line is formatted, since it fills outside and first; its own lines
        // wait in cells so that they follow that line.
        walk(d, d->m_siX, d->m_siY, true, walk);
        const sDialogClass* cls = DialogClasses().Get(index);
        const char* name = GetDialogRow(index).className;
        std::snprintf(line, sizeof line, "[trace] dialog %d %s standin=%d outside=%d first=%d at=%d,%d,%d,%d",
                      static_cast<int>(index), name ? name : "-", cls && cls->standIn ? 1 : 0, static_cast<int>(outside),
                      static_cast<int>(first), static_cast<int>(d->m_siX), static_cast<int>(d->m_siY),
                      static_cast<int>(d->m_siWidth), static_cast<int>(d->m_siHeight));
        lines.emplace_back(line);
        if (d->m_szTitle[0]) {
            std::snprintf(line, sizeof line, "[trace] title %d %s", static_cast<int>(index), OneLine(d->m_szTitle).c_str());
            lines.emplace_back(line);
        }
        lines.insert(lines.end(), cells.begin(), cells.end());
    }
    std::snprintf(line, sizeof line, "[trace] focus %d", static_cast<int>(focus));
    lines.emplace_back(line);
    // A screen that has not changed prints nothing, so calling this for every frame does not flood
    // the output.
    if (lines == last) return;
    last = lines;
    for (const std::string& l : lines) std::fprintf(stderr, "%s\n", l.c_str());
    // Marks the end of the block, so a reader knows the whole state has arrived.
    std::fprintf(stderr, "[trace] dialogs end\n");
}
