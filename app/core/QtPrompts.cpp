#include "app/core/QtPrompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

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
