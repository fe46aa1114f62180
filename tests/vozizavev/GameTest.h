/*
 * Declares a Qt Test class for the VoziZavev window. Its private slots are the test functions,
 * which QtTest runs one after another in the order they are declared here. The class has no data
 * members.
 */
#pragma once

#include <QObject>

// The VoziZavev window: real mouse drags on the grid, the clue list, the
// clock and its spoken lines, the messages, printing.
class GameTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before each test function and cleanup after it, so these two are not tests
    // themselves.
    void init();
    void cleanup();

    void opensWithItsSettings();
    // A slot whose name ends in _data fills a table of rows for the test of the same name without
    // that suffix. QtTest calls it first, then runs that test once for each row.
    void noWordsSaysSoAndKeepsTheGridBlank_data();
    void noWordsSaysSoAndKeepsTheGridBlank();
    void noDirectionSaysSo();
    void wordFoundByDraggingEitherWay_data();
    void wordFoundByDraggingEitherWay();
    void releaseOnTheStartCellFindsNothing();
    void onlyStraightLinesAreDrawn();
    void releaseOutsideTheGridTakesTheLineBack();
    void foundWordDoesNotCountTwice();
    void sharedTitleCountsTheUnfoundWord();
    void exampleClueGetsTheWordFilledIn();
    void lastWordWinsAndStartsANewGame();
    void clockCountsDownWithItsSpokenLines();
    void timeReadsOnLightAndDarkWindows_data();
    void timeReadsOnLightAndDarkWindows();
    void verdictByTimeLeft_data();
    void verdictByTimeLeft();
    void everyNewAfterATimeOutAddsTime();
    void clueListSelectsWholeEntries();
    void printHeaderNamesTheSource_data();
    void printHeaderNamesTheSource();
    void printingPausesTheClockAndPrintsThePuzzleOnScreen_data();
    void printingPausesTheClockAndPrintsThePuzzleOnScreen();
    void printedPageFitsThePaper_data();
    void printedPageFitsThePaper();
    void keyboardFocusStaysOnTheButtonPressed();
    void newKeepsTheWordsOfItsActivation();
    void firstGameStartsWithoutTheFocus();
    void comingBackKeepsTheGameUnlessSomethingChanged();
    void foundWordFilledInAtEveryWidth();
    void clueLinesWrapAtTheListWidth_data();
    void clueLinesWrapAtTheListWidth();
    void newPuzzleShowsTheFirstClues();
    void dragCutOffByTimeOut();
    void wordsNotHiddenAreNamed_data();
    void wordsNotHiddenAreNamed();
    void largerWindowLaysOutALargerGrid();
    void cluesRewrapWithTheWindow();
    void newAndPrintWaitForADirection();
    void timedGameOptionSetsTheClock_data();
    void timedGameOptionSetsTheClock();
    void buttonsShowTheirPictures();
    void numbersTypedInTheOptionsWindow_data();
    void numbersTypedInTheOptionsWindow();
    // Names ending in _data still pair with their test this far down, so a new data-driven test
    // needs both slots under matching names.
    void wordFoundByKeyboard_data();
    void wordFoundByKeyboard();
    void keyboardLineTakenBackOrOffTheLine();
    void wholeGameWonByKeyboard();
    void gridCellsSayTheirLetterAndPlace();
};
