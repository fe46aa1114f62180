/*
 * Turns a kvtml 2 XML document into a WordSet and writes a WordSet back out as kvtml 2.
 * KvtmlReader walks the XML once. It collects identifiers, entries keyed by their id together with
 * their reading order, and lessons and word types from nested containers, which it writes onto
 * entries already read. parseKvtml then picks one identifier as the word and the others as
 * meanings, restores reading order, maps the fields, takes pictures only from inside the
 * document's folder, and drops lessons left without words. writeKvtmlFile emits a fixed
 * two-identifier layout and writes pictures into a folder beside the document as it goes.
 */
#include "wordsets/KvtmlFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Documents larger than this are refused before parsing: 256 × 1024 × 1024 bytes, that is 256 MiB.
constexpr qint64 maxKvtmlBytes = 256LL * 1024 * 1024;

// One translation of an entry. Each field holds the text of the child element of the same name,
// and stays empty when that element is absent.
struct Translation
{
    QString text, pronunciation, example, comment, paraphrase, image;
};

struct Entry
{
    // The number of entries already in the map when this one was read, so that reading order can
    // be rebuilt from the id-keyed map. For example, the third entry read gets 2.
    int order = 0;
    // Keyed by the translation's id attribute, which is matched against an Identifier's id.
    QMap<QString, Translation> translations;
    // The name of the first lesson container that lists this entry, or empty if none does.
    QString lesson;
    // Set by the last word type container that lists the entry.
    QString wordType;
};

// One identifier column: its id attribute and the texts of its name and locale children.
struct Identifier
{
    QString id, name, locale;
};

// Makes a single forward pass with QXmlStreamReader. Results land in the public fields, and every
// failure throws WordSetError.
class KvtmlReader
{
public:
    KvtmlReader(const QByteArray& xml, const QString& fileName) : m_xml(xml), m_file(fileName) {}

    // The root element must be kvtml, with a version attribute that begins with "2". Each
    // top-level child is then dispatched, and unknown children are skipped whole.
    void read()
    {
        if (!m_xml.readNextStartElement() || m_xml.name() != QLatin1String("kvtml"))
            fail(QCoreApplication::translate("KvtmlFormat", "it is not a kvtml document"));
        // A missing version attribute is reported as version 1. "2.0" passes, because only the
        // leading character is checked.
        const QString version = m_xml.attributes().value(QLatin1String("version")).toString();
        if (!version.startsWith(QLatin1String("2")))
            throw WordSetError(QCoreApplication::translate("KvtmlFormat",
                    "%1 is a kvtml document of version %2; this program reads version 2.")
                                   .arg(m_file, version.isEmpty() ? QStringLiteral("1") : version));
        // Containers only annotate entries already in the map. An entry listed in a lessons or
        // wordtypes element that comes before the entries element therefore gets no lesson or
        // type.
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("identifiers"))
                readIdentifiers();
            else if (name == QLatin1String("entries"))
                readEntries();
            else if (name == QLatin1String("lessons"))
                readContainers(QString(), true);
            else if (name == QLatin1String("wordtypes"))
                readContainers(QString(), false);
            else
                m_xml.skipCurrentElement();
        }
        // readNextStartElement returns false on an XML error as well as at the end, so the error
        // is checked once, after the loop.
        if (m_xml.hasError())
            fail(m_xml.errorString());
    }

    QVector<Identifier> identifiers;
    QMap<QString, Entry> entries;
    QStringList lessons;

