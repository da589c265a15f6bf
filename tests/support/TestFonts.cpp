#include "support/TestFonts.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>

namespace {

// The fonts of the project's font packages. DejaVu's folder also holds the
// faces of fonts-dejavu-extra, which the project does not install.
struct PackageFonts
{
    const char* folder;
    QStringList files; // empty: every font file of the folder
};

const PackageFonts ProjectFonts[] = {
    {"/usr/share/fonts/truetype/liberation", {}}, // fonts-liberation
    {"/usr/share/fonts/truetype/open-sans", {}},  // fonts-open-sans
    {"/usr/share/fonts/truetype/dejavu",          // fonts-dejavu-core
     {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf",
      "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"}},
};

// The tests' own faces: a project font file under another family name and,
// where given, foundry.
struct TestFace
{
    const char* link;
    const char* file;
    const char* family;
    const char* foundry;
};

const TestFace TestFaces[] = {
    {"test-twenty.ttf", "dejavu/DejaVuSansMono.ttf", TestFonts::TwentyLetters, nullptr},
    {"test-twenty-one.ttf", "dejavu/DejaVuSerif.ttf", TestFonts::TwentyOneLetters, nullptr},
    {"test-twenty-six-wide.ttf", "liberation/LiberationMono-Regular.ttf", TestFonts::TwentySixWide,
     nullptr},
    {"test-twenty-six-tall.ttf", "liberation/LiberationSerif-Italic.ttf", TestFonts::TwentySixTall,
     nullptr},
    {"test-foundry-urw.ttf", "open-sans/OpenSans-Regular.ttf", TestFonts::TwoFoundries, "urw"},
    {"test-foundry-ukwn.ttf", "open-sans/OpenSans-Regular.ttf", TestFonts::TwoFoundries, "UKWN"},
};

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

bool linkProjectFonts(const QDir& fonts)
{
    bool ok = true;
    for (const PackageFonts& package : ProjectFonts) {
        const QDir folder(QString::fromLatin1(package.folder));
        const QStringList files =
            package.files.isEmpty()
                ? folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files)
                : package.files;
        for (const QString& file : files)
            ok = QFile::link(folder.filePath(file), fonts.filePath(file)) && ok;
    }
    for (const TestFace& face : TestFaces) {
        const QString file = QStringLiteral("/usr/share/fonts/truetype/") + face.file;
        ok = QFile::link(file, fonts.filePath(QString::fromLatin1(face.link))) && ok;
    }
    return ok;
}

// The configuration: the linked fonts only, the system's rules (aliases such
// as sans-serif, hinting) applied to them, and the test faces renamed as
// fontconfig scans them.
QString configuration(const QDir& fonts, const QString& cache)
{
    QString xml;
    QTextStream out(&xml);
    out << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        << "<fontconfig>\n"
        << "  <dir>" << escaped(fonts.absolutePath()) << "</dir>\n"
        << "  <cachedir>" << escaped(cache) << "</cachedir>\n"
        << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
        << "  <selectfont>\n"
        << "    <rejectfont><glob>*</glob></rejectfont>\n"
        << "    <acceptfont><glob>" << escaped(fonts.absolutePath()) << "/*</glob></acceptfont>\n"
        << "  </selectfont>\n";
    for (const TestFace& face : TestFaces) {
        out << "  <match target=\"scan\">\n"
            << "    <test name=\"file\"><string>"
            << escaped(fonts.filePath(QString::fromLatin1(face.link))) << "</string></test>\n"
            << "    <edit name=\"family\" mode=\"assign_replace\"><string>" << face.family
            << "</string></edit>\n";
        if (face.foundry)
            out << "    <edit name=\"foundry\" mode=\"assign_replace\"><string>" << face.foundry
                << "</string></edit>\n";
        out << "  </match>\n";
    }
    out << "</fontconfig>\n";
    return xml;
}

// Big-endian numbers as TrueType stores them.
void put16(QByteArray& data, quint16 value)
{
    data.append(char(value >> 8)).append(char(value & 0xFF));
}

// A run of characters, `first` to `last`, drawn by glyphs from `glyph` on.
struct CharacterRange
{
    quint16 first;
    quint16 last;
    quint16 glyph;
};

