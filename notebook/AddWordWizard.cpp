#include "notebook/AddWordWizard.h"

AddWordWizard::AddWordWizard(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("AddWordWizard"));
    setWindowTitle(QStringLiteral("Glossaroo - Add Word Wizard"));
    setAttribute(Qt::WA_DeleteOnClose);
}
