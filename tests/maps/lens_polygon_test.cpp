// The lens polygon input: refused vertices, merged straight runs, closing by
// a double click and at the 101st vertex.
#include "maps/lens_polygon.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx {
namespace {

class FakeLensCanvas : public LensCanvas {
public:
    void DrawEdge(PixelPoint from, PixelPoint to) override { edges.push_back({from, to}); }
    void Refuse() override { ++refusals; }
    void Closed(const std::vector<JtskPoint>& o, const std::vector<PixelPoint>& p) override
    {
        outline = o;
        pixels = p;
        ++closings;
    }
    void Ended() override { ++ends; }
    struct Edge {
        PixelPoint from, to;
    };
    std::vector<Edge> edges;
    std::vector<JtskPoint> outline;
    std::vector<PixelPoint> pixels;
    int refusals = 0, closings = 0, ends = 0;
};

class LensPolygonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.Zoom = 15;
        view.CentreX = 1043000.0L;
        view.CentreY = 742000.0L;
        input.LensPolygonMode = true;
    }
    void Press(int x, int y) { LensPress(input, view, {x, y}, canvas); }
    // A double click: its first press adds the vertex, the second closes when it may.
    void DoubleClick(int x, int y)
    {
        Press(x, y);
        LensDoubleClick(input);
        if (input.LensClosePending)
            Press(x, y);
    }
    ViewGeometry view;
    LensPolygonInput input;
    FakeLensCanvas canvas;
};

TEST_F(LensPolygonTest, ASquareClosedByADoubleClickIsALensOfFourVertices)
{
    Press(100, 100);
    Press(200, 100);
    Press(200, 200);
    DoubleClick(100, 200);
    EXPECT_EQ(canvas.closings, 1);
    ASSERT_EQ(canvas.outline.size(), 4u);
    EXPECT_EQ(canvas.outline[0].X, 1042800.0L);  // pixel (100, 100)
    EXPECT_EQ(canvas.outline[0].Y, 742300.0L);
    EXPECT_EQ(canvas.outline[2].X, 1042900.0L);
    EXPECT_EQ(canvas.pixels[3], (PixelPoint{100, 200}));
    EXPECT_FALSE(input.LensPolygonMode);
    EXPECT_EQ(input.LensVertexCount, 0);
    EXPECT_EQ(canvas.ends, 1);
    EXPECT_EQ(canvas.edges.size(), 4u);  // three edges and the closing one
}

TEST_F(LensPolygonTest, ThreeVerticesOnOneVerticalLineKeepTwo)
{
    Press(50, 50);
    Press(50, 80);
    Press(50, 120);
    EXPECT_EQ(input.LensVertexCount, 2);
    EXPECT_EQ(input.LensVertexPixels[1], (PixelPoint{50, 120}));
    EXPECT_EQ(input.LensVertexY[1], 742350.0L);
    EXPECT_EQ(input.LensVertexX[1], 1042820.0L);  // the merged vertex takes the new point
    // Erased: the old run to (50, 80); drawn: the run to (50, 120).
    ASSERT_EQ(canvas.edges.size(), 3u);
    EXPECT_EQ(canvas.edges[1].to, (PixelPoint{50, 80}));
    EXPECT_EQ(canvas.edges[2].to, (PixelPoint{50, 120}));
    // Back along the same line over the last edge: refused.
    Press(50, 60);
    EXPECT_EQ(canvas.refusals, 1);
    EXPECT_TRUE(input.LensInputError);
}

TEST_F(LensPolygonTest, RefusedVertexBlocksTheClosingThatFollowsIt)
{
    Press(10, 10);
    Press(10, 10);  // the last vertex again
    EXPECT_EQ(canvas.refusals, 1);
    Press(100, 10);
    Press(100, 100);
    Press(60, 100);
    // The next edge from (60, 100) to (60, 0) crosses the first edge.
    DoubleClick(60, 0);
    EXPECT_EQ(canvas.refusals, 2);
    EXPECT_EQ(canvas.closings, 0);
    EXPECT_FALSE(input.LensClosePending);
    EXPECT_TRUE(input.LensPolygonMode);
    EXPECT_EQ(input.LensVertexCount, 4);
    // The next attempt is a fresh one; in line with the last edge, its vertex
    // replaces that edge's end.
    DoubleClick(10, 100);
    EXPECT_EQ(canvas.closings, 1);
    EXPECT_EQ(canvas.outline.size(), 4u);
}

TEST_F(LensPolygonTest, DoubleClicksWithTooFewVertices)
{
    Press(10, 10);
    DoubleClick(50, 10);  // one vertex: the double click adds the second and nothing else
    EXPECT_EQ(input.LensVertexCount, 2);
    EXPECT_FALSE(input.LensClosePending);
    DoubleClick(30, 40);  // two vertices: the third comes, then the triangle closes
    EXPECT_EQ(canvas.closings, 1);
    EXPECT_EQ(canvas.outline.size(), 3u);
}

// A zigzag from (0, 300) to (500, 300) above the line between them; with
// a dip at vertex `dip` the closing edge crosses the zigzag.
void Zigzag(LensPolygonInput& input, const ViewGeometry& view, LensCanvas& canvas, int dip)
{
    for (int k = 0; k < kLensVertexSlots; ++k) {
        int y = k % 2 == 1 ? 150 : 100 + k % 7;
        if (k == 0 || k == kLensVertexSlots - 1)
            y = 300;
        if (k == dip)
            y = 400;
        LensPress(input, view, {5 * k, y}, canvas);
    }
}

TEST_F(LensPolygonTest, TheHundredAndFirstVertexClosesAndARefusedClosingAbandonsTheInput)
{
    Zigzag(input, view, canvas, -1);
    EXPECT_EQ(canvas.refusals, 0);
    EXPECT_EQ(canvas.closings, 1);
    EXPECT_EQ(canvas.outline.size(), static_cast<std::size_t>(kLensVertexSlots));
    EXPECT_FALSE(input.LensPolygonMode);

    LensPolygonInput crossing;
    crossing.LensPolygonMode = true;
    FakeLensCanvas c;
    Zigzag(crossing, view, c, 50);
    EXPECT_EQ(c.closings, 0);
    EXPECT_EQ(c.refusals, 1);
    EXPECT_EQ(c.ends, 1);
    EXPECT_FALSE(crossing.LensPolygonMode);
    EXPECT_EQ(crossing.LensVertexCount, 0);
}

TEST_F(LensPolygonTest, EscErasesTheDrawnEdges)
{
    Press(10, 10);
    LensAbort(input, canvas);  // one vertex: nothing to erase
    EXPECT_TRUE(canvas.edges.empty());
    EXPECT_FALSE(input.LensPolygonMode);
    input.LensPolygonMode = true;
    Press(10, 10);
    Press(50, 20);
    Press(60, 70);
    canvas.edges.clear();
    LensAbort(input, canvas);
    ASSERT_EQ(canvas.edges.size(), 2u);
    EXPECT_EQ(canvas.edges[0].from, (PixelPoint{10, 10}));
    EXPECT_EQ(canvas.edges[1].to, (PixelPoint{60, 70}));
    EXPECT_EQ(input.LensVertexCount, 0);
}

} // namespace
} // namespace zx
