#pragma once

#include <QString>
#include <QStringList>

// Getting the learner's data folder ready before the notebook opens.
struct DataFolderReport
{
    bool ok = true;
    QStringList notes; // shown once, in order ("were moved", "was made")
    QString error;     // one plain message when the folder cannot be used
};

// For an installed program: moves the files of an earlier installation that
// kept them beside the executable (oldFolder: its Db/ and glossaroo.ini)
// into the data and settings folders, and copies the shipped notebook from
// the template when there is no notebook yet. Never replaces or deletes a
// notebook, picture or settings file that is already in place. A portable
// program folder is left as it is.
DataFolderReport prepareDataFolder();
DataFolderReport moveEarlierInstall(const QString& oldFolder);
// Copies the shipped notebook and pictures into the data folder when it has
// no notebook.
DataFolderReport copyShippedNotebook();
