#pragma once

#include <QObject>

// The play of a VoziZavev puzzle apart from the window: matching a drawn
// line, found marks, what is reported for each word, and the adaptive clock.
class RoundTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void lineCells_data();
    void lineCells();
    void linesDrawnOverTheGrid_data();
    void linesDrawnOverTheGrid();
    void clockJudgesAFinishedGame_data();
    void clockJudgesAFinishedGame();
    void clockCountsDown_data();
    void clockCountsDown();
};
