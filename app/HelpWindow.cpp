#include "app/HelpWindow.h"

#include "app/core/NotebookLocation.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QPointer<HelpWindow> openWindow;
constexpr QSize helpWindowSize(720, 600);
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Glossaroo Help"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setOpenExternalLinks(true);

    auto* back = new QPushButton(tr("Back"), this);
    auto* home = new QPushButton(tr("Contents"), this);
    auto* close = new QPushButton(tr("Close"), this);
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    home->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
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
}

void HelpWindow::open(const QString& path)
{
    if (QFileInfo::exists(path)) {
        m_browser->setSource(QUrl::fromLocalFile(path));
    } else {
        m_browser->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help pages were not found in "
                                          "<tt>%1</tt>.</p>")
                               .arg(QFileInfo(path).absolutePath().toHtmlEscaped()));
    }
}

HelpWindow* HelpWindow::showPage(const QString& path)
{
    if (!openWindow)
        openWindow = new HelpWindow;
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
