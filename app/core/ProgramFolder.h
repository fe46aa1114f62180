#pragma once

#include <QString>

// The folder that holds Db/, Db/img/, help/, glossaroo.ini and the data-file
// icon: the executable's folder, or $GLOSSAROO_HOME when that is set (tests
// and portable copies use it). Never ends with a separator.
QString programFolder();

// programFolder() joined with a relative path ("Db/img", "glossaroo.ini").
QString programPath(const QString& relative);

// Overrides the program folder for the rest of the run (tests).
void setProgramFolder(const QString& folder);

inline const QString applicationTitle = QStringLiteral("Glossaroo Rado");
