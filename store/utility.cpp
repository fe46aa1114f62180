#include "store/utility.h"

#include "store/RandomSource.h"
#include "store/WordStruct.h"

#include <QSqlQuery>
#include <QSqlRecord>

QString fieldText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    return value.toString().trimmed();
}

QVariant fieldValue(const QString& text)
{
    if (text.isEmpty())
        return QVariant(QMetaType::fromType<QString>());
    return text.trimmed();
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
    if (source.size() >= 2) {
        pool = source.mid(0, count);
    } else {
        pool.reserve(lastIndex + 1);
        for (int i = 0; i <= lastIndex; ++i)
            pool.append(i);
    }
    QVector<int> dest;
    dest.reserve(count);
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

void readWordColumns(const QSqlQuery& query, WordStruct& word, bool withNote)
{
    const QSqlRecord rec = query.record();
    const auto text = [&](const char* column) { return fieldText(query.value(rec.indexOf(QLatin1String(column)))); };
    word.topic = text("topic");
    word.name = text("name");
    word.speak = text("speak");
    word.WordType = text("WordType");
    word.wordNumber = text("wordnumber").toInt();
    word.meaning = text("meaning");
    word.example = text("example");
    word.userExample = text("userExample");
    word.HotList = text("hotlist").toInt();
    word.picture = text("pict");
    if (withNote)
        word.note = text("wordnote");
}
