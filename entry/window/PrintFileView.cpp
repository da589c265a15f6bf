/*
 * Shows a copy of chosen columns of the main window's second list in its own window: one numbered
 * line per entry, then a totals line. UpdatePFV rebuilds the whole copy from the main window's
 * list each time it is called, so it must be called again after that list changes. It also puts
 * the unit count and the money total into the title. Resizing goes through resizeEvent to
 * Form_Resize, and closing goes through closeEvent to Form_Unload.
 */
#include "entry/window/PrintFileView.h"

#include <QCloseEvent>

#include "entry/window/MainFrm.h"
#include "platform/controls/ListView.h"
#include "platform/controls/Placement.h"
#include "platform/fonts/FontSubstitutes.h"
#include "platform/runtime/Values.h"

using namespace platform;

namespace {

// Room the list leaves for the window's title bar and borders (twips).
constexpr int HeightAllowance = 400;
// Subtracted from the frame width in Form_Resize, as HeightAllowance is from the frame height.
constexpr int WidthAllowance = 100;

// Columns of the main list copied into each line.
constexpr int SupplierColumn = 2;
constexpr int DescriptionColumn = 3;
// The price column is only copied; the units and value columns are also parsed for the totals.
constexpr int PriceColumn = 7;
constexpr int ValueColumn = 8;
constexpr int UnitsColumn = 9;

} // namespace

// The main frame is the Qt parent, so this window is deleted with it while still showing as a
// separate top-level window.
PrintFileView::PrintFileView(MainFrm& main) : QWidget(&main, Qt::Window), m_main(main)
{
    setObjectName(QStringLiteral("PrintFileView"));
    setFont(FontSubstitutes::formFont());
    setWindowTitle(QStringLiteral("PFV"));
    // Sizes are given in twips and converted, so the 5600 by 2900 list fits inside the 5700 by
    // 3300 window.
    resize(ListView::toPixels(5700), ListView::toPixels(3300));

    PFileList = placeControl<ListView>(this, QStringLiteral("PFileList"), 0, 0, 5600, 2900);
    PFileList->setFontName(QStringLiteral("Small Fonts"));
    PFileList->setFontSize(6.75);
    // The seven headings match what UpdatePFV adds to each line: the line number, then the source
    // item text and five subitems.
    const struct
    {
        const char* heading;
        int width;
        Qt::Alignment alignment;
    } columns[] = {
        {"#", 540, Qt::AlignLeft},        {"Rec", 540, Qt::AlignLeft},
        {"Supp", 1200, Qt::AlignLeft},    {"Desc", 1200, Qt::AlignLeft},
        {"PP/Unit", 735, Qt::AlignRight}, {"Units", 540, Qt::AlignLeft},
        {"Total", 780, Qt::AlignRight},
    };
    for (const auto& column : columns)
        PFileList->addColumnHeader(QString::fromLatin1(column.heading), column.width,
                                   column.alignment);
}

void PrintFileView::UpdatePFV()
{
    // The list is read directly from the main window on each call, so the copy shows whatever it
    // holds at that moment.
    const ListView* source = m_main.ListView2;
    PFileList->clearItems();
    // Values are summed in pence, so that the total matches the main
    // window's to the penny however many lines there are.
    qint64 units = 0;
    qint64 pence = 0;
    // Source lines are indexed from 1 to itemCount. An empty source gives only the totals line,
    // with 0 units and a value of 0.00.
    const int lines = source->itemCount();
    for (int line = 1; line <= lines; ++line) {
        const QString unitsText = source->subItem(line, UnitsColumn);
        const QString valueText = source->subItem(line, ValueColumn);
        // The line number is formatted with the pattern 0000 and becomes the item text; the other
        // six values become its subitems.
        PFileList->addItem(Values::formatNumber(line, QStringLiteral("0000")),
                           {source->itemText(line), source->subItem(line, SupplierColumn),
                            source->subItem(line, DescriptionColumn),
                            source->subItem(line, PriceColumn), unitsText, valueText});
        // The running unit count is rounded half-even after each addition. For example, 2 then 3.5
        // gives 2 then 6 (5.5 rounds to 6), and a further 0.5 gives 6 (6.5 rounds to 6).
        units = Values::roundHalfEven(double(units) + Values::numericValue(unitsText));
        // Each value is turned into whole pence before it is added. For example, 12.345 becomes
        // 1234.5 and rounds half-even to 1234.
        pence += Values::roundHalfEven(Values::numericValue(valueText) * 100.0);
    }
    // Pence go back to money only once, at the end. For example, 125 and 250 pence sum to 375,
    // which shows as 3.75.
    const QString value = Values::formatNumber(double(pence) / 100.0, QStringLiteral("####0.00"));
    // The label sits under the price column, so the units and value fall under the Units and Total
    // headings.
    PFileList->addItem(QString(), {QString(), QString(), QString(), QStringLiteral("Total "),
                                   QString::number(units), value});
    // Only the totals line was added after the loop, so it is the last row; selecting and
    // scrolling to it keeps the totals in view.
    const int totalsRow = PFileList->itemCount();
    PFileList->selectItem(totalsRow);
    PFileList->scrollToItem(PFileList->item(totalsRow));
    setWindowTitle(QStringLiteral("Print File Viewer | ") + Values::signBlank(double(units)) +
                   QStringLiteral("  |  ") + value);
}

void PrintFileView::Form_Resize()
{
    // A window smaller than the allowances leaves the list empty-sized
    // rather than negative.
    const QRect outer = frameGeometry();
    // For example, a frame 3300 twips tall gives a list 2900 twips tall.
    PFileList->setHeight(qMax(0, ListView::toTwips(outer.height()) - HeightAllowance));
    PFileList->setWidth(qMax(0, ListView::toTwips(outer.width()) - WidthAllowance));
}

void PrintFileView::Form_Unload()
{
    // The tag records that the viewer was closed; closeEvent still accepts the close.
    m_tag = QStringLiteral("OFF");
}

void PrintFileView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The base handler runs first, then the list is fitted to the new frame size.
    Form_Resize();
}

void PrintFileView::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}
