/*
 * Prints a ticket run with the layout in use. PrintTicketRun checks the layout's ticket type,
 * opens the run file, sets the grid geometry and asks for the optional date code and reference. It
 * selects the type's printer, prints, records the count and restores the previous printer choice.
 * For each item of the run file, SetTicketTexts fills the Ticket* member texts, applyTicketOptions
 * trims them by the settings, and the type's renderer draws them at the printer's current
 * position. Sheet types lay tickets on a grid of A4 pages; each thermal ticket is sent as a
 * document of its own.
 */
#include "printrun/engine/PrintRoutines.h"

#include <QDate>
#include <array>

#include "entry/store/TicketRunLine.h"
#include "platform/files/TextFileReader.h"
#include "platform/printing/Printer.h"
#include "platform/printing/Printers.h"
#include "platform/runtime/Values.h"
#include "platform/ui/Dialogs.h"
#include "printrun/engine/PrintHost.h"
#include "printrun/engine/SettingEntry.h"

using namespace platform;

namespace {

// Toggle settings match only this exact text; QString comparison is case-sensitive, so "Yes"
// counts as off.
const QString Yes = QStringLiteral("YES");
const QString CrLf = QStringLiteral("\r\n");
const QString PrinterTitle = QStringLiteral("Printer");

using namespace SettingEntry;

// Geometry of a ticket type: sheet layout and the constants added to the
// four alignment values (horizontal start, vertical start, horizontal
// advance, vertical advance).
struct TypeGeometry
{
    // Labels per sheet, columns and rows of the sheet grid; in each sheet entry labels equals
    // columns times rows (24 = 6 x 4, 90 = 6 x 15, 42 = 6 x 7, 21 = 3 x 7).
    int labels;
    int columns;
    int rows;
    // Constants added to the horizontal and vertical start, then to the vertical and horizontal
    // advance.
    int startX;
    int startY;
    int rowPitch;
    int columnPitch;
};

constexpr TypeGeometry SwingSheet{24, 6, 4, -50, 580, 3970, 1930};
constexpr TypeGeometry MiniSheet{90, 6, 15, -30, 710, 1018, 1930};
constexpr TypeGeometry MidSheet{42, 6, 7, -150, 550, 2410, 1980};
constexpr TypeGeometry AddrSheet{21, 3, 7, 300, 1450, 2170, 3780};
// Its zero sheet counts are never stored; SetSheetGeometry keeps only its four offsets for thermal
// types.
constexpr TypeGeometry Thermal{0, 0, 0, -50, 580, 3970, 1730};

bool isThermal(int ticketType)
{
    return ticketType == PrintRoutines::ThermalSwingTag || ticketType == PrintRoutines::Thermal5638;
}

// An alignment value plus a constant, rounded to whole twips (halves to
// even); nothing when it does not fit 16 bits.
std::optional<qint16> alignedTwips(double alignment, int constant)
{
    // Example: alignment 12.5 plus -50 gives -37.5, which rounds to -38. A NaN sum fails both
    // comparisons and gives nothing.
    const double sum = alignment + constant;
    if (!(sum > -32768.5 && sum < 32767.5))
        return std::nullopt;
    return qint16(Values::roundHalfEven(sum));
}

} // namespace

PrintRoutines::PrintRoutines(PrintHost& host) : m_host(host) {}

bool PrintRoutines::isOn(int settingIndex) const
{
    return m_host.setting(settingIndex) == Yes;
}

