#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "graphics/CGraphicsDevice.h"
#include "interface/CTree.h"
#include "platform/UiMsg.h"
#include "tests/interface/DrawFixture.h"

using namespace interfacetest;
using namespace platform;

namespace {

constexpr SI16 kX = 10, kY = 10;  // where the tree sits in its dialog
constexpr SI16 kSize = 200;
constexpr SI16 kLeft = 4, kTop = 4;

sTreeNode Node(SI16 id, SI16 parent, const char* text, SI16 iconKind = -1, SI16 iconFrame = -1) {
    sTreeNode n{};
    n.siId = id;
    n.siParentId = parent;
    n.siIconKind = iconKind;
    n.siIconFrame = iconFrame;
    n.siFlag = 1;
    std::strncpy(n.szText, text, sizeof n.szText - 1);
    return n;
}

class TreeTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        CScrollBar::ResetThumbDrag();
        dir.Write(kTreeSelectFile, TileSheet(6, 4, 14));
        dir.Write(kTreeIconFiles[0], TileSheet(2, 12, 12));
        dir.Write(kTreeIconFiles[1], TileSheet(2, 12, 12));
        d = TestDialog::Make("d", 5, 100, 50, 400, 400);
        Log().clear();
    }
    void TearDown() override {
        tree.reset();
        DrawTest::TearDown();
    }
    // A 200 x 200 tree at (10, 10) with lines of 16 and margins of 4.
    CTree& Make() {
        tree = std::make_unique<CTree>(d);
        tree->Create(3, "", 0, false, 0, kX, kY, kSize, kSize, kSize, kSize, 16, kLeft, kTop);
        return *tree;
    }
    void Add(std::initializer_list<sTreeNode> nodes) {
        for (const sTreeNode& n : nodes) tree->AddNode(&n);
    }
    std::unique_ptr<CSurface16> Content() { return Unpack(tree->GetContentImage(), kSize, kSize); }
    // The text of a line drawn at y (its glyphs start one row lower, centred in 16).
    static std::vector<ReadChar> TextRow(const CSurface16& s, int y) { return ReadInk(s, y + 1, 0, kSize, 0); }
    static bool IsConnector(const CSurface16& s, int x, int y) {
        return s.GetPixel(x, y) == Pixel565(kTreeConnectorColor);
    }
    bool Mouse(UI32 message, SI16 x, SI16 y, uintptr_t wParam = 0) {
        intptr_t lParam = 0;
        return tree->MouseProc(message, x, y, &wParam, &lParam);
    }
    std::vector<SI16> Ys() const {
        std::vector<SI16> out;
        for (size_t i = 0; i < tree->GetNodeCount(); ++i) out.push_back(tree->GetNode(i)->siY);
        return out;
    }

    TestDialog* d = nullptr;
    std::unique_ptr<CTree> tree;
};

TEST_F(TreeTest, TopLevelNodesStandALineApartWithoutConnectors) {
    CTree& t = Make();
    Add({Node(1, 0, "a"), Node(2, 0, "b"), Node(3, 0, "c")});
    t.Refresh();
    EXPECT_EQ(Ys(), (std::vector<SI16>{4, 20, 36}));
    auto s = Content();
    for (int k = 0; k < 3; ++k) {
        std::vector<ReadChar> row = TextRow(*s, 4 + 16 * k);
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row[0].code, "abc"[k]);
        EXPECT_EQ(row[0].x, kLeft);
        EXPECT_EQ(t.GetNode(k)->siX, kLeft);
    }
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) ASSERT_FALSE(IsConnector(*s, x, y)) << x << "," << y;
}

