#pragma once
// A hierarchy of text nodes with connector lines, an optional 12 x 12 icon per node, a selected node
// and two scroll bars (vertical in lines, horizontal in pixels). Every node is always shown; the whole
// tree is rendered into the control's surface as a run-length image whenever it changes (Refresh),
// and a frame only blits that image, the selection highlight and the bars. Siblings are drawn in the
// order they were added.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "NLib/NDataTypes.h"
#include "interface/CControllerObj.h"
#include "interface/CScrollBar.h"
#include "interface/InterfaceDraw.h"

constexpr size_t kTreeNodeTextSize = 128;
constexpr SI16 kTreeIconWidth = 12;  // a node with an icon starts its text this much further right
constexpr UI32 kTreeConnectorColor = InterfaceRGB(231, 189, 140);
constexpr char kTreeSelectFile[] = "NInterface/Common/Common_4X14_00_103.Spr";
extern const char* const kTreeIconFiles[2];  // icon kinds 0 and 1

// One node, copied whole.
struct sTreeNode {
    SI16 siId;        // above 0, unique in the tree
    SI16 siParentId;  // 0 for a top-level node
    SI16 siIconKind;  // -1 none, 0 or 1 a sheet of kTreeIconFiles
    SI16 siIconFrame;  // -1 none
    SI16 siValue;     // free for the dialog
    char szText[kTreeNodeTextSize];
    SI16 siFlag;       // the dialogs set it to 1; the tree does not read it
    SI16 siTextWidth;  // measured by the tree with its font
    SI16 siX;          // where the node was last drawn, inside the control
    SI16 siY;
};
static_assert(std::is_trivially_copyable_v<sTreeNode>);

class CTree : public CControllerObj {
public:
    explicit CTree(CDialogController* parent);
    ~CTree() override;

    // Kind 15, the indent half the line height, the vertical bar (id 1) at the right edge and the
    // horizontal bar (id 2) at the bottom.
    void Create(SI16 id, const char* imageFile, SI16 imageFrame, bool frameFlag, SI16 pieces, SI16 x, SI16 y,
                SI16 width, SI16 height, SI16 surfaceWidth, SI16 surfaceHeight, SI16 lineHeight, SI16 leftMargin,
                SI16 topMargin);
    // A copy at the end with its text width measured; null is ignored. Does not render.
    void AddNode(const sTreeNode* node);
    // The first node of the record's id (1 or more) replaced by the record, its text measured again;
    // then a render. Nothing for a missing id. When the last render is of the same nodes and view
    // and the node keeps its parent, only the node's own lines are drawn and encoded again, to the
    // same picture as a whole render (a node changed in place through FindNode is not looked for:
    // Refresh draws it).
    void UpdateNode(const sTreeNode* node);
    // The first node of an id; null for an id of 0 or less or none.
    sTreeNode* FindNode(SI16 id);
    const sTreeNode* FindNode(SI16 id) const;
    // No nodes, no selection, both bars hidden.
    void Clear();
    // The node drawn at the last render whose text box strictly contains the dialog point; 0 for
    // none and outside the control.
    SI16 GetNodeAt(SI16 x, SI16 y);
    // The node exists and has a parent (above 0).
    bool IsChildNode(SI16 id) const;
    size_t GetNodeCount() const { return m_nodes.size(); }
    // Nodes in the order they were added; null past the last.
    const sTreeNode* GetNode(size_t index) const { return index < m_nodes.size() ? &m_nodes[index] : nullptr; }
    CScrollBar* GetVScrollBar() const { return m_pVScroll.get(); }
    CScrollBar* GetHScrollBar() const { return m_pHScroll.get(); }
    const CInterfaceImage& GetContentImage() const { return m_clContent; }

    void Draw(SI16 x, SI16 y, SI16 spare) override;
    bool MouseProc(UI32 message, SI16 x, SI16 y, uintptr_t* wParam, intptr_t* lParam) override;
    // Renders every reachable node; nothing while hidden or disabled.
    void Refresh() override;

    // ---- Fields ----
    SI16 m_siLeftMargin = 0;
    SI16 m_siTopMargin = 0;
    SI16 m_siLineHeight = 16;
    SI16 m_siIndent = 8;     // one level, and a connector's arm
    SI16 m_siSelected = -1;  // a node's id; 0 after a click on no node
    SI16 m_siContentWidth = 0;  // the right end of the widest text at the last render
    SI16 m_siRightLimit = 0;
    SI16 m_siBottomLimit = 0;

private:
    // What a render reads besides the nodes: equal keys and the same nodes draw the same picture.
    struct sRenderKey {
        SI16 vPos, hPos, width, height, surfaceWidth, surfaceHeight, lineHeight, indent, leftMargin, topMargin,
            rightLimit, bottomLimit, fontHeight, fontWidth, fontWeight;
        SI32 charSet;
        UI32 textColor, backgroundColor, borderColor;
        bool border, background;
        char fontName[kInterfaceNameSize];
        const CSurface16* surface;
        size_t nodes;
        bool operator==(const sRenderKey&) const = default;
    };
    sRenderKey RenderKey() const;
    SI16 MeasureText(const char* text) const;
    // A whole render (null) or the rows of a band only, the rest of the kept picture left as it is.
    void Render(const platform::TextRect* band);
    // Only the band of the node at index, which was `old` before; false when a whole render is needed.
    bool RenderRow(size_t index, const sTreeNode& old);
    // Lays out every node reachable from a top-level node, each at most once, and marks the drawn
    // ones; draws their texts and connectors. With a band: the places and marks of the last render,
    // and only the lines that reach into the band drawn.
    void RenderNodes(platform::TextCanvas& canvas, std::vector<bool>& drawn, const platform::TextRect* band);
    void PutIcons(const std::vector<bool>& drawn, const platform::TextRect* band);

    std::vector<sTreeNode> m_nodes;
    std::vector<bool> m_drawn;  // drawn at the last render
    // each id's children and each node's previous sibling, in array order, while no node is added,
    // removed or given another parent
    bool m_bLinks = false;
    bool m_bUniqueIds = false;  // else a node's previous sibling may be drawn after it
    std::unordered_map<SI16, std::vector<size_t>> m_children;
    std::vector<SI32> m_previous;
    bool m_bKept = false;  // the content image is a whole render of the nodes as they are, with m_kept
    sRenderKey m_kept{};
    CInterfaceImage m_clContent;
    std::unique_ptr<CScrollBar> m_pVScroll;
    std::unique_ptr<CScrollBar> m_pHScroll;
};
