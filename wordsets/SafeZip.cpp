/*
 * Wraps libzip to read and write word set archives, and zstd to compress and expand single
 * buffers. ZipReader opens an archive with consistency checks, and its constructor vets every
 * entry name and declared size against ZipLimits. read() then finds entries by name and applies
 * the same limits to the bytes actually inflated, summed over all reads. ZipWriter builds the
 * archive in a ".part" file beside the target and keeps each added buffer alive until commit().
 * Only after libzip has written that file is it renamed over the target; a failure, or destruction
 * before then, removes it.
 */
#include "wordsets/SafeZip.h"

#include "wordsets/WordSet.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <zip.h>
#include <zstd.h>

namespace {

// Turns a libzip error code, as zip_open reports it, into libzip's message text.
QString zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

// The size of the stack buffer that read() inflates into on each zip_fread call, 64 KiB.
constexpr qint64 readChunk = 64 * 1024;

} // namespace

// Refuses names that are empty, start with "/", contain a backslash or NUL, have ":" as their
// second character as in "C:x", or contain a ".." segment. "pictures/a.png" passes;
// "pictures/../x" does not.
bool ZipReader::isSafeName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || (name.size() >= 2 && name[1] == QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        if (part == QLatin1String(".."))
            return false;
    }
    return true;
}

ZipReader::ZipReader(const QString& path, const QString& displayName, ZipLimits limits)
    : m_display(displayName), m_limits(limits)
{
    int code = 0;
    // ZIP_CHECKCONS makes libzip check the archive's structure more strictly, so a damaged or
    // truncated archive tends to fail here rather than during a later read.
    m_zip.reset(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!m_zip)
        throw WordSetError(QCoreApplication::translate("SafeZip",
                "%1 is not a file this program can read, or it is damaged or cut short (%2).")
                               .arg(displayName, zipErrorText(code)));
    const zip_int64_t count = zip_get_num_entries(m_zip.get(), 0);
    if (count > m_limits.entries)
        throw WordSetError(QCoreApplication::translate("SafeZip",
                "%1 holds %2 entries, more than the %3 a word set may hold.")
                               .arg(displayName, QString::number(count), QString::number(m_limits.entries)));
    qint64 declared = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        // A name libzip cannot return becomes empty and is refused by the name check.
        const char* raw = zip_get_name(m_zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!isSafeName(name))
            throw WordSetError(QCoreApplication::translate("SafeZip",
                    "%1, entry %2 (%3): a file name leading outside the word set is refused.")
                                   .arg(displayName, QString::number(i + 1), name));
        zip_stat_t st;
        zip_stat_init(&st);
        // Declared sizes are the archive's own claims and are checked before anything is inflated.
        // An entry whose size is unknown is not counted here, but read() still limits what it
        // produces.
        if (zip_stat_index(m_zip.get(), static_cast<zip_uint64_t>(i), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
            if (static_cast<qint64>(st.size) > m_limits.perEntry)
                throw WordSetError(QCoreApplication::translate("SafeZip",
                        "%1, entry %2 (%3) would expand to %4 bytes, more than a word set may hold.")
                                       .arg(displayName, QString::number(i + 1), name, QString::number(st.size)));
            declared += static_cast<qint64>(st.size);
        }
        // m_names is in archive index order, so a name's position is also its libzip index in
        // read().
        m_names.append(name);
    }
    // If total were 100 MB, two entries declaring 60 MB each would be refused here, even though
    // each stays under the per-entry limit.
    if (declared > m_limits.total)
        throw WordSetError(QCoreApplication::translate("SafeZip",
                "%1 would expand to %2 bytes, more than a word set may hold.")
                               .arg(displayName, QString::number(declared)));
}

ZipReader::~ZipReader() = default;

// Deleter for m_zip. The archive was opened read-only and is released without writing anything
// back.
void ZipReader::Discard::operator()(zip* archive) const
{
    zip_discard(archive);
}

