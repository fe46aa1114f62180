#pragma once

#include <QString>

// Where the learner's files are this run.
//
// Portable (a program folder with its own Db/, build/program, $GLOSSAROO_HOME):
//   notebook    PROGRAM/Db/GlossarooWords.glw, pictures PROGRAM/Db/img/
//   settings    PROGRAM/glossaroo.ini
//   backups     PROGRAM/backups/
// Installed (`make install`):
//   notebook    $XDG_DATA_HOME/glossaroo-rado/Db/GlossarooWords.glw, pictures Db/img/
//   settings    $XDG_CONFIG_HOME/glossaroo-rado/glossaroo.ini
//   backups     $XDG_DATA_HOME/glossaroo-rado/backups/
// A notebook named on the command line is used for that run, with the
// pictures in the img folder beside it.

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not absolute.
QString xdgDataHome();
// $XDG_CONFIG_HOME, or ~/.config when it is unset or not absolute.
QString xdgConfigHome();

// The folder that holds Db/ and backups/ (never ends with a separator).
QString dataFolder();
// The notebook the program keeps when none is named on the command line.
QString defaultNotebookPath();
// The notebook of this run.
QString notebookPath();
// The pictures of this run's notebook: the img folder beside it.
QString notebookImageFolder();
// Uses another notebook for the rest of the run ("" goes back to the default).
void setNotebookForRun(const QString& path);
// True when this run's notebook is not the default one.
bool isOtherNotebook();

// Where the settings file is.
QString settingsFilePath();
// Where this run's notebook is backed up: backups/ in the data folder, or a
// folder of its own inside it for a notebook named on the command line.
QString backupFolder();
// The shipped notebook an installed program copies on its first start
// (GlossarooWords.glw and img/ in template/ of the program folder).
QString templateFolder();
