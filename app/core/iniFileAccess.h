#pragma once

#include "app/core/DataHome.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A settings file in the classic profile format: "[Section]" lines and
// "Key=Value" lines. Section and key names match without regard to case, a
// missing or empty value counts as not found, and every line the program does
// not understand is kept when the file is written again. Nothing is cached:
// each call reads the file, each write replaces it atomically.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    // The stored value, or nothing when the key is missing or empty.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Stores Key=value in the section, creating file, section and key as
    // needed; an existing key is replaced where it stands. False when the file
    // could not be written.
    bool setValue(const QString& section, const QString& key, const QString& value);

    // Several values stored with one write of the file, in order, each as
    // setValue would store it: either all of them reach the file or none.
    struct Entry
    {
        QString section;
        QString key;
        QString value;
    };
    bool setValues(const QList<Entry>& entries);

    // How many times this process has replaced a settings file, so a test
    // can see that a dialog's OK writes the file once.
    static int writesSoFar();

    // True when the file is there but is not text the program can read
    // (not UTF-8, for instance UTF-16 written by an editor). Such a file is
    // never written: reads give the defaults and writes fail.
    bool isForeign() const;

    // Removes temporary files a write interrupted by a crash left beside
    // the file (older than a minute, so a write in progress elsewhere is
    // not disturbed). Returns how many were removed.
    int removeLeftoverTemporaryFiles() const;

private:
    struct Contents
    {
        QStringList lines;
        bool crlf = false;
        bool bom = false;
        bool unreadable = false; // there, but could not be read
        bool foreign = false;    // there, but not UTF-8 text
    };
    Contents load() const;

    QString m_path;
};

// The stored value, or defaultValue when the key is missing or empty; a
// non-empty default is written into the file on such a read, so after the
// first run every key the program reads is present.
QString readSetting(const QString& section, const QString& key, const QString& defaultValue);

// Stores Key=value in the section of the settings file.
bool writeSetting(const QString& section, const QString& key, const QString& value);

// The message shown once at start when the settings file is there but
// cannot be read; "" when it is fine.
QString settingsFileProblem();
