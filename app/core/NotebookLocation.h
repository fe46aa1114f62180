#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// The notebook's path with a button that opens its folder in the file
// manager (the About tab).
class NotebookLocation : public QWidget
{
    Q_OBJECT
public:
    explicit NotebookLocation(QWidget* parent = nullptr);

    QLabel* pathLabel = nullptr;
    QPushButton* openFolderButton = nullptr;
};

// Opens a folder in the desktop's file manager; tests replace it.
void setFolderOpener(std::function<void(const QString&)> opener);
void openFolder(const QString& folder);