TEST_F(TreeTest, ChildrenHangOnElbowsAndASecondChildIsJoinedToTheFirst) {
    CTree& t = Make();
    // g is added last but drawn under a, before a's sibling b
    Add({Node(1, 0, "r"), Node(2, 1, "a"), Node(3, 1, "b"), Node(4, 2, "g")});
    t.Refresh();
    EXPECT_EQ(Ys(), (std::vector<SI16>{4, 20, 52, 36}));
    // one indent (8) per level, a connector's arm before each child's text
    EXPECT_EQ((std::array<SI16, 4>{t.GetNode(0)->siX, t.GetNode(1)->siX, t.GetNode(2)->siX, t.GetNode(3)->siX}),
              (std::array<SI16, 4>{4, 20, 20, 36}));
    auto s = Content();
    EXPECT_EQ(TextOf(TextRow(*s, 20)), "a");
    EXPECT_EQ(TextRow(*s, 36).at(0).x, 36);
    EXPECT_EQ(TextRow(*s, 52).at(0).x, 20);

    // a's elbow: down from (12, 20) and across to its text
    for (int y = 20; y <= 28; ++y) EXPECT_TRUE(IsConnector(*s, 12, y)) << y;
    for (int x = 12; x < 20; ++x) EXPECT_TRUE(IsConnector(*s, x, 28)) << x;
    EXPECT_FALSE(IsConnector(*s, 12, 19));  // the first child has no connector above it
    // b's connector runs up to a's line, past g, and its elbow reaches its text
    for (int y = 20; y <= 60; ++y) EXPECT_TRUE(IsConnector(*s, 12, y)) << y;
    for (int x = 12; x < 20; ++x) EXPECT_TRUE(IsConnector(*s, x, 60)) << x;
    EXPECT_FALSE(IsConnector(*s, 12, 61));
    // g hangs one indent into a's text, with no sibling above it
    EXPECT_TRUE(IsConnector(*s, 28, 36));
    EXPECT_TRUE(IsConnector(*s, 35, 44));
    EXPECT_FALSE(IsConnector(*s, 28, 35));
    EXPECT_FALSE(IsConnector(*s, 4, 12));  // top-level nodes have no elbow
}

TEST_F(TreeTest, AClickSelectsTheNodeUnderItOrNoneAndReports) {
    CTree& t = Make();
    Add({Node(1, 0, "a"), Node(2, 0, "b"), Node(3, 0, "c")});
    t.Refresh();
    testsupport::RecordingGraphics recorder;
    const CSprFile* strip = GetInterfaceSpr(d, kTreeSelectFile);

    // between a's and b's boxes (the boxes' edges are outside them)
    EXPECT_TRUE(Mouse(WM_LBUTTONDOWN, kX + kLeft + 3, kY + 20));
    EXPECT_EQ(t.m_siSelected, 0);
    EXPECT_TRUE(Logged("d event 30 of 3"));
    d->DrawDialog(0, 0);
    EXPECT_TRUE(recorder.OfImage(strip).empty());

    // on b's text: selected, highlighted from its x, text width + 12 wide
    Log().clear();
    EXPECT_TRUE(Mouse(WM_LBUTTONDBLCLK, kX + kLeft + 3, kY + 25));
    EXPECT_EQ(t.m_siSelected, 2);
    EXPECT_TRUE(Logged("d event 30 of 3"));
    recorder.Clear();
    d->DrawDialog(0, 0);
    std::vector<sSprDrawRecord> tiles = recorder.OfImage(strip);
    ASSERT_FALSE(tiles.empty());
    SI32 left = INT32_MAX, right = INT32_MIN;
    for (const sSprDrawRecord& r : tiles) {
        left = std::min(left, r.x);
        right = std::max(right, r.x + 4);
        EXPECT_EQ(r.y, d->m_siY + kY + 20);
        EXPECT_EQ(r.call, eSprDraw::Alpha);
        EXPECT_EQ(r.level, 8);
    }
    EXPECT_EQ(left, d->m_siX + kX + kLeft);
    EXPECT_EQ(right - left, 7 + 12);

    // outside the tree: nothing
    EXPECT_FALSE(Mouse(WM_LBUTTONDOWN, kX + kSize + 5, kY + 25));
    EXPECT_EQ(t.GetNodeAt(kX + kSize + 5, kY + 25), 0);
    EXPECT_EQ(t.m_siSelected, 2);
}

