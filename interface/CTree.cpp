/*
 * Shows a flat list of nodes, linked by parent ids, as an indented tree with connector lines,
 * icons and two scroll bars. A full render walks the tree depth first, stores each reached node's
 * place in the node itself, marks it as drawn and encodes the surface into a kept image, which
 * Draw blits. Hit tests, the selection strip and single-row updates all rely on these places and
 * marks. UpdateNode tries to redraw just one row, and falls back to Refresh when the kept image no
 * longer matches the current settings or links.
 */
#include "interface/CTree.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "graphics/CGraphics.h"
#include "graphics/FontCharSet.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CDialogController.h"
#include "platform/CodePage.h"
#include "platform/UiMsg.h"

using namespace platform;

const char* const kTreeIconFiles[2] = {
    "NInterface/Image/Image_12X12_00_000.Spr",
    "NInterface/Image/Image_12X12_01_000.Spr",
};

namespace {

constexpr SI16 kBarWidth = 18;
// One more than the bar's width, so one pixel of the tree stays free beyond the bar: in a tree 200
// wide it covers 181 to 198.
constexpr SI16 kBarInset = 19;  // a bar's edge from the tree's right or bottom edge
constexpr SI16 kSelectFrame = 3;
constexpr SI16 kSelectLevel = 8;


// Either value below zero means no icon. A kind above 1 still passes and moves the text to the
// right, though PutIcons has no sheet for it.
bool HasIcon(const sTreeNode& n) { return n.siIconKind >= 0 && n.siIconFrame >= 0; }

size_t TextLength(const sTreeNode& n) { return strnlen(n.szText, kTreeNodeTextSize); }

}  // namespace

CTree::CTree(CDialogController* parent)
    : CControllerObj(parent),
      m_pVScroll(std::make_unique<CScrollBar>(parent)),
      m_pHScroll(std::make_unique<CScrollBar>(parent)) {}

CTree::~CTree() = default;

void CTree::Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                   SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI16 lineHeight, SI16 leftMargin,
                   SI16 topMargin) {
    m_siLineHeight = lineHeight;
    m_siIndent = static_cast<SI16>(lineHeight / 2);
    m_siLeftMargin = leftMargin;
    m_siTopMargin = topMargin;
    // Connector lines are drawn only between the left margin and this limit: width 200 with margin
    // 4 gives 178.
    m_siRightLimit = ToSI16(width - leftMargin - kBarWidth);
    m_siBottomLimit = ToSI16(height - topMargin - kBarWidth);
    m_bKept = false;
    CControllerObj::Create(id, CONTROLLER_KIND_TREE, imageFile, imageFrame, frameFlag, pieces, x, y, width, height,
                           surfaceWidth, surfaceHeight);
    const SI16 barHeight = ToSI16(height - kBarWidth), barWidth = ToSI16(width - kBarWidth);
    // The bars take dialog coordinates, hence the tree's own x and y in the sums. With the tree as
    // their owner, a change of position comes back as a Refresh.
    m_pVScroll->Create(1, this, nullptr, 0, ToSI16(x + width - kBarInset), y, kBarWidth, barHeight, kBarWidth,
                       barHeight, lineHeight, false);
    m_pHScroll->Create(2, this, nullptr, 0, x, ToSI16(y + height - kBarInset), barWidth, kBarWidth, barWidth,
                       kBarWidth, lineHeight, true);
}

// ---- Nodes ----

SI16 CTree::MeasureText(const char* text) const {
    std::unique_ptr<TextFont> font = MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, m_szFontName);
    CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr;
    // Measuring also works before the control has a surface: the canvas then gets an empty one.
    TextCanvas canvas(surface ? InterfaceTextSurface(*surface) : TextSurface{});
    canvas.SelectFont(font.get());
    TextSize size;
    canvas.GetTextExtentPoint32(text, static_cast<int>(strnlen(text, kTreeNodeTextSize)), &size);
    return ToSI16(size.cx);
}

