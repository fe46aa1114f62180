/*
 * Builds a panel that shows the notebook path with native separators and a button that opens the
 * folder holding it. The button goes through a replaceable folder opener, which falls back to the
 * desktop's file manager when none is set.
 */
#include "app/core/NotebookLocation.h"

#include "app/core/DataHome.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
std::function<void(const QString&)>& folderOpener()
{
    // This is empty until setFolderOpener() stores a function, so openFolder() uses
    // QDesktopServices by default; storing an empty function brings that default back.
    static std::function<void(const QString&)> opener;
    return opener;
}
} // namespace

void setFolderOpener(std::function<void(const QString&)> opener)
{
    folderOpener() = std::move(opener);
}

void openFolder(const QString& folder)
{
    if (folderOpener())
        folderOpener()(folder);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

NotebookLocation::NotebookLocation(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("notebookLocation"));
    auto* caption = new QLabel(tr("Your words are kept in:"), this);
    // The label reads the path once, when the panel is built, but the button's lambda calls
    // notebookPath() again on each click.
    pathLabel = new QLabel(QDir::toNativeSeparators(notebookPath()), this);
    pathLabel->setObjectName(QStringLiteral("lblNotebookPath"));
    pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pathLabel->setWordWrap(true);
    openFolderButton = new QPushButton(tr("Open Folder"), this);
    openFolderButton->setObjectName(QStringLiteral("openNotebookFolderButton"));
    connect(openFolderButton, &QPushButton::clicked, this,
            [] { openFolder(QFileInfo(notebookPath()).absolutePath()); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    caption->setAlignment(Qt::AlignCenter);
    pathLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(caption);
    layout->addWidget(pathLabel);
    layout->addWidget(openFolderButton, 0, Qt::AlignCenter);
}
