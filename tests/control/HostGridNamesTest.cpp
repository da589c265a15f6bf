// A host's own grid classes, told by their type names: a name that ends in
// "FlexGrid" is a grid that no renderer draws, and what follows it is
// placed from it as from any grid; any other name is not printed at all.
#include <functional>

#include "HostFormFixture.h"

#include "platform/controls/FlexGrid.h"
#include "platform/controls/Label.h"

using namespace platform;

namespace {

class ShopFlexGrid : public FlexGrid
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "ShopFlexGrid")
public:
    using FlexGrid::FlexGrid;
};
class BareFlexGrid : public FlexGrid
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "FlexGrid")
public:
    using FlexGrid::FlexGrid;
};
class FlexGridShop : public FlexGrid
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "FlexGridShop")
public:
    using FlexGrid::FlexGrid;
};
class ShopFlexgrid : public FlexGrid
{
    Q_OBJECT
    Q_CLASSINFO("TypeName", "ShopFlexgrid")
public:
    using FlexGrid::FlexGrid;
};

class HostGridNames : public HostFormFixture
{
protected:
    // The page and top of the last print's text `text` on the recording
    // printer (300 dpi), or (-1, -1).
    std::pair<int, int> printedAt(const QString& text, int from)
    {
        const QList<RecordingPrinter::DcCall>& calls = recorder().dcCalls();
        for (int i = from; i < calls.size(); ++i) {
            if (calls[i].call.op == QLatin1String("DrawText") && calls[i].call.text == text)
                return {calls[i].page, calls[i].call.rect.top};
        }
        return {-1, -1};
    }
    int printedTop(const QString& text, int from) { return printedAt(text, from).second; }

    // A label "Above", a host grid of `height` twips below it and a label
    // "Below" 600 twips below the grid's box; the control last.
    template <class Grid> void gridBetweenLabels(int height)
    {
        add<Label>("Above", 300, 300, 3000, 300)->setCaption(QStringLiteral("Above"));
        add<Grid>("Stock", 300, 900, 6000, height);
        add<Label>("Below", 300, 900 + height + 600, 3000, 300)->setCaption(QStringLiteral("Below"));
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(9000, 0, 800, 375);
    }
};

// Pixels at 300 dpi and `zoom` of a length in twips.
double px(int twips, qint16 zoom = 100)
{
    return twips * 300.0 / 1440.0 * zoom / 100.0;
}

} // namespace

// A label above the grid, one beside it and one below its box. Below a grid
// the next control follows straight where the grid ends, and a grid nobody
// draws ends at its box's bottom; the label beside it keeps its place on the
// form either way.
TEST_F(HostGridNames, WhatFollowsAHostFlexGridIsPlacedBelowItsBox)
{
    using Make = std::function<FlexGrid*(QWidget*)>;
    struct Case
    {
        const char* typeName;
        Make make;
        bool grid;
        qint16 zoom;
    };
    const Case cases[] = {
        {"ShopFlexGrid", [](QWidget* f) { return new ShopFlexGrid(f); }, true, 100},
        {"ShopFlexGrid", [](QWidget* f) { return new ShopFlexGrid(f); }, true, 50},
        {"FlexGrid", [](QWidget* f) { return new BareFlexGrid(f); }, true, 100},
        {"FlexGridShop", [](QWidget* f) { return new FlexGridShop(f); }, false, 100},
        {"ShopFlexgrid", [](QWidget* f) { return new ShopFlexgrid(f); }, false, 100},
    };
    constexpr int AboveTop = 300;
    constexpr int GridTop = 900;
    constexpr int GridHeight = 3000;
    constexpr int BesideTop = 1500;
    constexpr int BelowTop = 4500;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typeName) + " at Zoom " + std::to_string(c.zoom));
        endHost();
        startHost();
        add<Label>("Above", 300, AboveTop, 3000, 300)->setCaption(QStringLiteral("Above"));
        FlexGrid* grid = c.make(m_form.get());
        grid->Move(300, GridTop, 6000, GridHeight);
        grid->setRows(3);
        grid->setCols(2);
        grid->setTextMatrix(1, 0, QStringLiteral("In the grid"));
        add<Label>("Beside", 6600, BesideTop, 3000, 300)->setCaption(QStringLiteral("Beside"));
        add<Label>("Below", 300, BelowTop, 3000, 300)->setCaption(QStringLiteral("Below"));
        m_control = new Zentrel(m_form.get());
        m_control->InitProperties();
        m_control->Move(9000, 0, 800, 375);
        m_control->setZoom(c.zoom);
        const int from = int(recorder().dcCalls().size());
        ASSERT_TRUE(m_control->LVPrint());

        const int above = printedTop(QStringLiteral("Above"), from);
        ASSERT_GE(above, 0);
        EXPECT_EQ(printedTop(QStringLiteral("In the grid"), from), -1);
        // Each top made whole on its own: within a pixel of the exact length.
        EXPECT_NEAR(printedTop(QStringLiteral("Beside"), from) - above,
                    px(BesideTop - AboveTop, c.zoom), 1.0);
        const int below = c.grid ? GridTop + GridHeight - AboveTop : BelowTop - AboveTop;
        EXPECT_NEAR(printedTop(QStringLiteral("Below"), from) - above, px(below, c.zoom), 1.0);
    }
}

// A grid nobody draws whose box reaches past the page's foot holds the rest
// of the page: the label below it starts the next page, at its top.
TEST_F(HostGridNames, AHostFlexGridPastTheFootSendsWhatFollowsToTheNextPage)
{
    struct Case
    {
        const char* name;
        int height;
        int belowPage;
    };
    const Case cases[] = {
        {"a grid ending above the foot", 12000, 1},
        {"a grid ending past the foot", 16000, 2},
        {"a grid two pages high", 40000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        endHost();
        startHost();
        gridBetweenLabels<ShopFlexGrid>(c.height);
        const int from = int(recorder().dcCalls().size());
        ASSERT_TRUE(m_control->LVPrint());
        const auto [abovePage, aboveTop] = printedAt(QStringLiteral("Above"), from);
        const auto [belowPage, belowTop] = printedAt(QStringLiteral("Below"), from);
        EXPECT_EQ(abovePage, 1);
        EXPECT_EQ(belowPage, c.belowPage);
        if (c.belowPage == 1)
            EXPECT_NEAR(belowTop - aboveTop, px(900 + c.height - 300), 1.0);
        else
            EXPECT_LE(belowTop, aboveTop);
    }
}

#include "HostGridNamesTest.moc"
