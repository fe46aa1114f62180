#pragma once

#include <QWidget>

// Enters new words step by step: word, type, topic, meaning, example, own
// example, note. Not modal.
class AddWordWizard : public QWidget
{
    Q_OBJECT
public:
    explicit AddWordWizard(QWidget* parent = nullptr);
};