void CTree::AddNode(const sTreeNode* node) {
    if (!node) return;
    sTreeNode copy = *node;
    copy.szText[kTreeNodeTextSize - 1] = '\0';
    // Measured here whatever the caller filled in, since cutting the text, hit tests and the
    // content width all use it.
    copy.siTextWidth = MeasureText(copy.szText);
    m_nodes.push_back(copy);
    // Nothing is rendered here, so a caller can add many nodes and then call Refresh once. The
    // links and the kept image are out of date until then.
    m_bLinks = m_bKept = false;
}

void CTree::UpdateNode(const sTreeNode* node) {
    if (!node) return;
    sTreeNode* target = FindNode(node->siId);
    if (!target) return;
    // The assignment below also overwrites the node's place with the caller's values; RenderRow
    // needs the old place to put it back and to know which rows to erase.
    const sTreeNode old = *target;
    *target = *node;
    target->szText[kTreeNodeTextSize - 1] = '\0';
    // a changed text would otherwise be cut to, and hit-tested at, the old width
    target->siTextWidth = MeasureText(target->szText);
    // The id cannot change, as the node was found by it, so a new parent is all that can upset the
    // links.
    if (target->siParentId != old.siParentId) m_bLinks = false;
    if (!RenderRow(static_cast<size_t>(target - m_nodes.data()), old)) Refresh();
}

// The pointer leads into the node vector, so it must not be kept across AddNode or Clear.
sTreeNode* CTree::FindNode(SI16 id) {
    return const_cast<sTreeNode*>(static_cast<const CTree*>(this)->FindNode(id));
}

const sTreeNode* CTree::FindNode(SI16 id) const {
    // Real ids start at 1: 0 is the parent id of the top nodes and also GetNodeAt's answer for no
    // node. With repeated ids the first node in the list is found.
    if (id <= 0) return nullptr;
    for (const sTreeNode& n : m_nodes)
        if (n.siId == id) return &n;
    return nullptr;
}

bool CTree::IsChildNode(SI16 id) const {
    const sTreeNode* n = FindNode(id);
    return n && n->siParentId > 0;
}

// Forgets nodes, marks, links and selection and hides both bars, but renders nothing: the kept
// picture changes with the next Refresh.
void CTree::Clear() {
    m_nodes.clear();
    m_drawn.clear();
    m_bLinks = m_bKept = false;
    m_siSelected = -1;
    m_siContentWidth = 0;
    for (CScrollBar* bar : {m_pVScroll.get(), m_pHScroll.get()}) {
        bar->SetRange(0, -1);
        bar->Show(false);
    }
}

SI16 CTree::GetNodeAt(SI16 x, SI16 y) {
    if (!IsInside(x, y)) return 0;
    const SI32 rx = x - m_siX, ry = y - m_siY;
    // After AddNode there are more nodes than marks until the next render; the second bound leaves
    // out those that have no place yet.
    for (size_t i = 0; i < m_nodes.size() && i < m_drawn.size(); ++i) {
        if (!m_drawn[i]) continue;
        const sTreeNode& n = m_nodes[i];
        // Both ends are exclusive: a node at 20 with a width of 50 is hit from 21 to 69.
        if (rx > n.siX && rx < n.siX + n.siTextWidth && ry > n.siY && ry < n.siY + m_siLineHeight) return n.siId;
    }
    return 0;
}

// ---- Rendering ----

void CTree::Refresh() {
    if (!m_bShow || !m_bEnable) {
        m_bKept = false;  // nodes may change before the next render
        return;
    }
    Render(nullptr);
}

