#pragma once

#include <QString>

// The backup made before an import changes the notebook: one of the
// notebook's backups (see store/NotebookBackup.h), with its pictures, kept
// and thinned out with the others.

// Returns the backup's folder, or "" with the reason in error. Runs on any
// thread.
QString backupNotebookBeforeImport(QString* error);
