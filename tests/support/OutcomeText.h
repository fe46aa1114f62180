#pragma once

#include "games/WordOutcome.h"

#include <QStringList>
#include <QVector>

// Outcomes as short lines a table can hold: kind, word and mistakes
// ("WrongTry cart 1"), with the hints when there were any ("Won tree 0 hints 1").
inline QString outcomeText(const WordOutcome& outcome)
{
    static const char* const kinds[] = {"Found", "NotFound", "RightTry", "WrongTry", "Won", "Lost", "TimeOut", "Skipped"};
    QString text = QLatin1String(kinds[int(outcome.kind)]) + QLatin1Char(' ') + outcome.word.name + QLatin1Char(' ')
        + QString::number(outcome.mistakes);
    if (outcome.hints > 0)
        text += QStringLiteral(" hints %1").arg(outcome.hints);
    return text;
}

inline QStringList outcomeTexts(const QVector<WordOutcome>& outcomes)
{
    QStringList texts;
    for (const WordOutcome& outcome : outcomes)
        texts.append(outcomeText(outcome));
    return texts;
}
