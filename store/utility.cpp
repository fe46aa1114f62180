/*
 * Small helpers for the store: text to and from database values, length cuts that keep surrogate
 * pairs whole, random picks, line wrapping and reading a word row by column name. WordColumns
 * looks up each column once in a query's record, and readWordColumns then fills a WordStruct from
 * those positions, leaving absent columns empty or 0.
 */
#include "store/utility.h"

#include "store/RandomSource.h"
#include "store/WordStruct.h"

#include <QSqlQuery>
#include <QSqlRecord>

QString fieldText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    // Null becomes "", and stored text comes back without surrounding spaces.
    return value.toString().trimmed();
}

QVariant fieldValue(const QString& text)
{
    // An empty string is bound as a null value of string type, so the column gets NULL; text of
    // spaces only is trimmed to "" and stored as that.
    if (text.isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    return text.trimmed();
}

QString leftWhole(const QString& text, int length)
{
    if (length <= 0)
        return QString();
    if (text.size() <= length)
        return text;
    // Example: length 50 where the 50th character is the first half of a surrogate pair gives 49
    // characters, so the pair is not split.
    return text.left(text.at(length - 1).isHighSurrogate() ? length - 1 : length);
}

int toOneZero(int flag)
{
    return flag != 0 ? 1 : 0;
}

int randomBetween(int low, int high)
{
    return processRandom().between(low, high);
}

QVector<int> shufflePositions(const QVector<int>& source, int count, int lastIndex)
{
    QVector<int> pool;
    // With two or more source entries the pool is their first count entries; otherwise it is every
    // position from 0 to lastIndex.
    if (source.size() >= 2) {
        pool = source.mid(0, count);
    } else {
        pool.reserve(lastIndex + 1);
        for (int i = 0; i <= lastIndex; ++i)
            pool.append(i);
    }
    QVector<int> dest;
    dest.reserve(count);
    // Draws without repeats and stops early when the pool runs out. Example: empty source, count
    // 3, lastIndex 4 gives three different numbers from 0 to 4.
    for (int i = 0; i < count && !pool.isEmpty(); ++i) {
        const int k = randomBetween(0, static_cast<int>(pool.size()) - 1);
        dest.append(pool.takeAt(k));
    }
    return dest;
}

QString wrapText(const QString& text, int lineLength)
{
    QString flat = text;
    flat.remove(QLatin1Char('\r'));
    flat.remove(QLatin1Char('\n'));
    const QStringList pieces = flat.split(QLatin1Char(' '));
    QString result;
    QString line;
    for (const QString& piece : pieces) {
        // Line breaks are dropped with no space in their place, and each line starts with a space:
        // "ab cd ef" at length 6 gives " ab cd\n ef".
        if (line.size() + 1 + piece.size() > lineLength) {
            result += line + QLatin1Char('\n');
            line.clear();
        }
        line += QLatin1Char(' ') + piece;
    }
    result += line;
    if (result.endsWith(QLatin1Char('\n')))
        result.chop(1);
    return result;
}

WordColumns::WordColumns(const QSqlRecord& record)
    : topic(record.indexOf(QStringLiteral("topic")))
    , name(record.indexOf(QStringLiteral("name")))
    , speak(record.indexOf(QStringLiteral("speak")))
    , wordType(record.indexOf(QStringLiteral("WordType")))
    , wordNumber(record.indexOf(QStringLiteral("wordnumber")))
    , meaning(record.indexOf(QStringLiteral("meaning")))
    , example(record.indexOf(QStringLiteral("example")))
    , userExample(record.indexOf(QStringLiteral("userExample")))
    , hotlist(record.indexOf(QStringLiteral("hotlist")))
    , pict(record.indexOf(QStringLiteral("pict")))
    , note(record.indexOf(QStringLiteral("wordnote")))
{
}

void readWordColumns(const QSqlQuery& query, const WordColumns& c, WordStruct& word)
{
    const auto text = [&](int column) { return column < 0 ? QString() : fieldText(query.value(column)); };
    word.topic = text(c.topic);
    word.name = text(c.name);
    word.speak = text(c.speak);
    word.WordType = text(c.wordType);
    // A column the record lacks (indexOf gave -1) reads as "" or 0 instead of being queried.
    word.wordNumber = c.wordNumber < 0 ? 0 : query.value(c.wordNumber).toInt();
    word.meaning = text(c.meaning);
    word.example = text(c.example);
    word.userExample = text(c.userExample);
    word.HotList = c.hotlist < 0 ? 0 : query.value(c.hotlist).toInt();
    word.picture = text(c.pict);
    word.note = text(c.note);
}

void readWordColumns(const QSqlQuery& query, WordStruct& word, bool withNote)
{
    readWordColumns(query, WordColumns(query.record()), word);
    if (!withNote)
        word.note.clear();
}
