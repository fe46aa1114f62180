/*
 * Turns a table of rows, read from delimited text or an Anki collection, into a WordSet, then
 * checks and converts the pictures that set names. guessMapping proposes a field for each column
 * from its title or, failing that, its position. wordSetFromTable then applies the learner's
 * mapping cell by cell and fills in a missing topic or picture from fallbacks. preparePictures
 * runs on the finished set: it decodes each named picture once and stores a fitted BMP under the
 * picture's name in pictureFiles. fieldNames follows the enum's order, so a WordField cast to int
 * indexes the name lists directly.
 */
#include "wordsets/WordSet.h"

#include "store/PictureFolder.h"
#include "wordsets/HtmlText.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {

// Pictures larger than this on either side are not decoded: a tiny file can
// claim a huge image.
constexpr int maxPictureSide = 10000;

// A ticked flag is accepted in any of these spellings, after trimming and lowering case; anything
// else, including an empty cell, reads as false.
bool isTrue(const QString& text)
{
    const QString t = text.trimmed().toLower();
    return t == QLatin1String("1") || t == QLatin1String("-1") || t == QLatin1String("yes") || t == QLatin1String("true")
        || t == QLatin1String("x") || t == QLatin1String("*");
}

} // namespace

namespace {

// In the order of WordField.
const char* const fieldNames[] = {
    QT_TRANSLATE_NOOP("WordSet", "(leave out)"), QT_TRANSLATE_NOOP("WordSet", "Word"),
    QT_TRANSLATE_NOOP("WordSet", "Topic"),       QT_TRANSLATE_NOOP("WordSet", "Pronunciation"),
    QT_TRANSLATE_NOOP("WordSet", "Word type"),   QT_TRANSLATE_NOOP("WordSet", "Meaning"),
    QT_TRANSLATE_NOOP("WordSet", "Example"),     QT_TRANSLATE_NOOP("WordSet", "Your example"),
    QT_TRANSLATE_NOOP("WordSet", "Note"),        QT_TRANSLATE_NOOP("WordSet", "Hotlist"),
    QT_TRANSLATE_NOOP("WordSet", "Picture"),
};

} // namespace

QStringList wordFieldNames()
{
    // QT_TRANSLATE_NOOP only marks the strings for translation, so these names stay English, which
    // is what exported column titles use.
    QStringList names;
    for (const char* name : fieldNames)
        names.append(QLatin1String(name));
    return names;
}

QStringList shownWordFieldNames()
{
    QStringList names;
    // Same entries and order as wordFieldNames, translated at run time in the "WordSet" context.
    for (const char* name : fieldNames)
        names.append(QCoreApplication::translate("WordSet", name));
    return names;
}

QString wordFieldName(WordField field)
{
    // value() gives an empty string for an index outside the list.
    return wordFieldNames().value(static_cast<int>(field));
}

int WordTable::columnCount() const
{
    // The widest of the titles and of every row, so a ragged row with more cells than titles still
    // gets a mapping slot: with 2 titles and a 4-cell row, this gives 4.
    int count = headers.size();
    for (const QStringList& row : rows)
        count = std::max(count, static_cast<int>(row.size()));
    return count;
}

QString normalWordType(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty())
        return QString();
    // Matching is by prefix, so "Noun/male" gives NOUN, while "n" and "n." match only whole.
    // "adverb" does not start with "adj", so it falls through to OTHER.
    if (t.startsWith(QLatin1String("noun")) || t == QLatin1String("n") || t == QLatin1String("n."))
        return QStringLiteral("NOUN");
    if (t.startsWith(QLatin1String("verb")) || t == QLatin1String("v") || t == QLatin1String("v."))
        return QStringLiteral("VERB");
    if (t.startsWith(QLatin1String("adj")))
        return QStringLiteral("ADJECTIVE");
    return QStringLiteral("OTHER");
}

QVector<WordField> guessMapping(const WordTable& table)
{
    const int columns = table.columnCount();
    // Every slot starts as Ignore, and Ignore is never a title's field, so the contains() test
    // below sees only fields that a title has already claimed.
    QVector<WordField> mapping(columns, WordField::Ignore);
    struct Title
    {
        const char* text;
        WordField field;
    };
    static const Title titles[] = {
        {"word", WordField::Name},         {"front", WordField::Name},      {"term", WordField::Name},
        {"name", WordField::Name},         {"english", WordField::Name},    {"topic", WordField::Topic},
        {"deck", WordField::Topic},        {"lesson", WordField::Topic},    {"pronunciation", WordField::Speak},
        {"ipa", WordField::Speak},         {"speak", WordField::Speak},     {"type", WordField::WordType},
        {"word type", WordField::WordType}, {"meaning", WordField::Meaning}, {"back", WordField::Meaning},
        {"definition", WordField::Meaning}, {"translation", WordField::Meaning}, {"example", WordField::Example},
        {"your example", WordField::UserExample}, {"note", WordField::Note}, {"notes", WordField::Note},
        {"hotlist", WordField::Hotlist},   {"picture", WordField::Picture}, {"image", WordField::Picture},
    };
    bool any = false;
    for (int c = 0; c < table.headers.size(); ++c) {
        const QString h = table.headers[c].trimmed().toLower();
        for (const Title& t : titles) {
            // A header must equal a title exactly, after trimming and lowering case. Each field
            // goes to the first column that claims it, so a second "Meaning" column stays Ignore.
            if (h == QLatin1String(t.text) && !mapping.contains(t.field)) {
                mapping[c] = t.field;
                any = true;
                break;
            }
        }
    }
    // Position is used only when no title matched at all, which includes a table with no headers.
    // Three or more columns then give Name, Meaning, Example, and any further columns stay Ignore.
    if (!any) {
        if (columns > 0)
            mapping[0] = WordField::Name;
        if (columns > 1)
            mapping[1] = WordField::Meaning;
        if (columns > 2)
            mapping[2] = WordField::Example;
    }
    return mapping;
}