TEST_F(TreeTest, FortyNodesShowTheVerticalBarAndANotchScrollsALine) {
    CTree& t = Make();
    for (SI16 i = 1; i <= 40; ++i) {
        sTreeNode n = Node(i, 0, "n");
        t.AddNode(&n);
    }
    t.Refresh();
    EXPECT_TRUE(t.GetVScrollBar()->IsShown());
    EXPECT_FALSE(t.GetHScrollBar()->IsShown());
    EXPECT_EQ(t.GetVScrollBar()->m_siMax, 40);
    std::vector<SI16> before = Ys();
    EXPECT_TRUE(Mouse(WM_MOUSEWHEEL, kX + 50, kY + 50, MakeWParam(0, static_cast<uint16_t>(-120))));
    EXPECT_EQ(t.GetVScrollBar()->GetPos(), 1);
    std::vector<SI16> after = Ys();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i] - 16) << i;
    EXPECT_EQ(TextOf(TextRow(*Content(), 4)), "n");
    EXPECT_TRUE(Log().empty());  // no tree event for the wheel
}

TEST_F(TreeTest, IconsTakeTwelvePixelsBeforeTheText) {
    CTree& t = Make();
    Add({Node(1, 0, "a", 0, 1), Node(2, 0, "b", 1, 0), Node(3, 0, "c", 0, -1), Node(4, 0, "d", 2, 0)});
    t.Refresh();
    auto s = Content();
    EXPECT_EQ(TextRow(*s, 4).at(0).x, kLeft + 12);
    EXPECT_EQ(s->GetPixel(kLeft, 4), TileColor(2));  // sheet 0, frame 1
    EXPECT_EQ(TextRow(*s, 20).at(0).x, kLeft + 12);
    EXPECT_EQ(s->GetPixel(kLeft, 20), TileColor(1));  // sheet 1, frame 0
    EXPECT_EQ(TextRow(*s, 36).at(0).x, kLeft);        // a kind without a frame is no icon
    EXPECT_EQ(TextRow(*s, 52).at(0).x, kLeft + 12);   // a kind past the two sheets draws no icon
    EXPECT_EQ(s->GetPixel(kLeft, 52), kScreen);
}

TEST_F(TreeTest, NodesNotReachedFromATopLevelNodeAreNeverDrawn) {
    CTree& t = Make();
    sTreeNode orphan = Node(9, 77, "z", 0, 0);  // its parent does not exist
    orphan.siX = 50;
    orphan.siY = 60;
    Add({Node(1, 0, "a"), orphan, Node(8, 8, "s"), Node(2, 0, "b")});  // s is its own parent
    t.Refresh();
    auto s = Content();
    EXPECT_EQ(TextOf(TextRow(*s, 4)), "a");
    EXPECT_EQ(TextOf(TextRow(*s, 20)), "b");
    EXPECT_TRUE(TextRow(*s, 36).empty());
    // the orphan keeps its old place, but nothing of it is there, not even its icon, nor can it be hit
    EXPECT_EQ(t.GetNode(1)->siX, 50);
    EXPECT_EQ(t.GetNode(1)->siY, 60);
    EXPECT_EQ(s->GetPixel(50, 60), kScreen);
    EXPECT_EQ(t.GetNodeAt(kX + 52, kY + 65), 0);
}

TEST_F(TreeTest, ARepeatedIdBelowItselfRendersOnceAndEverythingElseWhereItBelongs) {
    CTree& t = Make();
    // the second node of id 5 is a child of the first: searching for 5's children finds it again
    Add({Node(5, 0, "a"), Node(5, 5, "b"), Node(6, 0, "c"), Node(7, 6, "d")});
    t.Refresh();
    EXPECT_EQ(Ys(), (std::vector<SI16>{4, 20, 36, 52}));
    auto s = Content();
    const std::pair<int, std::string> lines[] = {{4, "a"}, {20, "b"}, {36, "c"}, {52, "d"}, {68, ""}};
    for (const auto& [y, text] : lines) EXPECT_EQ(TextOf(TextRow(*s, y)), text) << y;
    EXPECT_EQ(TextRow(*s, 20).at(0).x, 20);
    EXPECT_EQ(TextRow(*s, 52).at(0).x, 20);
    // a click on the repeated node selects the id
    EXPECT_EQ(t.GetNodeAt(kX + 22, kY + 25), 5);
}

