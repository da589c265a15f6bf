/*
 * Handles the ticket record file and its companion files for the record store: it opens and closes
 * the fixed-length record file, writes and reads records by 1-based number, picks the next record
 * number, scans records in bulk and loads or saves layout records. Every file name is held as a
 * 30-character blank-padded field and has its trailing blanks trimmed only when the file is
 * opened. Failures return false, 0 or an empty record and leave their reason in m_lastError for
 * the caller to show. A ticket save writes the record first and then the last-record file, and
 * reports each finished step through ReachedSaveStep. Each record operation checks
 * isRecordFileOpen itself, so OpenRecordFile must have succeeded for any of them to work.
 */
#include "entry/store/ZRNDBm.h"

#include <QtEndian>
#include <limits>

#include "entry/store/TicketLayoutFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/RecordFile.h"
#include "platform/files/RecordScan.h"
#include "platform/files/TextFileReader.h"
#include "platform/files/TextFileWriter.h"
#include "platform/runtime/Values.h"

using namespace platform;

namespace {

// File names are held as 30-character blank-padded fields.
constexpr int FileNameWidth = 30;

// Gives a default name in the 30-character field form that the constructor stores in every
// file-name member.
QString nameField(const char* name)
{
    return Values::fixedWidth(QString::fromLatin1(name), FileNameWidth);
}

// The name a field holds, as the file is opened: without its trailing blanks.
QString fileNameOf(const QString& field)
{
    return Values::trimRightBlanks(field);
}

// The record number in the last-record file; 0 when the file is missing,
// empty or names no record (nothing below 1 is a record number).
qint32 readLastRecordFile(const QString& name)
{
    // A missing or empty file gives 0 without setting m_lastError, because having no last-record
    // file is not an error.
    TextFileReader reader;
    if (!reader.open(name) || reader.atEnd())
        return 0;
    // Only the first item is read, so a file holding "42" and CR LF gives 42, while "-3" or "abc"
    // gives 0.
    const qint32 recNo = Values::toInt32(Values::numericValue(reader.readItem()));
    return recNo > 0 ? recNo : 0;
}

} // namespace

// Each default name is stored padded to its field, and DataInUseName reads "Untitled." until the
// in-use data set is loaded.
ZRNDBm::ZRNDBm()
    : RecordFileName(nameField("ZRNDB.DAT")), HistoryFileName(nameField("ZRNH.DAT")),
      ScaleFileName(nameField("ZRNZ.DAT")), ColourFileName(nameField("ZRCOL.DAT")),
      PrintFileName(nameField("ZRPRT.DAT")), LastRecordFileName(nameField("ZRLR.DAT")),
      DataInUseName(nameField("Untitled.")), TicketFileName(nameField("tfile.tm"))
{
}

ZRNDBm::~ZRNDBm() = default;

bool ZRNDBm::OpenRecordFile()
{
    // Closing first means a failed open leaves no file open rather than the old one; m_recordFile
    // is only replaced once the new file has opened.
    CloseRecordFile();
    // Records are TicketRecord::Length bytes each, and record numbers count them from 1.
    auto file = std::make_unique<RecordFile>(TicketRecord::Length);
    const QString name = fileNameOf(RecordFileName);
    if (!file->open(FileNames::resolve(name))) {
        m_lastError = QStringLiteral("The record file %1 cannot be opened: %2")
                          .arg(name, file->errorString());
        return false;
    }
    m_recordFile = std::move(file);
    return true;
}

void ZRNDBm::CloseRecordFile()
{
    if (m_recordFile)
        m_recordFile->close();
    m_recordFile.reset();
}

bool ZRNDBm::isRecordFileOpen() const
{
    return m_recordFile && m_recordFile->isOpen();
}

bool ZRNDBm::PutTicketRecord(const TicketRecord& rec, qint32 recNo)
{
    // With 10 records, numbers 1 to 11 are accepted: 11 appends and 12 would leave a gap, so it is
    // refused.
    if (!isRecordFileOpen()) {
        m_lastError = QStringLiteral("The record file is not open.");
        return false;
    }
    const qint64 count = m_recordFile->count();
    if (recNo < 1 || recNo > count + 1) {
        m_lastError = QStringLiteral("Record %1 cannot be written: the file holds %2 records.")
                          .arg(recNo)
                          .arg(count);
        return false;
    }
    // Only a record that grows the file is held to MaxRecords, so existing records beyond it in a
    // file grown elsewhere can still be rewritten.
    if (recNo > count && recNo > MaxRecords) {
        m_lastError = fileFullMessage();
        return false;
    }
    // Checked just before the write so a record is not written into a file that is no longer the
    // one its name gives.
    if (!CheckRecordFileInPlace(recNo))
        return false;
    if (!m_recordFile->write(recNo, rec.encode())) {
        m_lastError = QStringLiteral("Record %1 cannot be written: %2")
                          .arg(recNo)
                          .arg(m_recordFile->errorString());
        return false;
    }
    // From here on the record is in the file even if the last-record file fails, which is why that
    // failure says the record was saved.
    ReachedSaveStep(SaveStep::RecordWritten);
    // The last-record file names the last record written, as its digits and
    // CR LF; it is replaced whole so a failure keeps the previous number.
    TextFileWriter writer;
    writer.writeLine(QString::number(recNo));
    const QString lastName = fileNameOf(LastRecordFileName);
    if (!writer.commit(lastName)) {
        m_lastError = QStringLiteral("Record %1 was saved, but the last-record file %2 cannot "
                                     "be written: %3")
                          .arg(recNo)
                          .arg(lastName, writer.errorString());
        return false;
    }
    ReachedSaveStep(SaveStep::LastRecordWritten);
    return true;
}