// A 'cmap' table with one format-4 subtable (Windows, Unicode BMP) mapping
// the given ranges (ascending) to their glyphs.
QByteArray characterMap(QList<CharacterRange> ranges)
{
    ranges.append({0xFFFF, 0xFFFF, 1}); // the closing segment
    const quint16 segments = quint16(ranges.size());
    quint16 searchRange = 2;
    quint16 entrySelector = 0;
    while (searchRange * 2 <= 2 * segments) {
        searchRange *= 2;
        ++entrySelector;
    }
    QByteArray table;
    put16(table, 0);  // version
    put16(table, 1);  // subtables
    put16(table, 3);  // Windows
    put16(table, 1);  // Unicode BMP
    put16(table, 0);  // offset, high half
    put16(table, 12); // offset, low half
    put16(table, 4);  // format
    put16(table, 16 + 8 * segments);
    put16(table, 0); // language
    put16(table, 2 * segments);
    put16(table, searchRange);
    put16(table, entrySelector);
    put16(table, quint16(2 * segments - searchRange));
    for (const CharacterRange& range : ranges)
        put16(table, range.last);
    put16(table, 0); // reserved pad
    for (const CharacterRange& range : ranges)
        put16(table, range.first);
    for (const CharacterRange& range : ranges)
        put16(table, quint16(range.glyph - range.first));
    for (qsizetype i = 0; i < ranges.size(); ++i)
        put16(table, 0); // no glyph index array
    return table;
}

// A 'name' table of Windows English names: family, subfamily "Regular",
// full name and PostScript name.
QByteArray nameTable(const QString& family)
{
    QString postScript = family;
    postScript.remove(QLatin1Char(' '));
    const QString names[] = {family, QStringLiteral("Regular"), family, postScript};
    const quint16 ids[] = {1, 2, 4, 6};
    QByteArray strings;
    QByteArray records;
    for (int i = 0; i < 4; ++i) {
        QByteArray text;
        for (QChar c : names[i])
            put16(text, c.unicode());
        put16(records, 3);     // Windows
        put16(records, 1);     // Unicode BMP
        put16(records, 0x409); // English (United States)
        put16(records, ids[i]);
        put16(records, quint16(text.size()));
        put16(records, quint16(strings.size()));
        strings += text;
    }
    QByteArray table;
    put16(table, 0); // format
    put16(table, 4); // records
    put16(table, quint16(6 + records.size()));
    return table + records + strings;
}

// Appends `table` to the font, 4-byte aligned, and points the directory
// entry `tag` at it.
bool replaceTable(QByteArray& font, const char* tag, const QByteArray& table)
{
    const int count = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < count; ++i) {
        const int entry = 12 + 16 * i;
        if (font.mid(entry, 4) != QByteArray(tag))
            continue;
        while (font.size() % 4 != 0)
            font.append('\0');
        qToBigEndian<quint32>(quint32(font.size()), font.data() + entry + 8);
        qToBigEndian<quint32>(quint32(table.size()), font.data() + entry + 12);
        font += table;
        return true;
    }
    return false;
}

} // namespace

namespace TestFonts {

namespace {

// DejaVu Sans's glyphs under `family`, drawing only the characters of `map`.
QByteArray dejaVuWith(const QString& family, const QByteArray& map)
{
    QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray font = file.readAll();
    if (font.size() < 12 || !replaceTable(font, "cmap", map) ||
        !replaceTable(font, "name", nameTable(family)))
        return {};
    return font;
}

} // namespace

QByteArray withoutLatin(const QString& family)
{
    // Glyph 100 stands for the letter: any glyph the font has.
    return dejaVuWith(family, characterMap({{0x0905, 0x0905, 100}}));
}

QByteArray digitsWithoutLatin(const QString& family)
{
    // Glyphs 100 to 109 stand for the digits.
    return dejaVuWith(family, characterMap({{0x0030, 0x0039, 100}, {0x0905, 0x0905, 110}}));
}

void install()
{
    static QTemporaryDir folder;
    const QDir root(folder.path());
    const bool made = folder.isValid() && root.mkpath(QStringLiteral("fonts")) &&
                      root.mkpath(QStringLiteral("cache"));
    const QDir fonts(root.filePath(QStringLiteral("fonts")));
    QFile file(root.filePath(QStringLiteral("fonts.conf")));
    if (!made || !linkProjectFonts(fonts) || !file.open(QIODevice::WriteOnly) ||
        file.write(configuration(fonts, root.filePath(QStringLiteral("cache"))).toUtf8()) < 0) {
        // Without the project's fonts the tests' expectations cannot hold.
        std::fprintf(stderr,
                     "The tests' fonts could not be set up in %s (are fonts-liberation, "
                     "fonts-open-sans and fonts-dejavu-core installed?)\n",
                     qPrintable(root.path()));
        std::exit(2);
    }
    file.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
}

} // namespace TestFonts
