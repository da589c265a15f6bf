/*
 * Helpers of PrintRoutines for placing a ticket's fields on the printer. The currency symbol and
 * the price text come from the host's settings and from TicketSell, and each field's font comes
 * from its slot in a TicketFileRecord. printField is the usual path: it checks the field's
 * ShowField flag, sets Y, applies setFieldFont, centres X on the width of a measured string and
 * prints with a transparent font. Font settings stay on the printer after each field, so every
 * field sets all of them again.
 */
#include "printrun/engine/PrintRoutines.h"

#include <QPainter>

#include "platform/barcode/Barcode.h"
#include "platform/fonts/FontSubstitutes.h"
#include "platform/printing/Printer.h"
#include "platform/runtime/Values.h"
#include "printrun/engine/PrintHost.h"
#include "printrun/engine/SettingEntry.h"

using namespace platform;

QString PrintRoutines::settingsCurrencySymbol() const
{
    const QString symbol = m_host.setting(SettingEntry::CurrencySymbolEntry);
    // A setting that is empty or only blanks falls back to the pound sign.
    return Values::trimBlanks(symbol).isEmpty() ? QStringLiteral("£") : symbol;
}

QString PrintRoutines::priceText(const QString& symbol) const
{
    // When the HidePrice setting is on, the price prints as an empty string.
    if (isOn(SettingEntry::HidePrice))
        return QString();
    const double price = Values::numericValue(TicketSell);
    if (price < 1) {
        // Pence: the last two characters, so 0.99 gives 99p and 0.5 " 5p".
        QString pence = Values::trimBlanks(TicketSell).right(2) + QLatin1Char('p');
        pence.replace(QLatin1Char('.'), QLatin1Char(' '));
        return pence;
    }
    // A price of one or more is prefixed with the symbol, and the pattern gives two decimal
    // places.
    return symbol + Values::formatNumber(price, QStringLiteral("####.00"));
}

double PrintRoutines::halfPitch() const
{
    // Dividing by 2.0 keeps a half: ColumnPitch 2401 and StartX 200 give 1100.5.
    return (int(ColumnPitch) - int(StartX)) / 2.0;
}

void PrintRoutines::setFieldFont(Printer& printer, const TicketFileRecord& ticket, int index)
{
    // A blank name prints in one face, whatever field came before; a size of
    // 0 keeps the printer's size.
    printer.setFontName(FontSubstitutes::printedFace(ticket.FontName[index]));
    // Any non-zero flag turns the style on.
    printer.setFontBold(ticket.FontBold[index] != 0);
    printer.setFontItalic(ticket.FontItalic[index] != 0);
    printer.setFontUnderline(ticket.FontUnderline[index] != 0);
    printer.setFontStrikethru(ticket.FontStrikethru[index] != 0);
    if (ticket.FontSize[index] > 0)
        printer.setFontSize(ticket.FontSize[index]);
    // A colour that is not a number prints black.
    printer.setForeColor(Values::toInt32(Values::numericValue(ticket.ForeColour[index])));
}

void PrintRoutines::printTransparent(Printer& printer, const QString& text)
{
    printer.setFontTransparent(true);
    printer.Print(text);
    printer.setFontTransparent(false);
}

bool PrintRoutines::printField(Printer& printer, const TicketFileRecord& ticket, int index,
                               int cellTop, int baseTop, double centre, const QString& text,
                               const QString& measured)
{
    // Only -1 shows a field; with any other value nothing is printed, and false tells the caller
    // so.
    if (ticket.ShowField[index] != -1)
        return false;
    printer.setCurrentY(cellTop + baseTop + double(ticket.FieldOffset[index]));
    setFieldFont(printer, ticket, index);
    // The width of measured, not of text, sets X: with centre 1100 and a measured width of 600, X
    // is 800.
    printer.setCurrentX(float(centre - printer.TextWidth(measured) / 2.0));
    printTransparent(printer, text);
    return true;
}

void PrintRoutines::drawBarcode(Printer& printer, const QString& code, double left, double top,
                                double width, double height, double twipsPerUnit)
{
    Barcode symbol;
    symbol.encode(Barcode::Ean8, code);
    const QRectF twips(left * twipsPerUnit, top * twipsPerUnit, width * twipsPerUnit,
                       height * twipsPerUnit);
    // The page's painter maps 1 unit to 1 twip.
    printer.drawOnPage([&](QPainter& painter) { symbol.draw(painter, twips); });
}