TEST_F(TreeTest, ContentWidthRangesTheHorizontalBar) {
    CTree& t = Make();
    sTreeNode wide = Node(2, 1, std::string(40, 'w').c_str());
    Add({Node(1, 0, "a"), wide});
    t.Refresh();
    EXPECT_EQ(t.GetNode(1)->siTextWidth, 40 * 7);
    EXPECT_EQ(t.m_siContentWidth, 20 + 40 * 7);
    EXPECT_EQ(t.GetHScrollBar()->m_siMax, 20 + 40 * 7);
    EXPECT_TRUE(t.GetHScrollBar()->IsShown());
    EXPECT_FALSE(t.GetVScrollBar()->IsShown());
    // scrolled across by its pixels
    t.GetHScrollBar()->SetPos(8);
    EXPECT_EQ(t.GetNode(0)->siX, kLeft - 8);
}

TEST_F(TreeTest, ARenderPutsBackTheSpriteClipAndGivesItToTheDevice) {
    CTree& t = Make();
    for (SI16 i = 1; i <= 12; ++i) {
        sTreeNode n = i == 12 ? Node(i, 0, "i", 0, 0) : Node(i, 0, "n");
        t.AddNode(&n);
    }
    g_Graphics.SprClip = {1, 2, 300, 400};
    g_GraphicsDevice.SetClipArea(5, 6, 100, 200);
    t.Refresh();
    const sClipRect spr = g_Graphics.SprClip, device = g_GraphicsDevice.GetClipArea();
    EXPECT_EQ((std::array<SI32, 4>{spr.left, spr.top, spr.right, spr.bottom}), (std::array<SI32, 4>{1, 2, 300, 400}));
    EXPECT_EQ((std::array<SI32, 4>{device.left, device.top, device.right, device.bottom}),
              (std::array<SI32, 4>{1, 2, 300, 400}));
    // inside the render the icons stay off the bars: the last icon (at y 180) is cut after row 182
    ASSERT_EQ(t.GetNode(11)->siY, 180);
    auto s = Content();
    EXPECT_EQ(s->GetPixel(kLeft, 182), TileColor(1));
    EXPECT_EQ(s->GetPixel(kLeft, 183), kScreen);
}

TEST_F(TreeTest, UpdatesLookupsAndClear) {
    CTree& t = Make();
    t.AddNode(nullptr);
    Add({Node(1, 0, "a"), Node(2, 1, "b")});
    t.Refresh();
    EXPECT_EQ(t.GetNodeCount(), 2u);
    EXPECT_EQ(t.FindNode(0), nullptr);
    EXPECT_EQ(t.FindNode(-1), nullptr);
    EXPECT_EQ(t.FindNode(3), nullptr);
    ASSERT_NE(t.FindNode(2), nullptr);
    EXPECT_STREQ(t.FindNode(2)->szText, "b");
    EXPECT_TRUE(t.IsChildNode(2));
    EXPECT_FALSE(t.IsChildNode(1));
    EXPECT_FALSE(t.IsChildNode(3));

    // id 0 or a missing id: nothing changes
    std::vector<sTreeNode> kept(t.GetNode(0), t.GetNode(0) + 2);
    for (SI16 id : {0, 9}) {
        sTreeNode n = Node(id, 0, "x");
        t.UpdateNode(&n);
    }
    t.UpdateNode(nullptr);
    EXPECT_EQ(std::memcmp(kept.data(), t.GetNode(0), 2 * sizeof(sTreeNode)), 0);

    // a new text is measured again and drawn whole
    sTreeNode b = *t.FindNode(2);
    std::strcpy(b.szText, "longer");
    b.siValue = 44;
    t.UpdateNode(&b);
    EXPECT_EQ(t.FindNode(2)->siTextWidth, 6 * 7);
    EXPECT_EQ(t.FindNode(2)->siValue, 44);
    EXPECT_EQ(TextOf(TextRow(*Content(), 20)), "longer");

    // Clear: no nodes, no selection, both bars hidden
    for (SI16 i = 3; i <= 40; ++i) {
        sTreeNode n = Node(i, 0, std::string(40, 'w').c_str());
        t.AddNode(&n);
    }
    t.Refresh();
    t.m_siSelected = 2;
    ASSERT_TRUE(t.GetVScrollBar()->IsShown() && t.GetHScrollBar()->IsShown());
    t.Clear();
    EXPECT_EQ(t.GetNodeCount(), 0u);
    EXPECT_EQ(t.m_siSelected, -1);
    EXPECT_EQ(t.m_siContentWidth, 0);
    EXPECT_FALSE(t.GetVScrollBar()->IsShown());
    EXPECT_FALSE(t.GetHScrollBar()->IsShown());
    EXPECT_EQ(t.GetVScrollBar()->m_siMax, -1);
}

