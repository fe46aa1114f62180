#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for:
//   glossaroo                 the learner's notebook
//   glossaroo PATH.glw        that notebook for this run (pictures in the
//                             img folder beside it); the file manager opens
//                             a notebook this way
//   glossaroo --help | -h     the usage text
//   glossaroo --version | -v  the version
struct CommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, Error };
    Action action = Action::Run;
    QString notebook; // absolute, "" for the learner's own
    QString error;    // for Action::Error

    // arguments without the program name.
    static CommandLine parse(const QStringList& arguments);
    static QString usage();
    static QString versionText();
};
