/*
 * Reads and writes size-scale files, where each line is a scale's name followed by SizeCount sizes
 * as quoted items. read loads the bytes and hands them to decode. decode splits them into lines
 * and parses each line on its own. A line giving no items is skipped. A line with any count other
 * than 1 + SizeCount is left out and reported as a BadLine, which badLinesMessage lists. write
 * pads the name and each size to fixed widths, then commits the file.
 */
#include "entry/store/SizeScaleFile.h"

#include "platform/files/Ansi.h"
#include "platform/files/FileNames.h"
#include "platform/files/TextFileReader.h"
#include "platform/files/TextFileWriter.h"
#include "platform/runtime/Values.h"

using namespace platform;

namespace {

// The file's lines without their ends (CR LF, LF or a lone CR).
QList<QByteArray> splitLines(const QByteArray& bytes)
{
    // Empty lines are kept so that line numbers stay true: "a\n\nb" gives "a", "" and "b". A final
    // line end adds no empty line.
    QList<QByteArray> lines;
    qsizetype start = 0;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const char c = bytes.at(pos);
        if (c != '\r' && c != '\n') {
            ++pos;
            continue;
        }
        lines.append(bytes.mid(start, pos - start));
        // A CR directly followed by LF is one line end. A CR that is the last byte is taken alone.
        pos += (c == '\r' && pos + 1 < bytes.size() && bytes.at(pos + 1) == '\n') ? 2 : 1;
        start = pos;
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

} // namespace

QList<SizeScaleFile::Scale> SizeScaleFile::decode(const QByteArray& bytes,
                                                  QList<BadLine>* badLines)
{
    QList<Scale> scales;
    const QList<QByteArray> lines = splitLines(bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // A fresh reader for each line keeps one line's items from joining the next line's.
        TextFileReader reader;
        reader.setData(lines.at(n));
        if (reader.atEnd())
            continue;
        QStringList values;
        while (!reader.atEnd())
            values.append(reader.readItem());
        if (values.size() != 1 + SizeCount) {
            // The line number counts from 1 and includes blank lines. The raw bytes are decoded as
            // ANSI for the message.
            if (badLines)
                badLines->append({int(n + 1), Ansi::decode(lines.at(n))});
            continue;
        }
        // The first item is the name; the remaining SizeCount items are the sizes, in order.
        scales.append({values.first(), values.mid(1)});
    }
    return scales;
}

QList<SizeScaleFile::Scale> SizeScaleFile::read(const QString& fileName, bool* ok,
                                                QList<BadLine>* badLines)
{
    const QString name = Values::trimRightBlanks(fileName);
    QByteArray bytes;
    if (!TextFileReader::readAll(name, bytes)) {
        // Failing to read counts as success only when the file does not exist: a missing file
        // gives an empty list with ok true, while an existing but unreadable file sets ok false.
        if (ok)
            *ok = !FileNames::exists(name);
        return {};
    }
    if (ok)
        *ok = true;
    return decode(bytes, badLines);
}

QString SizeScaleFile::badLinesMessage(const QString& fileName, const QList<BadLine>& badLines)
{
    // A long list is cut: the count still says how many there are.
    constexpr int Shown = 10;
    QString text = QStringLiteral("%1 line(s) of the size-scale file %2 could not be read as "
                                  "size scales and are left out:\r\n")
                       .arg(badLines.size())
                       .arg(Values::trimRightBlanks(fileName));
    for (qsizetype n = 0; n < badLines.size() && n < Shown; ++n)
        text += QStringLiteral("\r\nLine %1: %2").arg(badLines.at(n).lineNo).arg(badLines.at(n).text);
    if (badLines.size() > Shown)
        text += QStringLiteral("\r\n... and %1 more.").arg(badLines.size() - Shown);
    text += QStringLiteral("\r\n\r\nA size scale is one line of eight values: the name and "
                           "seven sizes, each in double quotes, separated by commas.");
    return text;
}

bool SizeScaleFile::write(const QString& fileName, const QList<Scale>& scales, QString* error)
{
    TextFileWriter writer;
    for (const Scale& scale : scales) {
        QStringList values{Values::fixedWidth(scale.name, NameWidth)};
        for (int n = 0; n < SizeCount; ++n)
            values.append(Values::fixedWidth(scale.sizes.value(n), SizeWidth));
        writer.writeQuoted(values);
    }
    if (writer.commit(Values::trimRightBlanks(fileName)))
        return true;
    // Only the writer's error text is given, without the file name.
    if (error)
        *error = writer.errorString();
    return false;
}
