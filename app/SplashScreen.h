#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QAction;

// The window shown at start: logo, product name, version and "Click to
// continue...". Any click, key or losing the focus dismisses it. It stays
// loaded (hidden) for the whole run and holds the program's command menu.
class SplashScreen : public QWidget
{
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);

    // The command menu (not shown as a menu bar).
    QMenu* trayMenu() const { return m_trayMenu; }
    QAction* menuAddWordWizard = nullptr;
    QAction* menuGlossarooWindow = nullptr;
    QAction* menuPipHelp = nullptr;
    QAction* menuAboutGlossaroo = nullptr;
    QAction* menuExit = nullptr;

    // "Version " + major.minor.revision.
    static QString versionCaption();

    // Hides the window; the first time also opens help (when the setting
    // asks for it) and asks for the notebook window.
    void dismiss();

Q_SIGNALS:
    void showNotebookRequested();
    void showWizardRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QMenu* m_trayMenu = nullptr;
};
