#include "launch/GameLauncher.h"

#include "app/core/MainProgram.h"
#include "games/fillblank/FillBlankGame.h"
#include "games/memory/MemoryGame.h"
#include "games/picblank/picBlankGame.h"
#include "games/vozizavev/VoziZavevGame.h"
#include "launch/GameStartDialog.h"
#include "launch/PipOptions.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

GameWindowFactory& factory()
{
    static GameWindowFactory current;
    return current;
}

} // namespace

QStringList gameNames()
{
    return {QStringLiteral("Memory"), QStringLiteral("VoziZavev"), QStringLiteral("PicBlank"),
            QStringLiteral("FillBlank")};
}

QString gameWindowName(const QString& gameName)
{
    if (gameName == QLatin1String("VoziZavev"))
        return QStringLiteral("VoziZavevGame");
    if (gameName == QLatin1String("Memory"))
        return QStringLiteral("MemoryGame");
    if (gameName == QLatin1String("PicBlank"))
        return QStringLiteral("picBlankGame");
    if (gameName == QLatin1String("FillBlank"))
        return QStringLiteral("FillBlankGame");
    return QString();
}

QIcon gameIcon(const QString& gameName)
{
    if (gameWindowName(gameName).isEmpty())
        return QIcon();
    return QIcon(QStringLiteral(":/icons/") + gameName + QStringLiteral("Icon.svg"));
}

QWidget* createGameWindow(const QString& gameName)
{
    if (gameName == QLatin1String("VoziZavev"))
        return new VoziZavevGame();
    if (gameName == QLatin1String("Memory"))
        return new MemoryGame();
    if (gameName == QLatin1String("PicBlank"))
        return new picBlankGame();
    if (gameName == QLatin1String("FillBlank"))
        return new FillBlankGame();
    return nullptr;
}

void setGameWindowFactory(GameWindowFactory replacement)
{
    factory() = std::move(replacement);
}

QWidget* openGameWindow(const QString& gameName)
{
    const QString windowName = gameWindowName(gameName);
    if (windowName.isEmpty())
        return nullptr;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        // A window that was closed is deleted later; it no longer counts.
        if (w->objectName() == windowName && w->isVisible())
            return w;
    }
    return nullptr;
}

void closeGameWindow(const QString& gameName)
{
    if (QWidget* w = openGameWindow(gameName))
        w->close();
}

QWidget* showGameWindow(const QString& gameName, bool modal)
{
    if (gameWindowName(gameName).isEmpty())
        return nullptr;
    QWidget* window = openGameWindow(gameName);
    if (window) {
        const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
        if (window->windowModality() != wanted) {
            // Modality only takes effect when a window is shown.
            window->hide();
            window->setWindowModality(wanted);
            window->show();
        }
        window->raise();
        window->activateWindow();
        return window;
    }
    window = factory() ? factory()(gameName) : createGameWindow(gameName);
    if (!window)
        return nullptr;
    if (modal)
        window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // A new game takes the keyboard at once (PicBlank and FillBlank are typed).
    window->raise();
    window->activateWindow();
    return window;
}

void startDefaultGame(QWidget* parent)
{
    MainProgram& mp = mainProgram();
    if (mp.showStartDialog != 0) {
        GameStartDialog dialog(parent);
        dialog.exec();
        return;
    }
    showGameWindow(mp.defaultGame, false);
}

void chooseGame(const QString& gameName, QWidget* parent)
{
    MainProgram& mp = mainProgram();
    mp.defaultGame = gameName;
    if (mp.defaultGameChanged)
        mp.defaultGameChanged();
    startDefaultGame(parent);
}

void showOptions(QWidget* parent)
{
    mainProgram().optionsCaller = QStringLiteral("PipWindow");
    PipOptions dialog(parent);
    dialog.exec();
}

void showGameOptions(const QString& gameName, QWidget* parent)
{
    mainProgram().optionsCaller = gameName;
    PipOptions dialog(parent);
    dialog.exec();
}