// False for a type without geometry or when any sum overflows 16 bits; the members are written
// only after every check passes, so a false result leaves the previous geometry in place. Example:
// a swing tag with horizontal advance "120" gets a ColumnPitch of 1930 + 120 = 2050.
bool PrintRoutines::SetSheetGeometry(int ticketType)
{
    TypeGeometry geometry{};
    switch (ticketType) {
    case SwingTag:
    case EuroTag:
        geometry = SwingSheet;
        break;
    case MiniAdhesive:
        geometry = MiniSheet;
        break;
    case MidAdhesive:
        geometry = MidSheet;
        break;
    case AddrAdhesive:
        geometry = AddrSheet;
        break;
    case ThermalSwingTag:
    case Thermal5638:
        geometry = Thermal;
        break;
    default:
        return false;
    }
    std::array<double, 4> alignment{};
    for (int k = 0; k < 4; ++k)
        alignment[k] = Values::numericValue(m_host.alignmentText(k));
    // The vertical advance goes into the row pitch, the horizontal advance
    // into the column pitch.
    const auto startX = alignedTwips(alignment[0], geometry.startX);
    const auto startY = alignedTwips(alignment[1], geometry.startY);
    const auto columnPitch = alignedTwips(alignment[2], geometry.columnPitch);
    const auto rowPitch = alignedTwips(alignment[3], geometry.rowPitch);
    if (!startX || !startY || !columnPitch || !rowPitch)
        return false;
    // Thermal types keep whatever sheet counts were set before; only printSheets reads them.
    if (!isThermal(ticketType)) {
        LabelsPerSheet = qint16(geometry.labels);
        SheetColumns = qint16(geometry.columns);
        SheetRows = qint16(geometry.rows);
    }
    StartX = *startX;
    StartY = *startY;
    RowPitch = *rowPitch;
    ColumnPitch = *columnPitch;
    return true;
}

// The run code is appended only when it is not blank after trimming. With both prompts off it is
// just a space, so nothing is added; with reference "X" and date code "12AB", description "Shirt"
// becomes "Shirt (X 12AB)". The barcode text is the trimmed body followed by the digit
// Ean8CheckDigit gives for it.
void PrintRoutines::SetTicketTexts(const QString& runLine, const QString& runCode)
{
    const TicketRunLine line = TicketRunLine::parse(runLine);
    TicketDpt = line.Dpt;
    TicketGrp = line.Grp;
    TicketSupplier = line.Supplier;
    TicketDescription = line.Description;
    TicketSize = line.Size;
    const QString code = Values::trimBlanks(runCode);
    if (!code.isEmpty())
        TicketDescription =
            Values::trimBlanks(TicketDescription) + QStringLiteral(" (") + code + QLatin1Char(')');
    TicketFit = line.Fit;
    TicketSell = line.Sell;
    TicketPrvSell = line.PrvSell;
    const QString body = Values::trimBlanks(line.Barcode);
    TicketBarcode = body + QString::number(Ean8CheckDigit(body));
    TicketHeader1 = Values::trimBlanks(line.Header);
    TicketHeader2 = Values::trimBlanks(line.Header2);
    TicketCCode = Values::trimBlanks(line.CCode);
}

// The order matters: the cost code is appended before HideSupplierCode drops the first five
// characters ("AB123 Acme" becomes " Acme"). HideSupplier then clears the whole text, and
// DescriptionAsRrp, coming last, replaces the description even when HideDescription is on.
void PrintRoutines::applyTicketOptions()
{
    if (isOn(CostCodeOnTicket))
        TicketSupplier =
            Values::trimBlanks(TicketSupplier) + QLatin1Char(' ') + Values::trimBlanks(TicketCCode);
    if (isOn(HideSupplierCode))
        TicketSupplier = TicketSupplier.mid(5);
    if (isOn(HideSupplier))
        TicketSupplier.clear();
    if (isOn(HideDescription))
        TicketDescription.clear();
    if (isOn(HideGroupAndDepartment)) {
        TicketGrp.clear();
        TicketDpt.clear();
    }
    if (isOn(HidePrice))
        TicketSell.clear();
    if (isOn(DescriptionAsRrp))
        TicketDescription = QStringLiteral("RRP: ") + m_host.currencySymbol1() + TicketPrvSell;
}

// A thermal swing tag uses the sheet swing-tag renderer; an unknown type draws nothing.
void PrintRoutines::renderTicket(const TicketFileRecord& ticket)
{
    switch (ticket.TicketType) {
    case SwingTag:
    case ThermalSwingTag:
        PrintSwingTag(ticket);
        break;
    case EuroTag:
        PrintEuroTag(ticket);
        break;
    case MiniAdhesive:
        PrintMiniAdhesive(ticket);
        break;
    case MidAdhesive:
        PrintMidAdhesive(ticket);
        break;
    case AddrAdhesive:
        PrintAddrAdhesive(ticket);
        break;
    case Thermal5638:
        PrintThermal5638(ticket);
        break;
    default:
        break;
    }
}