// Collects what the picture depends on besides the nodes' contents. A new setting that changes
// pixels or places belongs in here as well, or RenderRow would patch a row into a picture drawn
// with the old value.
CTree::sRenderKey CTree::RenderKey() const {
    sRenderKey key{};
    key.vPos = m_pVScroll->GetPos();
    key.hPos = m_pHScroll->GetPos();
    key.width = m_siWidth;
    key.height = m_siHeight;
    key.surfaceWidth = m_siSurfaceWidth;
    key.surfaceHeight = m_siSurfaceHeight;
    key.lineHeight = m_siLineHeight;
    key.indent = m_siIndent;
    key.leftMargin = m_siLeftMargin;
    key.topMargin = m_siTopMargin;
    key.rightLimit = m_siRightLimit;
    key.bottomLimit = m_siBottomLimit;
    key.fontHeight = m_siFontHeight;
    key.fontWidth = m_siFontWidth;
    key.fontWeight = m_siFontWeight;
    // The character set follows the keyboard, so a switch of the layout can change the font
    // without any call to the tree.
    key.charSet = GetFontCharSetFromKeyboard();
    key.textColor = m_uiTextColor;
    key.backgroundColor = m_uiBackgroundColor;
    key.borderColor = m_uiBorderColor;
    key.border = m_bBorder;
    key.background = m_bBackground;
    std::memcpy(key.fontName, m_szFontName, sizeof key.fontName);
    key.surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr;
    key.nodes = m_nodes.size();
    return key;
}

// Answers true when nothing is left to do and false when the caller has to render everything. It
// changes no pixel before it answers false.
bool CTree::RenderRow(size_t index, const sTreeNode& old) {
    if (!m_bShow || !m_bEnable) {
        m_bKept = false;
        return true;  // a render would draw nothing either
    }
    // Patching needs a valid picture and valid places: links in step with the nodes, one mark per
    // node, an image to patch, and the same key as when it was drawn.
    if (!m_bKept || !m_bLinks || !m_bUniqueIds || m_drawn.size() != m_nodes.size() || index >= m_nodes.size() ||
        !m_clContent.HasImage() || m_clContent.IsEmpty() || !(RenderKey() == m_kept))
        return false;
    sTreeNode& now = m_nodes[index];
    if (m_drawn[index]) {  // where a render would put it again
        now.siX = old.siX;
        now.siY = old.siY;
    }
    // a node not drawn changes no pixel; a drawn one keeps its place, and its lines are its text
    // box and elbow, and its icon, which may reach lower
    TextRect band{0, 0, m_siSurfaceWidth, 0};
    if (m_drawn[index]) {
        // Looks at the old and the new icon, so a tall old one is erased completely: at y = 40
        // with lines of 15, an icon 20 high makes the band 40 to 60.
        SI32 bottom = old.siY + m_siLineHeight;
        for (const sTreeNode* n : {&old, static_cast<const sTreeNode*>(&now)}) {
            if (!HasIcon(*n) || n->siIconKind > 1) continue;
            if (const CSprFile* spr = GetInterfaceSpr(m_pParent, kTreeIconFiles[n->siIconKind]))
                bottom = std::max<SI32>(bottom, old.siY + spr->GetYSize());
        }
        // Cut to the surface: a row at -5 with height 15 gives 0 to 10, and a row below the
        // surface gives an empty band.
        band.top = std::max<SI32>(old.siY, 0);
        band.bottom = std::max<SI32>(band.top, std::min<SI32>(bottom, m_siSurfaceHeight));
    }
    Render(&band);
    return true;
}

