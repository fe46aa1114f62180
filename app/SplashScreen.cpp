#include "app/SplashScreen.h"

#include "app/FirstPaint.h"
#include "app/ShellServices.h"
#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"
#include "notebook/Notebook.h"
#include "store/AccessADO.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QFile>
#include <QPainter>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    // Clicks on a label reach the window, which dismisses itself.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

constexpr int logoSize = 128;
// The title is this many times the desktop's font.
constexpr double titleScale = 2.4;
// The window is at least this wide; larger desktop fonts widen it.
constexpr int leastWidth = 440;
const QColor titleColour(0x1f, 0x3c, 0x73);
const QColor borderColour(0x3b, 0x5b, 0x92);
const QColor topColour(0xfd, 0xfb, 0xf3);
const QColor bottomColour(0xe6, 0xee, 0xfb);

} // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(applicationTitle);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    // Drawn with fonts and a palette rather than a style sheet: the splash
    // window is the first thing a learner waits for.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(0x33, 0x33, 0x33));
    setPalette(colours);

    auto* logo = makeLabel(frame, "imgLogo", QString());
    // The logo is kept as raw pixels, so nothing has to be decoded here. A
    // screen with more than one pixel to a point gets it drawn from its
    // vector source instead, sharp at that scale.
    const qreal pixelRatio = qApp->devicePixelRatio();
    QFile logoFile(QStringLiteral(":/images/splash-logo-128.rgba"));
    if (pixelRatio > 1) {
        logo->setPixmap(QIcon(QStringLiteral(":/images/splash-logo.svg")).pixmap(QSize(logoSize, logoSize), pixelRatio));
    } else if (logoFile.open(QIODevice::ReadOnly)) {
        const QByteArray pixels = logoFile.readAll();
        if (pixels.size() == logoSize * logoSize * 4) {
            const QImage logoImage(reinterpret_cast<const uchar*>(pixels.constData()), logoSize, logoSize,
                                   QImage::Format_RGBA8888);
            logo->setPixmap(QPixmap::fromImage(logoImage.copy()));
        }
    }

    auto* product = makeLabel(frame, "lblProductName", applicationTitle);
    QFont title = product->font();
    title.setPointSizeF(title.pointSizeF() * titleScale);
    product->setFont(title);
    QPalette titleColours = product->palette();
    titleColours.setColor(QPalette::WindowText, titleColour);
    product->setPalette(titleColours);
    auto* version = makeLabel(frame, "lblVersion", versionCaption());
    auto* platform = makeLabel(frame, "lblPlatform", tr("for Linux desktops"));
    auto* click = makeLabel(frame, "Label1", tr("Click to continue..."));
    QPalette clickColours = click->palette();
    clickColours.setColor(QPalette::WindowText, titleColour);
    click->setPalette(clickColours);
    auto* warning = makeLabel(frame, "lblWarning",
                              tr("Warning: your notebook lives in the Db folder\n"
                                 "beside the program. Keep a copy of it somewhere safe."));
    auto* company = makeLabel(frame, "lblCompany", QStringLiteral("Tarnwick Learning"));
    auto* copyright = makeLabel(frame, "lblCopyright", QStringLiteral("\u00A9 2026"));

    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(28, 20, 28, 16);
    inner->setSpacing(6);
    inner->addWidget(logo);
    inner->addWidget(product);
    inner->addWidget(version);
    inner->addWidget(platform);
    inner->addSpacing(10);
    inner->addWidget(click);
    inner->addSpacing(10);
    inner->addWidget(warning);
    auto* makers = new QHBoxLayout;
    makers->addWidget(company);
    makers->addStretch();
    makers->addWidget(copyright);
    inner->addLayout(makers);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    // As large as its texts need at the desktop's font size, never cut.
    outer->setSizeConstraint(QLayout::SetFixedSize);
    frame->setMinimumWidth(leastWidth);

    m_trayMenu = new QMenu(QStringLiteral("trayMenu"), this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    menuAddWordWizard = m_trayMenu->addAction(tr("Add Word Wizard"));
    menuAddWordWizard->setObjectName(QStringLiteral("menuAddWordWizard"));
    menuGlossarooWindow = m_trayMenu->addAction(tr("Vocabulary Notebook"));
    menuGlossarooWindow->setObjectName(QStringLiteral("menuGlossarooWindow"));
    menuPipHelp = m_trayMenu->addAction(tr("Glossaroo Help"));
    menuPipHelp->setObjectName(QStringLiteral("menuPipHelp"));
    menuAboutGlossaroo = m_trayMenu->addAction(tr("About Glossaroo for Teachers"));
    menuAboutGlossaroo->setObjectName(QStringLiteral("menuAboutGlossaroo"));
    menuExit = m_trayMenu->addAction(tr("Exit"));
    menuExit->setObjectName(QStringLiteral("menuExit"));

    connect(menuAddWordWizard, &QAction::triggered, this, &SplashScreen::showWizardRequested);
    // The wizard adds words, which a read-only notebook cannot take.
    menuAddWordWizard->setEnabled(!notebookIsReadOnly());
    connect(menuGlossarooWindow, &QAction::triggered, this, &SplashScreen::showNotebookRequested);
    connect(menuPipHelp, &QAction::triggered, this, [] { showHelp(); });
    connect(menuAboutGlossaroo, &QAction::triggered, this, [this] {
        show();
        raise();
        activateWindow();
    });
    connect(menuExit, &QAction::triggered, this, [] { ::menuExit(); });
}

QString SplashScreen::versionCaption()
{
    return tr("Version %1").arg(QStringLiteral(GLOSSAROO_VERSION));
}

void SplashScreen::dismiss()
{
    MainProgram& mp = mainProgram();
    if (mp.firstDismiss) {
        mp.firstDismiss = false;
        // The notebook first, so that the help pages open in front of it;
        // they wait until the notebook window is drawn, so the learner is
        // not kept waiting for the notebook by the help pages.
        Q_EMIT showNotebookRequested();
        if (mp.openHelpAtStartup == 1) {
            QWidget* notebook = notebookWindow();
            if (notebook && notebook->isVisible())
                new FirstPaint(notebook, [] { showHelp(); });
            else
                showHelp();
        }
    }
    hide();
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    background.setColorAt(0, topColour);
    background.setColorAt(1, bottomColour);
    painter.fillRect(rect(), background);
    painter.setPen(QPen(borderColour, 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

void SplashScreen::keyPressEvent(QKeyEvent*)
{
    dismiss();
}

void SplashScreen::mouseReleaseEvent(QMouseEvent*)
{
    dismiss();
}

void SplashScreen::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow()
        && QGuiApplication::applicationState() != Qt::ApplicationActive)
        dismiss();
}