qint64 ZRNDBm::PartialRecordBytes() const
{
    // 0 when no file is open, so callers can skip the partial-record notice without checking
    // first.
    return isRecordFileOpen() ? m_recordFile->partialBytes() : 0;
}

bool ZRNDBm::CheckRecordFileInPlace(qint32 recNo)
{
    if (!isRecordFileOpen()) {
        m_lastError = QStringLiteral("The record file is not open.");
        return false;
    }
    if (m_recordFile->isStillOnDisk())
        return true;
    m_lastError = QStringLiteral("The record file %1 was deleted, moved or replaced while the "
                                 "program was running: nothing more can be saved in it.\r\n\r\n"
                                 "Record %2 was not saved. Put the record file back in the "
                                 "working folder, then start the program again.")
                      .arg(fileNameOf(RecordFileName))
                      .arg(recNo);
    return false;
}

TicketRecord ZRNDBm::GetTicketRecord(qint32 recNo, bool* ok)
{
    // *ok is cleared first so that every early return reports failure.
    if (ok)
        *ok = false;
    if (!isRecordFileOpen()) {
        m_lastError = QStringLiteral("The record file is not open.");
        return TicketRecord();
    }
    const qint64 count = m_recordFile->count();
    if (recNo < 1 || recNo > count) {
        m_lastError = QStringLiteral("Record %1 does not exist: the file holds %2 records.")
                          .arg(recNo)
                          .arg(count);
        return TicketRecord();
    }
    QByteArray bytes;
    if (!m_recordFile->read(recNo, bytes)) {
        m_lastError = QStringLiteral("Record %1 cannot be read: %2")
                          .arg(recNo)
                          .arg(m_recordFile->errorString());
        return TicketRecord();
    }
    if (ok)
        *ok = true;
    return TicketRecord::decode(bytes);
}

qint32 ZRNDBm::GetRecordNo(qint16 mode)
{
    // Mode 3 reads its own file and works even when the record file is not open.
    if (mode == 3)
        return readLastRecordFile(fileNameOf(LastRecordFileName));
    if (mode < 0 || mode > 2)
        return 0;
    if (!isRecordFileOpen()) {
        m_lastError = QStringLiteral("The record file is not open.");
        return 0;
    }
    // Whole records only; a partial record at the end is not counted.
    const qint64 count64 = m_recordFile->count();
    // The count is capped one below the qint32 maximum so that count + 1 below cannot overflow.
    const qint32 count = qint32(qMin<qint64>(count64, std::numeric_limits<qint32>::max() - 1));
    if (mode == 0)
        return count;
    if (mode == 2) {
        // The lowest slot marked deleted is reused before the file grows.
        // A file grown past the cap elsewhere reuses only slots a barcode
        // can number.
        RecordScan scan(*m_recordFile, qMin(count, MaxRecords));
        while (scan.next()) {
            // The delete mark is a little-endian 16-bit value; only exactly 1 counts as deleted.
            if (qFromLittleEndian<qint16>(scan.record() + TicketRecord::DeleteMarkOffset) == 1)
                return qint32(scan.number());
        }
        // A read failure gives 0 rather than count + 1, so a marked slot beyond the failing record
        // is never passed over for a new one.
        if (scan.failed()) {
            m_lastError = QStringLiteral("Record %1 cannot be read: %2")
                              .arg(scan.number())
                              .arg(scan.errorString());
            return 0;
        }
    }
    // A record number of five digits would make the barcode body too long
    // for an EAN-8 code: the file grows no further.
    if (count >= MaxRecords) {
        m_lastError = fileFullMessage();
        return 0;
    }
    return count + 1;
}

bool ZRNDBm::ScanRecords(const std::function<bool(qint32, const TicketRecord&)>& visit)
{
    if (!isRecordFileOpen()) {
        m_lastError = QStringLiteral("The record file is not open.");
        return false;
    }
    // The count is taken once, so records appended by visit are not reached.
    RecordScan scan(*m_recordFile, GetRecordNo(0));
    while (scan.next()) {
        const TicketRecord rec =
            TicketRecord::decode(QByteArrayView(scan.record(), TicketRecord::Length));
        // A stop asked for by visit is not an error, so the scan returns true.
        if (!visit(qint32(scan.number()), rec))
            return true;
    }
    if (scan.failed()) {
        m_lastError = QStringLiteral("Record %1 cannot be read: %2")
                          .arg(scan.number())
                          .arg(scan.errorString());
        return false;
    }
    return true;
}

QString ZRNDBm::fileFullMessage()
{
    return QStringLiteral("The record file is full: it holds %1 tickets, the most a ticket's "
                          "barcode can number.\r\n\r\nTo make room, mark the tickets you no "
                          "longer need for deletion on the Records screen; the next new ticket "
                          "takes the first marked record.")
        .arg(MaxRecords);
}

bool ZRNDBm::SaveTicketFile(qint16 recNo, const TicketFileRecord& rec)
{
    // The layout helpers write their error text straight into m_lastError.
    return TicketLayoutFile::save(fileNameOf(TicketFileName), recNo, rec, &m_lastError);
}

bool ZRNDBm::LoadTicketFile(qint16 recNo, TicketFileRecord& rec)
{
    return TicketLayoutFile::load(fileNameOf(TicketFileName), recNo, rec, &m_lastError);
}
