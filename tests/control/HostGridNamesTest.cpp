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
    // The top of the last print's text `text` on the recording printer
    // (300 dpi), or -1.
    int printedTop(const QString& text, int from)
    {
        const QList<RecordingPrinter::DcCall>& calls = recorder().dcCalls();
        for (int i = from; i < calls.size(); ++i) {
            if (calls[i].call.op == QLatin1String("DrawText") && calls[i].call.text == text)
                return calls[i].call.rect.top;
        }
        return -1;
    }
};

// Pixels at 300 dpi of a length in twips.
int px(int twips)
{
    return qRound(twips * 300.0 / 1440.0);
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
    };
    const Case cases[] = {
        {"ShopFlexGrid", [](QWidget* f) { return new ShopFlexGrid(f); }, true},
        {"FlexGrid", [](QWidget* f) { return new BareFlexGrid(f); }, true},
        {"FlexGridShop", [](QWidget* f) { return new FlexGridShop(f); }, false},
        {"ShopFlexgrid", [](QWidget* f) { return new ShopFlexgrid(f); }, false},
    };
    constexpr int AboveTop = 300;
    constexpr int GridTop = 900;
    constexpr int GridHeight = 3000;
    constexpr int BesideTop = 1500;
    constexpr int BelowTop = 4500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typeName);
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
        const int from = int(recorder().dcCalls().size());
        ASSERT_TRUE(m_control->LVPrint());

        const int above = printedTop(QStringLiteral("Above"), from);
        ASSERT_GE(above, 0);
        EXPECT_EQ(printedTop(QStringLiteral("In the grid"), from), -1);
        EXPECT_EQ(printedTop(QStringLiteral("Beside"), from) - above, px(BesideTop - AboveTop));
        const int below = c.grid ? px(GridTop + GridHeight - AboveTop) : px(BelowTop - AboveTop);
        EXPECT_EQ(printedTop(QStringLiteral("Below"), from) - above, below);
    }
}

#include "HostGridNamesTest.moc"
