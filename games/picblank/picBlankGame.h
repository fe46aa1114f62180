#pragma once

#include "games/WordOutcome.h"
#include "games/picblank/PicBlankPuzzle.h"
#include "store/GameWordList.h"
#include "store/WordStruct.h"

#include <QImage>
#include <QPixmap>
#include <QVector>
#include <QWidget>

class CoverPictureBox;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;

// The PicBlank window: guess the letters of a word blanked out of its example
// sentence; every wrong guess lowers the gauge and covers more of the picture.
// Made with `new picBlankGame(words)`; it deletes itself when closed. It reads
// its settings and sets up the first word when it is first activated.
class picBlankGame : public QWidget
{
    Q_OBJECT
public:
    // Plays on words, the game word list the launcher read for it.
    explicit picBlankGame(GameWordList words = {}, QWidget* parent = nullptr);

    // Chooses a word and starts a new game on it (the first activation and New).
    void setUpWord();

    // Moves the gauge towards target, step pixels per timer tick (the sign
    // of step is taken from where target lies). Returns at once: the timer
    // does the moving, and keys keep working meanwhile.
    void animateGauge(int step, int target);

    const PicBlankPuzzle& puzzle() const { return m_puzzle; }
    // The settings as read on first activation.
    int pattern() const { return m_pattern; }
    int colour() const { return m_colour; }
    // True while the gauge is moving.
    bool gaugeMoving() const;

Q_SIGNALS:
    void wordOutcome(const WordOutcome& outcome);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Lays the window out for its size: the usual layout as large as the
    // window allows, keeping its proportions, centred.
    void arrange();
    // A rectangle of the usual layout, where it is now.
    QRect scaled(const QRect& usual) const;
    // Shows jigsaw piece number piece (from 0) at the picture's size.
    void placePiece(int piece);

    void Form_Activate();
    void Form_KeyPress(QChar key);
    void cmdNew_Click();
    void cmdHint_Click();
    void cmdQuit_Click();
    void Timer1_Timer();

    void startGame();
    void readSettings();
    bool chooseWord();
    void fitSentence();
    void showSentence();
    void setGaugeHeight(int height);
    void coverMore();
    void showLoss();
    void showResult(const QString& text);

    // The picture, read once per window, stretched to the picture box.
    QImage m_picture;
    QString m_pic;
    int m_pattern = 1;
    int m_colour = 0xFFFFFF;

    GameWordList m_words;
    PicBlankPuzzle m_puzzle;
    bool m_firstActivation = true;
    bool m_lossPending = false;
    int m_animationStep = 0;
    int m_animationTarget = 0;
    int m_gaugeHeight = 0;

    // How many times larger than usual the window is laid out, and where
    // the layout's top left corner is.
    double m_scale = 1.0;
    QPoint m_origin;

    QFrame* pictureFrame = nullptr;
    QFrame* gaugeWell = nullptr;
    CoverPictureBox* picHangman = nullptr;
    QLabel* progressBar = nullptr;
    QLabel* lblSent = nullptr;
    QLabel* lblResult = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdHint = nullptr;
    QPushButton* cmdQuit = nullptr;
    QVector<QLabel*> Image1;
    QVector<QPixmap> ImageList1;
    QTimer* Timer1 = nullptr;
};