// Finds the entry by exact name; a name that occurs twice resolves to its first index.
QByteArray ZipReader::read(const QString& name)
{
    const int index = static_cast<int>(m_names.indexOf(name));
    if (index < 0)
        throw WordSetError(QCoreApplication::translate("SafeZip", "%1 does not hold %2.").arg(m_display, name));
    zip_file_t* file = zip_fopen_index(m_zip.get(), static_cast<zip_uint64_t>(index), 0);
    if (!file)
        throw WordSetError(QCoreApplication::translate("SafeZip",
                "%1, entry %2: %3").arg(m_display, name, QString::fromUtf8(zip_strerror(m_zip.get()))));
    QByteArray data;
    char buffer[readChunk];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            const QString why = QString::fromUtf8(zip_file_strerror(file));
            zip_fclose(file);
            throw WordSetError(QCoreApplication::translate("SafeZip",
                    "%1, entry %2 is damaged or cut short (%3).").arg(m_display, name, why));
        }
        if (got == 0)
            break;
        // m_inflated grows across every read() on this reader, so the total limit covers the whole
        // archive even when entries understate their sizes. The check comes before the append, so
        // data never grows past perEntry.
        m_inflated += got;
        if (data.size() + got > m_limits.perEntry || m_inflated > m_limits.total) {
            zip_fclose(file);
            throw WordSetError(QCoreApplication::translate("SafeZip",
                    "%1, entry %2 expands to more than a word set may hold; it was not read.")
                                   .arg(m_display, name));
        }
        data.append(buffer, static_cast<qsizetype>(got));
    }
    zip_fclose(file);
    return data;
}

// Construction does not throw. On failure m_zip stays null and m_error holds the reason, and add()
// and commit() then return false.
ZipWriter::ZipWriter(const QString& path) : m_path(path), m_tempPath(path + QStringLiteral(".part"))
{
    int code = 0;
    // A leftover ".part" file is removed first, and ZIP_TRUNCATE starts an empty archive.
    QFile::remove(m_tempPath);
    m_zip = zip_open(QFile::encodeName(m_tempPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!m_zip)
        m_error = zipErrorText(code);
}

ZipWriter::~ZipWriter()
{
    discard();
}

// Drops any unwritten archive and the temporary file. After a successful commit m_zip is null and
// the ".part" file has been renamed, so calling this from the destructor leaves the target
// untouched.
void ZipWriter::discard()
{
    if (m_zip) {
        zip_discard(m_zip);
        m_zip = nullptr;
    }
    QFile::remove(m_tempPath);
}

// libzip reads the buffer only when commit() writes the archive, so a copy is kept in m_keep until
// then. ZIP_FL_OVERWRITE makes a repeated name replace the earlier entry.
bool ZipWriter::add(const QString& name, const QByteArray& data, bool compress)
{
    if (!m_zip)
        return false;
    m_keep.append(data);
    // The last argument, 0, tells libzip not to free the bytes.
    zip_source_t* source = zip_source_buffer(m_zip, m_keep.last().constData(), static_cast<zip_uint64_t>(data.size()), 0);
    if (!source) {
        m_error = QString::fromUtf8(zip_strerror(m_zip));
        return false;
    }
    const zip_int64_t index = zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // When zip_file_add fails, the source still belongs to the caller and is freed here.
        zip_source_free(source);
        m_error = QString::fromUtf8(zip_strerror(m_zip));
        return false;
    }
    zip_set_file_compression(m_zip, static_cast<zip_uint64_t>(index), compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    return true;
}

namespace {

// Handed to libzip's callbacks during zip_close. It lives on commit()'s stack, which outlasts the
// close.
struct CommitState
{
    const std::function<void(double)>* progress;
    const std::atomic<bool>* cancel;
};

// Forwards libzip's fraction done (0 to 1) to the caller's progress function when one was given.
void progressCallback(zip_t*, double done, void* data)
{
    auto* state = static_cast<CommitState*>(data);
    if (state->progress && *state->progress)
        (*state->progress)(done);
}

// A nonzero return asks libzip to stop writing the archive.
int cancelCallback(zip_t*, void* data)
{
    auto* state = static_cast<CommitState*>(data);
    return state->cancel && state->cancel->load() ? 1 : 0;
}

} // namespace

// Writes the archive into the ".part" file, reporting progress about every 1% (0.01) and polling
// cancel. On success, renames the file over the target, replacing any existing file there.
bool ZipWriter::commit(const std::function<void(double)>& progress, const std::atomic<bool>* cancel)
{
    if (!m_zip) {
        discard();
        return false;
    }
    CommitState state{&progress, cancel};
    zip_register_progress_callback_with_state(m_zip, 0.01, progressCallback, nullptr, &state);
    zip_register_cancel_callback_with_state(m_zip, cancelCallback, nullptr, &state);
    if (zip_close(m_zip) != 0) {
        // A close stopped by cancel is reported as "cancelled" rather than with libzip's message.
        m_error = cancel && cancel->load() ? QStringLiteral("cancelled") : QString::fromUtf8(zip_strerror(m_zip));
        // After a failed zip_close the handle is still open, so discard() releases it and removes
        // the partial file.
        discard();
        return false;
    }
    // A successful zip_close has freed the handle, so it must not reach zip_discard again.
    m_zip = nullptr;
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(m_tempPath).toStdString(), QFile::encodeName(m_path).toStdString(), error);
    if (error) {
        m_error = QString::fromStdString(error.message());
        QFile::remove(m_tempPath);
        return false;
    }
    return true;
}

