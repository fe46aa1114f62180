#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <atomic>
#include <functional>
#include <memory>

struct zip;

// Zip files through libzip, read with suspicion: a word set comes from
// anywhere. Entry names that are absolute or climb out with ".." are refused,
// and the bytes an entry inflates to are counted as they come, so a small
// file that expands to gigabytes stops at the cap instead of filling memory.

struct ZipLimits
{
    qint64 perEntry = 256LL * 1024 * 1024;
    qint64 total = 1024LL * 1024 * 1024;
    int entries = 100000;
};

class ZipReader
{
public:
    // Opens path; displayName names the file in messages. Throws
    // WordSetError for a file that is not a zip or is damaged, or that holds
    // an entry name leading outside it.
    ZipReader(const QString& path, const QString& displayName, ZipLimits limits = {});
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    QStringList names() const { return m_names; }
    bool contains(const QString& name) const { return m_names.contains(name); }
    // The entry's bytes; throws WordSetError when it is missing, damaged or
    // larger than the limits allow.
    QByteArray read(const QString& name);

    // True when name is one a zip may hold: relative, without "..", without
    // a drive letter or a backslash.
    static bool isSafeName(const QString& name);

private:
    struct Discard
    {
        void operator()(zip* archive) const;
    };
    // Closed also when the constructor refuses the file half-way, which runs
    // no destructor.
    std::unique_ptr<zip, Discard> m_zip;
    QString m_display;
    ZipLimits m_limits;
    QStringList m_names;
    qint64 m_inflated = 0;
};

class ZipWriter
{
public:
    // Writes to a temporary file beside path; commit() puts it in place.
    explicit ZipWriter(const QString& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    bool isOpen() const { return m_zip != nullptr; }
    // compress false stores the bytes as they are (pictures already packed).
    bool add(const QString& name, const QByteArray& data, bool compress = true);
    // Writes everything; progress gets 0..1 while the file is written, and
    // a cancel flag that turns true stops it. False with error() on failure
    // or cancel, and then no file is left behind.
    bool commit(const std::function<void(double)>& progress = {}, const std::atomic<bool>* cancel = nullptr);
    QString error() const { return m_error; }

private:
    void discard();

    zip* m_zip = nullptr;
    QString m_path;
    QString m_tempPath;
    QVector<QByteArray> m_keep; // libzip reads the buffers only when it writes
    QString m_error;
};

// Zstandard through libzstd, stopping at maxSize bytes of output; throws
// WordSetError naming what (the file and entry) when the input is damaged or
// too large.
QByteArray zstdDecompress(const QByteArray& data, qint64 maxSize, const QString& what);
QByteArray zstdCompress(const QByteArray& data);
bool isZstdFrame(const QByteArray& data);
