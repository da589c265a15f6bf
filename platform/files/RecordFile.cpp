/*
 * Keeps a file of fixed-length records numbered from 1 on a QFile opened unbuffered, for reading
 * and writing or else only for reading. open resolves the name and stores its absolute path, so
 * isStillOnDisk can compare the held handle's device and inode with whatever that path now names.
 * count and partialBytes come from the file's size at each call. read checks n against count,
 * readBlock leaves the range to the read and reports a short read, and write allows count + 1 to
 * append. Each operation clears m_error first and sets it on failure, so errorString describes
 * only the latest call.
 */
#include "platform/files/RecordFile.h"

#include "platform/files/FileNames.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace platform {

RecordFile::RecordFile(int recordLength) : m_recordLength(recordLength)
{
    // The assertion holds only in debug builds; count and partialBytes still return 0 for a length
    // of 0 or less.
    Q_ASSERT(recordLength > 0);
}

RecordFile::~RecordFile()
{
    close();
}

bool RecordFile::open(const QString& name)
{
    // Any file already held is closed first, so the object can be reopened on another name.
    close();
    m_error.clear();
    m_file.setFileName(FileNames::resolve(name));
    m_absolutePath = QFileInfo(m_file.fileName()).absoluteFilePath();
    // Unbuffered, so every write reaches the file at once and a short write
    // is seen by the write itself.
    if (m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return true;
    // Saved before the read-only attempt replaces it, so the message tells why opening for writing
    // failed.
    const QString readWriteError = m_file.errorString();
    // An existing file that may only be read can still be looked at.
    if (m_file.exists() && m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    m_error = QStringLiteral("Cannot open \"%1\": %2").arg(m_file.fileName(), readWriteError);
    return false;
}

void RecordFile::close()
{
    if (m_file.isOpen())
        m_file.close();
}

bool RecordFile::isOpen() const
{
    return m_file.isOpen();
}

qint64 RecordFile::count() const
{
    if (!m_file.isOpen() || m_recordLength <= 0)
        return 0;
    // Integer division drops a cut-short last record: with records of 100 bytes and a size of 250,
    // count is 2 and partialBytes is 50.
    return m_file.size() / m_recordLength;
}

qint64 RecordFile::partialBytes() const
{
    if (!m_file.isOpen() || m_recordLength <= 0)
        return 0;
    return m_file.size() % m_recordLength;
}

bool RecordFile::isStillOnDisk() const
{
    if (!m_file.isOpen())
        return false;
    struct stat held {};
    struct stat named {};
    if (::fstat(m_file.handle(), &held) != 0)
        return false;
    if (::stat(QFile::encodeName(m_absolutePath).constData(), &named) != 0)
        return false;
    // Matching device and inode mean the path still leads to the held file; a failed stat, as
    // after a delete, gives false.
    return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

bool RecordFile::read(qint64 n, QByteArray& record)
{
    m_error.clear();
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("The record file is not open.");
        return false;
    }
    const qint64 records = count();
    if (n < 1 || n > records) {
        m_error = QStringLiteral("Record %1 is outside 1 to %2 in \"%3\".")
                      .arg(n)
                      .arg(records)
                      .arg(m_file.fileName());
        return false;
    }
    // Record n starts at (n - 1) x length: record 3 of 100-byte records starts at byte 200.
    if (!m_file.seek((n - 1) * m_recordLength)) {
        m_error = QStringLiteral("Cannot reach record %1 in \"%2\": %3")
                      .arg(n)
                      .arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    QByteArray bytes(m_recordLength, '\0');
    qint64 done = 0;
    // A read may return fewer bytes than asked, so reading goes on until the record is whole or
    // read returns 0 at the end or -1 on error.
    while (done < m_recordLength) {
        const qint64 got = m_file.read(bytes.data() + done, m_recordLength - done);
        if (got <= 0)
            break;
        done += got;
    }
    if (done != m_recordLength) {
        m_error = QStringLiteral("Cannot read record %1 of \"%2\": %3")
                      .arg(n)
                      .arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    // Assigned only on success; on failure the caller's buffer keeps what it held.
    record = bytes;
    return true;
}

bool RecordFile::readBlock(qint64 first, qint64 n, QByteArray& bytes)
{
    m_error.clear();
    // Emptied at once, so every early failure leaves bytes empty.
    bytes.resize(0);
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("The record file is not open.");
        return false;
    }
    // No upper bound is checked here; records past the end show up as a short read below.
    if (first < 1 || n < 1) {
        m_error = QStringLiteral("Records %1 to %2 are outside \"%3\".")
                      .arg(first)
                      .arg(first + n - 1)
                      .arg(m_file.fileName());
        return false;
    }
    if (!m_file.seek((first - 1) * m_recordLength)) {
        m_error = QStringLiteral("Cannot reach record %1 in \"%2\": %3")
                      .arg(first)
                      .arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    const qint64 wanted = n * m_recordLength;
    bytes.resize(wanted);
    qint64 done = 0;
    while (done < wanted) {
        const qint64 got = m_file.read(bytes.data() + done, wanted - done);
        if (got <= 0)
            break;
        done += got;
    }
    if (done == wanted)
        return true;
    // Whole records read stay; the first one missing is named.
    const qint64 whole = done / m_recordLength;
    bytes.resize(whole * m_recordLength);
    m_error = QStringLiteral("Cannot read record %1 of \"%2\": %3")
                  .arg(first + whole)
                  .arg(m_file.fileName(), m_file.errorString());
    return false;
}

bool RecordFile::write(qint64 n, const QByteArray& record)
{
    m_error.clear();
    if (!m_file.isOpen()) {
        m_error = QStringLiteral("The record file is not open.");
        return false;
    }
    if (!m_file.isWritable()) {
        m_error = QStringLiteral("\"%1\" may only be read.").arg(m_file.fileName());
        return false;
    }
    if (record.size() != m_recordLength) {
        m_error = QStringLiteral("A record of %1 bytes does not fit \"%2\" (records of %3 bytes).")
                      .arg(record.size())
                      .arg(m_file.fileName())
                      .arg(m_recordLength);
        return false;
    }
    const qint64 records = count();
    if (n < 1 || n > records + 1) {
        m_error = QStringLiteral("Record %1 is outside 1 to %2 in \"%3\".")
                      .arg(n)
                      .arg(records + 1)
                      .arg(m_file.fileName());
        return false;
    }
    // Taken before writing so that a failed append can be cut back to it.
    const qint64 oldSize = m_file.size();
    const qint64 offset = (n - 1) * m_recordLength;
    if (!m_file.seek(offset)) {
        m_error = QStringLiteral("Cannot reach record %1 in \"%2\": %3")
                      .arg(n)
                      .arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    const qint64 written = m_file.write(record);
    // With records of 100 bytes and an old size of 250, whole records end at byte 200: a failed
    // write at offset 200 or later resizes to 250, while an overwrite of record 1 is not undone.
    if (written != m_recordLength || !m_file.flush()) {
        m_error = QStringLiteral("Cannot write record %1 of \"%2\": %3")
                      .arg(n)
                      .arg(m_file.fileName(), m_file.errorString());
        // A failed append must not leave a piece of a record behind.
        if (offset >= oldSize - oldSize % m_recordLength)
            m_file.resize(oldSize);
        return false;
    }
    return true;
}

} // namespace platform