// printSheets calls this for the first page and again after every NewPage, so each sheet starts
// with the same paper, font, colour and top-left dot.
void PrintRoutines::setUpSheetPage(Printer& printer)
{
    printer.setPaperSize(Printer::A4);
    printer.setOrientation(Printer::Portrait);
    printer.setFontSize(8);
    printer.setForeColor(0);
    printer.setCurrentX(0);
    printer.setCurrentY(65);
    printer.Print(QStringLiteral("."));
    printer.setFontTransparent(true);
}

// False after a message when the type is unknown, the file cannot be read, the geometry overflows
// or the printer fails. True when a sheet run has a Count below 1, with nothing printed. Thermal
// runs ignore Count and StartLabel and print every item in the file.
bool PrintRoutines::PrintTicketRun(qint32 Count, qint32 StartLabel, const QString& RunFilePath)
{
    m_printedTickets = 0;
    // A copy: the layout stays the same for the whole run.
    const TicketFileRecord ticket = m_host.ticketBuffer();
    const int type = ticket.TicketType;
    Dialogs& dialogs = Dialogs::current();
    // Refused before the run file or printer is touched.
    if (type < SwingTag || type > AddrAdhesive) {
        dialogs.message(
            QStringLiteral("The layout in use has an unknown ticket type (%1).").arg(type),
            PrinterTitle, Dialogs::Icon::Critical);
        return false;
    }
    if (!isThermal(type) && Count < 1)
        return true;
    TextFileReader run;
    if (!run.open(RunFilePath)) {
        dialogs.message(QStringLiteral("Unable to read the ticket run ") + RunFilePath,
                        PrinterTitle, Dialogs::Icon::Critical);
        return false;
    }
    if (!SetSheetGeometry(type)) {
        dialogs.message(QStringLiteral("The alignment offsets of the layout in use are out of "
                                       "range.") +
                            CrLf + CrLf + QStringLiteral("Nothing was printed."),
                        PrinterTitle, Dialogs::Icon::Critical);
        return false;
    }

    QString dateCode;
    if (isOn(PromptDateCode))
        dateCode = Values::trimBlanks(
            dialogs
                .input(QStringLiteral("Date Code?") + CrLf + CrLf +
                           QStringLiteral("A date code can be a maximum of four characters"),
                       QStringLiteral("Date Code"), QString())
                .left(4));
    QString reference;
    if (isOn(PromptReference))
        reference = Values::trimBlanks(
            dialogs
                .input(QStringLiteral("Reference?") + CrLf + CrLf +
                           QStringLiteral("A reference can be a maximum of one character"),
                       QStringLiteral("Reference"), QString())
                .left(1));
    // The reference, a space, then the date code; SetTicketTexts trims it before use.
    const QString runCode = reference + QLatin1Char(' ') + dateCode;

    Printers& printers = Printers::collection();
    // Restored at the end whether or not printing succeeded; the early returns above never change
    // the choice.
    const QString savedChoice = printers.currentChoice();
    const QString typePrinter = m_host.printerForTicketType(type);
    if (!typePrinter.isEmpty())
        printers.select(typePrinter);

    int printed = 0;
    const bool ok = isThermal(type) ? printThermal(ticket, run, runCode, printed)
                                    : printSheets(printers.current(), ticket, Count, StartLabel,
                                                  run, runCode, printed);

    m_printedTickets = printed;
    // Statistics are recorded only for tickets actually handed over. Any failure to store them is
    // reported by the host, so the result is not checked here.
    if (printed > 0)
        m_host.addPrintedTickets(QDate::currentDate(), m_host.layoutLetter(), printed);
    printers.restoreChoice(savedChoice);
    return ok;
}

