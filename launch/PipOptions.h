#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class OptionsGamesTab;
class OptionsGeneralTab;
class QPushButton;
class QTabWidget;

// "Glossaroo Options": every setting that has a control. Opened from the
// notebook (optionsCaller "PipWindow": all three tabs, Apply, OK closes) or
// for one game (optionsCaller the game name: only the Games tab and that
// game's page, OK captioned "Play <game>" starts the game after applying).
// Nothing is written until Apply or OK; both write every setting, in one
// write of the settings file. Each tab is its own class (OptionsGeneralTab,
// OptionsGamesTab with a page class per game).
class PipOptions : public QDialog
{
    Q_OBJECT
public:
    explicit PipOptions(QWidget* parent = nullptr);

    void applyOptions();

Q_SIGNALS:
    // Changed settings were applied (Apply or OK): the notebook's delete and
    // hotlist buttons follow them at once.
    void settingsApplied();

public:
    // The Memory colour of cmdColour(index) (0..3, 5, 6) and the PicBlank
    // pattern colour, as the settings file holds colours.
    int colourButtonValue(int index) const;
    int patternColour() const;
    const QString& picturePath() const;
    // What the PicBlank preview shows now.
    QImage previewImage() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildAboutTab();

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdApply_Click();

    QTabWidget* optionsTabs = nullptr;
    OptionsGeneralTab* generalTab = nullptr;
    OptionsGamesTab* gamesTab = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
};
