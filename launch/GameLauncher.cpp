#include "launch/GameLauncher.h"

#include "app/core/MainProgram.h"

#include <QStringList>

QStringList gameNames()
{
    return {QStringLiteral("Memory"), QStringLiteral("VoziZavev"), QStringLiteral("PicBlank"),
            QStringLiteral("FillBlank")};
}

void startDefaultGame(QWidget*)
{
}

void chooseGame(const QString& gameName, QWidget* parent)
{
    mainProgram().defaultGame = gameName;
    startDefaultGame(parent);
}

void showOptions(QWidget*)
{
}