// Compares the first four bytes with the fixed opening bytes of a zstd frame; data shorter than
// four bytes is never a frame.
bool isZstdFrame(const QByteArray& data)
{
    return data.size() >= 4 && static_cast<unsigned char>(data[0]) == 0x28 && static_cast<unsigned char>(data[1]) == 0xB5
        && static_cast<unsigned char>(data[2]) == 0x2F && static_cast<unsigned char>(data[3]) == 0xFD;
}

// Streams every frame in data into one growing buffer. Throws WordSetError, named by what, on
// invalid data, on output that would exceed maxSize, or on input that ends inside a frame.
QByteArray zstdDecompress(const QByteArray& data, qint64 maxSize, const QString& what)
{
    ZSTD_DStream* stream = ZSTD_createDStream();
    ZSTD_initDStream(stream);
    QByteArray out;
    QByteArray buffer(static_cast<qsizetype>(ZSTD_DStreamOutSize()), Qt::Uninitialized);
    ZSTD_inBuffer in{data.constData(), static_cast<size_t>(data.size()), 0};
    QString failure;
    for (;;) {
        ZSTD_outBuffer o{buffer.data(), static_cast<size_t>(buffer.size()), 0};
        // hint is 0 when a frame has just been completed.
        const size_t hint = ZSTD_decompressStream(stream, &o, &in);
        if (ZSTD_isError(hint)) {
            failure = QCoreApplication::translate("SafeZip",
                    "%1 is damaged (%2).").arg(what, QString::fromUtf8(ZSTD_getErrorName(hint)));
            break;
        }
        if (out.size() + static_cast<qint64>(o.pos) > maxSize) {
            failure = QCoreApplication::translate("SafeZip",
                    "%1 expands to more than a word set may hold; it was not read.").arg(what);
            break;
        }
        out.append(buffer.constData(), static_cast<qsizetype>(o.pos));
        const bool inputDone = in.pos == in.size;
        if (hint == 0 && inputDone)
            break; // the last frame is complete
        // The input is used up with no complete frame, and the output buffer was not filled, so no
        // more progress is possible. A full output buffer instead loops again to flush what the
        // decoder still holds.
        if (inputDone && o.pos < o.size) {
            failure = QCoreApplication::translate("SafeZip", "%1 is damaged or cut short.").arg(what);
            break;
        }
    }
    // Freed before any throw, so every path releases the stream.
    ZSTD_freeDStream(stream);
    if (!failure.isEmpty())
        throw WordSetError(failure);
    return out;
}

// Compresses in one call at level 3 into a buffer of ZSTD_compressBound size, which is always
// large enough, then shrinks it to the real size. Returns empty on error.
QByteArray zstdCompress(const QByteArray& data)
{
    QByteArray out(static_cast<qsizetype>(ZSTD_compressBound(static_cast<size_t>(data.size()))), Qt::Uninitialized);
    const size_t size = ZSTD_compress(out.data(), static_cast<size_t>(out.size()), data.constData(),
                                      static_cast<size_t>(data.size()), 3);
    if (ZSTD_isError(size))
        return QByteArray();
    out.resize(static_cast<qsizetype>(size));
    return out;
}
