#include "tests/dialogs/gallery/DialogChecks.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>

#include "graphics/CGraphics.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CButton.h"
#include "interface/CControllerObj.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "interface/InterfaceDraw.h"
#include "platform/TextCanvas.h"

namespace gallery {

namespace {

// A window drawing less of its place than this draws little more than its close mark.
constexpr double kLeastDrawnShare = 0.2;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The layout's own files of the dialog: those whose dialog entry has the size of the dialog or of
// one of its pages.
std::vector<const sLayoutName*> OwnEntries(const CDialogController& dialog, const std::vector<sLayoutName>& all) {
    std::vector<std::pair<SI32, SI32>> sizes{{dialog.m_siWidth, dialog.m_siHeight}};
    for (SI32 slot = 0; slot < kMaxChildDialogs; ++slot)
        if (const CDialogController* child = dialog.GetChild(slot))
            sizes.push_back({child->m_siWidth, child->m_siHeight});
    std::vector<std::string> files;
    for (const sLayoutName& e : all)
        if (e.kind == DDF_KIND_DIALOG &&
            std::find(sizes.begin(), sizes.end(), std::pair<SI32, SI32>{e.width, e.height}) != sizes.end() &&
            std::find(files.begin(), files.end(), e.file) == files.end())
            files.push_back(e.file);
    std::vector<const sLayoutName*> out;
    for (const sLayoutName& e : all)
        if (std::find(files.begin(), files.end(), e.file) != files.end()) out.push_back(&e);
    return out;
}

// The entry a control was made from: its place and size (a check box is made 12 narrower).
const sLayoutName* EntryOf(const CControllerObj& c, const std::vector<const sLayoutName*>& own) {
    for (const sLayoutName* e : own)
        if (e->kind != DDF_KIND_DIALOG && e->x == c.m_siX && e->y == c.m_siY && e->height == c.m_siHeight &&
            (e->width == c.m_siWidth || e->width == c.m_siWidth + 12))
            return e;
    return nullptr;
}

// A caption that is a layout name, or a piece of one cut short (only names have underscores).
const sLayoutName* NameInCaption(const std::string& caption, const std::vector<const sLayoutName*>& own,
                                 const std::vector<sLayoutName>& all) {
    if (caption.empty()) return nullptr;
    const std::string lower = Lower(caption);
    const bool piece = lower.size() >= 4 && lower.find('_') != std::string::npos;
    const auto named = [&](const sLayoutName& e) {
        const std::string name = Lower(e.name);
        return name == lower || (piece && name.find(lower) != std::string::npos);
    };
    for (const sLayoutName* e : own)
        if (named(*e)) return e;
    for (const sLayoutName& e : all)
        if (named(e)) return &e;
    return nullptr;
}

// A caption in the form of a layout name, its kind and an underscore before one word ("button_item"),
// for the names a dialog gives its controls in code.
bool LooksLikeName(const std::string& caption) {
    static const std::regex form(R"((button|statictext|checkbox|radiobutton|editbox|listbox|listview|combobox|)"
                                 R"(imagestatic|outline|chatedit|dialog)_\S+)",
                                 std::regex::icase);
    return std::regex_match(caption, form);
}

// The widths that do not fit: the whole of a one-line caption, every word of a wrapped one, and the
// lines a wrapped one needs past its control's height.
std::string CutDetail(CStaticText& st, const std::string& text) {
    if (text.empty() || st.m_siWidth <= 0 || st.m_siHeight <= 0) return {};
    std::unique_ptr<platform::TextFont> font =
        MakeInterfaceFont(st.m_siFontHeight, st.m_siFontWidth, st.m_siFontWeight, st.m_szFontName);
    CSurface16 scratch(4, 4);
    platform::TextCanvas canvas(InterfaceTextSurface(scratch));
    canvas.SelectFont(font.get());
    const auto width = [&](const std::string& s) {
        platform::TextSize size;
        canvas.GetTextExtentPoint32(s.c_str(), static_cast<int>(s.size()), &size);
        return size.cx;
    };
    const bool wrapped = (st.m_uiTextFormat & platform::DT_WORDBREAK) && !(st.m_uiTextFormat & platform::DT_SINGLELINE);
    std::istringstream in(text);
    if (!wrapped) {
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (width(line) > st.m_siWidth)
                return "\"" + line + "\" is " + std::to_string(width(line)) + " wide in " +
                       std::to_string(st.m_siWidth);
        }
        return {};
    }
    for (std::string word; in >> word;)
        if (width(word) > st.m_siWidth)
            return "\"" + word + "\" is " + std::to_string(width(word)) + " wide in " + std::to_string(st.m_siWidth);
    platform::TextRect rect{0, 0, st.m_siWidth, 0};
    canvas.DrawText(text.c_str(), -1, &rect, (st.m_uiTextFormat & ~platform::DT_VCENTER) | platform::DT_CALCRECT);
    if (rect.bottom > st.m_siHeight)
        return "\"" + text.substr(0, 40) + "\" needs " + std::to_string(rect.bottom) + " high in " +
               std::to_string(st.m_siHeight);
    return {};
}

// The words of a text: its runs of ASCII letters and digits.
std::vector<std::string> Tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string word;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80) {
            word += c;
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether two words of at least three letters make the word.
bool TwoWords(const std::string& lower, const std::set<std::string>& words) {
    for (size_t cut = 3; cut + 3 <= lower.size(); ++cut)
        if (words.count(lower.substr(0, cut)) && words.count(lower.substr(cut))) return true;
    return false;
}

std::string Rect(SI32 x, SI32 y, SI32 w, SI32 h) {
    return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" + std::to_string(h);
}

// The kinds of control a player reads or uses, which must leave a mark where they stand: a button,
// a box to type in, a list, a choice.
bool IsUsedKind(SI16 kind) {
    switch (kind) {
    case CONTROLLER_KIND_BUTTON:
    case CONTROLLER_KIND_EDITBOX:
    case CONTROLLER_KIND_LISTBOX:
    case CONTROLLER_KIND_LISTVIEW:
    case CONTROLLER_KIND_COMBOBOX:
    case CONTROLLER_KIND_CHECKBOX:
    case CONTROLLER_KIND_RADIOBUTTON:
    case CONTROLLER_KIND_CHATEDIT:
        return true;
    default:
        return false;
    }
}

// Whether the control, drawn alone on a surface of one colour, changes a pixel of its rectangle.
bool LeavesAMark(CControllerObj& c) {
    if (c.m_siWidth <= 0 || c.m_siHeight <= 0) return true;
    constexpr UI16 kUnused = 0xF81F;
    CSurface16 scratch(c.m_siWidth, c.m_siHeight);
    scratch.Fill(kUnused);
    {
        CSurfaceDrawScope scope(g_Graphics, &scratch);
        if (!scope.IsLocked()) return true;
        c.Draw(static_cast<SI16>(-c.m_siX), static_cast<SI16>(-c.m_siY), 0);
    }
    for (SI32 y = 0; y < c.m_siHeight; ++y)
        for (SI32 x = 0; x < c.m_siWidth; ++x)
            if (scratch.GetPixel(x, y) != kUnused) return true;
    return false;
}

// A shown control or page with its rectangle in its top dialog's coordinates.
struct sPlaced {
    std::string who;
    SI32 x, y, w, h;
    bool page;  // a child dialog's rectangle
    const CDialogController* owner;
    bool background;  // a picture or words, which a control drawn over it may lie in
    CControllerObj* control = nullptr;  // none for a page
};

void AddOnce(std::vector<sFinding>& out, sFinding f) {
    for (const sFinding& o : out)
        if (o.check == f.check && o.control == f.control) return;
    out.push_back(std::move(f));
}

void CheckControls(const CDialogController& dialog, const std::vector<const sLayoutName*>& own,
                   const std::vector<sLayoutName>& all, bool checkOutside, bool checkMarks, const std::set<std::string>* words,
                   SI32 ox, SI32 oy, std::vector<sPlaced>& placed, std::vector<sFinding>& out) {
    for (const CControllerObj* c = dialog.FirstController(); c; c = dialog.NextController(c)) {
        if (!c->m_bShow) continue;
        CControllerObj& control = const_cast<CControllerObj&>(*c);
        const sLayoutName* entry = EntryOf(*c, own);
        const std::string id = "control " + std::to_string(c->m_siId);
        const std::string who = entry ? entry->name + " (" + id + ")" : id;
        // an outline frames the controls inside it, a scroll bar stands at its list's edge
        if (c->m_siWidth > 0 && c->m_siHeight > 0 && c->m_siKind != CONTROLLER_KIND_OUTLINE &&
            c->m_siKind != CONTROLLER_KIND_SCROLLBAR)
            placed.push_back({who, ox + c->m_siX, oy + c->m_siY, c->m_siWidth, c->m_siHeight, false, &dialog,
                              c->m_siKind == CONTROLLER_KIND_IMAGESTATIC || c->m_siKind == CONTROLLER_KIND_STATICTEXT,
                              &control});
        std::vector<std::string> texts;
        if (const char* t = control.GetText(); t && t[0]) texts.push_back(t);
        if (const auto* list = dynamic_cast<const CListBox*>(c))
            for (SI16 row = 0; row < list->GetRowCount(); ++row)
                for (SI16 col = 0; col < std::max<SI16>(1, list->GetColumnCount()); ++col)
                    if (const char* t = list->GetText(row, col); t && t[0]) texts.push_back(t);
        for (const std::string& text : texts) {
            if (const sLayoutName* named = NameInCaption(text, own, all))
                AddOnce(out, {kCheckName, entry ? who : named->name + " (" + id + ")", "shows \"" + text + "\""});
            else if (LooksLikeName(text))
                AddOnce(out, {kCheckName, entry ? who : text + " (" + id + ")", "shows \"" + text + "\""});
            else if (c->m_siKind == CONTROLLER_KIND_BUTTON && text.size() == 1 && std::isalpha(static_cast<unsigned char>(text[0])))
                AddOnce(out, {kCheckName, who, "shows the letter \"" + text + "\" in place of its words"});
            for (const std::string& check : TextFaults(text)) AddOnce(out, {check, who, "shows \"" + text + "\""});
            if (const std::string joined = JoinedWord(text, words); !joined.empty())
                AddOnce(out, {kCheckJoined, who, "shows \"" + joined + "\" in \"" + text + "\""});
        }
        if (c->m_szImageFile[0] && !GetInterfaceSpr(&dialog, c->m_szImageFile))
            AddOnce(out, {kCheckDrawn, who, std::string("its picture ") + c->m_szImageFile + " is not in the folder"});
        // a control faded out to nothing stands where it is not to be used now
        else if (checkMarks && IsUsedKind(c->m_siKind) && !(c->m_siDrawMode == INTERFACE_DRAW_ALPHA && c->m_siAlphaLevel == 0) &&
                 !LeavesAMark(control))
            AddOnce(out, {kCheckDrawn, who, "draws nothing at " + Rect(c->m_siX, c->m_siY, c->m_siWidth, c->m_siHeight)});
        if (auto* st = dynamic_cast<CStaticText*>(&control); st && !texts.empty())
            if (const std::string detail = CutDetail(*st, texts.front()); !detail.empty())
                AddOnce(out, {kCheckCut, who, detail});
        if (checkOutside && (c->m_siX < 0 || c->m_siY < 0 || c->m_siX + c->m_siWidth > dialog.m_siWidth ||
                             c->m_siY + c->m_siHeight > dialog.m_siHeight))
            AddOnce(out, {kCheckOutside, who,
                          "at " + std::to_string(c->m_siX) + "," + std::to_string(c->m_siY) + " " +
                              std::to_string(c->m_siWidth) + "x" + std::to_string(c->m_siHeight) + " in " +
                              std::to_string(dialog.m_siWidth) + "x" + std::to_string(dialog.m_siHeight)});
    }
    for (SI32 slot = 0; slot < kMaxChildDialogs; ++slot) {
        const CDialogController* child = dialog.GetChild(slot);
        if (!child || !child->m_bShow) continue;
        const SI32 cx = ox + child->m_siX, cy = oy + child->m_siY;
        placed.push_back({"page " + std::to_string(child->m_siDialogId), cx, cy, child->m_siWidth, child->m_siHeight, true,
                          child, false});
        CheckControls(*child, own, all, checkOutside, checkMarks, words, cx, cy, placed, out);
    }
}

// Whether the dialog is the page or lies inside it.
bool Within(const CDialogController* dialog, const CDialogController* page) {
    for (; dialog; dialog = dialog->m_pParent)
        if (dialog == page) return true;
    return false;
}

bool Inside(const sPlaced& a, const sPlaced& b) {
    return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}

// What a control draws, on a scratch surface of its size: a pixel left kUnused is clear.
constexpr UI16 kUnusedPixel = 0xF81F;
CSurface16 DrawnAlone(CControllerObj& c) {
    CSurface16 scratch(c.m_siWidth, c.m_siHeight);
    scratch.Fill(kUnusedPixel);
    CSurfaceDrawScope scope(g_Graphics, &scratch);
    if (scope.IsLocked()) c.Draw(static_cast<SI16>(-c.m_siX), static_cast<SI16>(-c.m_siY), 0);
    return scratch;
}

// Whether both controls draw a pixel where their rectangles meet: the one on top hides the other.
bool DrawnPixelsMeet(const sPlaced& a, const sPlaced& b) {
    if (!a.control || !b.control) return true;
    const CSurface16 top = DrawnAlone(*a.control), under = DrawnAlone(*b.control);
    const SI32 x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const SI32 x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    for (SI32 y = y0; y < y1; ++y)
        for (SI32 x = x0; x < x1; ++x)
            if (top.GetPixel(x - a.x, y - a.y) != kUnusedPixel && under.GetPixel(x - b.x, y - b.y) != kUnusedPixel)
                return true;
    return false;
}

// Two shown controls whose rectangles share pixels, or a page over a control outside it: the one
// drawn later hides the other where they meet. A control wholly on a picture or words of its own
// dialog drawn under it (the first in the list is drawn last, on top) stands on its background.
void CheckOver(const std::vector<sPlaced>& placed, std::vector<sFinding>& out) {
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const sPlaced& a = placed[i];
            const sPlaced& b = placed[j];
            if ((a.page && Within(b.owner, a.owner)) || (b.page && Within(a.owner, b.owner))) continue;
            if (a.owner == b.owner && !a.page && !b.page && b.background && Inside(a, b)) continue;
            // words or a picture that hide nothing where they meet another control: a frame around
            // what it holds, a label beside a wider one
            if (a.owner == b.owner && !a.page && !b.page && (a.background || b.background) && !DrawnPixelsMeet(a, b))
                continue;
            const SI32 w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const SI32 h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            if (w <= 0 || h <= 0) continue;
            AddOnce(out, {kCheckOver, a.who,
                          "at " + Rect(a.x, a.y, a.w, a.h) + " meets " + b.who + " at " + Rect(b.x, b.y, b.w, b.h)});
        }
}

}  // namespace