private:
    [[noreturn]] void fail(const QString& why)
    {
        throw WordSetError(QCoreApplication::translate("KvtmlFormat",
                "%1, line %2: %3.").arg(m_file, QString::number(m_xml.lineNumber()), why));
    }

    // Includes the text of any child elements. A text longer than maxFieldChars stops the whole
    // import; it is not cut short.
    QString elementText()
    {
        const QString text = m_xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (text.size() > maxFieldChars)
            fail(QCoreApplication::translate("KvtmlFormat",
                    "a text is %1 characters long, more than the %2 a field may hold").arg(QString::number(text.size()), QString::number(maxFieldChars)));
        return text;
    }

    // Identifiers are kept in document order, and that order decides the fallback word column.
    void readIdentifiers()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("identifier")) {
                m_xml.skipCurrentElement();
                continue;
            }
            Identifier id;
            id.id = m_xml.attributes().value(QLatin1String("id")).toString();
            // Only name and locale are read inside an identifier; any other child is skipped.
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == QLatin1String("name"))
                    id.name = elementText();
                else if (m_xml.name() == QLatin1String("locale"))
                    id.locale = elementText();
                else
                    m_xml.skipCurrentElement();
            }
            identifiers.append(id);
        }
    }

    // Each entry's translations go into entries under the entry's id attribute. A later entry with
    // the same id replaces the earlier one.
    void readEntries()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("entry")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
            Entry entry;
            entry.order = static_cast<int>(entries.size());
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() != QLatin1String("translation")) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                const QString tid = m_xml.attributes().value(QLatin1String("id")).toString();
                Translation t;
                while (m_xml.readNextStartElement()) {
                    const auto n = m_xml.name();
                    if (n == QLatin1String("text"))
                        t.text = elementText();
                    else if (n == QLatin1String("pronunciation"))
                        t.pronunciation = elementText();
                    else if (n == QLatin1String("example"))
                        t.example = elementText();
                    else if (n == QLatin1String("comment"))
                        t.comment = elementText();
                    else if (n == QLatin1String("paraphrase"))
                        t.paraphrase = elementText();
                    else if (n == QLatin1String("image"))
                        t.image = elementText();
                    else
                        m_xml.skipCurrentElement();
                }
                // A second translation with the same id in one entry replaces the first.
                entry.translations.insert(tid, t);
            }
            entries.insert(id, entry);
        }
    }

    // Lessons and word types are nested containers naming their entries.
    void readContainers(const QString& parentType, bool lessonsNotTypes)
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("container"))
                readNested(parentType, lessonsNotTypes);
            else
                m_xml.skipCurrentElement();
        }
    }

    // Reads one container: its name, an optional special type, the entries it lists and nested
    // containers, which receive the current type.
    void readNested(const QString& parentType, bool lessonsNotTypes)
    {
        QString name;
        // A nested container starts with its parent's type, so a subcontainer without a type of
        // its own files its entries under the parent's type.
        QString type = parentType;
        while (m_xml.readNextStartElement()) {
            const auto n = m_xml.name();
            if (n == QLatin1String("name")) {
                name = elementText();
                // Each lesson name is collected once, in first-seen order, and that order later
                // orders the topics.
                if (lessonsNotTypes && !lessons.contains(name))
                    lessons.append(name);
                if (!lessonsNotTypes && type.isEmpty())
                    type = name; // a type known only by its name ("Noun")
            } else if (n == QLatin1String("specialwordtype")) {
                // A special type replaces the inherited or named type only for entry references
                // that come after it in the container.
                type = elementText();
            } else if (n == QLatin1String("entry")) {
                auto it = entries.find(m_xml.attributes().value(QLatin1String("id")).toString());
                if (it != entries.end()) {
                    // The first lesson to list an entry wins. For word types every listing
                    // overwrites, so the last type container that names the entry decides.
                    if (lessonsNotTypes && it->lesson.isEmpty())
                        it->lesson = name;
                    else if (!lessonsNotTypes)
                        it->wordType = type;
                }
                // An entry reference may carry translation children, as the writer emits for word
                // types; they are skipped here.
                m_xml.skipCurrentElement();
            } else if (n == QLatin1String("container")) {
                // Recurses once per nesting level of the document.
                readNested(type, lessonsNotTypes);
            } else {
                m_xml.skipCurrentElement();
            }
        }
    }

    QXmlStreamReader m_xml;
    QString m_file;
};

