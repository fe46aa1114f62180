#include "app/SingleInstance.h"

#include "app/core/DataHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QLockFile>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
constexpr int connectTimeoutMs = 500;
// How often a copy that finds the lock taken asks the holder, which may
// still be setting up its socket, to come to the front.
constexpr int handOverTries = 4;
const QByteArray activateMessage("activate\n");
}

SingleInstance::SingleInstance(QObject* parent)
    : QObject(parent)
{
}

SingleInstance::~SingleInstance() = default; // releases the lock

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

bool SingleInstance::askRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    socket.write(activateMessage);
    socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    return true;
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
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName())) {
        // Nobody answered a moment ago, so a socket file that is still there
        // was left by a copy that ended without cleaning up.
        QLocalServer::removeServer(serverName());
        if (!m_server->listen(serverName()))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains("activate"))
                    Q_EMIT activationRequested();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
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
