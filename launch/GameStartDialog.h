#pragma once

#include <QDialog>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

// The small modal dialog shown before a game when ShowStartDialog is set:
// where this game's words come from, "Play", "More Game Options..." and
// "Cancel". It reads the word source settings afresh each time it opens and
// never writes them.
class GameStartDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GameStartDialog(QWidget* parent = nullptr);

    QRadioButton* useWordsFrom(int index) const { return UseWordsFrom[index]; }

    void OKButton_Click();
    void CancelButton_Click();
    void GameOptionsButton_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();

    QLabel* Label1 = nullptr;
    QRadioButton* UseWordsFrom[4] = {};
    QButtonGroup* useWordsFromGroup = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* GameOptionsButton = nullptr;
    QPushButton* CancelButton = nullptr;
};
