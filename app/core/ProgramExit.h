#pragma once

#include <QObject>

// What a window answers when the program is asked to end.
class ExitRequest
{
public:
    // The learner chose to keep working: the program does not end.
    void stay() { m_stay = true; }
    bool staying() const { return m_stay; }

private:
    bool m_stay = false;
};

// The program's exit command. Before the program ends, every window holding
// unsaved work hears exitRequested and may keep the program running; then
// ending is emitted, which the executable connects to the end of its event
// loop (a test connects its own receiver instead).
class ProgramExit : public QObject
{
    Q_OBJECT
public:
    static ProgramExit& instance();

    // Asks the windows, then ends the program. False when the learner stays.
    bool exit();

Q_SIGNALS:
    void exitRequested(ExitRequest* request);
    void ending();
};
