#pragma once

#include <QWidget>

class QTextBrowser;

// The program's help pages in a window of their own: one help window for the
// run, brought to the front when help is asked for again.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // Shows the page (creating the window when needed) and returns the window.
    static HelpWindow* showPage(const QString& path);
    // The open help window, or nullptr.
    static HelpWindow* current();

    QTextBrowser* browser() const { return m_browser; }

private:
    explicit HelpWindow(QWidget* parent = nullptr);
    void open(const QString& path);

    QTextBrowser* m_browser = nullptr;
};