// Walks the grid cell by cell: label numbers cells from 1 across all sheets, and sheetCell counts
// cells on the current sheet. Cells before startLabel take no ticket but still advance the
// position. Example: startLabel 3 on a six-column sheet leaves two blank cells, and the first
// ticket lands in column 3 of row 1.
bool PrintRoutines::printSheets(Printer& printer, const TicketFileRecord& ticket, qint32 count,
                                qint32 startLabel, TextFileReader& run, const QString& runCode,
                                int& printed)
{
    setUpSheetPage(printer);
    double x = StartX;
    double y = StartY;

    int sheetCell = 1;
    int column = 1;
    qint64 label = 1;
    printed = 0;
    bool more = true;
    while (more) {
        // Past the last column: back to the start column, one row pitch down.
        if (column == SheetColumns + 1) {
            x = StartX;
            y += RowPitch;
            column = 1;
        }
        printer.setCurrentY(y);
        printer.setCurrentX(x);
        if (label >= startLabel) {
            // A file shorter than the count ends the run: nothing is read
            // past its end.
            if (run.atEnd())
                break;
            SetTicketTexts(run.readItem(), runCode);
            applyTicketOptions();
            renderTicket(ticket);
            ++printed;
            if (run.atEnd())
                more = false;
        }
        ++column;
        x += ColumnPitch;
        ++label;
        // The count is reached, so the loop ends after this cell.
        if (printed == count)
            more = false;
        // A new sheet only while tickets remain, so a run that fills its
        // last sheet exactly ends without an empty page.
        if (sheetCell == LabelsPerSheet && more) {
            printer.NewPage();
            setUpSheetPage(printer);
            y = StartY;
            x = StartX;
            column = 1;
            sheetCell = 0;
        }
        ++sheetCell;
    }

    // Either every cell before startLabel was skipped or the file was empty.
    if (printed == 0) {
        // Nothing but the page marks: no job is sent.
        printer.KillDoc();
        return true;
    }
    if (!printer.EndDoc()) {
        // The whole sheet document failed, so no ticket counts as printed and the message says
        // none were.
        reportPrinterFailure(printer, 0);
        printed = 0;
        return false;
    }
    m_host.documentSent();
    return true;
}

// Prints every remaining item of the file, one document per ticket. If a document fails, the
// tickets already sent stay counted in printed, so PrintTicketRun still records them.
bool PrintRoutines::printThermal(const TicketFileRecord& ticket, TextFileReader& run,
                                 const QString& runCode, int& printed)
{
    printed = 0;
    while (!run.atEnd()) {
        // Re-reads the geometry for each ticket; its result is not checked because PrintTicketRun
        // already checked it for this type.
        SetSheetGeometry(ticket.TicketType);
        Printer& printer = Printers::collection().current();
        printer.setCurrentX(StartX);
        printer.setCurrentY(StartY);
        SetTicketTexts(run.readItem(), runCode);
        applyTicketOptions();
        if (ticket.TicketType == ThermalSwingTag) {
            PrintSwingTag(ticket);
        } else {
            printer.setCurrentX(StartX);
            printer.setCurrentY(StartY);
            PrintThermal5638(ticket);
        }
        // Every thermal ticket is a print job of its own.
        if (!printer.EndDoc()) {
            reportPrinterFailure(printer, printed);
            return false;
        }
        m_host.documentSent();
        ++printed;
    }
    return true;
}

// Names the device and adds the printer's own error text when there is one. It ends with the count
// sent before the failure, or a note that none were.
void PrintRoutines::reportPrinterFailure(const Printer& printer, int printed)
{
    QString text =
        QStringLiteral("The printer %1 could not print the tickets.").arg(printer.DeviceName());
    if (!printer.errorText().isEmpty())
        text += CrLf + printer.errorText();
    text += CrLf + CrLf;
    text += printed > 0 ? QStringLiteral("Tickets printed before the error: %1").arg(printed)
                        : QStringLiteral("No tickets were printed.");
    Dialogs::current().message(text, PrinterTitle, Dialogs::Icon::Critical);
}
