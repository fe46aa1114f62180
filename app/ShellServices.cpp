/*
 * Free functions the program's windows share: opening help, the quit key, declaring the notebook
 * file type in the user's data folder, switching a text field's context menu off and on, and
 * posting a click. registerFileType rewrites a file only when its bytes differ, and starts the
 * system's MIME updater only after something was written.
 */
#include "app/ShellServices.h"

#include "app/HelpWindow.h"
#include "app/core/HelpPages.h"
#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "app/core/Translations.h"
#include "app/core/WindowKeys.h"
#include "notebook/Notebook.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace {

const QString mimeType = QStringLiteral("application/x-glossaroo-notebook");
const QString iconName = QStringLiteral("application-x-glossaroo-notebook");

// The same package `make install` puts in PREFIX/share/mime/packages, so a
// portable copy and an installed one describe the type alike.
const QString mimePackage = QStringLiteral(":/mime/glossaroo-rado.xml");

// A file that is missing or cannot be opened reads as empty bytes.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes bytes unless the file already holds exactly them.
bool writeIfChanged(const QString& path, const QByteArray& bytes)
{
    // False both when the file is already current and when writing fails.
    if (QFile::exists(path) && readAll(path) == bytes)
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

} // namespace

void showHelp()
{
    HelpWindow::showPage(helpPagePath(programPath(QStringLiteral("help")), interfaceLanguage()));
}

QString userDataHome()
{
    // Falls back to ~/.local/share when the variable is unset or empty, following the XDG
    // base-directory rule.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty())
        return xdg;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

bool registerFileType()
{
    const QString home = userDataHome();
    // changed is combined with |=, so rewriting either file triggers the refresh.
    bool changed = writeIfChanged(home + QStringLiteral("/mime/packages/glossaroo-rado.xml"), readAll(mimePackage));

    const QString icon = programPath(QStringLiteral("datafile.svg"));
    if (QFile::exists(icon))
        changed |= writeIfChanged(home + QStringLiteral("/icons/hicolor/scalable/mimetypes/") + iconName
                                      + QStringLiteral(".svg"),
                                  readAll(icon));

    if (changed) {
        // Refresh the desktop's view of file types; a fixed program and
        // argument list, never a shell.
        const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (!updater.isEmpty())
            QProcess::startDetached(updater, {home + QStringLiteral("/mime")});
    }
    return changed;
}

void hookTextBoxMenu(QWidget* textBox)
{
    if (!textBox)
        return;
    // A scroll-area text box gets its right-clicks on the viewport, so both widgets need the
    // policy.
    textBox->setContextMenuPolicy(Qt::PreventContextMenu);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(textBox))
        area->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
}

void unhookTextBoxMenu(QWidget* textBox)
{
    if (!textBox)
        return;
    textBox->setContextMenuPolicy(Qt::DefaultContextMenu);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(textBox))
        area->viewport()->setContextMenuPolicy(Qt::DefaultContextMenu);
}

void postClick(QWidget* window, int x, int y)
{
    if (!window)
        return;
    const QPointF local(x, y);
    // The press is queued and delivered later by the event loop, with no matching release; the
    // global position is mapped when the event is posted.
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, local,
                                                        window->mapToGlobal(local), Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
}

void installProgramQuitKey()
{
    installQuitKey([] {
        // Closing the notebook window runs its own quit path; without that window, only the exit
        // runs.
        if (QWidget* notebook = notebookWindow())
            notebook->close();
        else
            menuExit();
    });
}