// One node updated again and again: the picture, the nodes' records and the bars are those of a whole
// render of the same nodes, wherever the node stands (top, middle, last line, cut by the bottom edge,
// scrolled out, scrolled across) and whatever changed (text, width, icon, parent, a node not drawn).
struct RowUpdate {
    const char* name;
    SI16 vPos, hPos;
    SI16 id;
    const char* text;      // null keeps it
    SI16 iconKind = -2;    // -2 keeps the icon
    SI16 iconFrame = -2;
    SI16 parent = -1;      // -1 keeps it
};

// 30 nodes over three levels with connectors running past other lines, icons of both sheets (the
// second 20 rows tall, so it reaches into the next line) and a node whose parent is missing.
std::vector<sTreeNode> RowTree() {
    std::vector<sTreeNode> nodes;
    SI16 id = 1;
    for (int top = 0; top < 3; ++top) {
        const SI16 root = id++;
        nodes.push_back(Node(root, 0, ("root " + std::to_string(top)).c_str(), top == 1 ? 1 : -1, 0));
        for (int child = 0; child < 4; ++child) {
            const SI16 c = id++;
            nodes.push_back(Node(c, root, ("child " + std::to_string(child)).c_str(), child == 2 ? 1 : -1, 1));
            for (int leaf = 0; leaf < (child == 1 ? 3 : 1); ++leaf)
                nodes.push_back(Node(id++, c, "leaf", leaf == 1 ? 0 : -1, 0));
        }
    }
    nodes.push_back(Node(id, 77, "orphan", 0, 0));
    return nodes;
}

