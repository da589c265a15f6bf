#pragma once

#include <QStringList>

// What a printed run left behind, read back by independent means: the
// EAN-8 codes zbarimg decodes off each PDF's first page, and the tickets the
// statistics database counted.
namespace PrintedTickets {

// The codes of every PDF, sorted; a PDF that cannot be rasterised gives one
// entry naming it, so that a comparison fails on it.
QStringList decodedCodes(const QStringList& pdfs);

// The tickets counted in the statistics: 0 without a database, -1 when it
// cannot be read.
qint64 ticketsCounted();

} // namespace PrintedTickets