// Without a band this lays out and draws the whole tree. With one it erases, draws and encodes
// just those rows, keeping the nodes' places and marks from the last full render.
void CTree::Render(const TextRect* band) {
    if (!band) m_clContent.Free();
    m_siContentWidth = 0;
    CGraphicsDevice& device = g_Graphics.Device();
    // The clip belongs to the shared graphics object, so each way out of this function has to put
    // it back, in both the structure and the device.
    const sClipRect saved = g_Graphics.SprClip;
    sClipRect inner{0, 0, m_siSurfaceWidth - kBarWidth, m_siSurfaceHeight - kBarWidth};
    if (band) {  // the clip's corners are inclusive
        inner.top = std::max<SI32>(inner.top, band->top);
        // A band from 40 to 60 excludes row 60, so the clip ends at 59.
        inner.bottom = std::min<SI32>(inner.bottom, band->bottom - 1);
    }
    auto clipInner = [&] {
        g_Graphics.SprClip = inner;
        device.SetClipArea(inner.left, inner.top, inner.right, inner.bottom);
    };
    clipInner();

    std::vector<bool> fresh;
    if (!band) fresh.assign(m_nodes.size(), false);
    // A full render marks into a new vector that replaces the old one at the end; a band render
    // reads the marks already there.
    std::vector<bool>& drawn = band ? m_drawn : fresh;
    bool kept = false;
    if (CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr) {
        if (band) {
            const SI32 w = surface->GetWidth();
            UI16* pixels = surface->GetPixels();
            // The whole width is reset to the key colour, since text and lines of the old row may
            // be anywhere in it.
            for (SI32 row = band->top; pixels && row < band->bottom && row < surface->GetHeight(); ++row)
                std::fill_n(pixels + static_cast<ptrdiff_t>(row) * w, w, kInterfaceColorKey);
        } else {
            m_clContent.Allocate(m_siSurfaceWidth, m_siSurfaceHeight);
            surface->Fill(kInterfaceColorKey);
        }
        {
            std::unique_ptr<TextFont> font =
                MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, m_szFontName);
            TextCanvas canvas(InterfaceTextSurface(*surface));
            canvas.SetClip(band);
            // The erased rows also held their part of the box, so it is painted again in a band
            // render too, before the nodes that lie on it.
            PaintBox(canvas, 0, 0, m_siWidth, m_siHeight);
            canvas.SelectFont(font.get());
            canvas.SetPen(kTreeConnectorColor, 1);
            canvas.SetTextColor(m_uiTextColor);
            canvas.SetBkMode(BK_TRANSPARENT);
            RenderNodes(canvas, drawn, band);
        }
        {
            // The block above has ended, so the text canvas is finished with the surface before
            // the sprites lock it.
            CSurfaceDrawScope scope(g_Graphics, surface);
            if (scope.IsLocked()) {
                clipInner();  // the icons stay off the bars
                PutIcons(drawn, band);
            }
        }
        if (band) {
            kept = m_clContent.EncodeRows(surface, m_siSurfaceWidth, m_siSurfaceHeight, band->top, band->bottom);
            if (!kept) {  // the kept picture does not fit what was drawn: draw it all
                // Put back before the nested call, which saves the clip for itself: it would
                // otherwise take the narrowed one for the original and restore that. The nesting
                // ends there, because a render without a band never comes to this branch.
                g_Graphics.SprClip = saved;
                device.SetClipArea(saved.left, saved.top, saved.right, saved.bottom);
                Render(nullptr);
                return;
            }
        } else {
            kept = m_clContent.Encode(surface, m_siSurfaceWidth, m_siSurfaceHeight);
        }
    }
    // Without a surface all the new marks are false, so hit tests find no node.
    if (!band) m_drawn = std::move(fresh);
    m_bKept = kept;
    // Taken before the ranges are set below, as SetRange may clamp a position. The key then still
    // holds the position that was drawn, differs from the next one, and forces a full render
    // instead of a patch.
    if (kept) m_kept = RenderKey();

    // This bar counts pixels of content width, while the vertical one counts rows.
    m_pHScroll->SetRange(0, m_siContentWidth);
    m_pHScroll->Show(m_siContentWidth > m_siSurfaceWidth);
    // The range is 16 bits wide: 40000 nodes are capped to 32767 instead of wrapping to a negative
    // number.
    const SI32 count = static_cast<SI32>(std::min<size_t>(m_nodes.size(), INT16_MAX));
    m_pVScroll->SetRange(0, static_cast<SI16>(count));
    // Twenty nodes with lines of 15 need 300 pixels, so a surface 200 high shows the bar.
    m_pVScroll->Show(count * m_siLineHeight > m_siSurfaceHeight);
    g_Graphics.SprClip = saved;
    device.SetClipArea(saved.left, saved.top, saved.right, saved.bottom);
}