// Resolves a reference given as a file URL or a path, with relative paths taken from folder.
// Returns the bytes only for an existing file inside folder that is at most maxPictureBytes;
// otherwise returns empty.
QByteArray readPicture(const QString& folder, const QString& reference)
{
    if (reference.isEmpty() || folder.isEmpty())
        return QByteArray();
    const QUrl url(reference);
    QString path = url.isLocalFile() ? url.toLocalFile() : reference;
    if (QFileInfo(path).isRelative())
        path = folder + QLatin1Char('/') + path;
    // canonicalFilePath resolves links and ".." and is empty for a missing file. The trailing
    // slash on root stops a sibling such as /data/set2/p.png from matching the folder /data/set.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString root = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    // Only pictures that travel with the file: nothing is read from
    // elsewhere on the disk because a document names it.
    if (canonical.isEmpty() || !canonical.startsWith(root))
        return QByteArray();
    QFile file(canonical);
    // An empty file also yields empty bytes, so the caller treats it like a missing one.
    if (file.size() > maxPictureBytes || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

// folder is the only place pictures may come from; an empty folder means no picture is read.
WordSet parseKvtml(const QByteArray& xml, const QString& fileName, const QString& folder)
{
    KvtmlReader reader(xml, fileName);
    reader.read();
    QString wordId, fallback;
    QStringList meaningIds;
    // The first identifier whose locale begins with "en" in any case becomes the word column.
    // Without one, the first identifier is used, and with no identifiers at all, id "0". Example:
    // identifiers 0 de, 1 en-GB, 2 fr give word id 1 and meaning ids 0 and 2.
    for (const Identifier& id : reader.identifiers) {
        if (fallback.isEmpty())
            fallback = id.id;
        if (wordId.isEmpty() && id.locale.toLower().startsWith(QLatin1String("en")))
            wordId = id.id;
    }
    if (wordId.isEmpty())
        wordId = fallback.isEmpty() ? QStringLiteral("0") : fallback;
    for (const Identifier& id : reader.identifiers) {
        if (id.id != wordId)
            meaningIds.append(id.id);
    }
    const QString defaultTopic = QFileInfo(fileName).completeBaseName();

    WordSet set;
    set.sourceFile = fileName;
    // The map iterates in id-string order ("10" before "2"), so each entry is placed at its order
    // index to restore reading order.
    QVector<const Entry*> ordered(reader.entries.size(), nullptr);
    QVector<QString> orderedIds(reader.entries.size());
    for (auto it = reader.entries.constBegin(); it != reader.entries.constEnd(); ++it) {
        ordered[it->order] = &it.value();
        orderedIds[it->order] = it.key();
    }
    // Lessons go into topics first so that topics keep the document's lesson order. The default
    // topic named after the file is added only when some entry has no lesson.
    for (const QString& lesson : reader.lessons)
        set.topics.append(lesson);
    for (int i = 0; i < ordered.size(); ++i) {
        const Entry& e = *ordered[i];
        // value() on a missing id gives an empty Translation, so an entry without the word column
        // gets empty fields instead of failing.
        const Translation word = e.translations.value(wordId);
        WordSetWord item;
        item.where = QCoreApplication::translate("KvtmlFormat", "entry %1").arg(orderedIds[i]);
        WordStruct& w = item.word;
        w.name = word.text;
        w.speak = word.pronunciation;
        w.example = word.example;
        w.note = word.comment;
        w.WordType = normalWordType(e.wordType);
        QStringList meanings;
        for (const QString& id : meaningIds) {
            const QString text = e.translations.value(id).text.trimmed();
            if (!text.isEmpty())
                meanings.append(text);
        }
        // Joins the trimmed, non-empty texts of the meaning columns with "; ", so "Haus" and
        // "maison" give "Haus; maison". Only when all of them are empty does the word column's
        // paraphrase serve as the meaning.
        w.meaning = meanings.isEmpty() ? word.paraphrase : meanings.join(QStringLiteral("; "));
        // The word column's example wins; otherwise the first meaning column that has one is used.
        if (w.example.isEmpty()) {
            for (const QString& id : meaningIds) {
                if (!e.translations.value(id).example.isEmpty()) {
                    w.example = e.translations.value(id).example;
                    break;
                }
            }
        }
        w.topic = e.lesson.isEmpty() ? defaultTopic : e.lesson;
        if (!set.topics.contains(w.topic))
            set.topics.append(w.topic);
        // The word column's image is preferred, then the first meaning column that has one.
        QString image = word.image;
        for (const QString& id : meaningIds) {
            if (image.isEmpty())
                image = e.translations.value(id).image;
        }
        if (!image.isEmpty()) {
            // A reference already loaded is reused. A reference that fails is tried again and
            // reported in leftOut for every word that names it.
            if (!set.pictures.contains(image)) {
                const QByteArray bytes = readPicture(folder, image);
                if (bytes.isEmpty())
                    set.leftOut.append(QCoreApplication::translate("KvtmlFormat",
                            "%1: the picture %2 was not found beside the file; the word is kept without it.")
                                           .arg(item.where, image));
                else
                    set.pictures.insert(image, bytes);
            }
            // The picture is attached only when its bytes were actually loaded.
            if (set.pictures.contains(image))
                w.picture = image;
        }
        set.words.append(item);
    }
    // Lessons that hold no entry do not become empty topics.
    QStringList used;
    for (const WordSetWord& item : set.words) {
        if (!used.contains(item.word.topic))
            used.append(item.word.topic);
    }
    QStringList topics;
    // Filtering the ordered list keeps the lesson order while removing topics that no word uses.
    for (const QString& t : set.topics) {
        if (used.contains(t))
            topics.append(t);
    }
    set.topics = topics;
    return set;
}

// Opens the document, refuses it above maxKvtmlBytes, and parses it with the document's own folder
// as the picture folder.
WordSet readKvtmlFile(const QString& path)
{
    const QFileInfo info(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw WordSetError(QCoreApplication::translate("KvtmlFormat",
                "%1 cannot be opened: %2").arg(info.fileName(), file.errorString()));
    if (file.size() > maxKvtmlBytes)
        throw WordSetError(QCoreApplication::translate("KvtmlFormat",
                "%1 is larger than a word list this program takes in.").arg(info.fileName()));
    return parseKvtml(file.readAll(), info.fileName(), info.absolutePath());
}

// Writes through QSaveFile, so the target is replaced only by commit(). Pictures go into a folder
// named after the base name, so "french.kvtml" gets "french_pictures".
bool writeKvtmlFile(const QString& path, const WordSet& set, QString* error)
{
    const QFileInfo info(path);
    const QString pictureFolderName = info.completeBaseName() + QStringLiteral("_pictures");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("Glossaroo Rado " GLOSSAROO_VERSION));
    xml.writeTextElement(QStringLiteral("title"), info.completeBaseName());
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("identifiers"));
    // Column 0 is the word and column 1 the meaning, both with locale "en", so reading the file
    // back picks column 0 as the word.
    const QStringList identifierNames{QStringLiteral("English"), QStringLiteral("Meaning")};
    for (int i = 0; i < identifierNames.size(); ++i) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        xml.writeTextElement(QStringLiteral("name"), identifierNames[i]);
        xml.writeTextElement(QStringLiteral("locale"), QStringLiteral("en"));
        xml.writeEndElement();
    }
    xml.writeEndElement();

    bool picturesOk = true;
    xml.writeStartElement(QStringLiteral("entries"));
    for (int i = 0; i < set.words.size(); ++i) {
        const WordStruct& w = set.words[i].word;
        xml.writeStartElement(QStringLiteral("entry"));
        // The entry id is the word's index in set.words, which the lesson and word type containers
        // refer back to.
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        xml.writeStartElement(QStringLiteral("translation"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
        xml.writeTextElement(QStringLiteral("text"), w.name);
        if (!w.speak.isEmpty())
            xml.writeTextElement(QStringLiteral("pronunciation"), w.speak);
        if (!w.example.isEmpty())
            xml.writeTextElement(QStringLiteral("example"), w.example);
        if (!w.note.isEmpty())
            xml.writeTextElement(QStringLiteral("comment"), w.note);
        // Each picture is written as soon as a word uses it, so a picture shared by several words
        // is written once per word.
        if (!w.picture.isEmpty() && set.pictures.contains(w.picture)) {
            QDir().mkpath(info.absolutePath() + QLatin1Char('/') + pictureFolderName);
            QSaveFile picture(info.absolutePath() + QLatin1Char('/') + pictureFolderName + QLatin1Char('/') + w.picture);
            // After the first failure picturesOk stays false, and the && chain then skips opening
            // and writing any further pictures.
            picturesOk = picturesOk && picture.open(QIODevice::WriteOnly) && picture.write(set.pictures.value(w.picture)) >= 0
                && picture.commit();
            // The reference is relative to the document, which is how readPicture resolves it
            // against the document's folder.
            xml.writeTextElement(QStringLiteral("image"), pictureFolderName + QLatin1Char('/') + w.picture);
        }
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("translation"));
        xml.writeAttribute(QStringLiteral("id"), QStringLiteral("1"));
        xml.writeTextElement(QStringLiteral("text"), w.meaning);
        if (!w.userExample.isEmpty())
            xml.writeTextElement(QStringLiteral("example"), w.userExample);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("lessons"));
    // A word belongs to a topic when the two match regardless of case.
    for (const QString& topic : set.topics) {
        xml.writeStartElement(QStringLiteral("container"));
        xml.writeTextElement(QStringLiteral("name"), topic);
        xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
        for (int i = 0; i < set.words.size(); ++i) {
            if (set.words[i].word.topic.compare(topic, Qt::CaseInsensitive) == 0) {
                xml.writeEmptyElement(QStringLiteral("entry"));
                xml.writeAttribute(QStringLiteral("id"), QString::number(i));
            }
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    // A written word type container: its name, its special type, and the WordType value that
    // selects words for it.
    struct Type
    {
        const char* name;
        const char* special;
        const char* ours;
    };
    // Only these three types are written. A word with any other WordType appears in no type
    // container.
    const Type types[] = {{"Noun", "noun", "NOUN"}, {"Verb", "verb", "VERB"}, {"Adjective", "adjective", "ADJECTIVE"}};
    xml.writeStartElement(QStringLiteral("wordtypes"));
    for (const Type& type : types) {
        xml.writeStartElement(QStringLiteral("container"));
        xml.writeTextElement(QStringLiteral("name"), QLatin1String(type.name));
        xml.writeTextElement(QStringLiteral("specialwordtype"), QLatin1String(type.special));
        for (int i = 0; i < set.words.size(); ++i) {
            if (set.words[i].word.WordType.compare(QLatin1String(type.ours), Qt::CaseInsensitive) == 0) {
                xml.writeStartElement(QStringLiteral("entry"));
                xml.writeAttribute(QStringLiteral("id"), QString::number(i));
                // Each reference carries an empty translation 0 element; the reader skips these
                // children.
                xml.writeEmptyElement(QStringLiteral("translation"));
                xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
                xml.writeEndElement();
            }
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    // A failed picture also leaves the document uncommitted, and QSaveFile discards the unwritten
    // document when it is destroyed.
    if (xml.hasError() || !picturesOk || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
