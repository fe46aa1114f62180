/*
 * Declares the Qt-dialog form of each pure Prompts method; notice() is inherited unchanged.
 */
#pragma once

#include "app/core/Prompts.h"

// The real prompts: QMessageBox, QInputDialog, QFileDialog, QColorDialog.
class QtPrompts : public Prompts
{
public:
    // Blocks until the box is answered; closing a box that has a Cancel button gives Cancel, and
    // any other close gives Ok.
    PromptAnswer message(QWidget* parent, const QString& title, const QString& text,
                         PromptIcon icon, PromptButtons buttons) override;
    std::optional<QString> input(QWidget* parent, const QString& title, const QString& label,
                                 const QString& text) override;
    QString openFile(QWidget* parent, const QString& title, const QString& folder,
                     const QString& filter) override;
    QString saveFile(QWidget* parent, const QString& title, const QString& path,
                     const QString& filter) override;
    // Returns nothing when the colour dialog gives an invalid colour, as it does on cancel.
    std::optional<QColor> chooseColor(QWidget* parent, const QString& title,
                                      const QColor& initial) override;
};
