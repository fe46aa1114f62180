/*
 * Turns delimited text files into WordTable rows and writes a WordSet back out as delimited text.
 * readDelimitedFile checks the file's size and rejects stray NUL bytes, decodeTextFile picks the
 * encoding, and parseDelimitedText reads the leading # directives, settles the separator, then
 * walks the text character by character, building fields and rows. Each row's source line is kept
 * in a where list that stays parallel to the rows. delimitedText and writeDelimitedFile go the
 * other way, quoting only the fields that need it.
 */
#include "wordsets/DelimitedText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// The largest text file taken in; a word list this size holds far more
// words than a notebook.
constexpr qint64 maxTextFileBytes = 256LL * 1024 * 1024;

// Returns true as soon as one byte has its high bit set. Pure ASCII lines read the same in UTF-8
// and Latin-1, so decodeTextFile only tests the lines for which this is true.
bool hasNonAscii(QByteArrayView line)
{
    for (const char c : line) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    }
    return false;
}

QChar guessSeparator(const QString& firstLine, const QString& fileName)
{
    // Each candidate is counted only outside double quotes, so "a,b";c counts one semicolon and no
    // comma.
    int tabs = 0, commas = 0, semicolons = 0;
    bool quoted = false;
    for (const QChar c : firstLine) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('\t'))
            ++tabs;
        else if (!quoted && c == QLatin1Char(','))
            ++commas;
        else if (!quoted && c == QLatin1Char(';'))
            ++semicolons;
    }
    // Ties go to tab first, then to comma. A line with two commas and two semicolons gives a
    // comma, while a,b;c;d gives a semicolon.
    if (tabs > 0 && tabs >= commas && tabs >= semicolons)
        return QLatin1Char('\t');
    if (commas > 0 && commas >= semicolons)
        return QLatin1Char(',');
    if (semicolons > 0)
        return QLatin1Char(';');
    // When the line holds no candidate at all, a .csv name in any case means comma and every other
    // name means tab.
    return fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? QLatin1Char(',') : QLatin1Char('\t');
}

QChar separatorFromName(const QString& name)
{
    // Reads the value of a #separator directive. The names are matched after trimming and
    // lower-casing, and any other single character is taken as it is after lower-casing. Anything
    // else yields QChar(), which leaves the separator to be guessed.
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("tab"))
        return QLatin1Char('\t');
    if (n == QLatin1String("comma"))
        return QLatin1Char(',');
    if (n == QLatin1String("semicolon"))
        return QLatin1Char(';');
    if (n == QLatin1String("pipe"))
        return QLatin1Char('|');
    if (n == QLatin1String("space"))
        return QLatin1Char(' ');
    return n.size() == 1 ? n[0] : QChar();
}

QString quoted(const QString& field, QChar separator)
{
    // Quotes a field only when it holds the separator, a quote or a line break, and doubles the
    // quotes inside. With a comma separator, say "hi" becomes "say ""hi""".
    if (!field.contains(separator) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    QString out = field;
    out.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

} // namespace

QString decodeTextFile(const QByteArray& bytes, const QString& fileName)
{
    // The UTF-8 mark is dropped and the rest is decoded by the same rules, so a marked file can
    // still fall back to Latin-1 if its lines are not UTF-8.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeTextFile(bytes.mid(3), fileName);
    // UTF-16 is taken only with a byte order mark. The two-byte mark is skipped, and any malformed
    // sequence refuses the whole file.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString text = decoder.decode(bytes.mid(2));
        if (decoder.hasError())
            throw WordSetError(QCoreApplication::translate("DelimitedText",
                    "%1 is not readable UTF-16 text.").arg(fileName));
        return text;
    }
    int firstUtf8Line = 0;  // a line with non-ASCII characters in UTF-8
    int firstOtherLine = 0; // a line that is not UTF-8
    // Lines are numbered from 1 and split at each LF byte. No UTF-8 multi-byte sequence holds that
    // byte, so a stateless decoder can judge each line on its own.
    int line = 1;
    qsizetype start = 0;
    // The scan ends once one line of each kind has been found, since the verdict can no longer
    // change. start may equal the size, so a last line without a line break is still tested.
    while (start <= bytes.size() && (firstUtf8Line == 0 || firstOtherLine == 0)) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView view(bytes.constData() + start, end - start);
        if (hasNonAscii(view)) {
            QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            (void)QString(decoder.decode(view));
            if (decoder.hasError()) {
                if (firstOtherLine == 0)
                    firstOtherLine = line;
            } else if (firstUtf8Line == 0) {
                firstUtf8Line = line;
            }
        }
        start = end + 1;
        ++line;
    }
    if (firstOtherLine == 0)
        return QString::fromUtf8(bytes);
    if (firstUtf8Line != 0)
        throw WordSetError(QCoreApplication::translate("DelimitedText",
                "%1, line %2: this line is not UTF-8 text, but line %3 is. The file mixes "
                "two encodings; please save it as UTF-8 and import it again.")
                               .arg(fileName, QString::number(firstOtherLine), QString::number(firstUtf8Line)));
    // Every non-ASCII line failed as UTF-8, so each byte is read as one Latin-1 character.
    return QString::fromLatin1(bytes);
}

