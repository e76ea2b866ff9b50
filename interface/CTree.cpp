#include "interface/CTree.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "graphics/CGraphics.h"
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
constexpr SI16 kBarInset = 19;  // a bar's edge from the tree's right or bottom edge
constexpr SI16 kSelectFrame = 3;
constexpr SI16 kSelectLevel = 8;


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
    m_siRightLimit = ToSI16(width - leftMargin - kBarWidth);
    m_siBottomLimit = ToSI16(height - topMargin - kBarWidth);
    CControllerObj::Create(id, CONTROLLER_KIND_TREE, imageFile, imageFrame, frameFlag, pieces, x, y, width, height,
                           surfaceWidth, surfaceHeight);
    const SI16 barHeight = ToSI16(height - kBarWidth), barWidth = ToSI16(width - kBarWidth);
    m_pVScroll->Create(1, this, nullptr, 0, ToSI16(x + width - kBarInset), y, kBarWidth, barHeight, kBarWidth,
                       barHeight, lineHeight, false);
    m_pHScroll->Create(2, this, nullptr, 0, x, ToSI16(y + height - kBarInset), barWidth, kBarWidth, barWidth,
                       kBarWidth, lineHeight, true);
}

// ---- Nodes ----

SI16 CTree::MeasureText(const char* text) const {
    std::unique_ptr<TextFont> font = MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, m_szFontName);
    CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr;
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
    copy.siTextWidth = MeasureText(copy.szText);
    m_nodes.push_back(copy);
}

void CTree::UpdateNode(const sTreeNode* node) {
    if (!node) return;
    sTreeNode* target = FindNode(node->siId);
    if (!target) return;
    *target = *node;
    target->szText[kTreeNodeTextSize - 1] = '\0';
    // a changed text would otherwise be cut to, and hit-tested at, the old width
    target->siTextWidth = MeasureText(target->szText);
    Refresh();
}

sTreeNode* CTree::FindNode(SI16 id) {
    return const_cast<sTreeNode*>(static_cast<const CTree*>(this)->FindNode(id));
}

const sTreeNode* CTree::FindNode(SI16 id) const {
    if (id <= 0) return nullptr;
    for (const sTreeNode& n : m_nodes)
        if (n.siId == id) return &n;
    return nullptr;
}

bool CTree::IsChildNode(SI16 id) const {
    const sTreeNode* n = FindNode(id);
    return n && n->siParentId > 0;
}

void CTree::Clear() {
    m_nodes.clear();
    m_drawn.clear();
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
    for (size_t i = 0; i < m_nodes.size() && i < m_drawn.size(); ++i) {
        if (!m_drawn[i]) continue;
        const sTreeNode& n = m_nodes[i];
        if (rx > n.siX && rx < n.siX + n.siTextWidth && ry > n.siY && ry < n.siY + m_siLineHeight) return n.siId;
    }
    return 0;
}

// ---- Rendering ----

void CTree::Refresh() {
    if (!m_bShow || !m_bEnable) return;
    m_clContent.Free();
    m_siContentWidth = 0;
    CGraphicsDevice& device = g_Graphics.Device();
    const sClipRect saved = g_Graphics.SprClip;
    const sClipRect inner{0, 0, m_siSurfaceWidth - kBarWidth, m_siSurfaceHeight - kBarWidth};
    auto clipInner = [&] {
        g_Graphics.SprClip = inner;
        device.SetClipArea(inner.left, inner.top, inner.right, inner.bottom);
    };
    clipInner();

    std::vector<bool> drawn(m_nodes.size(), false);
    if (CSurface16* surface = GetSurfaceObj() ? GetSurfaceObj()->GetSurface() : nullptr) {
        m_clContent.Allocate(m_siSurfaceWidth, m_siSurfaceHeight);
        surface->Fill(kInterfaceColorKey);
        {
            std::unique_ptr<TextFont> font =
                MakeInterfaceFont(m_siFontHeight, m_siFontWidth, m_siFontWeight, m_szFontName);
            TextCanvas canvas(InterfaceTextSurface(*surface));
            PaintBox(canvas, 0, 0, m_siWidth, m_siHeight);
            canvas.SelectFont(font.get());
            canvas.SetPen(kTreeConnectorColor, 1);
            canvas.SetTextColor(m_uiTextColor);
            canvas.SetBkMode(BK_TRANSPARENT);
            RenderNodes(canvas, drawn);
        }
        {
            CSurfaceDrawScope scope(g_Graphics, surface);
            if (scope.IsLocked()) {
                clipInner();  // the icons stay off the bars
                PutIcons(drawn);
            }
        }
        m_clContent.Encode(surface, m_siSurfaceWidth, m_siSurfaceHeight);
    }
    m_drawn = std::move(drawn);

    m_pHScroll->SetRange(0, m_siContentWidth);
    m_pHScroll->Show(m_siContentWidth > m_siSurfaceWidth);
    const SI32 count = static_cast<SI32>(std::min<size_t>(m_nodes.size(), INT16_MAX));
    m_pVScroll->SetRange(0, static_cast<SI16>(count));
    m_pVScroll->Show(count * m_siLineHeight > m_siSurfaceHeight);
    g_Graphics.SprClip = saved;
    device.SetClipArea(saved.left, saved.top, saved.right, saved.bottom);
}

