#include "app/SplashScreen.h"

#include "app/ShellServices.h"
#include "app/core/MainProgram.h"
#include "app/core/ProgramFolder.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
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

} // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(applicationTitle);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setStyleSheet(QStringLiteral(
        "#Frame1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfbf3, stop:1 #e6eefb);"
        " border: 2px solid #3b5b92; border-radius: 6px; }"
        "#lblProductName { font-size: 26pt; font-weight: bold; color: #1f3c73; }"
        "#lblVersion { font-size: 11pt; color: #333; }"
        "#Label1 { font-size: 10pt; color: #3b5b92; font-style: italic; }"
        "#lblPlatform, #lblWarning, #lblCompany, #lblCopyright { font-size: 9pt; color: #555; }"));

    auto* logo = makeLabel(frame, "imgLogo", QString());
    QPixmap logoPixmap(QStringLiteral(":/images/splash-logo.png"));
    if (logoPixmap.isNull())
        logoPixmap = QPixmap(QStringLiteral(":/icons/glossaroo.svg"));
    if (!logoPixmap.isNull())
        logo->setPixmap(logoPixmap.scaled(logoSize, logoSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* product = makeLabel(frame, "lblProductName", applicationTitle);
    auto* version = makeLabel(frame, "lblVersion", versionCaption());
    auto* platform = makeLabel(frame, "lblPlatform", QStringLiteral("for Linux desktops"));
    auto* click = makeLabel(frame, "Label1", QStringLiteral("Click to continue..."));
    auto* warning = makeLabel(frame, "lblWarning",
                              QStringLiteral("Warning: your notebook lives in the Db folder beside the program. "
                                             "Keep a copy of it somewhere safe."));
    warning->setWordWrap(true);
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
    setFixedWidth(440);

    m_trayMenu = new QMenu(QStringLiteral("trayMenu"), this);
    m_trayMenu->setObjectName(QStringLiteral("trayMenu"));
    menuAddWordWizard = m_trayMenu->addAction(QStringLiteral("Add Word Wizard"));
    menuAddWordWizard->setObjectName(QStringLiteral("menuAddWordWizard"));
    menuGlossarooWindow = m_trayMenu->addAction(QStringLiteral("Vocabulary Notebook"));
    menuGlossarooWindow->setObjectName(QStringLiteral("menuGlossarooWindow"));
    menuPipHelp = m_trayMenu->addAction(QStringLiteral("Glossaroo Help"));
    menuPipHelp->setObjectName(QStringLiteral("menuPipHelp"));
    menuAboutGlossaroo = m_trayMenu->addAction(QStringLiteral("About Glossaroo for Teachers"));
    menuAboutGlossaroo->setObjectName(QStringLiteral("menuAboutGlossaroo"));
    menuExit = m_trayMenu->addAction(QStringLiteral("Exit"));
    menuExit->setObjectName(QStringLiteral("menuExit"));

    connect(menuAddWordWizard, &QAction::triggered, this, &SplashScreen::showWizardRequested);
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
    return QStringLiteral("Version ") + QStringLiteral(GLOSSAROO_VERSION);
}

void SplashScreen::dismiss()
{
    MainProgram& mp = mainProgram();
    if (mp.firstDismiss) {
        mp.firstDismiss = false;
        if (mp.openHelpAtStartup == 1)
            showHelp();
        Q_EMIT showNotebookRequested();
    }
    hide();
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
