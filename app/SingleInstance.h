#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One running copy per user and program folder. The first copy listens on a
// local socket; a second copy finds it, asks it to come to the front and
// ends. A socket left behind by a copy that crashed is cleared.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket name for this user and program folder.
    static QString serverName();

    // True when another copy answered (and was asked to come to the front).
    bool askRunningCopy();
    // Starts listening; false when the socket could not be made.
    bool listen();

Q_SIGNALS:
    // Another copy asked this one to come to the front.
    void activationRequested();

private:
    QLocalServer* m_server = nullptr;
};
