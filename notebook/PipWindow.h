#pragma once

#include <QMainWindow>

// The learner's notebook: the program's main window.
class PipWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PipWindow(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