void CTree::RenderNodes(TextCanvas& canvas, std::vector<bool>& drawn, const TextRect* band) {
    const size_t count = m_nodes.size();
    const SI32 line = m_siLineHeight, indent = m_siIndent;
    // Rebuilds the links once and keeps them for later renders: m_children lists each parent's
    // nodes in list order, m_previous gives the index of the sibling before, or -1. Nodes with the
    // ids 1, 2, 3 and the parents 0, 1, 1 give -1, -1, 1.
    if (!m_bLinks || m_previous.size() != count) {
        m_children.clear();
        m_previous.assign(count, -1);
        m_bUniqueIds = true;
        std::unordered_map<SI16, size_t> lastOfParent;
        std::unordered_map<SI16, bool> ids;
        for (size_t i = 0; i < count; ++i) {
            if (!ids.emplace(m_nodes[i].siId, true).second) m_bUniqueIds = false;
            const SI16 parent = m_nodes[i].siParentId;
            auto last = lastOfParent.find(parent);
            if (last != lastOfParent.end()) m_previous[i] = static_cast<SI32>(last->second);
            lastOfParent[parent] = i;
            m_children[parent].push_back(i);
        }
        m_bLinks = true;
    }
    const std::unordered_map<SI16, std::vector<size_t>>& children = m_children;
    const std::vector<SI32>& previous = m_previous;
    // rows from top to bottom (exclusive) that reach into the band
    auto inBand = [band](SI32 top, SI32 bottom) { return !band || (top < band->bottom && bottom > band->top); };

    SI32 contentWidth = 0;
    // The lines of one node given x at y: its connectors, its elbow and its text.
    auto drawLines = [&](const sTreeNode& n, size_t i, SI32 x, SI32 y) {
        // Top nodes have no connector and no elbow, and their text starts at x itself.
        if (n.siParentId != 0) {
            const SI32 sibling = previous[i];
            // The test for a positive line height also keeps the loop below from running forever,
            // as it climbs by that amount.
            if (sibling >= 0 && line > 0 && x >= m_siLeftMargin && x <= m_siRightLimit) {
                const SI32 siblingY = m_nodes[static_cast<size_t>(sibling)].siY;
                // Climbs to the previous sibling one row at a time, so that parts outside the
                // margins can be left out: from y = 100 to a sibling at 55 with lines of 15 it
                // draws 100 to 85, 85 to 70 and 70 to 55. The sibling's place is already known,
                // since siblings are placed in list order.
                for (SI32 low = y; low - line >= siblingY; low -= line) {
                    if (low < m_siTopMargin || low > m_siBottomLimit) continue;
                    canvas.MoveTo(x, low);
                    canvas.LineTo(x, low - line);
                }
            }
            if (y + line < m_siSurfaceHeight && x < m_siSurfaceWidth) {
                canvas.MoveTo(x, y);
                canvas.LineTo(x, y + indent);
                canvas.LineTo(x + indent, y + indent);
            }
            x += indent;
        }
        const SI32 textX = x + (HasIcon(n) ? kTreeIconWidth : 0);
        if (y + line < m_siSurfaceHeight && inBand(y, y + line)) {
            // Cut at the right margin, so a long text ends there.
            TextRect rect{textX, y, std::min<SI32>(textX + n.siTextWidth, m_siSurfaceWidth - m_siLeftMargin),
                          y + line};
            canvas.DrawText(n.szText, static_cast<int>(TextLength(n)), &rect, DT_SINGLELINE | DT_VCENTER);
        }
    };
    // Must give the same sum as drawNode does, or a band render would set another content width
    // than a full one and change the horizontal bar.
    auto textEnd = [](const sTreeNode& n) { return n.siX + (HasIcon(n) ? kTreeIconWidth : 0) + n.siTextWidth; };

    if (band) {
        // the places are those of the last render: only the lines reaching into the band are drawn
        for (size_t i = 0; i < count; ++i) {
            if (!drawn[i]) continue;
            const sTreeNode& n = m_nodes[i];
            // Undoes the indent that drawNode added before storing the place: with an indent of 7,
            // a child stored at 18 has its connector at 11.
            const SI32 x = n.siParentId != 0 ? n.siX - indent : n.siX;
            // A connector may cross the band although its node lies below it. With a sibling at
            // 55, a node at 145 and a band from 85 to 100, the reach is 55 to 160, so the line is
            // drawn again and the text is not.
            const SI32 reach =
                previous[i] >= 0 ? std::min<SI32>(n.siY, m_nodes[static_cast<size_t>(previous[i])].siY) : n.siY;
            if (inBand(reach, n.siY + line)) drawLines(n, i, x, n.siY);
            // Taken over all drawn nodes, not just those in the band, because Render has set the
            // stored width to 0.
            contentWidth = std::max<SI32>(contentWidth, textEnd(n));
        }
        m_siContentWidth = ToSI16(contentWidth);
        return;
    }

    // The vertical position counts rows, so the first one may start above the surface: margin 4,
    // position 3 and lines of 15 give -41. Rows up there are still placed, as later ones follow
    // from them.
    SI32 y = m_siTopMargin - m_pVScroll->GetPos() * line;
    // One node at (x, y); answers the x its children are drawn at.
    auto drawNode = [&](size_t i, SI32 x) {
        sTreeNode& n = m_nodes[i];
        drawn[i] = true;
        drawLines(n, i, x, y);
        const SI32 at = n.siParentId != 0 ? x + indent : x;
        n.siX = ToSI16(at);
        n.siY = ToSI16(y);
        contentWidth = std::max(contentWidth, at + (HasIcon(n) ? kTreeIconWidth : 0) + n.siTextWidth);
        // The shared y moves on one row per node, so the order of the calls is the order on
        // screen.
        y += line;
        // A child's own text is already one indent to the right of x, hence two for the next
        // level. With an indent of 7, a top node at 4 has children at 11 with text at 18, and
        // theirs are at 25 with text at 32.
        return n.siParentId == 0 ? x + indent : x + 2 * indent;
    };

    // Depth first without recursion: a deep chain of nodes cannot exhaust the stack, and the drawn
    // marks keep data with repeated ids (a node reachable below itself) from looping.
    struct Level {
        SI16 id;
        SI32 childX;
        size_t next;  // the next of the id's children to look at
    };
    std::vector<Level> stack;
    // The horizontal position counts pixels, so it is subtracted as it is.
    const SI32 left = m_siLeftMargin - m_pHScroll->GetPos();
    // Only nodes with parent 0 start a branch. One whose chain of parents does not lead to such a
    // node is never reached and stays unmarked.
    for (size_t top = 0; top < count; ++top) {
        if (m_nodes[top].siParentId != 0 || drawn[top]) continue;
        stack.push_back({m_nodes[top].siId, drawNode(top, left), 0});
        while (!stack.empty()) {
            Level& level = stack.back();
            auto kids = children.find(level.id);
            // The node count serves as the mark for no child found.
            size_t child = count;
            if (kids != children.end()) {
                const std::vector<size_t>& list = kids->second;
                while (level.next < list.size() && drawn[list[level.next]]) ++level.next;
                if (level.next < list.size()) child = list[level.next++];
            }
            if (child == count) {
                stack.pop_back();
                continue;
            }
            // Copied out first: the push may move the stack's storage, after which the reference
            // to the level is no longer valid.
            const SI32 childX = level.childX;
            stack.push_back({m_nodes[child].siId, drawNode(child, childX), 0});
        }
    }
    m_siContentWidth = ToSI16(contentWidth);
}