TEST_F(TreeTest, AnUpdatedNodeDrawsItsOwnLinesToTheWholeRendersPicture) {
    dir.Write(kTreeIconFiles[1], TileSheet(2, 12, 20));
    const std::vector<sTreeNode> base = RowTree();
    ASSERT_EQ(base.size(), 34u);
    const RowUpdate cases[] = {
        {"the top line", 0, 0, 1, "the first root"},
        {"a line between connectors", 0, 0, 5, "middle"},
        {"the last whole line", 0, 0, 12, "last"},
        {"the line cut by the bottom edge", 0, 0, 13, "cut"},
        {"a line scrolled out above", 6, 0, 3, "above"},
        {"a line below the view", 0, 0, 30, "below"},
        {"a line scrolled across", 2, 8, 6, "across"},
        {"a tall icon given", 0, 0, 7, nullptr, 1, 1},
        {"a tall icon taken away", 0, 0, 8, nullptr, -1, -1},
        {"an icon under the line with a tall icon", 0, 0, 9, nullptr, 0, 0},
        {"a wider text", 0, 0, 8, "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"},
        {"a text shortened", 1, 0, 1, "r"},
        {"another parent", 0, 0, 9, nullptr, -2, -2, 17},
        {"a node not drawn", 0, 0, 34, "still an orphan"},
    };
    auto build = [&](CTree& t, const std::vector<sTreeNode>& nodes, SI16 vPos, SI16 hPos) {
        t.Create(3, "", 0, false, 0, kX, kY, kSize, kSize, kSize, kSize, 16, kLeft, kTop);
        t.m_bBackground = t.m_bBorder = true;
        for (const sTreeNode& n : nodes) t.AddNode(&n);
        t.Refresh();
        t.GetVScrollBar()->SetPos(vPos);
        t.GetHScrollBar()->SetPos(hPos);
        t.Refresh();
    };
    auto apply = [](sTreeNode& n, const RowUpdate& u) {
        if (u.text) std::snprintf(n.szText, sizeof n.szText, "%s", u.text);
        if (u.iconKind != -2) n.siIconKind = u.iconKind;
        if (u.iconFrame != -2) n.siIconFrame = u.iconFrame;
        if (u.parent != -1) n.siParentId = u.parent;
    };
    auto expectSame = [](const CTree& part, const CTree& whole, const std::string& what) {
        const CInterfaceImage &a = part.GetContentImage(), &b = whole.GetContentImage();
        ASSERT_EQ(a.Length(), b.Length()) << what;
        ASSERT_GT(a.Length(), 0) << what;
        EXPECT_EQ(std::memcmp(a.Words(), b.Words(), static_cast<size_t>(a.Length())), 0) << what;
        ASSERT_EQ(part.GetNodeCount(), whole.GetNodeCount());
        EXPECT_EQ(std::memcmp(part.GetNode(0), whole.GetNode(0), part.GetNodeCount() * sizeof(sTreeNode)), 0) << what;
        EXPECT_EQ(part.m_siContentWidth, whole.m_siContentWidth) << what;
        for (auto bar : {&CTree::GetVScrollBar, &CTree::GetHScrollBar}) {
            EXPECT_EQ((part.*bar)()->m_siMax, (whole.*bar)()->m_siMax) << what;
            EXPECT_EQ((part.*bar)()->IsShown(), (whole.*bar)()->IsShown()) << what;
            EXPECT_EQ((part.*bar)()->GetPos(), (whole.*bar)()->GetPos()) << what;
        }
    };
    const RowUpdate again{"", 0, 0, 2, "second update"};
    for (const RowUpdate& u : cases) {
        CTree part(d), whole(d);
        build(part, base, u.vPos, u.hPos);
        std::vector<sTreeNode> updated = base;
        for (sTreeNode& n : updated)
            if (n.siId == u.id) apply(n, u);
        sTreeNode record = *part.FindNode(u.id);
        apply(record, u);
        part.UpdateNode(&record);
        build(whole, updated, u.vPos, u.hPos);
        expectSame(part, whole, u.name);
        // a second update starts from what the first left
        for (sTreeNode& n : updated)
            if (n.siId == again.id) apply(n, again);
        record = *part.FindNode(again.id);
        apply(record, again);
        part.UpdateNode(&record);
        CTree whole2(d);
        build(whole2, updated, u.vPos, u.hPos);
        expectSame(part, whole2, std::string(u.name) + ", then another line");
    }

    // an update while hidden is drawn by the next update after the tree is shown again
    CTree part(d), whole(d);
    build(part, base, 0, 0);
    std::vector<sTreeNode> updated = base;
    part.Show(false);
    for (const RowUpdate& u : {RowUpdate{"", 0, 0, 4, "hidden"}, RowUpdate{"", 0, 0, 10, "shown"}}) {
        sTreeNode record = *part.FindNode(u.id);
        apply(record, u);
        part.UpdateNode(&record);
        apply(updated[static_cast<size_t>(u.id - 1)], u);
        part.Show(true);
    }
    build(whole, updated, 0, 0);
    expectSame(part, whole, "after hiding");

    // only the icons that reach the updated line are drawn again: the line of node 9 (y 132) has no
    // icon of its own, and the tall icon of node 8 above it reaches in
    CTree t(d);
    build(t, base, 0, 0);
    ASSERT_EQ(t.FindNode(9)->siY, 132);
    testsupport::RecordingGraphics recorder;
    sTreeNode record = *t.FindNode(9);
    std::strcpy(record.szText, "m");
    t.UpdateNode(&record);
    std::vector<SI32> icons;
    for (const sSprDrawRecord& r : recorder.Records()) icons.push_back(r.y);
    EXPECT_EQ(icons, (std::vector<SI32>{116}));
}

}  // namespace
