#pragma once

#include <QChar>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;

// The printed VoziZavev page: the header, the letter grid and the clues, as
// they stand on screen when Print is pressed. Drawn with a painter as text
// and lines, so that a printer or a PDF gets sharp letters at any size and a
// reader can select and search the words.
struct PuzzlePage
{
    struct Clue
    {
        int number = 0;
        QString text;
        bool found = false;
    };

    QString header;
    int columns = 0;
    int rows = 0;
    // Indexed by cell number (numbered column by column from 1); slot 0 unused.
    QVector<QChar> letters;
    QVector<bool> found;
    // In the order of the clue list.
    QVector<Clue> clues;

    // Where the parts went on the last draw, in the painter's coordinates.
    struct Placement
    {
        QRectF header;
        QRectF grid;
        QRectF clues;
        double cluePoints = 0; // the clue font's size
    };

    // Draws the page fitted into area (the printable part of the paper): the
    // header on top, the grid as wide as the area when the clues leave room
    // for it, the clues under it in two columns.
    Placement draw(QPainter& painter, const QRectF& area) const;
};