WordTable parseDelimitedText(const QString& text, const QString& fileName, QChar separator)
{
    WordTable table;
    table.sourceFile = fileName;
    qsizetype pos = 0;
    int line = 1;
    const qsizetype size = text.size();
    // Anki's header lines come first.
    while (pos < size && text[pos] == QLatin1Char('#')) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), pos);
        if (end < 0)
            end = size;
        const QString directive = text.mid(pos + 1, end - pos - 1).trimmed();
        const qsizetype colon = directive.indexOf(QLatin1Char(':'));
        if (colon < 0)
            break;
        const QString key = directive.left(colon).trimmed().toLower();
        const QString value = directive.mid(colon + 1);
        // A separator passed in by the caller wins over the directive.
        if (key == QLatin1String("separator") && separator.isNull())
            separator = separatorFromName(value);
        else if (key == QLatin1String("columns"))
            table.headers.append(value); // split once the separator is known
        pos = end + 1;
        ++line;
    }
    // Only the first data line is examined. When it has no line break, indexOf gives -1, the
    // length turns negative, and mid takes the rest of the text.
    if (separator.isNull())
        separator = guessSeparator(text.mid(pos, text.indexOf(QLatin1Char('\n'), pos) - pos), fileName);
    // Only the first #columns line counts. Its text is split on the now settled separator, with no
    // quote handling.
    if (!table.headers.isEmpty())
        table.headers = table.headers.first().trimmed().split(separator);

    QStringList row;
    QString field;
    // rowLine stays on the line where the current row began, so errors and where entries name that
    // line even when a quoted field spans several lines.
    int rowLine = line;
    bool fieldStarted = false;
    // Closes the current field into the row. A field longer than maxFieldChars throws here, which
    // is how the length checks further down raise their error.
    auto endField = [&] {
        if (field.size() > maxFieldChars)
            throw WordSetError(QCoreApplication::translate("DelimitedText",
                    "%1, line %2: a field is %3 characters long, more than the %4 a field may hold.")
                                   .arg(fileName, QString::number(rowLine), QString::number(field.size()), QString::number(maxFieldChars)));
        row.append(field);
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        // A line with one blank field, such as an empty or all-space line, adds no row. rows and
        // where are appended together, so their indexes stay matched.
        const bool blank = row.size() == 1 && row.first().trimmed().isEmpty();
        if (!blank) {
            table.rows.append(row);
            table.where.append(QCoreApplication::translate("DelimitedText", "line %1").arg(rowLine));
        }
        row.clear();
    };
    while (pos < size) {
        const QChar c = text[pos];
        // A quote opens a quoted field only as the first character of a field; anywhere else it is
        // kept as text.
        if (c == QLatin1Char('"') && !fieldStarted) {
            // A quoted field runs to the next quote that is not doubled.
            const int quoteLine = line;
            ++pos;
            for (;;) {
                // Reaching the end inside quotes is an error that names the line where the quote
                // opened.
                if (pos >= size)
                    throw WordSetError(QCoreApplication::translate("DelimitedText",
                            "%1, line %2: a quoted field is not closed.").arg(fileName, QString::number(quoteLine)));
                const QChar q = text[pos];
                if (q == QLatin1Char('"')) {
                    if (pos + 1 < size && text[pos + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                // A line break inside quotes belongs to the field but still advances the line
                // count.
                if (q == QLatin1Char('\n'))
                    ++line;
                field += q;
                ++pos;
                if (field.size() > maxFieldChars)
                    endField();
            }
            // After the closing quote the field counts as started, so text up to the next
            // separator is appended to it: "ab"c reads as abc, and a later quote stays literal.
            fieldStarted = true;
            continue;
        }
        if (c == separator) {
            endField();
        } else if (c == QLatin1Char('\n')) {
            // A CR before the LF is dropped, so CRLF files give the same fields. A CR inside
            // quotes stays.
            if (field.endsWith(QLatin1Char('\r')))
                field.chop(1);
            endRow();
            ++line;
            rowLine = line;
        } else {
            field += c;
            fieldStarted = true;
            if (field.size() > maxFieldChars)
                endField();
        }
        ++pos;
    }
    // Text that does not end in a line break still has its last row flushed. After a final line
    // break the row is empty and nothing is added.
    if (fieldStarted || !row.isEmpty()) {
        if (field.endsWith(QLatin1Char('\r')))
            field.chop(1);
        endRow();
    }
    // A first row of known column titles is offered as the titles.
    if (table.headers.isEmpty() && !table.rows.isEmpty()) {
        // The first row becomes the titles only when guessMapping returns a non-empty mapping for
        // it and at least one cell, trimmed and lower-cased, is one of the six words below. A data
        // row such as cat,Katze stays a row.
        WordTable probe;
        probe.headers = table.rows.first();
        const QVector<WordField> guess = guessMapping(probe);
        const bool titled = std::any_of(probe.headers.cbegin(), probe.headers.cend(), [](const QString& h) {
            return QStringList{QStringLiteral("word"), QStringLiteral("front"), QStringLiteral("meaning"),
                               QStringLiteral("topic"), QStringLiteral("back"), QStringLiteral("term")}
                .contains(h.trimmed().toLower());
        });
        if (titled && !guess.isEmpty()) {
            // The row and its where entry move out together, which keeps the two lists parallel.
            table.headers = table.rows.takeFirst();
            table.titlesWhere = table.where.takeFirst();
        }
    }
    return table;
}

WordTable readDelimitedFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw WordSetError(QCoreApplication::translate("DelimitedText",
                "%1 cannot be opened: %2").arg(name, file.errorString()));
    // The size is checked before reading, so an oversized file is never loaded. The message rounds
    // down to whole megabytes.
    if (file.size() > maxTextFileBytes)
        throw WordSetError(QCoreApplication::translate("DelimitedText",
                "%1 is %2 MB, larger than a word list this program takes in.")
                               .arg(name, QString::number(file.size() / (1024 * 1024))));
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0') && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF"))
        throw WordSetError(QCoreApplication::translate("DelimitedText",
                "%1, line %2: the file holds binary data, not text.")
                               .arg(name, QString::number(bytes.left(bytes.indexOf('\0')).count('\n') + 1)));
    // The separator is left for parseDelimitedText to read from a directive or to guess.
    return parseDelimitedText(decodeTextFile(bytes, name), name);
}

QByteArray delimitedText(const WordSet& set, QChar separator)
{
    // This order fixes both the title row and the cells of each word below, so the two lists must
    // be kept in step.
    const QList<WordField> columns{WordField::Name,    WordField::Topic,   WordField::Speak,
                                   WordField::WordType, WordField::Meaning, WordField::Example,
                                   WordField::UserExample, WordField::Note, WordField::Hotlist};
    QString out;
    QStringList titles;
    for (WordField f : columns)
        titles.append(quoted(wordFieldName(f), separator));
    out += titles.join(separator) + QStringLiteral("\r\n");
    for (const WordSetWord& item : set.words) {
        const WordStruct& w = item.word;
        // HotList is written as 1 for any nonzero value and 0 otherwise.
        const QStringList fields{w.name, w.topic, w.speak, w.WordType, w.meaning, w.example, w.userExample, w.note,
                                 QString::number(w.HotList ? 1 : 0)};
        QStringList cells;
        for (const QString& f : fields)
            cells.append(quoted(f, separator));
        out += cells.join(separator) + QStringLiteral("\r\n");
    }
    // The bytes come back as UTF-8 without a mark; writeDelimitedFile adds one where needed.
    return out.toUtf8();
}

bool writeDelimitedFile(const QString& path, const WordSet& set, QChar separator, QString* error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile file(path);
    const QByteArray bytes = delimitedText(set, separator);
    // Spreadsheets take a comma-separated file for UTF-8 only with the mark.
    const QByteArray mark = separator == QLatin1Char(',') ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    // The steps run in order and stop at the first failure. The error text comes from QSaveFile,
    // whichever step failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(mark + bytes) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
