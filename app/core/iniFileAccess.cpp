#include "app/core/iniFileAccess.h"

#include "app/core/ProgramFolder.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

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
    QString text = QString::fromUtf8(bytes);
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
    if (contents.unreadable)
        return false;
    for (const Entry& entry : entries)
        putValue(contents.lines, entry.section, entry.key, entry.value);

    const QString eol = contents.crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QByteArray out = contents.bom ? utf8Bom : QByteArray();
    out += (contents.lines.join(eol) + eol).toUtf8();

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(out) != out.size()) {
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

QString settingsFilePath()
{
    return programPath(QStringLiteral("glossaroo.ini"));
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
