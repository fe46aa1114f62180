#pragma once

#include <QString>

// Where the program's own read-only files are (help/, the data-file icon,
// and for an installed program the shipped notebook under template/).
//
// A program folder that holds its own Db/ (a portable copy, build/program)
// or that $GLOSSAROO_HOME names keeps the learner's notebook, pictures and
// settings in that same folder. An installed program (executable in
// PREFIX/bin, its files in PREFIX/share/glossaroo) keeps them where the
// freedesktop base directories say: see DataHome.h.
// Never ends with a separator.
QString programFolder();

// programFolder() joined with a relative path ("help/index.html").
QString programPath(const QString& relative);

// Overrides the program folder for the rest of the run (tests). A portable
// folder keeps the learner's files; otherwise it stands for an installed
// program's share folder and they go to the base directories.
void setProgramFolder(const QString& folder, bool portable = true);

// True when the learner's files live in the program folder itself.
bool isPortableFolder();

inline const QString applicationTitle = QStringLiteral("Glossaroo Rado");
