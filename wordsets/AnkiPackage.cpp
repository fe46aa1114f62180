/*
 * Reads an Anki package into a WordTable. It opens the zip, picks the newest collection file it
 * holds, decompresses it when it is in zstd form, and loads it into an in-memory SQLite database
 * through Collection. Deck names and the field names of each note type come from the newer decks
 * and fields tables, with the older col JSON filling any gaps. Each note becomes one row, with its
 * fields, a "note N" label and the topic of its first card's deck. The headers come from the most
 * used note type. Only pictures that some field names are loaded, through the media list, which is
 * JSON or protocol-buffer entries.
 */
#include "wordsets/AnkiPackage.h"

#include "wordsets/HtmlText.h"
#include "wordsets/SafeZip.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <sqlite3.h>

namespace {

// Anki joins a note's fields in notes.flds with this byte, and the newer decks table joins the
// levels of a deck name with it.
constexpr char fieldSeparator = '\x1f';
// Cap on the decompressed size of the collection, 512 MiB, passed to zstdDecompress.
constexpr qint64 maxCollectionBytes = 512LL * 1024 * 1024;

// Anki declares its name columns with this collation; SQLite refuses to
// read tables and indexes that use a collation it has not been given.
int compareUnicase(void*, int leftLength, const void* left, int rightLength, const void* right)
{
    // SQLite hands over byte runs with lengths, not null-terminated strings, so each length is
    // passed on, and the negative, zero or positive result is the ordering SQLite expects.
    const QString a = QString::fromUtf8(static_cast<const char*>(left), leftLength);
    const QString b = QString::fromUtf8(static_cast<const char*>(right), rightLength);
    return a.compare(b, Qt::CaseInsensitive);
}

// Owns one in-memory SQLite connection holding a read-only copy of a collection, with m_what
// naming it in error messages; copying is deleted because the destructor closes the handle.
class Collection
{
public:
    Collection(QByteArray bytes, const QString& what) : m_what(what)
    {
        // Every SQLite database file begins with this header text.
        if (!bytes.startsWith(QByteArrayLiteral("SQLite format 3")))
            throw WordSetError(QCoreApplication::translate("AnkiPackage",
                    "%1 is not an SQLite collection; the package is damaged.").arg(what));
        // An in-memory copy cannot keep a write-ahead log: read it as a
        // plain database file.
        if (bytes.size() > 19) {
            bytes[18] = 1;
            bytes[19] = 1;
        }
        sqlite3_open_v2(":memory:", &m_db, SQLITE_OPEN_READWRITE, nullptr);
        // Registered on the connection before the copy is attached and before any query runs.
        sqlite3_create_collation_v2(m_db, "unicase", SQLITE_UTF8, nullptr, compareUnicase, nullptr);
        // With SQLITE_DESERIALIZE_FREEONCLOSE, SQLite frees the buffer itself when the connection
        // closes, so it must come from sqlite3_malloc64. Both the database size and the buffer
        // size are the byte count, and READONLY keeps it from growing.
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(bytes.size())));
        memcpy(copy, bytes.constData(), static_cast<size_t>(bytes.size()));
        const int rc = sqlite3_deserialize(m_db, "main", copy, bytes.size(), bytes.size(),
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
        if (rc != SQLITE_OK)
            throw WordSetError(QCoreApplication::translate("AnkiPackage",
                    "%1 cannot be read: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(m_db))));
    }
    ~Collection() { sqlite3_close(m_db); }
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    // Runs as a quiet query, so a failure reads as "no such table". The name is pasted into the
    // SQL text, and the callers here pass only fixed literals.
    bool hasTable(const char* name)
    {
        return !rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                         .arg(QLatin1String(name)), false)
                    .isEmpty();
    }

    // Every row of a query as texts; a failing query throws unless quiet.
    QVector<QStringList> rows(const QString& sql, bool required = true)
    {
        QVector<QStringList> result;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
            const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_finalize(statement);
            if (required)
                throw WordSetError(QCoreApplication::translate("AnkiPackage",
                        "%1 cannot be read: %2").arg(m_what, why));
            return result;
        }
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            QStringList row;
            const int columns = sqlite3_column_count(statement);
            for (int c = 0; c < columns; ++c) {
                // A NULL column yields a null pointer and zero bytes, so it reads as an empty
                // text.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                row.append(QString::fromUtf8(text, sqlite3_column_bytes(statement, c)));
            }
            result.append(row);
        }
        // When quiet, a failing step is not reported, and the rows gathered before it are
        // returned.
        if (rc != SQLITE_DONE && required) {
            const QString why = QString::fromUtf8(sqlite3_errmsg(m_db));
            sqlite3_finalize(statement);
            throw WordSetError(QCoreApplication::translate("AnkiPackage", "%1 cannot be read: %2").arg(m_what, why));
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* m_db = nullptr;
    QString m_what;
};

// Reads one varint of a protocol buffer; false at the end or on damage.
bool readVarint(const QByteArray& data, qsizetype& pos, quint64& value)
{
    // Little-endian base 128: each byte adds its low 7 bits, and a set high bit means another byte
    // follows. For example, 0xAC 0x02 gives 44 + (2 << 7) = 300. It fails at the end of the data
    // or after ten bytes that all continue, with pos left past the bytes it used.
    value = 0;
    for (int shift = 0; shift < 64 && pos < data.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(data[pos++]);
        value |= quint64(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

// The media list of newer packages: a protocol buffer of entries, each with
// the file name (field 1) and, when the zip numbers it otherwise, that
// number (field 255).
QMap<QString, QString> mediaFromEntries(const QByteArray& data, const QString& what)
{
    // Each top-level record must be length-delimited (wire type 2). Its field number is key >> 3,
    // so key 0x0A is field 1 with type 2. Records of other field numbers are skipped, and the
    // entry index counts field-1 records only.
    QMap<QString, QString> media;
    qsizetype pos = 0;
    int index = 0;
    while (pos < data.size()) {
        quint64 key = 0, length = 0;
        // The length is checked against the bytes left before mid reads them, so an overlong
        // length throws as damage.
        if (!readVarint(data, pos, key) || (key & 7) != 2 || !readVarint(data, pos, length)
            || length > quint64(data.size() - pos))
            throw WordSetError(QCoreApplication::translate("AnkiPackage", "%1 is damaged.").arg(what));
        const QByteArray entry = data.mid(pos, static_cast<qsizetype>(length));
        pos += static_cast<qsizetype>(length);
        if ((key >> 3) != 1)
            continue;
        QString name;
        qint64 number = index;
        qsizetype p = 0;
        while (p < entry.size()) {
            quint64 k = 0, v = 0;
            if (!readVarint(entry, p, k))
                throw WordSetError(QCoreApplication::translate("AnkiPackage", "%1 is damaged.").arg(what));
            // Inside an entry, only varint and length-delimited values are understood; any other
            // wire type throws.
            if ((k & 7) == 0) {
                if (!readVarint(entry, p, v))
                    throw WordSetError(QCoreApplication::translate("AnkiPackage", "%1 is damaged.").arg(what));
                if ((k >> 3) == 255)
                    number = static_cast<qint64>(v);
            } else if ((k & 7) == 2) {
                if (!readVarint(entry, p, v) || v > quint64(entry.size() - p))
                    throw WordSetError(QCoreApplication::translate("AnkiPackage", "%1 is damaged.").arg(what));
                if ((k >> 3) == 1)
                    name = QString::fromUtf8(entry.mid(p, static_cast<qsizetype>(v)));
                p += static_cast<qsizetype>(v);
            } else {
                throw WordSetError(QCoreApplication::translate("AnkiPackage", "%1 is damaged.").arg(what));
            }
        }
        // Maps the zip entry name, which is the number as text, to the media file name. A repeated
        // number keeps the last name.
        media.insert(QString::number(number), name);
        ++index;
    }
    return media;
}

} // namespace

WordTable readAnkiPackage(const QString& path)
{
    const QString file = QFileInfo(path).fileName();
    ZipReader zip(path, file);
    QString collectionName;
    // Newest format first; a package holding several collections is read from the first one listed
    // that it contains.
    for (const char* candidate : {"collection.anki21b", "collection.anki21", "collection.anki2"}) {
        if (zip.contains(QLatin1String(candidate))) {
            collectionName = QLatin1String(candidate);
            break;
        }
    }
    if (collectionName.isEmpty())
        throw WordSetError(QCoreApplication::translate("AnkiPackage",
                "%1 is not an Anki package: it holds no collection.").arg(file));
    const QString what = QStringLiteral("%1, %2").arg(file, collectionName);
    QByteArray bytes = zip.read(collectionName);
    // A .anki21b collection is always zstd-compressed, while the others are decompressed only when
    // they start with a zstd frame.
    if (collectionName.endsWith(QLatin1String("b")) || isZstdFrame(bytes))
        bytes = zstdDecompress(bytes, maxCollectionBytes, what);
    Collection db(bytes, what);

    // Decks (topics) and the field names of each note type.
    QHash<QString, QString> decks;
    QHash<QString, QStringList> fieldNames;
    if (db.hasTable("decks")) {
        // Turns the newer separator into "::", so a deck stored as Food, separator, Fruit becomes
        // "Food::Fruit".
        for (const QStringList& row : db.rows(QStringLiteral("SELECT id, name FROM decks")))
            decks.insert(row[0], QString(row[1]).replace(QLatin1Char(fieldSeparator), QStringLiteral("::")));
    }
    if (db.hasTable("fields")) {
        // Sorting by ntid, then ord, appends each note type's names in field order.
        for (const QStringList& row : db.rows(QStringLiteral("SELECT ntid, name FROM fields ORDER BY ntid, ord")))
            fieldNames[row[0]].append(row[1]);
    }
    if (db.hasTable("col")) {
        // Quiet, because older-looking col rows may lack these columns. The JSON only adds deck
        // ids and note types that the tables did not already give.
        const QVector<QStringList> col = db.rows(QStringLiteral("SELECT decks, models FROM col"), false);
        if (!col.isEmpty()) {
            const QJsonObject deckJson = QJsonDocument::fromJson(col[0][0].toUtf8()).object();
            for (auto it = deckJson.constBegin(); it != deckJson.constEnd(); ++it) {
                if (!decks.contains(it.key()))
                    decks.insert(it.key(), it.value().toObject().value(QLatin1String("name")).toString());
            }
            const QJsonObject models = QJsonDocument::fromJson(col[0][1].toUtf8()).object();
            for (auto it = models.constBegin(); it != models.constEnd(); ++it) {
                if (fieldNames.contains(it.key()))
                    continue;
                QStringList names;
                const auto fields = it.value().toObject().value(QLatin1String("flds")).toArray();
                for (const auto& f : fields)
                    names.append(f.toObject().value(QLatin1String("name")).toString());
                fieldNames.insert(it.key(), names);
            }
        }
    }

    WordTable table;
    table.sourceFile = file;
    QHash<QString, int> typeUse;
    QSet<QString> pictureNames;
    // The subquery takes the deck of the note's lowest-ordinal card. A note without cards gets a
    // NULL deck id, read as empty. The ORDER BY n.id fixes the order behind the "note N" labels.
    const QVector<QStringList> notes = db.rows(QStringLiteral(
        "SELECT n.mid, n.flds, (SELECT c.did FROM cards c WHERE c.nid = n.id ORDER BY c.ord LIMIT 1) "
        "FROM notes n ORDER BY n.id"));
    for (int i = 0; i < notes.size(); ++i) {
        const QStringList& note = notes[i];
        const QStringList fields = note[1].split(QLatin1Char(fieldSeparator));
        for (const QString& f : fields) {
            // One overlong field rejects the whole package, and the message names the note
            // counting from 1.
            if (f.size() > maxFieldChars)
                throw WordSetError(QCoreApplication::translate("AnkiPackage",
                        "%1, note %2: a field is %3 characters long, more than the %4 a field may hold.")
                                       .arg(file, QString::number(i + 1), QString::number(f.size()), QString::number(maxFieldChars)));
            // Only the first image source of each field is collected, for the media pass below.
            const QString src = firstImageSource(f);
            if (!src.isEmpty())
                pictureNames.insert(src);
        }
        table.rows.append(fields);
        table.where.append(QCoreApplication::translate("AnkiPackage", "note %1").arg(i + 1));
        table.rowTopics.append(decks.value(note[2]));
        ++typeUse[note[0]];
    }
    QString mainType;
    // Only a strictly greater count replaces the choice, so a tie keeps whichever type the hash
    // visits first. The headers are empty when that type's field names are unknown.
    for (auto it = typeUse.constBegin(); it != typeUse.constEnd(); ++it) {
        if (mainType.isEmpty() || it.value() > typeUse.value(mainType))
            mainType = it.key();
    }
    table.headers = fieldNames.value(mainType);

    // The media list is read only when some field names a picture. An older package stores it as a
    // JSON object from number to name; anything else is taken as protocol-buffer entries,
    // decompressed first when it is a zstd frame.
    if (!pictureNames.isEmpty() && zip.contains(QStringLiteral("media"))) {
        const QString mediaWhat = QCoreApplication::translate("AnkiPackage", "%1, media").arg(file);
        QByteArray list = zip.read(QStringLiteral("media"));
        QMap<QString, QString> media;
        QJsonParseError error;
        const QJsonDocument json = QJsonDocument::fromJson(list, &error);
        if (error.error == QJsonParseError::NoError && json.isObject()) {
            const QJsonObject o = json.object();
            for (auto it = o.constBegin(); it != o.constEnd(); ++it)
                media.insert(it.key(), it.value().toString());
        } else {
            if (isZstdFrame(list))
                list = zstdDecompress(list, maxPictureBytes, mediaWhat);
            media = mediaFromEntries(list, mediaWhat);
        }
        for (auto it = media.constBegin(); it != media.constEnd(); ++it) {
            // Only media that a field names and that the zip holds are read, and they are keyed by
            // the file name the fields use.
            if (!pictureNames.contains(it.value()) || !zip.contains(it.key()))
                continue;
            QByteArray picture = zip.read(it.key());
            if (isZstdFrame(picture))
                picture = zstdDecompress(picture, maxPictureBytes, QCoreApplication::translate("AnkiPackage",
                        "%1, media %2").arg(file, it.value()));
            // Checked after reading as well, since an entry stored without zstd never passed the
            // limit inside zstdDecompress.
            if (picture.size() > maxPictureBytes)
                throw WordSetError(QCoreApplication::translate("AnkiPackage",
                        "%1, media %2 is too large for a picture.").arg(file, it.value()));
            table.pictures.insert(it.value(), picture);
        }
    }
    return table;
}