std::vector<sLayoutName> ReadLayoutNames(const std::string& folder) {
    std::vector<sLayoutName> out;
    std::error_code error;
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && Lower(it->path().extension().string()) == ".ddf")
            files.push_back(it->path().generic_string());
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        CInterfaceFactory layout;
        if (!layout.LoadFile(file.c_str())) continue;
        for (SI32 i = 0; i < layout.GetEntryCount(); ++i) {
            const sDdfEntry* e = layout.GetEntry(i);
            if (e && e->szName[0]) out.push_back({file, e->szName, e->siKind, e->siX, e->siY, e->siWidth, e->siHeight});
        }
    }
    return out;
}

std::vector<std::string> TextFaults(const std::string& text) {
    static const std::regex marker(R"((^|[^A-Za-z0-9])T[0-9]{3,}($|[^0-9]))");
    static const std::regex null(R"((^|[^A-Za-z])NULL($|[^A-Za-z]))");
    static const std::regex format(R"(%[-+#0]*[0-9*]*(\.[0-9*]+)?(hh|h|ll|l|I64)?[diouxXeEfgGcsp])");
    std::vector<std::string> out;
    if (std::regex_search(text, marker)) out.push_back(kCheckText);
    if (std::regex_search(text, null)) out.push_back(kCheckNull);
    if (std::regex_search(text, format)) out.push_back(kCheckFormat);
    return out;
}

