#include "app/core/QtPrompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// A window manager draws the title beside its own icon and buttons; a box
// narrower than the title plus those shows "You lose!" under a cut-off or
// missing title. Title bars often use a larger, bold font, hence the share.
constexpr int titleBarDecorations = 160;
constexpr double titleFontAllowance = 1.3;

// Keeps the box at least as wide as its title needs. QMessageBox sizes
// itself from its text and ignores a minimum width, but it does honour a
// spacer in its layout.
void makeRoomForTitle(QMessageBox& box, const QString& title)
{
    auto* layout = qobject_cast<QGridLayout*>(box.layout());
    if (!layout)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int needed = static_cast<int>(QFontMetrics(titleFont).horizontalAdvance(title) * titleFontAllowance)
        + titleBarDecorations;
    layout->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), layout->rowCount(), 0, 1,
                    layout->columnCount());
}

} // namespace

PromptAnswer QtPrompts::message(QWidget* parent, const QString& title, const QString& text,
                                PromptIcon icon, PromptButtons buttons)
{
    QMessageBox box(parent);
    box.setWindowTitle(title);
    // Messages quote the learner's own words, which are never markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case PromptIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case PromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    case PromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case PromptIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case PromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case PromptButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case PromptButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case PromptButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    makeRoomForTitle(box, title);
    switch (box.exec()) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    default: break;
    }
    // Closing a box that has a Cancel button counts as Cancel.
    if (buttons == PromptButtons::OkCancel || buttons == PromptButtons::YesNoCancel)
        return box.clickedButton() ? PromptAnswer::Ok : PromptAnswer::Cancel;
    return PromptAnswer::Ok;
}

std::optional<QString> QtPrompts::input(QWidget* parent, const QString& title,
                                        const QString& label, const QString& text)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &ok);
    if (!ok)
        return std::nullopt;
    return answer;
}

QString QtPrompts::openFile(QWidget* parent, const QString& title, const QString& folder,
                            const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString QtPrompts::saveFile(QWidget* parent, const QString& title, const QString& path,
                            const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, path, filter);
}

std::optional<QColor> QtPrompts::chooseColor(QWidget* parent, const QString& title,
                                             const QColor& initial)
{
    const QColor chosen = QColorDialog::getColor(initial, parent, title);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}