WordSet wordSetFromTable(const WordTable& table, const QVector<WordField>& mapping, const QString& defaultTopic,
                         bool firstRowIsHeader)
{
    WordSet set;
    set.sourceFile = table.sourceFile;
    set.pictures = table.pictures;
    // Starting at 1 drops the table's first row as the header line.
    for (int r = firstRowIsHeader ? 1 : 0; r < table.rows.size(); ++r) {
        const QStringList& row = table.rows[r];
        WordSetWord entry;
        // value() gives "" when where is shorter than rows.
        entry.where = table.where.value(r);
        WordStruct& w = entry.word;
        QString pictureHtml;
        // Cells past the mapping are dropped, and a short row leaves the later fields at their
        // defaults. If two columns map to one field, the later column wins.
        for (int c = 0; c < row.size() && c < mapping.size(); ++c) {
            const QString& raw = row[c];
            // Fields store plain text; the raw HTML is kept only so the picture search below can
            // find <img> tags.
            const QString text = plainTextFromHtml(raw);
            switch (mapping[c]) {
            case WordField::Ignore: break;
            case WordField::Name: w.name = text; pictureHtml += raw; break;
            case WordField::Topic: w.topic = text; break;
            case WordField::Speak: w.speak = text; break;
            case WordField::WordType: w.WordType = normalWordType(text); break;
            case WordField::Meaning: w.meaning = text; pictureHtml += raw; break;
            case WordField::Example: w.example = text; pictureHtml += raw; break;
            case WordField::UserExample: w.userExample = text; break;
            case WordField::Note: w.note = text; pictureHtml += raw; break;
            case WordField::Hotlist: w.HotList = isTrue(text) ? 1 : 0; break;
            case WordField::Picture: {
                const QString src = firstImageSource(raw);
                // A picture cell may hold HTML with an image tag, or just the picture's name as
                // text.
                w.picture = src.isEmpty() ? text : src;
                break;
            }
            }
        }
        // A picture shown inside a text field (Anki's <img src=...>) is the
        // word's picture when no column was given for it.
        if (w.picture.isEmpty())
            w.picture = firstImageSource(pictureHtml);
        // The topic comes first from a Topic column, then from the row's own topic (an Anki deck),
        // and last from defaultTopic.
        if (w.topic.isEmpty())
            w.topic = table.rowTopics.value(r);
        if (w.topic.isEmpty())
            w.topic = defaultTopic;
        set.words.append(entry);
    }
    return set;
}

void preparePictures(WordSet& set)
{
    // pictureFiles is rebuilt from scratch on each call, but leftOut is only appended to.
    set.pictureFiles.clear();
    for (WordSetWord& entry : set.words) {
        QString& name = entry.word.picture;
        // A name already converted is skipped, so words that share a picture decode it once.
        if (name.isEmpty() || set.pictureFiles.contains(name))
            continue;
        const auto found = set.pictures.constFind(name);
        if (found == set.pictures.constEnd()) {
            set.leftOut.append(QCoreApplication::translate("WordSet",
                    "%1: the picture %2 is not in the file; the word is kept without it.")
                                   .arg(entry.where, name));
            // name is a reference into the word, so this removes the picture from the word itself.
            name.clear();
            continue;
        }
        // QBuffer needs a non-const QByteArray, so the stored bytes are copied here.
        QByteArray bytes = found.value();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // size() reads only the image header, so a file claiming sides over maxPictureSide is
        // refused before any pixels are allocated.
        const QSize size = reader.size();
        QImage image;
        if (reader.canRead() && (!size.isValid() || (size.width() <= maxPictureSide && size.height() <= maxPictureSide))) {
            const QSize target = size.isValid() ? fittedSize(size, wordPictureLimit) : QSize();
            const QImage::Format format = reader.imageFormat();
            // For one-bit, indexed and unknown formats no scaled size is set; these decode at full
            // size, and fitPicture scales them below.
            const bool colourTable = format == QImage::Format_Mono || format == QImage::Format_MonoLSB
                || format == QImage::Format_Indexed8 || format == QImage::Format_Invalid;
            if (target.isValid() && target != size && !colourTable)
                reader.setScaledSize(target);
            image = reader.read();
        }
        // An unreadable file, a side over the limit and a failed decode all end here, and the
        // throw abandons the whole set.
        if (image.isNull())
            throw WordSetError(QCoreApplication::translate("WordSet",
                    "%1, %2: the picture %3 is not a picture this program can read.")
                                   .arg(set.sourceFile, entry.where, name));
        // A BMP whose size already fits wordPictureLimit is stored byte for byte, with no
        // re-encoding.
        if (reader.format() == "bmp" && size.isValid() && size == fittedSize(size, wordPictureLimit)) {
            set.pictureFiles.insert(name, found.value());
            continue;
        }
        QByteArray bitmap;
        QBuffer out(&bitmap);
        out.open(QIODevice::WriteOnly);
        // Every other picture is fitted and re-encoded as a 24-bit RGB BMP; the RGB888 conversion
        // drops any alpha.
        fitPicture(image, wordPictureLimit).convertToFormat(QImage::Format_RGB888).save(&out, "BMP");
        set.pictureFiles.insert(name, bitmap);
    }
}
