#pragma once

#include <QString>

// The help pages come in English in help/ and, for each translation of the
// interface that has them, in help/<language>/ with the same file names.
// Pages of a language link among themselves; their pictures are the shared
// ones in help/img/.

// The page to open for the interface language: help/<language>/<page> where
// that page exists, the English help/<page> otherwise (English itself, a
// language without help pages, or a page not written in it yet).
QString helpPagePath(const QString& helpFolder, const QString& language,
                     const QString& page = QStringLiteral("index.html"));

// A page asked for that does not exist in a language folder (a link to a
// page not written in that language yet) falls back to the English page one
// folder up; any other path is given back as it is.
QString helpPageOrEnglish(const QString& path);
