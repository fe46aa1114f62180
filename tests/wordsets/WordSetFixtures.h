#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

// Small word-set files the tests and the screenshots make for themselves.
namespace WordSetFixtures {

using Entries = QList<QPair<QString, QByteArray>>;

// Writes a zip holding the entries as given (names are not checked, so a
// hostile archive can be made too).
bool writeZip(const QString& path, const Entries& entries);
// A small picture file in the given format ("PNG", "BMP").
QByteArray picture(const char* format, int width, int height, QColor colour);
// A Glossaroo Word Set with the given words.json text; from version 2 on its
// manifest says that the words carry their learning records.
bool writeIfl(const QString& path, const QByteArray& wordsJson, int formatVersion = 1, const Entries& extra = {});

// An Anki package of the older kind (collection.anki2, media as JSON) or the
// newer one (collection.anki21b and media compressed with zstd, names in a
// unicase collation). Two notes in deck "Animals" of a Front/Back note type:
// cat (with a picture cat.png in the front) and "dog & <b>puppy</b>".
bool writeAnkiPackage(const QString& path, bool newer);

// A kvtml 2 document with English and German, two lessons, noun and verb
// word types (one nested), an IPA pronunciation and an image beside it.
QByteArray kvtmlDocument();
}
