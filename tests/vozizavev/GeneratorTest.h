#pragma once

#include <QObject>

// The puzzle generator alone: placement, titles, clue texts and the words it
// has to leave out, with a seeded random source.
class GeneratorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anchorIsNeverPartOfTheWord_data();
    void anchorIsNeverPartOfTheWord();
    void longWordFitsOnlyFromTheEdge_data();
    void longWordFitsOnlyFromTheEdge();
    void crossingsOnlyOnEqualLetters_data();
    void crossingsOnlyOnEqualLetters();
    void wordInsideAnotherOnOneLine();
    void titlesKeepOnlyLettersAToZ_data();
    void titlesKeepOnlyLettersAToZ();
    void cellNumbering_data();
    void cellNumbering();
    void clueTexts_data();
    void clueTexts();
    void wordsThatCannotFitAreLeftOutAndNamed_data();
    void wordsThatCannotFitAreLeftOutAndNamed();
    void noDirectionBuildsNothing();
    void wordCountIsCapped_data();
    void wordCountIsCapped();
    void oneSeedGivesOnePuzzleOnAnyMachine();
    void timeBudgetsReadTheGivenClock_data();
    void timeBudgetsReadTheGivenClock();
    void sharedWordListGivesTheSamePuzzles_data();
    void sharedWordListGivesTheSamePuzzles();
};