void AddWords(const std::string& text, std::set<std::string>& words) {
    for (const std::string& t : Tokens(text)) words.insert(Lower(t));
}

std::string JoinedWord(const std::string& text, const std::set<std::string>* words) {
    for (const std::string& t : Tokens(text)) {
        const std::string lower = Lower(t);
        if (words && words->count(lower)) continue;
        for (size_t i = 1; i < t.size(); ++i)
            if (IsLower(t[i - 1]) && IsUpper(t[i])) return t;
        // a number run into a word, but not an ordinal (1st, 22nd, 3rd, 4th)
        for (size_t i = 1; i < t.size(); ++i) {
            if (!IsDigit(t[i - 1]) || IsDigit(t[i])) continue;
            const std::string rest = lower.substr(i);
            const bool ordinal = rest == "st" || rest == "nd" || rest == "rd" || rest == "th";
            if (rest.size() >= 2 && !ordinal && std::all_of(rest.begin(), rest.end(), IsLower)) return t;
        }
        if (words && lower.size() >= 6 && std::all_of(lower.begin(), lower.end(), IsLower) && TwoWords(lower, *words))
            return t;
    }
    return {};
}

std::vector<sFinding> CheckDialog(const sCheckInput& in) {
    std::vector<sFinding> out;
    if (!in.dialog) return out;
    const CDialogController& d = *in.dialog;
    static const std::vector<sLayoutName> none;
    const std::vector<sLayoutName>& all = in.layouts ? *in.layouts : none;
    const std::vector<const sLayoutName*> own = OwnEntries(d, all);
    const std::string title = d.m_szTitle;
    if (const sLayoutName* named = NameInCaption(title, own, all))
        AddOnce(out, {kCheckName, "dialog", "title \"" + title + "\" is the name " + named->name});
    for (const std::string& check : TextFaults(title)) AddOnce(out, {check, "dialog", "title \"" + title + "\""});
    for (const std::string& key : in.textMisses) AddOnce(out, {kCheckText, "text " + key, "not in the tables"});
    if (in.checkTitle && d.m_siKind == DIALOG_KIND_TOP && d.m_bClosable && title.empty())
        AddOnce(out, {kCheckTitle, "dialog", "a closable window with no title"});
    for (const std::string& miss : in.layoutMisses) AddOnce(out, {kCheckLayout, miss, "not in the folder"});
    if (const std::string joined = JoinedWord(title, in.words); !joined.empty())
        AddOnce(out, {kCheckJoined, "dialog", "title \"" + title + "\" shows \"" + joined + "\""});
    if (in.checkMarks && in.drawnShare < kLeastDrawnShare)
        AddOnce(out, {kCheckDrawn, "dialog",
                      "covers " + std::to_string(static_cast<int>(in.drawnShare * 100)) + "% of its place"});
    if (d.m_szFrameSprite[0] && !GetInterfaceSpr(&d, d.m_szFrameSprite))
        AddOnce(out, {kCheckDrawn, "dialog", std::string("its frame ") + d.m_szFrameSprite + " is not in the folder"});
    std::vector<sPlaced> placed;
    CheckControls(d, own, all, in.checkOutside, in.checkMarks, in.words, 0, 0, placed, out);
    if (in.checkOver) CheckOver(placed, out);
    if (d.m_siX < in.screenLeft || d.m_siY < in.screenTop || d.m_siX + d.m_siWidth > in.screenRight ||
        d.m_siY + d.m_siHeight > in.screenBottom)
        AddOnce(out, {kCheckScreen, "dialog",
                      "at " + std::to_string(d.m_siX - in.screenLeft) + "," + std::to_string(d.m_siY - in.screenTop) +
                          " " + std::to_string(d.m_siWidth) + "x" + std::to_string(d.m_siHeight)});
    if (in.checkClose) {
        const auto* base = dynamic_cast<const CDialogBase*>(&d);
        const CButton* close = base ? base->GetCloseButton() : nullptr;
        const CControllerObj* zero = d.GetController(0);
        const bool button =
            (close && close->m_bShow) || (zero && zero->m_bShow && zero->m_siKind == CONTROLLER_KIND_BUTTON &&
                                          dynamic_cast<const CButton*>(zero) != nullptr && d.m_bClosable);
        if (!button && !in.escapeCloses)
            AddOnce(out, {kCheckClose, "dialog", "no close button and Escape leaves it open"});
    }
    return out;
}

}  // namespace gallery
