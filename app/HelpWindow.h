#pragma once

#include <QWidget>

class QPalette;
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

    // A help page with the colours of its style sheet fitted to the palette:
    // the page's text and paper become the palette's, every other colour is
    // shaded until it reads on that paper. On a light desktop the pages keep
    // the colours they were written with.
    static QString withPaletteColours(const QString& html, const QPalette& palette);

protected:
    void changeEvent(QEvent* event) override;

private:
    explicit HelpWindow(QWidget* parent = nullptr);
    void open(const QString& path);

    QTextBrowser* m_browser = nullptr;
};
