#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QSocketNotifier;
class QWidget;

// One running copy per user and notebook file (by its resolved path, so two
// program folders or a link naming one notebook count as one). The first
// copy listens on a local socket; a second copy finds it, asks it to come to
// the front and ends. A socket or lock file left behind by a copy that
// crashed is cleared, an empty or unreadable lock file included.
//
// The socket is a plain Unix socket in the temporary folder, made with the
// system's own calls: the program's first window need not wait for a
// network library to load.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket name for this user and the run's notebook.
    static QString serverName();
    // The socket file: serverName() in the temporary folder.
    static QString socketPath();
    // The lock file held while this copy runs.
    static QString lockFilePath();

    // True when another copy answered (and was asked to come to the front).
    bool askRunningCopy();
    // Starts listening; false when the socket could not be made, or when
    // another copy started listening first (handedOver() then tells, and
    // that copy was asked to come to the front).
    bool listen();
    bool handedOver() const { return m_handedOver; }

Q_SIGNALS:
    // Another copy asked this one to come to the front.
    void activationRequested();

public:
    // Shows a window in front, un-minimized, and gives it the keyboard.
    static void bringToFront(QWidget* window);

private:
    void acceptCopies();
    void readFrom(int connection, QSocketNotifier* notifier);

    int m_socket = -1;
    QSocketNotifier* m_listening = nullptr;
    // Held while this copy runs: the socket alone cannot tell two copies
    // starting at the same moment apart, since listening replaces a socket
    // file that is there. A lock left by a copy that crashed counts as free.
    std::unique_ptr<QLockFile> m_lock;
    bool m_handedOver = false;
};
