/*
 * Builds input files for the word-set import tests: zip archives from name and byte pairs,
 * solid-colour pictures, Glossaroo word-set archives with a manifest, Anki packages in an older
 * and a newer layout, and a KVTML document. writeIfl and writeAnkiPackage both end in writeZip.
 * writeAnkiPackage first creates an SQLite collection in a temporary folder, then reads its bytes
 * back and packs them with a media list and one picture. The writers report failure by returning
 * false.
 */
#include "tests/wordsets/WordSetFixtures.h"

#include "wordsets/SafeZip.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <zip.h>

namespace WordSetFixtures {

// ZIP_TRUNCATE replaces any existing archive at the path. If adding an entry fails, the archive is
// discarded and false is returned. Otherwise the result is whether zip_close succeeded.
bool writeZip(const QString& path, const Entries& entries)
{
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    // zip_source_buffer is given no ownership, so libzip reads the bytes only at zip_close. keep
    // holds each entry's bytes until then.
    QList<QByteArray> keep;
    for (const auto& [name, data] : entries) {
        keep.append(data);
        zip_source_t* source = zip_source_buffer(archive, keep.last().constData(), static_cast<zip_uint64_t>(data.size()), 0);
        if (zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

// Encodes a width x height image filled with one colour into bytes in the given format. The bytes
// are returned without being written to a file.
QByteArray picture(const char* format, int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Packs manifest.json and words.json first, then any extra entries. For formatVersion 2 the
// manifest reads {"format": "Glossaroo Word Set", "formatVersion": 2, "learningRecords": true};
// below 2 the learningRecords field is left out.
bool writeIfl(const QString& path, const QByteArray& wordsJson, int formatVersion, const Entries& extra)
{
    const QByteArray manifest = QStringLiteral("{\"format\": \"Glossaroo Word Set\", \"formatVersion\": %1%2}")
                                    .arg(formatVersion)
                                    .arg(formatVersion >= 2 ? QStringLiteral(", \"learningRecords\": true") : QString())
                                    .toUtf8();
    Entries entries{{QStringLiteral("manifest.json"), manifest}, {QStringLiteral("words.json"), wordsJson}};
    entries.append(extra);
    return writeZip(path, entries);
}

namespace {

// The collation named unicase must be registered before the newer schema's tables declare COLLATE
// unicase. It compares the UTF-8 texts as QStrings, ignoring case.
int unicase(void*, int la, const void* a, int lb, const void* b)
{
    return QString::fromUtf8(static_cast<const char*>(a), la)
        .compare(QString::fromUtf8(static_cast<const char*>(b), lb), Qt::CaseInsensitive);
}

// Runs one or more SQL statements. Any error text is logged and freed, and the result is true only
// for SQLITE_OK.
bool exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    if (error) {
        qWarning("anki fixture: %s", error);
        sqlite3_free(error);
    }
    return rc == SQLITE_OK;
}

// The media list of newer packages: entries of (name = 1, size = 2) in a
// protocol buffer.
QByteArray mediaEntries(const QList<QPair<QString, int>>& files)
{
    // Each file becomes a length-prefixed record holding a length-prefixed name and the size.
    // Every length is one byte, so names and records must stay under 128 bytes.
    QByteArray out;
    for (const auto& [name, size] : files) {
        QByteArray entry;
        entry.append(char(0x0A));
        entry.append(char(name.toUtf8().size()));
        entry.append(name.toUtf8());
        entry.append(char(0x10));
        entry.append(char(size & 0x7f)); // small sizes only
        out.append(char(0x0A));
        out.append(char(entry.size()));
        out.append(entry);
    }
    return out;
}

} // namespace

// Both layouts put two notes, 'cat' and 'dog', in deck 77, with fields separated by char(31). The
// older layout keeps deck and note-type names as JSON in col. The newer one keeps them in decks
// and fields tables and leaves col's columns empty.
bool writeAnkiPackage(const QString& path, bool newer)
{
    QTemporaryDir dir;
    const QString dbPath = dir.filePath(QStringLiteral("collection"));
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(dbPath).constData(), &db);
    // The collation is registered before any table that names it is created.
    sqlite3_create_collation(db, "unicase", SQLITE_UTF8, nullptr, unicase);
    bool ok = exec(db, "CREATE TABLE notes (id INTEGER PRIMARY KEY, guid TEXT, mid INTEGER, mod INTEGER, usn INTEGER, "
                       "tags TEXT, flds TEXT, sfld TEXT, csum INTEGER, flags INTEGER, data TEXT);"
                       "CREATE TABLE cards (id INTEGER PRIMARY KEY, nid INTEGER, did INTEGER, ord INTEGER);");
    if (newer) {
        ok = ok && exec(db, "CREATE TABLE decks (id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE unicase);"
                            "CREATE UNIQUE INDEX idx_decks_name ON decks (name);"
                            "CREATE TABLE fields (ntid INTEGER, ord INTEGER, name TEXT NOT NULL COLLATE unicase,"
                            " config BLOB, PRIMARY KEY (ntid, ord));"
                            "CREATE UNIQUE INDEX idx_fields_name_ntid ON fields (name, ntid);"
                            "INSERT INTO decks VALUES (1, 'Default'), (77, 'Animals');"
                            "INSERT INTO fields VALUES (5, 0, 'Front', NULL), (5, 1, 'Back', NULL);"
                            "CREATE TABLE col (id INTEGER PRIMARY KEY, decks TEXT, models TEXT);"
                            "INSERT INTO col VALUES (1, '', '');");
    } else {
        ok = ok && exec(db, "CREATE TABLE col (id INTEGER PRIMARY KEY, decks TEXT, models TEXT);"
                            "INSERT INTO col VALUES (1, '{\"1\": {\"name\": \"Default\"}, \"77\": {\"name\": \"Animals\"}}',"
                            " '{\"5\": {\"name\": \"Basic\", \"flds\": [{\"name\": \"Front\", \"ord\": 0},"
                            " {\"name\": \"Back\", \"ord\": 1}]}}');");
    }
    // Each step runs only while all earlier ones succeeded, so ok reports the first failure.
    ok = ok && exec(db, "INSERT INTO notes (id, mid, flds) VALUES "
                        "(100, 5, 'cat<div><img src=\"cat.png\"></div>' || char(31) || 'a small animal that says miaow'),"
                        "(101, 5, 'dog' || char(31) || 'a friend &amp; <b>puppy</b>[sound:dog.mp3]');"
                        "INSERT INTO cards VALUES (1, 100, 77, 0), (2, 101, 77, 0);");
    // The database is closed before its file is read back, so everything written is in the bytes
    // packed below.
    sqlite3_close(db);
    if (!ok)
        return false;
    QFile file(dbPath);
    file.open(QIODevice::ReadOnly);
    const QByteArray collection = file.readAll();
    // The one media file, named '0', holds a 30 x 20 PNG. The media list maps it to cat.png.
    const QByteArray cat = picture("PNG", 30, 20, Qt::darkYellow);
    Entries entries;
    if (newer) {
        // Newer packages also carry an old-style collection asking to update.
        entries.append({QStringLiteral("collection.anki2"), QByteArray("SQLite format 3")});
        entries.append({QStringLiteral("collection.anki21b"), zstdCompress(collection)});
        entries.append({QStringLiteral("media"), zstdCompress(mediaEntries({{QStringLiteral("cat.png"), 1}}))});
        entries.append({QStringLiteral("0"), zstdCompress(cat)});
    } else {
        // In the older layout the collection, the media JSON and the picture are packed
        // uncompressed.
        entries.append({QStringLiteral("collection.anki2"), collection});
        entries.append({QStringLiteral("media"), QByteArray("{\"0\": \"cat.png\"}")});
        entries.append({QStringLiteral("0"), cat});
    }
    return writeZip(path, entries);
}

// Entry 0 sits in a word type nested inside Noun. Entry 1's image path starts with '../'. Entry 3
// belongs to no lesson and no word type.
QByteArray kvtmlDocument()
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">
<kvtml version="2.0">
  <information><generator>a test</generator><title>Animals and actions</title></information>
  <identifiers>
    <identifier id="0"><name>German</name><locale>de</locale></identifier>
    <identifier id="1"><name>English</name><locale>en</locale></identifier>
  </identifiers>
  <entries>
    <entry id="0">
      <translation id="0"><text>Hund</text></translation>
      <translation id="1"><text>dog</text><pronunciation>dɒɡ</pronunciation><comment>man's best friend</comment>
        <example>The dog barks.</example><image>pics/dog.png</image></translation>
    </entry>
    <entry id="1">
      <translation id="0"><text>laufen</text></translation>
      <translation id="1"><text>run</text><image>../outside.png</image></translation>
    </entry>
    <entry id="2">
      <translation id="0"><text>Katze</text></translation>
      <translation id="1"><text>cat</text></translation>
    </entry>
    <entry id="3">
      <translation id="0"><text>schnell</text></translation>
      <translation id="1"><text>quick</text></translation>
    </entry>
  </entries>
  <lessons>
    <container><name>Animals</name><entry id="0"/><entry id="2"/></container>
    <container><name>Actions</name><entry id="1"/></container>
  </lessons>
  <wordtypes>
    <container><name>Noun</name><specialwordtype>noun</specialwordtype>
      <container><name>Male</name><specialwordtype>noun/male</specialwordtype>
        <entry id="0"><translation id="1"/></entry></container>
      <entry id="2"><translation id="1"/></entry>
    </container>
    <container><name>Verb</name><specialwordtype>verb</specialwordtype><entry id="1"><translation id="1"/></entry></container>
  </wordtypes>
</kvtml>
)";
}

} // namespace WordSetFixtures
