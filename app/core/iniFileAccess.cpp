#include "app/core/iniFileAccess.h"

#include "app/core/DataHome.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");
// A temporary file younger than this may belong to a write still going on.
constexpr int leftoverAgeSeconds = 60;

int& writeCount()
{
    static int count = 0;
    return count;
}

// The section name of a "[Name]" line, or nothing for any other line. A line
// that opens a bracket but never closes it is not a section header.
std::optional<QString> sectionOf(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool isKeyLine(const QString& line, const QString& key, QString* valueOut = nullptr)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    const QString name = (eq < 0 ? t : t.left(eq)).trimmed();
    if (name.compare(key, Qt::CaseInsensitive) != 0)
        return false;
    if (valueOut)
        *valueOut = eq < 0 ? QString() : t.mid(eq + 1).trimmed();
    return true;
}

// The stored key spelling of a key line, so a rewrite keeps it.
QString keyNameOf(const QString& line)
{
    const QString t = line.trimmed();
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    return (eq < 0 ? t : t.left(eq)).trimmed();
}

// A value must stay on its own line.
QString oneLine(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value.trimmed();
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{
}

IniFile::Contents IniFile::load() const
{
    Contents contents;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        contents.unreadable = file.exists();
        return contents;
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith(utf8Bom)) {
        contents.bom = true;
        bytes.remove(0, utf8Bom.size());
    }
    contents.crlf = bytes.contains("\r\n");
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // UTF-16 and other encodings either fail to decode or hide NUL characters
    // in every other byte; rewriting such a file would change it for good.
    if (utf8.hasError() || bytes.contains('\0')) {
        contents.foreign = true;
        return contents;
    }
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    contents.lines = text.split(QLatin1Char('\n'));
    // A final line break leaves one empty piece that is not a line.
    if (!contents.lines.isEmpty() && contents.lines.last().isEmpty())
        contents.lines.removeLast();
    return contents;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const Contents contents = load();
    bool inSection = false;
    for (const QString& line : contents.lines) {
        if (const auto name = sectionOf(line)) {
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString found;
        if (inSection && isKeyLine(line, key, &found)) {
            if (found.isEmpty())
                return std::nullopt;
            return found;
        }
    }
    return std::nullopt;
}

namespace {

// Puts Key=value into the lines, replacing the key where it stands or adding
// it at the end of its section (a new section at the end of the file).
void putValue(QStringList& lines, const QString& section, const QString& key, const QString& value)
{
    const QString cleanValue = oneLine(value);

    qsizetype sectionStart = -1; // index of the header line
    qsizetype insertAt = -1;     // after the last non-blank line of the section
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionOf(lines[i])) {
            if (inSection)
                break; // only the first section of that name is written
            inSection = name->compare(section, Qt::CaseInsensitive) == 0;
            if (inSection) {
                sectionStart = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (isKeyLine(lines[i], key)) {
            lines[i] = keyNameOf(lines[i]) + QLatin1Char('=') + cleanValue;
            insertAt = -2; // replaced in place
            break;
        }
        if (!lines[i].trimmed().isEmpty())
            insertAt = i + 1;
    }

    const QString newLine = key + QLatin1Char('=') + cleanValue;
    if (sectionStart < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(newLine);
    } else if (insertAt >= 0) {
        lines.insert(insertAt, newLine);
    }
}

} // namespace

bool IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    return setValues({{section, key, value}});
}

bool IniFile::setValues(const QList<Entry>& entries)
{
    Contents contents = load();
    // A file that is there but cannot be read is left as it is rather than
    // replaced by one holding only these keys.
    if (contents.unreadable || contents.foreign)
        return false;
    for (const Entry& entry : entries)
        putValue(contents.lines, entry.section, entry.key, entry.value);

    const QString eol = contents.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QByteArray out = contents.bom ? utf8Bom : QByteArray();
    out += (contents.lines.join(eol) + eol).toUtf8();

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A full disk shows only when the buffer reaches the file, and commit()
    // does not report it: the error is checked here, before the old file is
    // replaced, so a failed write keeps it.
    if (file.write(out) != out.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    ++writeCount();
    return true;
}

int IniFile::writesSoFar()
{
    return writeCount();
}

bool IniFile::isForeign() const
{
    return load().foreign;
}

int IniFile::removeLeftoverTemporaryFiles() const
{
    const QFileInfo info(m_path);
    QDir folder(info.absolutePath());
    // QSaveFile names its temporary file after the file and six random
    // letters and digits; a name of six small letters ("glossaroo.ini.backup")
    // is more likely the learner's own copy.
    const QRegularExpression temporary(QStringLiteral("^") + QRegularExpression::escape(info.fileName())
                                       + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QRegularExpression ownCopy(QStringLiteral("\\.[a-z]{6}$"));
    QStringList candidates;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(name).hasMatch() && !ownCopy.match(name).hasMatch())
            candidates << name;
    }
    const QDateTime oldEnough = QDateTime::currentDateTimeUtc().addSecs(-leftoverAgeSeconds);
    int removed = 0;
    for (const QString& name : candidates) {
        const QFileInfo leftover(folder.filePath(name));
        if (leftover.isSymLink() || leftover.lastModified().toUTC() > oldEnough)
            continue;
        if (QFile::remove(leftover.filePath()))
            ++removed;
    }
    return removed;
}

QString readSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    const IniFile ini(settingsFilePath());
    if (const auto stored = ini.value(section, key))
        return *stored;
    if (!defaultValue.isEmpty())
        writeSetting(section, key, defaultValue);
    return defaultValue;
}

bool writeSetting(const QString& section, const QString& key, const QString& value)
{
    IniFile ini(settingsFilePath());
    return ini.setValue(section, key, value);
}

QString settingsFileProblem()
{
    const IniFile ini(settingsFilePath());
    if (!ini.isForeign())
        return QString();
    return QCoreApplication::translate("IniFile",
                                       "Glossaroo Rado cannot read its settings file:\n%1\n\nIt is not UTF-8 text "
                                       "(perhaps an editor saved it as UTF-16). The file is kept as it is; until it "
                                       "is saved as UTF-8 or removed, the program uses its default settings and "
                                       "does not save your changes to them.")
        .arg(QDir::toNativeSeparators(settingsFilePath()));
}
