/*
 * Reads and writes the print file whose name is the store's PrintFileName with its trailing blanks
 * cut. encode and save write each entry text as one quoted item. decode reads the items back as
 * record numbers. load then checks each number against the open record file, builds lines from the
 * records that hold units, and gathers the entries it cannot print into *dropped. droppedMessage
 * turns that list into text for the user.
 */
#include "entry/store/PrintFile.h"

#include <QFile>
#include <QFileInfo>

#include "entry/store/ZRNDBm.h"
#include "platform/files/FileNames.h"
#include "platform/files/TextFileReader.h"
#include "platform/files/TextFileWriter.h"
#include "platform/runtime/Values.h"

using namespace platform;

namespace {

QString printFileName(const ZRNDBm& store)
{
    // Only trailing blanks are cut, so a name with leading blanks keeps them.
    return Values::trimRightBlanks(store.PrintFileName);
}

} // namespace

QByteArray PrintFile::encode(const QStringList& entries)
{
    TextFileWriter writer;
    for (const QString& entry : entries)
        writer.writeQuoted({entry});
    return writer.data();
}

QList<qint32> PrintFile::decode(const QByteArray& bytes)
{
    QList<qint32> recNos;
    TextFileReader reader;
    reader.setData(bytes);
    while (!reader.atEnd()) {
        // Every item counts as one entry, whatever line it sits on. The test below skips 0 and
        // negatives, so items "0", "12" give just 12.
        const qint32 recNo = Values::toInt32(Values::numericValue(reader.readItem()));
        if (recNo > 0)
            recNos << recNo;
    }
    return recNos;
}

bool PrintFile::save(const ZRNDBm& store, const QStringList& entries, QString* error)
{
    TextFileWriter writer;
    for (const QString& entry : entries)
        writer.writeQuoted({entry});
    // save writes the same bytes encode would give, then commits them under the trimmed name.
    const QString name = printFileName(store);
    if (writer.commit(name))
        return true;
    if (error)
        *error =
            QStringLiteral("The print file %1 cannot be saved: %2").arg(name, writer.errorString());
    return false;
}

bool PrintFile::load(ZRNDBm& store, QList<PrintFileLine>* lines, QString* error,
                     QList<Dropped>* dropped)
{
    // Both lists are cleared before any early return, so a failed load holds only the lines read
    // before the failure.
    lines->clear();
    if (dropped)
        dropped->clear();
    // Without the records no entry can be judged.
    if (!store.isRecordFileOpen())
        return true;
    const QString name = printFileName(store);
    const QString path = FileNames::resolve(name);
    // A name that resolves to nothing, or to something that is not a plain file, reads as an empty
    // list and succeeds.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The print file %1 cannot be read: %2")
                         .arg(name, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    // A read that stopped partway is reported here rather than decoded as a shorter list.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("The print file %1 cannot be read: %2")
                         .arg(name, file.errorString());
        return false;
    }

    // The record count is the highest valid number: with 50 records, entry 51 is dropped as
    // PastEnd and entry 50 is read.
    const qint32 count = store.GetRecordNo(0);
    for (const qint32 recNo : decode(bytes)) {
        // A number past the end of the record file names no record.
        if (recNo > count) {
            if (dropped)
                dropped->append({recNo, Dropped::Reason::PastEnd});
            continue;
        }
        bool ok = false;
        const TicketRecord rec = store.GetTicketRecord(recNo, &ok);
        // A record that cannot be read ends the whole load with the store's error; lines appended
        // before it stay in *lines.
        if (!ok) {
            if (error)
                *error = store.lastError();
            return false;
        }
        // The records screen marks no record that waits here, so a marked
        // record is a slot a new ticket was about to take: its old
        // quantities are not this entry's tickets.
        if (rec.DeleteMark == 1) {
            if (dropped)
                dropped->append({recNo, Dropped::Reason::MarkedDeleted});
            continue;
        }
        PrintFileLine line = PrintFileLine::fromRecord(recNo, rec);
        // A line with no units is left out silently and is not added to *dropped.
        if (line.units > 0)
            lines->append(line);
    }
    return true;
}

QString PrintFile::droppedMessage(const QString& fileName, const QList<Dropped>& dropped,
                                  qint32 recordCount)
{
    // A long list is cut: the count still says how many went.
    constexpr int Shown = 20;
    QString text = QStringLiteral("The print file %1 named %2 ticket line(s) that cannot be "
                                  "printed; they were taken out of it:\r\n")
                       .arg(Values::trimRightBlanks(fileName))
                       .arg(dropped.size());
    // With 25 drops the header says 25, the list shows the first 20, and the tail adds "... and 5
    // more."
    for (qsizetype n = 0; n < dropped.size() && n < Shown; ++n) {
        const Dropped& entry = dropped.at(n);
        text += QStringLiteral("\r\nRecord %1: ").arg(entry.recNo);
        if (entry.reason == Dropped::Reason::PastEnd)
            text += QStringLiteral("not in the record file, which holds %1 records.")
                        .arg(recordCount);
        else
            text += QStringLiteral("marked deleted.");
    }
    if (dropped.size() > Shown)
        text += QStringLiteral("\r\n... and %1 more.").arg(dropped.size() - Shown);
    text += QStringLiteral("\r\n\r\nSuch lines are left when saving a ticket, or the record "
                           "file, was cut short. Enter again any of these tickets you still "
                           "need.");
    return text;
}