void CTree::PutIcons(const std::vector<bool>& drawn, const TextRect* band) {
    // Each sheet is looked up at most once per call; the second array remembers a lookup that
    // found nothing, so it is not repeated for every node.
    const CSprFile* sheets[2] = {};
    bool looked[2] = {};
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const sTreeNode& n = m_nodes[i];
        // a node not reached this render keeps its old place but shows nothing there
        if (!drawn[i] || n.siX <= 0 || n.siY <= 0 || !HasIcon(n)) continue;
        if (n.siIconKind > 1) continue;
        if (band && n.siY >= band->bottom) continue;
        const size_t kind = static_cast<size_t>(n.siIconKind);
        if (!looked[kind]) {
            sheets[kind] = GetInterfaceSpr(m_pParent, kTreeIconFiles[kind]);
            looked[kind] = true;
        }
        if (const CSprFile* spr = sheets[kind]) {
            // An icon may be higher than its row, so the sheet's height decides whether it reaches
            // into the band.
            if (band && n.siY + spr->GetYSize() <= band->top) continue;
            // Fills the gap that drawLines left in front of the text.
            g_Graphics.PutSpr(spr, n.siX, n.siY, n.siIconFrame, false);
        }
    }
}

// ---- Drawing and input ----

void CTree::Draw(SI16 ox, SI16 oy, SI16) {
    const SI32 x = m_siX + ox, y = m_siY + oy;
    if (const CSprFile* spr = GetInterfaceSpr(m_pParent, m_szImageFile)) {
        if (m_bFrameFlag)
            DrawFrameRect(spr, m_siDrawMode, m_siImageFrame, m_siAlphaLevel, ToSI16(x), ToSI16(y), m_siSurfaceWidth,
                          m_siSurfaceHeight, 9, true);
        else
            PutInterfaceSpr(spr, x, y, m_siImageFrame, m_siDrawMode, m_siAlphaLevel, false);
    }
    // Only the alpha mode blends the content; any other value draws it opaque.
    if (m_siDrawMode == INTERFACE_DRAW_ALPHA)
        m_clContent.DrawAlpha(x, y, m_siSurfaceWidth, m_siSurfaceHeight, m_siAlphaLevel);
    else
        m_clContent.Draw(x, y, m_siSurfaceWidth, m_siSurfaceHeight);

    // A click beside the nodes stores 0, which FindNode answers with null, so no strip is drawn
    // then.
    const sTreeNode* node = m_siSelected >= 0 ? FindNode(m_siSelected) : nullptr;
    const CSprFile* strip = node ? GetInterfaceSpr(m_pParent, kTreeSelectFile) : nullptr;
    if (strip) {
        SI32 left = 0, width = 0;
        // A node scrolled past the left margin has its strip start at the margin, so the strip
        // does not stick out of the tree.
        if (node->siX < m_siLeftMargin) {
            left = x + m_siLeftMargin;
            width = std::min<SI32>(node->siX + node->siTextWidth + kTreeIconWidth,
                                   m_siSurfaceWidth - 2 * m_siLeftMargin);
        } else {
            left = x + node->siX;
            width = std::min<SI32>(node->siTextWidth + kTreeIconWidth,
                                   m_siSurfaceWidth - m_siLeftMargin - node->siX);
        }
        DrawFrameRect(strip, INTERFACE_DRAW_ALPHA, kSelectFrame, kSelectLevel, ToSI16(left), ToSI16(y + node->siY),
                      ToSI16(width), ToSI16(strip->GetYSize()), 3, true);
    }
    // Drawn last, so the bars lie over the content and the selection strip.
    if (m_pVScroll->IsShown()) m_pVScroll->Draw(ox, oy, 0);
    if (m_pHScroll->IsShown()) m_pHScroll->Draw(ox, oy, 0);
}

bool CTree::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) {
    if (!IsUsable()) return false;
    // Asked before the test for the tree's rectangle, so that a thumb drag goes on when the mouse
    // leaves the tree.
    for (CScrollBar* bar : {m_pVScroll.get(), m_pHScroll.get()})
        if (bar->OwnerMouseProc(message, x, y, wParam, lParam)) return true;
    if (!IsInside(x, y)) return false;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A click that hits no node clears the selection to 0, and the dialog is notified all
            // the same.
            m_siSelected = GetNodeAt(x, y);
            if (m_pParent) m_pParent->Notify(EVENT_TREE_CLICKED, 1, this);
            return true;
        case WM_MOUSEWHEEL:
            // Turning the wheel up is positive and moves towards the first row, hence the minus: a
            // delta of 240 scrolls by -2. The whole-number division makes less than one notch 0.
            m_pVScroll->ScrollBy(-((wParam ? WheelDelta(*wParam) : 0) / WHEEL_DELTA));
            return true;
        default: return false;
    }
}
