/*
 * Turns the program's arguments into one of four actions and, for a run, the absolute path of the
 * notebook to open, and supplies the texts printed for help and version. Parsing stops at the
 * first help, version or unknown option, so arguments after it are never looked at.
 */
#include "app/CommandLine.h"

#include "app/core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

CommandLine CommandLine::parse(const QStringList& arguments)
{
    CommandLine result;
    // After "--", every argument, even "-h" or "-x", is taken as a notebook path, and a second
    // "--" counts as a path too.
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            result.action = Action::ShowHelp;
            return result;
        }
        if (!optionsEnded && (argument == QLatin1String("--version") || argument == QLatin1String("-v"))) {
            result.action = Action::ShowVersion;
            return result;
        }
        // A lone "-" is only one character long, so it counts as a path; "-x" ends parsing with
        // the error "Unknown option -x."
        if (!optionsEnded && argument.startsWith(QLatin1Char('-')) && argument.size() > 1) {
            result.action = Action::Error;
            result.error = QStringLiteral("Unknown option %1.").arg(argument);
            return result;
        }
        // A second path is an error even when it names the same file.
        if (!result.notebook.isEmpty()) {
            result.action = Action::Error;
            result.error = QStringLiteral("Only one notebook can be opened at a time.");
            return result;
        }
        // Some file managers hand over a file: URL even for %f.
        const QUrl url(argument);
        const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
        result.notebook = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    }
    // With no arguments, or only "--", the action stays Run and notebook stays empty.
    return result;
}

QString CommandLine::usage()
{
    return QStringLiteral("Usage: glossaroo [NOTEBOOK.glw]\n"
                          "\n"
                          "Glossaroo Rado, a vocabulary notebook for learners of English.\n"
                          "\n"
                          "  NOTEBOOK.glw   open this notebook for this run (its pictures are in the\n"
                          "                 img folder beside it); without it, your own notebook opens\n"
                          "  -h, --help     show this text and end\n"
                          "  -v, --version  show the version and end\n"
                          "\n"
                          "Your words are kept in $XDG_DATA_HOME/glossaroo-rado/Db (normally\n"
                          "~/.local/share/glossaroo-rado/Db), with backups in ~/.local/share/glossaroo-rado/backups\n"
                          "and settings in ~/.config/glossaroo-rado/glossaroo.ini. A program folder that holds its\n"
                          "own Db folder (or the folder named by GLOSSAROO_HOME) keeps them inside itself.\n");
}

QString CommandLine::versionText()
{
    // The text ends in a newline, as usage does, so both can be printed as they are.
    return applicationTitle + QLatin1Char(' ') + QStringLiteral(GLOSSAROO_VERSION) + QLatin1Char('\n');
}
