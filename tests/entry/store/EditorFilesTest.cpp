/*
 * Checks the text files behind the size scale and colour editors. SizeScaleFile and ColourFile
 * write each record as one CRLF-ended line of fixed-width quoted values and read such lines back
 * into lists. Writes are checked byte for byte and then read back, including commas, leading
 * blanks and double quotes inside values. The readers also get hand-made files with other line
 * ends, letter case and spacing, and must tell a missing file from an unreadable one. decode is
 * tested on its own for which lines become scales and which are reported as bad, by line number.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "entry/store/ColourFile.h"
#include "entry/store/SizeScaleFile.h"
#include "support/TempDirTest.h"

namespace {

class EditorFilesTest : public TempDirTest
{
};

// Builds a scale whose size list is padded with empty strings up to SizeCount, so a test can give
// only the first sizes; a longer list is left as it is.
SizeScaleFile::Scale scale(const QString& name, const QStringList& sizes)
{
    SizeScaleFile::Scale s{name, sizes};
    while (s.sizes.size() < SizeScaleFile::SizeCount)
        s.sizes.append(QString());
    return s;
}

} // namespace

TEST_F(EditorFilesTest, ScaleLineIsEightPaddedQuotedValues)
{
    // Names are cut or padded to 10 characters and sizes to 6, so "ADULT OVERSIZE" becomes "ADULT
    // OVER" and "XXLARGE" becomes "XXLARG"; each line holds the name and seven sizes, and the
    // unused sizes are written as six blanks.
    ASSERT_TRUE(SizeScaleFile::write(
        QStringLiteral("ZRNZ.DAT"),
        {scale("KIDS", {"2-3", "4-5", "6-7"}), scale("ADULT OVERSIZE", {"XXLARGE", "M"})}));
    EXPECT_EQ(readBytes(QStringLiteral("ZRNZ.DAT")),
              QByteArray("\"KIDS      \",\"2-3   \",\"4-5   \",\"6-7   \",\"      \",\"      \","
                         "\"      \",\"      \"\r\n"
                         "\"ADULT OVER\",\"XXLARG\",\"M     \",\"      \",\"      \",\"      \","
                         "\"      \",\"      \"\r\n"));
}

TEST_F(EditorFilesTest, ColourLineIsIdAndNamePadded)
{
    // Ids take 3 characters and names 20, so "NAVY" is cut to "NAV" and the 29-character name to
    // its first 20.
    ASSERT_TRUE(ColourFile::write(QStringLiteral("ZRCOL.DAT"),
                                  {{"R", "Red"}, {"NAVY", "Navy blue with a white stripe"}}));
    EXPECT_EQ(readBytes(QStringLiteral("ZRCOL.DAT")),
              QByteArray("\"R  \",\"Red                 \"\r\n"
                         "\"NAV\",\"Navy blue with a whi\"\r\n"));
}

TEST_F(EditorFilesTest, ValuesReadBackAsWritten)
{
    // Commas, leading blanks and Windows-1252 characters stay in their value.
    const QList<SizeScaleFile::Scale> scales{
        scale(" SHOES", {"4,5", " 6", "7½"}),
        scale("A,B", {"1"}),
        scale("LAST", {"S", "M", "L", "XL", "XXL", "3XL", "4XL"}),
    };
    ASSERT_TRUE(SizeScaleFile::write(QStringLiteral("scales.zr3"), scales));
    const QList<SizeScaleFile::Scale> back = SizeScaleFile::read(QStringLiteral("scales.zr3"));
    ASSERT_EQ(back.size(), scales.size());
    for (qsizetype n = 0; n < scales.size(); ++n) {
        SCOPED_TRACE(n);
        // Values read back keep the padding the writer added, so the expected text is the original
        // left-justified to the field width.
        EXPECT_EQ(back.at(n).name, scales.at(n).name.leftJustified(10));
        ASSERT_EQ(back.at(n).sizes.size(), 7);
        for (int p = 0; p < 7; ++p)
            EXPECT_EQ(back.at(n).sizes.at(p), scales.at(n).sizes.at(p).leftJustified(6));
    }

    ASSERT_TRUE(ColourFile::write(QStringLiteral("colours.zr4"),
                                  {{"B,K", "Black, matt"}, {" r", "€uro red"}}));
    const QList<ColourFile::Colour> colours = ColourFile::read(QStringLiteral("colours.zr4"));
    ASSERT_EQ(colours.size(), 2);
    EXPECT_EQ(colours.at(0).id, QStringLiteral("B,K"));
    EXPECT_EQ(colours.at(0).name, QStringLiteral("Black, matt").leftJustified(20));
    // " r" comes back as " r " because its leading blank is kept and the id is padded to three
    // characters.
    EXPECT_EQ(colours.at(1).id, QStringLiteral(" r "));
    EXPECT_EQ(colours.at(1).name, QStringLiteral("€uro red").leftJustified(20));
}

TEST_F(EditorFilesTest, DoubleQuoteNeverShiftsLaterValues)
{
    // The editors refuse a double quote; should one reach the file anyway
    // it is stored as a single quote and the line keeps its eight values.
    ASSERT_TRUE(SizeScaleFile::write(QStringLiteral("ZRNZ.DAT"),
                                     {scale("28\" LEG", {"30\"", "32"}), scale("NEXT", {"S"})}));
    const QList<SizeScaleFile::Scale> back = SizeScaleFile::read(QStringLiteral("ZRNZ.DAT"));
    ASSERT_EQ(back.size(), 2);
    // Each double quote in the name and the sizes is written as a single quote, so the name reads
    // back as "28' LEG" padded to 10, and the second scale still starts with its own name.
    EXPECT_EQ(back.at(0).name, QStringLiteral("28' LEG   "));
    EXPECT_EQ(back.at(0).sizes.at(0), QStringLiteral("30'   "));
    EXPECT_EQ(back.at(0).sizes.at(1), QStringLiteral("32    "));
    EXPECT_EQ(back.at(1).name, QStringLiteral("NEXT      "));
}

TEST_F(EditorFilesTest, ReadersTakeFilesOfOtherHands)
{
    // Lines of the original programs, LF-only ends, blank lines at the end,
    // a name spelt in another case and a padded 30-character name field.
    writeBytes(QStringLiteral("zrnz.dat"),
               "\"MENS      \",\"S     \",\"M     \",\"L     \",\"      \",\"      \",\"      \","
               "\"      \"\n"
               "  \"KIDS\" , \"2-3\",\"4-5\",\"\",\"\",\"\",\"\",\"\"\r\n\r\n   \r\n");
    // The name is given in upper case and padded to 30 characters, yet the lower-case file written
    // above is found.
    const QList<SizeScaleFile::Scale> scales =
        SizeScaleFile::read(QStringLiteral("ZRNZ.DAT").leftJustified(30));
    ASSERT_EQ(scales.size(), 2);
    EXPECT_EQ(scales.at(0).name, QStringLiteral("MENS      "));
    EXPECT_EQ(scales.at(0).sizes.at(2), QStringLiteral("L     "));
    // The reader keeps values as they stand in the file: the unpadded "KIDS" stays unpadded,
    // blanks outside the quotes are dropped, and the blank lines after it give no scale.
    EXPECT_EQ(scales.at(1).name, QStringLiteral("KIDS"));
    EXPECT_EQ(scales.at(1).sizes, (QStringList{"2-3", "4-5", "", "", "", "", ""}));

    // A line cut short gives empty values, not a shifted next scale.
    writeBytes(QStringLiteral("ZRCOL.DAT"), "\"R  \",\"Red \"\r\n\"G  \"");
    const QList<ColourFile::Colour> colours = ColourFile::read(QStringLiteral("ZRCOL.DAT"));
    // Unlike a cut scale line, the cut second colour line still gives a colour, with its id and an
    // empty name.
    ASSERT_EQ(colours.size(), 2);
    EXPECT_EQ(colours.at(1).id, QStringLiteral("G  "));
    EXPECT_EQ(colours.at(1).name, QString());
}

TEST_F(EditorFilesTest, MissingFileIsEmptyList)
{
    // ok starts false so that the test can see read set it to true for a missing file.
    bool ok = false;
    EXPECT_TRUE(SizeScaleFile::read(QStringLiteral("ZRNZ.DAT"), &ok).isEmpty());
    EXPECT_TRUE(ok);
    ok = false;
    EXPECT_TRUE(ColourFile::read(QStringLiteral("ZRCOL.DAT"), &ok).isEmpty());
    EXPECT_TRUE(ok);
}

TEST_F(EditorFilesTest, UnreadableFileIsToldFromAMissingOne)
{
    // Something of the file's name that cannot be read as a file: its empty
    // list must not be taken for the data set's scales or colours.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ZRNZ.DAT")));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("zrcol.dat")));
    bool ok = true;
    EXPECT_TRUE(SizeScaleFile::read(QStringLiteral("ZRNZ.DAT").leftJustified(30), &ok).isEmpty());
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_TRUE(ColourFile::read(QStringLiteral("ZRCOL.DAT"), &ok).isEmpty());
    EXPECT_FALSE(ok);

    writeBytes(QStringLiteral("scales.zr3"),
               "\"S         \",\"1     \",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    ok = false;
    // A real file in the same directory gives ok true, so the false results above come from the
    // directories and not from the reader.
    EXPECT_EQ(SizeScaleFile::read(QStringLiteral("SCALES.ZR3"), &ok).size(), 1);
    EXPECT_TRUE(ok);
}

TEST_F(EditorFilesTest, FailedWriteIsReportedAndKeepsOldFile)
{
    const QByteArray old("\"R  \",\"Red                 \"\r\n");
    writeBytes(QStringLiteral("ZRCOL.DAT"), old);
    QString error;
    // Writing into a folder that does not exist fails and fills the error text, and the colour
    // file already in the directory keeps its bytes.
    EXPECT_FALSE(ColourFile::write(QStringLiteral("nofolder/ZRCOL.DAT"), {{"G", "Green"}}, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(
        SizeScaleFile::write(QStringLiteral("nofolder/ZRNZ.DAT"), {scale("S", {"1"})}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readBytes(QStringLiteral("ZRCOL.DAT")), old);
}

TEST(SizeScaleFileDecodeTest, EachLineIsOneScaleOrABadLineThatShiftsNothing)
{
    const QByteArray mens = "\"MENS      \",\"S     \",\"M     \",\"\",\"\",\"\",\"\",\"\"";
    const struct
    {
        const char* name;
        QByteArray bytes;
        QStringList names;
        QList<int> badLines;
    } cases[] = {
        {"CR LF lines", mens + "\r\n" + mens + "\r\n", {"MENS      ", "MENS      "}, {}},
        {"LF and lone CR lines", mens + "\n" + mens + "\r", {"MENS      ", "MENS      "}, {}},
        {"unquoted values", "KIDS,2-3,4-5,6,7,8,9,10\r\n", {"KIDS"}, {}},
        {"blank lines skipped", "\r\n  \r\n" + mens + "\r\n\r\n", {"MENS      "}, {}},
        {"too few values", "\"BAD\",\"S\"\r\n" + mens + "\r\n", {"MENS      "}, {1}},
        {"too many values", mens + ",\"X\"\r\n" + mens + "\r\n", {"MENS      "}, {1}},
        {"last line cut short", mens + "\r\n\"KIDS      \",\"2-", {"MENS      "}, {2}},
        {"a comma inside quotes is no separator", "\"A,B\",1,2,3,4,5,6,7\r\n", {"A,B"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<SizeScaleFile::BadLine> bad;
        // decode works on raw bytes with no file; a line with fewer or more than eight values is
        // reported by its 1-based line number and skipped, while the line after it still decodes,
        // and every scale it returns has SizeCount sizes.
        const QList<SizeScaleFile::Scale> scales = SizeScaleFile::decode(c.bytes, &bad);
        QStringList names;
        for (const SizeScaleFile::Scale& s : scales) {
            names << s.name;
            EXPECT_EQ(s.sizes.size(), SizeScaleFile::SizeCount);
        }
        EXPECT_EQ(names, c.names);
        QList<int> badLines;
        for (const SizeScaleFile::BadLine& b : bad)
            badLines << b.lineNo;
        EXPECT_EQ(badLines, c.badLines);
    }
}
