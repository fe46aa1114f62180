/*
 * Sets up the programs that save windows as PNG files. prepareScreenshotRun fills the environment
 * before the QApplication exists. applyScreenshotLook then installs translations and an optional
 * dark palette or font size chosen by GLOSSAROO_SHOT_LOOK. screenshotFolder and saveScreenshot
 * decide where each grabbed widget goes and report the result on standard output.
 */
#include "tests/support/Screenshots.h"

#include "app/core/Translations.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPalette>
#include <QStyleFactory>
#include <QPixmap>
#include <QWidget>
#include <cstdio>

void prepareScreenshotRun(const char* fixtures, const char* resources)
{
    // Qt reads QT_QPA_PLATFORM when the QApplication is made, so this must run first; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("GLOSSAROO_NO_SPEECH", "1");
    // Set only when empty, so a folder already given in the environment wins.
    if (qEnvironmentVariableIsEmpty("GLOSSAROO_FIXTURES"))
        qputenv("GLOSSAROO_FIXTURES", fixtures);
    if (qEnvironmentVariableIsEmpty("GLOSSAROO_RESOURCES"))
        qputenv("GLOSSAROO_RESOURCES", resources);
}

QString screenshotFolder(int argc, char** argv)
{
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // mkpath also succeeds when the folder already exists.
    QDir().mkpath(out);
    return out;
}

bool saveScreenshot(QWidget* widget, const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    // A null widget gives false without grabbing, and the .png suffix picks the format that save
    // writes.
    const bool saved = widget && widget->grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

namespace {

// Colours of a common dark desktop scheme.
QPalette darkPalette()
{
    const QColor window(0x31, 0x36, 0x3b);
    const QColor base(0x23, 0x26, 0x29);
    const QColor text(0xef, 0xf0, 0xf1);
    const QColor disabled(0x6e, 0x71, 0x75);
    QPalette p;
    // Every group gets the same colours except the foreground, which the Disabled group dims.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor fore = group == QPalette::Disabled ? disabled : text;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, fore);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, fore);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, fore);
        p.setColor(group, QPalette::BrightText, QColor(0xff, 0xff, 0xff));
        p.setColor(group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::ToolTipBase, window);
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::PlaceholderText, disabled);
        p.setColor(group, QPalette::Link, QColor(0x1d, 0x99, 0xf3));
        p.setColor(group, QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
        p.setColor(group, QPalette::Light, QColor(0x47, 0x4d, 0x54));
        p.setColor(group, QPalette::Midlight, QColor(0x3c, 0x42, 0x48));
        p.setColor(group, QPalette::Mid, QColor(0x25, 0x29, 0x2c));
        p.setColor(group, QPalette::Dark, QColor(0x1b, 0x1e, 0x20));
        p.setColor(group, QPalette::Shadow, QColor(0x10, 0x12, 0x13));
    }
    return p;
}

} // namespace

void applyScreenshotLook()
{
    // The interface in the desktop's language, as the program starts
    // (LANGUAGE=de shows the German windows).
    installTranslations();
    const QString look = qEnvironmentVariable("GLOSSAROO_SHOT_LOOK");
    if (look == QLatin1String("dark")) {
        // Fusion draws from the application palette, so the dark colours reach every widget.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    } else if (look.endsWith(QLatin1String("pt"))) {
        bool ok = false;
        // "11.5pt" gives 11.5. "pt" alone fails to parse and "-2pt" is not positive, so both leave
        // the font as it is.
        const double points = look.chopped(2).toDouble(&ok);
        if (ok && points > 0) {
            // Starts from the application font so only its size changes, not its family.
            QFont font = QApplication::font();
            font.setPointSizeF(points);
            QApplication::setFont(font);
        }
    }
}
