#include "app/SingleInstance.h"

#include "app/core/DataHome.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int connectTimeoutMs = 500;
// How often a copy that finds the lock taken asks the holder, which may
// still be setting up its socket, to come to the front.
constexpr int handOverTries = 4;
// Copies asking at the same moment wait in line.
constexpr int pendingCopies = 8;
const QByteArray activateMessage("activate\n");
// The longest message read from a copy; anything after it is dropped.
constexpr qsizetype longestMessage = 64;

// The socket file's address; false when the path does not fit in one.
bool socketAddress(sockaddr_un& address)
{
    const QByteArray path = QFile::encodeName(SingleInstance::socketPath());
    address = sockaddr_un();
    address.sun_family = AF_UNIX;
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

void closeQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

} // namespace

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance()
{
    if (m_socket >= 0) {
        delete m_listening;
        ::close(m_socket);
        // The next copy finds no socket of a copy that has ended.
        ::unlink(QFile::encodeName(socketPath()).constData());
    }
    // m_lock releases the lock.
}

QString SingleInstance::serverName()
{
    // Links and relative names lead to one path per notebook file.
    QString notebook = QFileInfo(notebookPath()).canonicalFilePath();
    if (notebook.isEmpty())
        notebook = QDir::cleanPath(QFileInfo(notebookPath()).absoluteFilePath());
    const QByteArray folderHash =
        QCryptographicHash::hash(notebook.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QString::number(qHash(qEnvironmentVariable("HOME")));
    return QStringLiteral("glossaroo-%1-%2").arg(user, QString::fromLatin1(folderHash));
}

QString SingleInstance::socketPath()
{
    return QDir::cleanPath(QDir::tempPath()) + QLatin1Char('/') + serverName();
}

bool SingleInstance::askRunningCopy()
{
    sockaddr_un address;
    if (!socketAddress(address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A copy that is busy starting may keep the caller waiting this long
    // for room in its line, and no longer.
    timeval timeout{};
    timeout.tv_sec = connectTimeoutMs / 1000;
    timeout.tv_usec = (connectTimeoutMs % 1000) * 1000;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return false;
    }
    qsizetype sent = 0;
    while (sent < activateMessage.size()) {
        const ssize_t n = ::send(fd, activateMessage.constData() + sent,
                                 static_cast<std::size_t>(activateMessage.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        sent += n;
    }
    ::close(fd);
    return sent == activateMessage.size();
}

QString SingleInstance::lockFilePath()
{
    return QDir::temp().filePath(serverName() + QStringLiteral(".lock"));
}

bool SingleInstance::listen()
{
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    m_lock->setStaleLockTime(0);
    bool locked = m_lock->tryLock(0);
    qint64 pid = 0;
    QString host;
    QString application;
    // A lock file that names no process (a crash while it was being written
    // left it empty or half-written) belongs to nobody; Qt would count it as
    // held for ever, so no copy would ever start again.
    if (!locked && m_lock->error() == QLockFile::LockFailedError && !m_lock->getLockInfo(&pid, &host, &application)
        && m_lock->removeStaleLockFile())
        locked = m_lock->tryLock(0);
    if (!locked) {
        if (m_lock->error() == QLockFile::LockFailedError) {
            // Another copy runs, perhaps started a moment ago.
            m_handedOver = true;
            for (int i = 0; i < handOverTries && !askRunningCopy(); ++i) {
            }
            return false;
        }
        // The lock cannot be made at all (no temporary folder): go on with
        // the socket alone.
    }

    sockaddr_un address;
    if (!socketAddress(address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    // The socket file is the user's alone: no other user can call this copy
    // forward. The mask is set around the one call that makes the file.
    const mode_t oldMask = ::umask(S_IRWXG | S_IRWXO);
    int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    if (bound != 0 && errno == EADDRINUSE) {
        // Nobody answered a moment ago, so a socket file that is still there
        // was left by a copy that ended without cleaning up.
        ::unlink(address.sun_path);
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    }
    ::umask(oldMask);
    if (bound != 0 || ::listen(fd, pendingCopies) != 0) {
        ::close(fd);
        return false;
    }
    m_socket = fd;
    m_listening = new QSocketNotifier(static_cast<qintptr>(fd), QSocketNotifier::Read, this);
    connect(m_listening, &QSocketNotifier::activated, this, &SingleInstance::acceptCopies);
    return true;
}

void SingleInstance::acceptCopies()
{
    for (;;) {
        const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR)
                continue;
            return; // none waiting (EAGAIN), or one that gave up
        }
        auto* notifier = new QSocketNotifier(static_cast<qintptr>(connection), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                [this, connection, notifier] { readFrom(connection, notifier); });
    }
}

void SingleInstance::readFrom(int connection, QSocketNotifier* notifier)
{
    // What a copy sent so far, by connection.
    QByteArray received = notifier->property("received").toByteArray();
    bool ended = false;
    for (;;) {
        char buffer[longestMessage];
        const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
        if (n > 0) {
            if (received.size() < longestMessage)
                received.append(buffer, static_cast<qsizetype>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // n == 0: the copy is done; EAGAIN: more may come later.
        ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
    }
    const bool asked = received.contains(activateMessage.trimmed());
    if (asked || ended) {
        notifier->setEnabled(false);
        notifier->deleteLater();
        closeQuietly(connection);
        if (asked)
            Q_EMIT activationRequested();
        return;
    }
    notifier->setProperty("received", received);
}

void SingleInstance::bringToFront(QWidget* window)
{
    if (!window)
        return;
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
