#pragma once

#include <QString>

// The copy of the notebook made before an import changes it. The one place
// the import asks for a backup, so the program's general backup keeper can
// take it over.

// Writes a consistent copy of the notebook (VACUUM INTO, safe while the
// program holds the notebook open) into the backups folder; returns its path,
// or "" with the reason in error. Runs on any thread: it opens its own
// connection.
QString backupNotebookBeforeImport(QString* error);
