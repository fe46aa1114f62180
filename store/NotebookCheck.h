#pragma once

#include <QString>
#include <QStringList>

// The "Check notebook" command: SQLite's full integrity check and, on a sound
// notebook only, removal of picture files no word names (an interrupted save
// can leave one behind). A damaged notebook's names cannot be trusted, so
// then nothing is removed.
struct NotebookCheckReport
{
    bool sound = false;
    QStringList problems;        // from the integrity check
    QStringList removedPictures; // file names
    QStringList keptPictures;    // orphans that could not be removed
    // The report shown to the learner.
    QString text() const;
};

NotebookCheckReport checkNotebook();

// Picture files in the image folder that no word of the open notebook names.
QStringList orphanPictures();
