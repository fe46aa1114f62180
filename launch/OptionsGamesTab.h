#pragma once

#include <QWidget>

class FillBlankOptionsFrame;
class MemoryOptionsFrame;
class PicBlankOptionsFrame;
class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolBar;
class QToolButton;
class SettingsBatch;
class VoziZavevOptionsFrame;

// The options dialog's "Games" tab: where game words come from, whether the
// start dialog shows, and a page of options per game behind a toolbar.
class OptionsGamesTab : public QWidget
{
    Q_OBJECT
public:
    explicit OptionsGamesTab(QWidget* parent = nullptr);

    // Shows the default game's page and fills every control from the
    // settings file.
    void load(const QString& defaultGame);
    // Puts every value into the batch, and the start dialog flag and word
    // source into the shared state.
    void save(SettingsBatch& batch);

    void showGameFrame(const QString& gameName);
    // Only that game's toolbar button stays usable (the dialog opened for
    // one game).
    void allowOnlyGame(const QString& gameName);

    const MemoryOptionsFrame* memory() const { return MemoryFrame; }
    const PicBlankOptionsFrame* picBlank() const { return PicBlankFrame; }

private:
    QRadioButton* UseWordsFrom[4] = {};
    // The chance of still knowing a word when it comes due for review, in percent.
    QSpinBox* desiredRetention = nullptr;
    QButtonGroup* useWordsFromGroup = nullptr;
    QCheckBox* ShowStartDialog = nullptr;
    QToolBar* gamesToolbar = nullptr;
    QToolButton* gameButtons[4] = {};
    QStackedWidget* gameFrames = nullptr;
    VoziZavevOptionsFrame* VoziZavevFrame = nullptr;
    MemoryOptionsFrame* MemoryFrame = nullptr;
    PicBlankOptionsFrame* PicBlankFrame = nullptr;
    FillBlankOptionsFrame* FillBlankFrame = nullptr;
};
