/*
 * Blanks the answer out of an example, adds break points inside runs of blanks, formats the
 * countdown, compares guesses and draws a playable word. drawRoundWord takes random indices from a
 * pool that shrinks by one on each miss, so it tries each word at most once and always ends.
 */
#include "games/fillblank/FillBlankRules.h"

#include "store/RandomSource.h"

#include <algorithm>

#include <QCoreApplication>

namespace {
constexpr QChar blankMark = QLatin1Char('_');
constexpr int secondsPerMinute = 60;
}

QString blankSentence(const QString& sentence, const QString& answer)
{
    QString blanked = sentence;
    if (answer.isEmpty())
        return blanked;
    // Search on after each blank: a word made of underscores would otherwise
    // be found again in its own blank for ever.
    qsizetype pos = blanked.indexOf(answer, 0, Qt::CaseInsensitive);
    while (pos >= 0) {
        // The blank has the same length as the answer, so positions in the sentence stay valid.
        // The search resumes just past it: for "The cat sat" with answer "cat", this gives "The
        // ___ sat".
        blanked.replace(pos, answer.size(), QString(answer.size(), blankMark));
        pos = blanked.indexOf(answer, pos + answer.size(), Qt::CaseInsensitive);
    }
    // Doubling comes only after every blank is placed, because doing it inside the loop would
    // shift the positions the search relies on. "The ___ sat" becomes "The ______ sat".
    blanked.replace(blankMark, QStringLiteral("__"));
    return blanked;
}

QString breakableBlanks(const QString& sentence)
{
    QString result;
    result.reserve(sentence.size() * 2);
    int run = 0; // underscores so far in the current run
    for (const QChar c : sentence) {
        // A break goes before every odd-numbered underscore after the first, that is, between
        // hidden letters. "______" becomes "__", break, "__", break, "__", with nothing after the
        // last pair.
        if (c == u'_' && run > 0 && run % 2 == 0)
            result += QChar(blankBreak);
        result += c;
        run = c == u'_' ? run + 1 : 0;
    }
    return result;
}

QString timeText(int secondsLeft)
{
    return QString::number(secondsLeft / secondsPerMinute) + QLatin1Char(':')
        + QStringLiteral("%1").arg(secondsLeft % secondsPerMinute, 2, 10, QLatin1Char('0'));
}

QString correctBeginning(const QString& guess, const QString& answer)
{
    const qsizetype limit = std::min(guess.size(), answer.size());
    qsizetype matched = 0;
    // Letters are compared in capitals one at a time: guess "Hox" against "house" stops at the x
    // and gives "Ho".
    while (matched < limit && guess.at(matched).toUpper() == answer.at(matched).toUpper())
        ++matched;
    return guess.left(matched);
}

bool isCorrectGuess(const QString& guess, const QString& answer)
{
    return guess.compare(answer, Qt::CaseInsensitive) == 0;
}

bool isPlayable(const WordStruct& word)
{
    return !word.name.isEmpty() && word.example.contains(word.name, Qt::CaseInsensitive);
}

RoundDraw drawRoundWord(const GameWordList& words, RandomSource& random)
{
    RoundDraw draw;
    // This check comes first so that a list with no playable word returns at once; otherwise the
    // loop would report every named word as missing.
    if (!words.anyOf(isPlayable))
        return draw;
    QVector<int> pool;
    pool.reserve(words.size());
    for (int i = 0; i < words.size(); ++i)
        pool.append(i);
    while (!pool.isEmpty()) {
        // The pick is made only among indices not yet tried.
        const int k = random.between(0, static_cast<int>(pool.size()) - 1);
        const int index = pool.at(k);
        const WordStruct word = words.peek(index);
        if (isPlayable(word)) {
            draw.wordIndex = index;
            return draw;
        }
        pool.removeAt(k);
        // A word without a name is dropped silently, since there is nothing to be missing from its
        // example.
        if (!word.name.isEmpty())
            draw.missingFromExample.append(index);
    }
    return draw;
}

QString missingWordText(const WordStruct& word)
{
    return QCoreApplication::translate("FillBlankGame", "The example '%1' does not contain the word '%2'!")
        .arg(word.example, word.name.toUpper());
}