void CTree::RenderNodes(TextCanvas& canvas, std::vector<bool>& drawn) {
    const size_t count = m_nodes.size();
    const SI32 line = m_siLineHeight, indent = m_siIndent;
    // the children of each id and each node's previous sibling, in array order
    std::unordered_map<SI16, std::vector<size_t>> children;
    std::unordered_map<SI16, size_t> lastOfParent;
    std::vector<SI32> previous(count, -1);
    for (size_t i = 0; i < count; ++i) {
        const SI16 parent = m_nodes[i].siParentId;
        auto last = lastOfParent.find(parent);
        if (last != lastOfParent.end()) previous[i] = static_cast<SI32>(last->second);
        lastOfParent[parent] = i;
        children[parent].push_back(i);
    }

    SI32 y = m_siTopMargin - m_pVScroll->GetPos() * line;
    SI32 contentWidth = 0;
    // One node at (x, y); answers the x its children are drawn at.
    auto drawNode = [&](size_t i, SI32 x) {
        sTreeNode& n = m_nodes[i];
        drawn[i] = true;
        const SI32 given = x;
        if (n.siParentId != 0) {
            const SI32 sibling = previous[i];
            if (sibling >= 0 && line > 0 && x >= m_siLeftMargin && x <= m_siRightLimit) {
                const SI32 siblingY = m_nodes[static_cast<size_t>(sibling)].siY;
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
        n.siX = ToSI16(x);
        n.siY = ToSI16(y);
        const SI32 textX = x + (HasIcon(n) ? kTreeIconWidth : 0);
        if (y + line < m_siSurfaceHeight) {
            TextRect rect{textX, y, std::min<SI32>(textX + n.siTextWidth, m_siSurfaceWidth - m_siLeftMargin),
                          y + line};
            canvas.DrawText(n.szText, static_cast<int>(TextLength(n)), &rect, DT_SINGLELINE | DT_VCENTER);
        }
        contentWidth = std::max(contentWidth, textX + n.siTextWidth);
        y += line;
        return n.siParentId == 0 ? given + indent : given + 2 * indent;
    };

    // Depth first without recursion: a deep chain of nodes cannot exhaust the stack, and the drawn
    // marks keep data with repeated ids (a node reachable below itself) from looping.
    struct Level {
        SI16 id;
        SI32 childX;
        size_t next;  // the next of the id's children to look at
    };
    std::vector<Level> stack;
    const SI32 left = m_siLeftMargin - m_pHScroll->GetPos();
    for (size_t top = 0; top < count; ++top) {
        if (m_nodes[top].siParentId != 0 || drawn[top]) continue;
        stack.push_back({m_nodes[top].siId, drawNode(top, left), 0});
        while (!stack.empty()) {
            Level& level = stack.back();
            auto kids = children.find(level.id);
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
            const SI32 childX = level.childX;
            stack.push_back({m_nodes[child].siId, drawNode(child, childX), 0});
        }
    }
    m_siContentWidth = ToSI16(contentWidth);
}

void CTree::PutIcons(const std::vector<bool>& drawn) {
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const sTreeNode& n = m_nodes[i];
        // a node not reached this render keeps its old place but shows nothing there
        if (!drawn[i] || n.siX <= 0 || n.siY <= 0 || !HasIcon(n)) continue;
        if (n.siIconKind > 1) continue;
        if (const CSprFile* spr = GetInterfaceSpr(m_pParent, kTreeIconFiles[n.siIconKind]))
            g_Graphics.PutSpr(spr, n.siX, n.siY, n.siIconFrame, false);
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
    if (m_siDrawMode == INTERFACE_DRAW_ALPHA)
        m_clContent.DrawAlpha(x, y, m_siSurfaceWidth, m_siSurfaceHeight, m_siAlphaLevel);
    else
        m_clContent.Draw(x, y, m_siSurfaceWidth, m_siSurfaceHeight);

    const sTreeNode* node = m_siSelected >= 0 ? FindNode(m_siSelected) : nullptr;
    const CSprFile* strip = node ? GetInterfaceSpr(m_pParent, kTreeSelectFile) : nullptr;
    if (strip) {
        SI32 left = 0, width = 0;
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
    if (m_pVScroll->IsShown()) m_pVScroll->Draw(ox, oy, 0);
    if (m_pHScroll->IsShown()) m_pHScroll->Draw(ox, oy, 0);
}

bool CTree::MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) {
    if (!IsUsable()) return false;
    for (CScrollBar* bar : {m_pVScroll.get(), m_pHScroll.get()})
        if (bar->OwnerMouseProc(message, x, y, wParam, lParam)) return true;
    if (!IsInside(x, y)) return false;
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            m_siSelected = GetNodeAt(x, y);
            if (m_pParent) m_pParent->Notify(EVENT_TREE_CLICKED, 1, this);
            return true;
        case WM_MOUSEWHEEL:
            m_pVScroll->ScrollBy(-((wParam ? WheelDelta(*wParam) : 0) / WHEEL_DELTA));
            return true;
        default: return false;
    }
}
