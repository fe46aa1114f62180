/*
 * Runs the exit handshake: windows may veto through the request, and ending is emitted only when
 * none does.
 */
#include "app/core/ProgramExit.h"

ProgramExit& ProgramExit::instance()
{
    static ProgramExit programExit;
    return programExit;
}

bool ProgramExit::exit()
{
    ExitRequest request;
    Q_EMIT exitRequested(&request);
    if (request.staying())
        return false;
    Q_EMIT ending();
    return true;
}
