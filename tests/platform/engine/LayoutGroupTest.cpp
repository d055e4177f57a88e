/*
 * Checks where the row, column and grid layouts put their children. Each test centres a box on a
 * screen whose middle is (540, 960) and fills it, and the layout tests compare the snapshot's
 * bounds with rectangles worked out by hand. Some add a hidden child, which must get no place. The
 * last test reads resolved sizes straight from the handles instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/GridLayout.h"
#include "platform/widgets/HorizontalLayout.h"
#include "platform/widgets/VerticalLayout.h"
#include "support/EngineFixture.h"

namespace numerale {
namespace {

class EngineLayoutGroup : public ::testing::Test {
  protected:
    const SnapshotNode& shown(std::string_view name) {
        // Returned when the name is not found, so that the caller still gets a valid reference.
        // The check is an EXPECT because gtest's ASSERT macros do a plain return, which does not
        // compile in a function with a result.
        static const SnapshotNode none;
        const SnapshotNode* found = fixture.engine().snapshot().find(name);
        EXPECT_NE(found, nullptr) << name << " is not shown";
        return found ? *found : none;
    }
    // The screen rectangles of the named cells, in order.
    void expectCells(const std::vector<std::string>& names, const std::vector<Rect>& expected) {
        // Stops on a mismatch, since the loop reads both lists with the same index.
        ASSERT_EQ(names.size(), expected.size());
        for (size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            expectNear(shown(names[i]).bounds, expected[i]);
        }
    }

    EngineFixture fixture;
};

struct RowCase {
    const char* name;
    // true shares the inside width evenly, which fills the row and leaves the alignment nothing to
    // move
    bool controlChildWidth;
    HorizontalAlignment alignment;
    std::vector<Rect> cells;  // the shown children's screen rectangles, left to right
};

// gtest finds this through the argument's namespace and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const RowCase& row, std::ostream* os) { *os << row.name; }

class EngineLayoutRow : public EngineLayoutGroup, public ::testing::WithParamInterface<RowCase> {};

TEST_P(EngineLayoutRow, AHorizontalLayoutPlacesTheShownChildrenInARow) {
    fixture.show("Screen", [](Engine& engine) {
        // 660 wide with 10 of padding each side: 640 inside, from x 220 to 860 on screen.
        const ObjectRef row = engine.createObject("Row");
        row.setLayout(RectLayout::centred({660, 100}));
        HorizontalLayout& layout = row.addComponent<HorizontalLayout>();
        layout.paddingLeft = layout.paddingRight = 10;
        layout.spacing = 20;
        // GetParam is static, so the lambda can call it without capturing the test.
        layout.controlChildWidth = GetParam().controlChildWidth;
        layout.horizontalAlignment = GetParam().alignment;
        // These add up to 300, and two gaps of 20 make 340 of the 640 inside. Centred, 150 are
        // left on each side, so the first cell starts at 220 + 150 = 370; to the right it starts
        // at 860 - 340 = 520.
        const float widths[] = {100, 50, 150};
        for (int i = 0; i < 3; ++i) {
            engine.createObject("Cell " + std::to_string(i), row).setSize({widths[i], 40});
        }
        // If it were counted, sharing the width would give (640 - 3 * 20) / 4 = 145 per cell
        // instead of the expected (640 - 2 * 20) / 3 = 200.
        engine.createObject("Hidden", row).setActive(false);
    });
    fixture.step();
    std::vector<Rect> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(shown("Cell " + std::to_string(i)).bounds);
    ASSERT_EQ(cells.size(), GetParam().cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(cells[i], GetParam().cells[i]);
    }
}

// The cells keep their height of 40 and sit in the middle of the row, so y is 960 - 20 = 940
// throughout.
INSTANTIATE_TEST_SUITE_P(
    EngineRows, EngineLayoutRow,
    ::testing::Values(RowCase{"sharing the width",
                              true,
                              HorizontalAlignment::Centre,
                              {{220, 940, 200, 40}, {440, 940, 200, 40}, {660, 940, 200, 40}}},
                      RowCase{"own widths, centred",
                              false,
                              HorizontalAlignment::Centre,
                              {{370, 940, 100, 40}, {490, 940, 50, 40}, {560, 940, 150, 40}}},
                      RowCase{"own widths, from the left",
                              false,
                              HorizontalAlignment::Left,
                              {{220, 940, 100, 40}, {340, 940, 50, 40}, {410, 940, 150, 40}}},
                      RowCase{"own widths, to the right",
                              false,
                              HorizontalAlignment::Right,
                              {{520, 940, 100, 40}, {640, 940, 50, 40}, {710, 940, 150, 40}}}));

struct ColumnCase {
    const char* name;
    // true shares the inside height evenly; false keeps the children's own heights and lets the
    // alignment place the group
    bool controlChildHeight;
    // true stretches the children to the full 400; false leaves them 200 wide and centred, from x
    // 540 - 100 = 440
    bool controlChildWidth;
    VerticalAlignment alignment;
    std::vector<Rect> cells;  // top to bottom
};

void PrintTo(const ColumnCase& column, std::ostream* os) { *os << column.name; }

class EngineLayoutColumn : public EngineLayoutGroup, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(EngineLayoutColumn, AVerticalLayoutPlacesTheShownChildrenTopToBottom) {
    fixture.show("Screen", [](Engine& engine) {
        // 400 x 660 with 10 of padding above and below: 640 inside, from y 640 to 1280 on screen.
        const ObjectRef column = engine.createObject("Column");
        column.setLayout(RectLayout::centred({400, 660}));
        VerticalLayout& layout = column.addComponent<VerticalLayout>();
        layout.paddingTop = layout.paddingBottom = 10;
        layout.spacing = 20;
        layout.controlChildHeight = GetParam().controlChildHeight;
        layout.controlChildWidth = GetParam().controlChildWidth;
        layout.verticalAlignment = GetParam().alignment;
        // With two gaps these take 340 of the 640 inside. In the middle the group starts at y 640
        // + 150 = 790, at the bottom at 1280 - 340 = 940.
        const float heights[] = {100, 50, 150};
        for (int i = 0; i < 3; ++i) {
            engine.createObject("Row " + std::to_string(i), column).setSize({200, heights[i]});
        }
        engine.createObject("Hidden", column).setActive(false);
    });
    expectCells({"Row 0", "Row 1", "Row 2"}, GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    EngineColumns, EngineLayoutColumn,
    ::testing::Values(ColumnCase{"sharing the height, stretched across",
                                 true,
                                 true,
                                 VerticalAlignment::Middle,
                                 {{340, 640, 400, 200}, {340, 860, 400, 200}, {340, 1080, 400, 200}}},
                      ColumnCase{"own heights, from the top",
                                 false,
                                 false,
                                 VerticalAlignment::Top,
                                 {{440, 640, 200, 100}, {440, 760, 200, 50}, {440, 830, 200, 150}}},
                      ColumnCase{"own heights, centred",
                                 false,
                                 false,
                                 VerticalAlignment::Middle,
                                 {{440, 790, 200, 100}, {440, 910, 200, 50}, {440, 980, 200, 150}}},
                      ColumnCase{"own heights, at the bottom",
                                 false,
                                 false,
                                 VerticalAlignment::Bottom,
                                 {{440, 940, 200, 100}, {440, 1060, 200, 50}, {440, 1130, 200, 150}}}));

TEST_F(EngineLayoutGroup, AGridFillsRowsFromTheTopLeftAndCentresItself) {
    fixture.show("Screen", [](Engine& engine) {
        // 1000 x 500: three 300-wide columns with 20 between them fit (940), centred from x 70.
        const ObjectRef keys = engine.createObject("Keys");
        keys.setLayout(RectLayout::centred({1000, 500}));
        GridLayout& grid = keys.addComponent<GridLayout>();
        // A fourth column would need 4 * 300 + 3 * 20 = 1260, more than the box's 1000. The second
        // row holds just two keys and still starts at x 70, because the block of columns is
        // centred and not each row.
        grid.cellSize = {300, 100};
        grid.spacing = {20, 10};
        for (int i = 0; i < 5; ++i) engine.createObject("Key " + std::to_string(i), keys);
        engine.createObject("Hidden", keys).setActive(false);
    });
    EXPECT_EQ(fixture.object("Keys").getComponent<GridLayout>()->columnsFor({1000, 500}), 3);
    // Two rows of 100 with 10 between: 210 high, from y 855.
    expectCells({"Key 0", "Key 1", "Key 2", "Key 3", "Key 4"}, {{70, 855, 300, 100},
                                                                {390, 855, 300, 100},
                                                                {710, 855, 300, 100},
                                                                {70, 965, 300, 100},
                                                                {390, 965, 300, 100}});
}

TEST_F(EngineLayoutGroup, AGridWithFixedColumnsCanShareTheWidth) {
    fixture.show("Screen", [](Engine& engine) {
        const ObjectRef keys = engine.createObject("Keys");
        keys.setLayout(RectLayout::centred({1000, 500}));
        GridLayout& grid = keys.addComponent<GridLayout>();
        grid.cellSize = {10, 100};
        grid.spacing = {20, 0};
        // Without a fixed number, cells 10 wide with gaps of 20 would fit 33 times into the 980
        // inside.
        grid.columns = 4;
        // The width of 10 in cellSize gives way to an equal share, while its height of 100 still
        // counts.
        grid.stretchCellWidth = true;
        grid.paddingLeft = grid.paddingRight = 10;
        // Puts the row at the top edge of the box, y 960 - 250 = 710.
        grid.verticalAlignment = VerticalAlignment::Top;
        for (int i = 0; i < 4; ++i) engine.createObject("Key " + std::to_string(i), keys);
    });
    // 980 inside, less three gaps of 20: four columns of 230.
    expectCells({"Key 0", "Key 1", "Key 2", "Key 3"},
                {{50, 710, 230, 100}, {300, 710, 230, 100}, {550, 710, 230, 100}, {800, 710, 230, 100}});
}

TEST_F(EngineLayoutGroup, ABoxsResolvedSizeIsReadableAtOnceInItsOwnUnits) {
    ObjectRef chart;
    ObjectRef cell;
    fixture.show("Screen", [&](Engine& engine) {
        const ObjectRef summary = engine.createObject("Summary");
        summary.setLayout(RectLayout::centred({800, 1200}));
        summary.setScale({0, 0, 0});  // closed, and growing to 1.25 later
        chart = engine.createObject("Chart", summary);
        chart.setLayout(RectLayout::stretched());
        // The offsets move the edges of the stretched box inwards from the panel's: 800 - 200 -
        // 200 = 400 wide and 1200 - 600 - 300 = 300 high.
        chart.setOffsetMin({200, 600});
        chart.setOffsetMax({-200, -300});
        const ObjectRef row = engine.createObject("Row", summary);
        row.setLayout(RectLayout::centred({600, 80}));
        row.addComponent<HorizontalLayout>().controlChildWidth = true;
        for (const char* name : {"A", "B", "C"}) engine.createObject(name, row);
        cell = row.child("B");
        // The size is in the box's own units, so the panel's scale of zero does not shrink it.
        EXPECT_EQ(chart.resolvedSize(), (Vec2{400, 300}));  // while the screen is still being built
    });
    EXPECT_EQ(chart.resolvedSize(), (Vec2{400, 300}));
    // Three cells share 600, so each gets 200. The height stays at 100 although the row is 80
    // high, because the layout was told to control just the width.
    EXPECT_EQ(cell.resolvedSize(), (Vec2{200, 100}));  // the row's controller shares its width
    // A handle to nothing gives a default size instead of failing.
    EXPECT_EQ(ObjectRef().resolvedSize(), (Vec2{}));
}

}  // namespace
}  // namespace numerale
