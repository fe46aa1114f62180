/*
 * Shows the help pages in a single top-level window, held in a file-level guarded pointer, so
 * showPage reuses it until it is closed and deleted. Pages load through a QTextBrowser subclass
 * that redirects links to the reader's language and rewrites each HTML page's first style block
 * with withPaletteColours. changeEvent reloads the page when the palette changes, so that rewrite
 * runs again with the new colours.
 */
#include "app/HelpWindow.h"
#include "app/core/Mnemonics.h"

#include "app/core/Contrast.h"
#include "app/core/HelpPages.h"
#include "app/core/NotebookLocation.h"
#include "app/core/WindowKeys.h"

#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The window deletes itself on close and the QPointer then clears, so showPage builds a fresh
// window and current returns nullptr.
QPointer<HelpWindow> openWindow;
constexpr QSize helpWindowSize(720, 600);

// Reads every page through withPaletteColours, so that text, bullets and
// headings all read on the desktop's colours (the bullets are always drawn
// in the palette's text colour, whatever the page asks for).
class HelpBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override
    {
        // Only HTML pages that loaded are rewritten; images, other resources and failed loads pass
        // through unchanged.
        QVariant loaded = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || !loaded.isValid())
            return loaded;
        // The base loader may give the page as bytes or as a string; bytes are read as UTF-8.
        const QString html = loaded.userType() == QMetaType::QByteArray ? QString::fromUtf8(loaded.toByteArray())
                                                                         : loaded.toString();
        return HelpWindow::withPaletteColours(html, palette());
    }

protected:
    // A link to a page not written in the reader's language yet opens the
    // English page.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override
    {
        // A relative link is resolved against the current page first, so the local-file test sees
        // a full path. The fragment is kept aside and put back on the substituted page.
        QUrl page = name.isRelative() && !source().isEmpty() ? source().resolved(name) : name;
        if (page.isLocalFile()) {
            const QString fragment = page.fragment();
            page = QUrl::fromLocalFile(helpPageOrEnglish(page.toLocalFile()));
            page.setFragment(fragment);
        }
        QTextBrowser::doSetSource(page, type);
    }
};

QColor mixed(const QColor& a, const QColor& b, double shareOfA)
{
    return QColor::fromRgbF(a.redF() * shareOfA + b.redF() * (1 - shareOfA),
                            a.greenF() * shareOfA + b.greenF() * (1 - shareOfA),
                            a.blueF() * shareOfA + b.blueF() * (1 - shareOfA));
}

} // namespace

QString HelpWindow::withPaletteColours(const QString& html, const QPalette& palette)
{
    const QColor paper = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    // Paper counts as dark when white stands out from it more than black does.
    const bool darkPaper = contrastRatio(paper, Qt::black) < contrastRatio(paper, Qt::white);
    // A tinted box (a tip, a table heading) keeps a hint of its tint on dark
    // paper, under the palette's text.
    constexpr double tintOnDarkPaper = 0.18;
    // Only the first style block is found; the non-greedy match ends at the first closing tag, and
    // tags in any case match.
    static const QRegularExpression styleBlock(QStringLiteral("(<style[^>]*>)(.*?)(</style>)"),
                                               QRegularExpression::DotMatchesEverythingOption
                                                   | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^}]*)\\}"));
    // A property must open the declarations or follow ";" or whitespace, so "border-color" is not
    // taken for "color". Only six-digit hex values and colour names are matched.
    static const QRegularExpression colourDeclaration(
        QStringLiteral("(^|[;\\s])(background-color|color)(\\s*:\\s*)(#[0-9a-fA-F]{6}|[a-zA-Z]+)"));

    const QRegularExpressionMatch block = styleBlock.match(html);
    if (!block.hasMatch())
        return html;
    QString sheet;
    QRegularExpressionMatchIterator rules = rule.globalMatch(block.captured(2));
    while (rules.hasNext()) {
        const QRegularExpressionMatch r = rules.next();
        const bool body = r.captured(1).trimmed().compare(QLatin1String("body"), Qt::CaseInsensitive) == 0;
        QString declarations = r.captured(2);
        QString fitted;
        // done marks how far the declarations have been copied; each match copies the text up to
        // its value and then the new value, so everything but colour values stays as written.
        qsizetype done = 0;
        QRegularExpressionMatchIterator colours = colourDeclaration.globalMatch(declarations);
        while (colours.hasNext()) {
            const QRegularExpressionMatch c = colours.next();
            const bool background = c.captured(2).compare(QLatin1String("background-color"), Qt::CaseInsensitive) == 0;
            const QColor given(c.captured(4));
            QColor colour = given;
            // The body takes the palette's paper and ink exactly. Other backgrounds keep their
            // colour on light paper and are blended toward dark paper. Other text colours go
            // through readableColour against the paper.
            if (body)
                colour = background ? paper : ink;
            else if (background)
                colour = darkPaper ? mixed(given, paper, tintOnDarkPaper) : given;
            else
                colour = readableColour(given, paper);
            // name() writes #rrggbb, so a named colour such as "navy" comes out in hex.
            fitted += declarations.mid(done, c.capturedStart(4) - done) + colour.name();
            done = c.capturedEnd(4);
        }
        fitted += declarations.mid(done);
        sheet += r.captured(1) + QLatin1Char('{') + fitted + QLatin1Char('}');
    }
    QString result = html;
    // Only the inside of the style block is replaced; the tags and the rest of the page stay as
    // loaded.
    result.replace(block.capturedStart(2), block.capturedLength(2), sheet + QLatin1Char('\n'));
    return result;
}

void HelpWindow::changeEvent(QEvent* event)
{
    // A desktop switching themes while help is open: the page follows.
    if (event->type() == QEvent::PaletteChange && m_browser && !m_browser->source().isEmpty())
        m_browser->reload();
    QWidget::changeEvent(event);
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Glossaroo Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    addCloseKeys(this, false);

    m_browser = new HelpBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(tr("Help page"));
    m_browser->setOpenExternalLinks(true);

    auto* back = new QPushButton(tr("Back"), this);
    auto* home = new QPushButton(tr("Contents"), this);
    auto* close = new QPushButton(tr("Close"), this);
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    home->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    // Back follows the browser's history and starts disabled, since there is no history yet.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(home, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    back->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(close);

    // Where the words are, with a way to get there, under every page.
    auto* location = new NotebookLocation(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    layout->addWidget(location);
    resize(helpWindowSize);
    giveMnemonics(this);
}

void HelpWindow::open(const QString& path)
{
    // For a missing page, the message names the folder the page was looked for in, escaped for
    // HTML.
    if (QFileInfo::exists(path)) {
        m_browser->setSource(QUrl::fromLocalFile(path));
    } else {
        m_browser->setHtml(tr("<h2>Help is not available</h2><p>The help pages were not found in "
                              "<tt>%1</tt>.</p>")
                               .arg(QFileInfo(path).absolutePath().toHtmlEscaped()));
    }
}

HelpWindow* HelpWindow::showPage(const QString& path)
{
    // Made without a parent, so it is a window of its own that no other window's closing takes
    // down.
    if (!openWindow)
        openWindow = new HelpWindow;
    // Runs on every call, so asking again moves the open window to the requested page.
    openWindow->open(path);
    openWindow->show();
    openWindow->raise();
    openWindow->activateWindow();
    return openWindow;
}

HelpWindow* HelpWindow::current()
{
    return openWindow;
}
