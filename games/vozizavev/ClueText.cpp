/*
 * Builds the strings for one VoziZavev word: its spelling in the grid, its blank pattern, its clue
 * in each kind, and the note naming words left out. Each function takes strings and returns a new
 * one without keeping state, and clueText only picks one of the clue builders by ClueKind.
 */
#include "games/vozizavev/ClueText.h"

#include "store/LetterFold.h"

#include <QCoreApplication>

QString crossTitle(const QString& name)
{
    // CAFÉ is hidden as CAFE, the way a learner spells it across the grid.
    QString title;
    title.reserve(name.size());
    // Folding comes first, so an accented capital that folds into A to Z is kept; anything still
    // outside A to Z after folding, lowercase letters included, is dropped.
    for (const QChar c : foldToPlainLetters(name)) {
        if (c >= u'A' && c <= u'Z')
            title.append(c);
    }
    return title;
}

QString blankPattern(const QString& name)
{
    QString pattern;
    pattern.reserve(name.size() * 2);
    for (const QChar c : name)
        pattern += c == QLatin1Char(' ') ? QStringLiteral("  ") : QStringLiteral("_ ");
    return pattern;
}

QString meaningClue(const QString& upperName, const QString& meaning)
{
    QString clue = meaning;
    // One pass from left to right: a name that contains "_" (or an empty
    // name) would otherwise be found again in its own replacement forever.
    if (!upperName.isEmpty()) {
        const QString blanks(upperName.size(), QLatin1Char('_'));
        qsizetype at = clue.indexOf(upperName, 0, Qt::CaseInsensitive);
        while (at >= 0) {
            clue.replace(at, upperName.size(), blanks);
            // The search goes on after the blanks just written: CAT in "cat catalog" gives "___
            // ___alog".
            at = clue.indexOf(upperName, at + blanks.size(), Qt::CaseInsensitive);
        }
    }
    return clue.isEmpty() ? upperName : clue;
}

QString exampleClue(const QString& upperName, const QString& example)
{
    QString text = example;
    text.remove(QStringLiteral("\r\n"));
    QString clue;
    // An empty name skips the search, which would otherwise match at the very start.
    const qsizetype at = upperName.isEmpty() ? -1 : text.indexOf(upperName, 0, Qt::CaseInsensitive);
    if (at >= 0)
        clue = text.left(at) + QStringLiteral("  ") + blankPattern(upperName) + text.mid(at + upperName.size());
    return clue.isEmpty() ? upperName : clue;
}

QString clueText(ClueKind kind, const QString& upperName, const QString& meaning, const QString& example)
{
    switch (kind) {
    case ClueKind::Meaning:
        return meaningClue(upperName, meaning);
    case ClueKind::Example:
        return exampleClue(upperName, example);
    case ClueKind::Word:
        break;
    }
    return upperName;
}

QString notHiddenText(const QStringList& names, const QStringList& why)
{
    QStringList parts;
    for (qsizetype i = 0; i < names.size(); ++i)
        parts.append(i < why.size() ? names[i] + QStringLiteral(", ") + why[i] : names[i]);
    return parts.isEmpty() ? QString() : QCoreApplication::translate("VoziZavevGame", "not hidden: %1").arg(parts.join(QStringLiteral("; ")));
}
