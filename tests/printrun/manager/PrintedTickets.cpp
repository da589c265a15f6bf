#include "PrintedTickets.h"

#include <QProcess>

#include "printrun/manager/StatisticsDatabase.h"
#include "tests/platform/printing/PdfRaster.h"

namespace PrintedTickets {

QStringList decodedCodes(const QStringList& pdfs)
{
    QStringList codes;
    for (const QString& pdf : pdfs) {
        QString png;
        if (PdfRaster::page(pdf, 300, 1, &png).isNull())
            return {QStringLiteral("<not rasterised: %1>").arg(pdf)};
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), png});
        zbar.waitForFinished(60000);
        codes += QString::fromLatin1(zbar.readAllStandardOutput())
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    codes.sort();
    return codes;
}

qint64 ticketsCounted()
{
    if (!StatisticsDatabase::exists())
        return 0;
    StatisticsDatabase database;
    QList<StatisticsRow> rows;
    if (!database.readAll(rows))
        return -1;
    qint64 total = 0;
    for (const StatisticsRow& row : rows)
        total += row.Qty;
    return total;
}

} // namespace PrintedTickets
